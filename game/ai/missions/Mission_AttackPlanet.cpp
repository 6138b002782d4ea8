#include "game/ai/missions/Mission_AttackPlanet.h"

#include "engine/foundation/files/File.h"
#include "game/galaxy/Galaxy.h"
#include "game/player/IPlayer.h"
#include "game/units/ships/IFrigate.h"

namespace Velk
{

Mission_AttackPlanet::Mission_AttackPlanet(const Mission_AttackPlanetDef& definition)
    : Entity(definition), IMission(AsEntity(), definition.mission)
{}

void Mission_AttackPlanet::DescribeState(Fields& fields)
{
    DescribeMissionState(fields);
    IMissionAttackPlanet::DescribeState(fields);
}

bool Mission_AttackPlanet::IsTargetEnemy() const
{
    Entity* target = GetTarget();
    const Galaxy* galaxy = GetGalaxy();
    Entity* owner = galaxy ? galaxy->GetPlayerSystem().FindPlayer(GetPlayerOwnerIndex()) : nullptr;
    return target && owner && owner->GetIPlayer()->GetAlliance().IsEnemyEntity(*target);
}

Entity* Mission_AttackPlanet::FindScoutInRoster() const
{
    for (Entity* ship : GetRoster())
        if (IsEntityFrigateOfRole(ship, FrigateRoleType::Scout))
            return ship;
    return nullptr;
}

void Mission_AttackPlanet::WriteSyncDump(File& file)
{
    file.Printf("Mission_AttackPlanet:%d\n", int(GetCheckSum()));
}

} // namespace Velk
