#include "game/ai/missions/Mission_AttackPlanet.h"

#include "engine/foundation/files/File.h"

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

void Mission_AttackPlanet::WriteSyncDump(File& file)
{
    file.Printf("Mission_AttackPlanet:%d\n", int(GetCheckSum()));
}

} // namespace Velk
