/*
 * Runs a raid as a small state machine whose update first settles the state and the target, then
 * gives orders for whatever they have become. Reaching the target turns the state to Attack, and
 * an Attack that knows of nothing left to attack swaps the target for the return planet, so the
 * same travel code serves both directions. Ships found at the target are joined into one fleet,
 * and their raiders are given cargo ships to hunt. An empty roster or a lost target ends the
 * mission at the start of the next update.
 */
#include "game/ai/missions/Mission_Raid.h"

#include "engine/foundation/files/File.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"
#include "game/ai/diplomacy/PlayerDiplomacyAI.h"
#include "game/ai/missions/MissionRosterOrders.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/IOrbitBody.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/player/race/records/TauntKind.h"
#include "game/rules/GalaxyViewer.h"
#include "game/units/cargo/ICargoShip.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IBombPlanet.h"
#include "game/units/fleets/IFleet.h"
#include "game/units/orders/IOrder.h"
#include "game/units/ships/IFrigate.h"
#include "game/units/ships/ShipNotices.h"

#include <algorithm>

namespace Velk
{
namespace
{

/// What the raider is attacking: the target it was taunted into, else the one it was ordered to, else its own.
Entity* GetRaiderTarget(const IAttacker& attacker)
{
    if (Entity* taunt = attacker.GetTauntTarget())
        return taunt;
    if (Entity* user = attacker.GetUserTarget())
        return user;
    return attacker.GetAITarget();
}

} // namespace

Mission_Raid::Mission_Raid(const Mission_RaidDef& definition)
    : Entity(definition), IMission(AsEntity(), definition.mission)
{}

std::string_view Mission_Raid::GetRaidStateName() const
{
    return IsValid(state) ? EnumName(state) : std::string_view();
}

void Mission_Raid::OnMissionBegin()
{
    state = RaidState::MoveToTarget;
    Entity* target = GetTarget();
    // The victim is noted here, as the raid begins, and Retarget compares other bodies' owners
    // with it; -1 stands for no target or one that cannot be owned.
    SetTargetPlayerIndex(target && target->GetIPlayerOwned() ? GetOwnerPlayerIndex(target) : -1);
}

void Mission_Raid::OnMissionEnd()
{
    ClearRoster();
    state = RaidState::Invalid;
}

void Mission_Raid::UpdateMission(float)
{
    // Checked before the switch, because the Attack case looks up the target without testing it.
    if (GetRoster().IsEmpty() || !GetTarget())
    {
        End();
        return;
    }
    switch (state)
    {
    case RaidState::MoveToTarget:
        Retarget();
        break;
    case RaidState::Attack:
    {
        const PlayerOrbitBodyInfo* knowledge = FindPlayerOrbitBodyInfo(GetTarget(), GetPlayerOwnerIndex());
        // Having no knowledge of the target counts the same as knowing that nothing there can be
        // attacked.
        if (!knowledge || knowledge->attackableEnemyChildren.IsEmpty())
        {
            state = RaidState::ReturnToBase;
            SetTarget(GetReturnPlanet());
        }
        break;
    }
    case RaidState::ReturnToBase:
        if (std::ranges::all_of(GetRoster(), [this](Entity* ship) { return GetShipOrbitBody(*ship) == GetTarget(); }))
            ClearRoster();
        break;
    default:
        break;
    }

    // A raid without a way home ends on the next update.
    Entity* target = GetTarget();
    // Read afresh, since the switch may have changed the target or emptied the roster.
    if (GetRoster().IsEmpty() || !target)
        return;
    SendRosterTo(GetRoster(), *target, true);
    EntityList prey;
    CollectPrey(prey);
    RaidAtTarget(prey);
    OrderBombing();
}

// The first ship found at another body of the victim redirects the whole group. If the target is
// planet A and one ship is at B, owned by the same player, B becomes the target, and RaidAtTarget
// finds that ship there in the same update.
void Mission_Raid::Retarget()
{
    for (Entity* ship : GetRoster())
    {
        Entity* body = GetShipOrbitBody(*ship);
        if (body && body != GetTarget() && body->GetIPlayerOwned() &&
            GetOwnerPlayerIndex(body) == GetTargetPlayerIndex())
        {
            SetTarget(body);
            return;
        }
    }
}

void Mission_Raid::CollectPrey(EntityList& out) const
{
    const PlayerOrbitBodyInfo* knowledge = FindPlayerOrbitBodyInfo(GetTarget(), GetPlayerOwnerIndex());
    if (!knowledge)
        return;
    // Only cargo ships become prey, while Attack lasts as long as anything attackable is known, so
    // the list can be empty during an attack.
    for (Entity* entity : knowledge->attackableEnemyChildren)
        if (IsEntityCargoShip(entity))
            out.PushBack(entity);
}

void Mission_Raid::RaidAtTarget(const EntityList& prey)
{
    Entity& target = *GetTarget();
    EntityList raiders;
    for (Entity* ship : GetRoster())
        if (GetShipOrbitBody(*ship) == &target)
            raiders.PushBack(ship);
    // Ships already in one fleet are left as they are; otherwise a new fleet would be made on each
    // update.
    if (!AreShipsOfOneFleet(raiders))
        CreateFleetAtOrbitBody(target, raiders);

    for (Entity* raider : raiders)
    {
        // The first raider's arrival sets Attack, so the others in this loop announce nothing.
        if (state != RaidState::Attack)
            AnnounceArrival(*raider);
        const IAttacker* attacker = raider->GetIAttacker();
        IOrder* order = raider->GetIOrder();
        if (prey.IsEmpty() || !attacker || !order || !IsEntityFrigateOfRole(raider, FrigateRoleType::Raider))
            continue;
        Entity* current = GetRaiderTarget(*attacker);
        // A raider already after a cargo ship keeps it, rather than drawing new prey on each
        // update.
        if (current && IsEntityCargoShip(current))
            continue;
        const int count = prey.GetCount();
        // Drawn from the simulation stream, so peers must reach this line equally often and in the
        // same roster order to stay in step.
        const float draw = RandomStreams::Get().simulation.GetFloat();
        // With 4 cargo ships, a draw of 0.3 gives 1.2 and so index 1; a draw of 1.0 would give 4,
        // which is held to 3, the last entry. The list is not empty here, so the index cannot fall
        // below 0.
        const int index = std::min(count - 1, ToInt(float(double(draw) * count)));
        order->PushAttackOrder(*std::next(prey.begin(), index), IOrder::replace);
    }
}

void Mission_Raid::AnnounceArrival(Entity& raider)
{
    // Set before the viewer is checked, because the state belongs to the simulation and must
    // change on every machine, whoever is watching.
    state = RaidState::Attack;
    if (!GetGalaxy()->GetViewer().IsPlayer(GetOwnerPlayerIndex(GetTarget())))
        return;
    ShipNotices& notices = GetGalaxy()->GetShipNotices();
    if (GetPlayerOwnerIndex() != -1)
        SendTauntFromPlayer(*GetGalaxy(), GetPlayerOwnerIndex(), TauntKind::PirateRaidStart);
    notices.PlayRaceTheme(GetOwnerPlayerIndex(&raider));
}

void Mission_Raid::OrderBombing()
{
    Entity* target = GetTarget();
    for (Entity* ship : GetRoster())
    {
        const IBombPlanet* bomber = ship->GetIBombPlanet();
        // The order of the tests matters: the bomber is used only after the first two have passed.
        // The last one spares a ship already bombing this target from having its order replaced.
        if (!IsBombingFrigateAt(*ship, target) || !CanEntityBombPlanet(ship, target, true, false) ||
            bomber->GetBombingTarget() == target)
            continue;
        ship->GetIOrder()->PushBombOrder(target, IOrder::replace);
    }
}

void Mission_Raid::DescribeState(Fields& fields)
{
    DescribeMissionState(fields);
    IMissionRaid::DescribeState(fields);
    // The update switches on it.
    int number = int(state);
    // The limits are -1 for Invalid and 2 for ReturnToBase, one below Count.
    fields("state", number, {.least = -1.0, .most = double(int(RaidState::Count) - 1)});
    state = RaidState(number);
}

void Mission_Raid::WriteSyncDump(File& file)
{
    file.Printf("Mission_Raid:%d\n", int(GetCheckSum()));
}

} // namespace Velk
