/*
 * Keeps a ship's link to its fleet and lets a ship without one join a fleet of its player where it
 * stands. AutoJoinFleetAtOrbitBody first asks CanAutoJoinFleet, then takes the player's own
 * entities at the orbit body as candidates and lets FindFleetToJoin choose among the fleets that
 * they lead. The ship takes over the leader's settings before the fleet adds it.
 */
#include "game/units/fleets/IFleetMember.h"

#include "engine/foundation/records/Fields.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/DebugFigureView.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/entitytypes/ships/FrigateDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/IOrbitBody.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/fleets/IFleet.h"
#include "game/units/fleets/IFleetMemberDefinition.h"
#include "game/units/fleets/IFormationMember.h"

namespace Velk
{
namespace
{

/// Ships of one kind: capital ships, or frigates of one role. A ship that is no frigate has role Invalid.
bool IsOfKind(Entity& ship, Entity& other)
{
    // The cast to FrigateDef holds only for a frigate, so the entity type is checked before the
    // role is read.
    const auto role = [](Entity& entity) {
        return entity.GetEntityType() == EntityType::Frigate
                   ? static_cast<const FrigateDef&>(entity.GetDefinition()).frigate.roleType
                   : FrigateRoleType::Invalid;
    };
    // A capital ship matches only another capital ship; without this step its role Invalid would
    // equal that of any other ship that is no frigate.
    if (ship.GetEntityType() == EntityType::CapitalShip || other.GetEntityType() == EntityType::CapitalShip)
        return ship.GetEntityType() == other.GetEntityType();
    return role(ship) == role(other);
}

int CountOfKind(const IFleet& fleet, Entity& ship)
{
    int count = 0;
    for (Entity* member : fleet.GetShips())
        count += IsOfKind(*member, ship) ? 1 : 0;
    return count;
}

/// Among the fleets that the candidates lead, the one with the most ships of the joining ship's kind, or, while none
/// has any, the largest; the earlier of equals.
IFleet* FindFleetToJoin(const EntityList& candidates, Entity& ship)
{
    // Take fleets of 5, 3 and 9 ships with 0, 1 and 0 of the kind: the first is taken for want of
    // another, the second for its one ship of the kind, and the third is passed over, as size no
    // longer counts once bestOfKind is above 0.
    IFleet* best = nullptr;
    int bestOfKind = 0;
    for (Entity* candidate : candidates)
    {
        if (!IsEntityFleetLeader(candidate))
            continue;
        IFleet* fleet = candidate->GetIFleetMember()->GetFleet()->GetIFleet();
        const int ofKind = CountOfKind(*fleet, ship);
        const bool moreOfKind = ofKind > bestOfKind;
        const bool larger = bestOfKind == 0 && (!best || fleet->GetShips().GetCount() > best->GetShips().GetCount());
        if (!best || moreOfKind || larger)
        {
            best = fleet;
            bestOfKind = ofKind;
        }
    }
    return best;
}

} // namespace

IFleetMember::IFleetMember(Entity& owner, const IFleetMemberDefinition& definition)
    : owner(owner), isAutoJoinFleetEnabled(definition.autoJoinFleetDefault)
{}

void IFleetMember::DrawFleetConnection(const DebugFigureView& view) const
{
    if (Entity* leader = GetFleetLeader())
        view.DrawConnection(owner, *leader, DebugFigureView::connectionColor);
}

Entity* IFleetMember::GetFleetLeader() const
{
    return fleet ? fleet->GetIFleet()->GetLeader() : nullptr;
}

bool IFleetMember::IsFleetLeader() const
{
    // A fleet without a leader gives false, since the owner's address is never null.
    return fleet && fleet->GetIFleet()->GetLeader() == &owner;
}

bool IFleetMember::CanAutoJoinFleet() const
{
    if (owner.GetEntityType() == EntityType::Frigate)
    {
        const FrigateDef& definition = static_cast<const FrigateDef&>(owner.GetDefinition());
        // Module constructors and cargo ships stay out whatever the ship's own switch says.
        if (definition.frigate.roleType == FrigateRoleType::ModuleConstructor || definition.cargoShip.IsCargoShip())
            return false;
    }
    if (fleet)
        return false;
    Entity* player = GetOwnerPlayer(&owner);
    // A ship without an owner player passes this test; AutoJoinFleetAtOrbitBody turns it away
    // later.
    if (player && player->GetIPlayer()->GetAI().IsPlayerAIControlActive())
        return false;
    return isAutoJoinFleetEnabled;
}

bool IFleetMember::AutoJoinFleetAtOrbitBody()
{
    if (!CanAutoJoinFleet())
        return false;
    const IChild* child = owner.GetIChild();
    Entity* orbitBody = child ? child->GetOrbitBody() : nullptr;
    const int ownerIndex = GetOwnerPlayerIndex(&owner);
    if (!orbitBody || ownerIndex == -1 || !GetOwnerPlayer(&owner))
        return false;
    const PlayerOrbitBodyInfo* knowledge = orbitBody->GetIOrbitBody()->GetPlayerInfo(ownerIndex);
    if (!knowledge)
        return false;

    // Should the ship itself be among the candidates, it is skipped: it has no fleet yet, so it
    // leads none.
    IFleet* joined = FindFleetToJoin(knowledge->ownedChildren, owner);
    if (!joined)
        return false;
    if (Galaxy* galaxy = owner.GetGalaxy())
        galaxy->GetShipNotices().OnShipJoinedFleet(owner, joined->GetEntity());

    // The ship takes over whether the leader moves with the formation and its auto attack range;
    // either is left as it is when one of the two ships lacks that part.
    Entity* leader = joined->GetLeader();
    IFormationMember* slot = owner.GetIFormationMember();
    IFormationMember* leaderSlot = leader ? leader->GetIFormationMember() : nullptr;
    if (slot && leaderSlot)
        slot->SetMoveWithFormation(leaderSlot->GetMoveWithFormation());
    IAttacker* attacker = owner.GetIAttacker();
    IAttacker* leaderAttacker = leader ? leader->GetIAttacker() : nullptr;
    if (attacker && leaderAttacker)
        attacker->SetAutoAttackRange(leaderAttacker->GetAutoAttackRange());
    joined->AddShip(owner);
    return true;
}

// The pending switches asked for by the local player's commands are left out.
void IFleetMember::DescribeState(Fields& fields)
{
    fields("fleet", ArchivableEntityPtr(fleet, EntityKinds::fleet));
    fields("isAutoJoinFleetEnabled", isAutoJoinFleetEnabled);
}

bool IsEntityFleetLeader(Entity* entity)
{
    const IFleetMember* member = entity ? entity->GetIFleetMember() : nullptr;
    return member && member->IsFleetLeader();
}

} // namespace Velk
