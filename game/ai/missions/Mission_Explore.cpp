/*
 * Keeps the roster on explore orders, picking a single frigate whenever the roster is empty. Each
 * update looks at the order at the front of each ship's queue and pushes an explore order where
 * that is something else. The pick also fixes the mission's priority, and the end cancels the
 * ships' orders before letting them go.
 */
#include "game/ai/missions/Mission_Explore.h"

#include "engine/foundation/files/File.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/units/missions/MissionReassignment.h"
#include "game/units/movement/IHyperspace.h"
#include "game/units/movement/IShipPhysics.h"
#include "game/units/orders/IOrder.h"
#include "game/units/ships/IFrigate.h"

namespace Velk
{
namespace
{

bool IsExploring(const IOrder& order)
{
    // A ship with no front order counts as not exploring, so an idle ship gets an order too.
    const IOrder::OrderSegment* front = order.GetFrontOrder();
    return front && front->order == OrderType::Explore;
}

} // namespace

Mission_Explore::Mission_Explore(const Mission_ExploreDef& definition)
    : Entity(definition), IMission(AsEntity(), definition.mission)
{}

void Mission_Explore::UpdateMission(float)
{
    if (GetRoster().IsEmpty())
        PickExplorer();
    for (Entity* ship : GetRoster())
    {
        IOrder* order = ship->GetIOrder();
        // A ship in hyperspace is passed over and looked at again on the next update.
        if (order && !IsExploring(*order) && !IsEntityInHyperspace(ship))
            order->PushExploreOrder();
    }
}

void Mission_Explore::PickExplorer()
{
    Entity* owner = GetGalaxy() ? GetGalaxy()->GetPlayerSystem().FindPlayer(GetPlayerOwnerIndex()) : nullptr;
    if (!owner)
        return;
    // The role is the outer loop, so an eligible scout anywhere in the list is taken before the
    // first frigate of the other two roles.
    for (FrigateRoleType role : {FrigateRoleType::Scout, FrigateRoleType::AntiFighter, FrigateRoleType::Light})
        for (Entity* frigate : owner->GetIPlayer()->GetOwnedFrigates())
        {
            if (!IsEntityFrigateOfRole(frigate, role) || !CanEntityMove(*frigate) ||
                !CanReassignShipToMission(*frigate, *this, false, false))
                continue;
            SetPriority(role == FrigateRoleType::Scout ? scoutPriority : warshipPriority);
            AssignShipToMission(*frigate, *this);
            return;
        }
}

void Mission_Explore::OnMissionEnd()
{
    // The orders have to go first: once the roster is cleared, there is nothing left to loop over.
    for (Entity* ship : GetRoster())
        if (IOrder* order = ship->GetIOrder())
            order->ClearOrdersAndLeaveFormation();
    ClearRoster();
}

void Mission_Explore::WriteSyncDump(File& file)
{
    file.Printf("Mission_Explore:%d\n", int(GetCheckSum()));
}

} // namespace Velk
