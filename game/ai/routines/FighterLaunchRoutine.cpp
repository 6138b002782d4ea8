/*
 * Puts a fighter into space at its carrier's hangar and sends it to its launch station beside the
 * carrier. Beginning the routine undocks the fighter, brings squad and sensors up to date, places
 * it at the hangar and gives the first steering. Later updates repeat the steering until the
 * fighter is near its station or has no movement left. Along the way the squad's order is told to
 * remember its position, which the form-up routine also does through the static helper here.
 */
#include "game/ai/routines/FighterLaunchRoutine.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/ai/routines/FighterDockRoutine.h"
#include "game/entity/Entity.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/units/movement/IMove.h"
#include "game/units/movement/IRigidBody.h"
#include "game/units/orders/IOrder.h"
#include "game/units/squads/IFighter.h"
#include "game/units/squads/ISquad.h"

namespace Velk
{

// Only the first undocked fighter of the squad acts, so the position is not stored again for each
// of its mates.
void FighterLaunchRoutine::RememberSquadPosition(Entity& fighter)
{
    Entity* squad = fighter.GetIFighter()->GetSquad();
    const ISquad* group = squad ? squad->GetISquad() : nullptr;
    if (group && group->GetFirstUndockedFighter() == &fighter)
        if (IOrder* order = squad->GetIOrder())
            order->RememberPreAutoActionPosition();
}

void FighterLaunchRoutine::OnBegin()
{
    Entity& fighter = GetOwner();
    IFighter& craft = *fighter.GetIFighter();
    // Undocking comes first, because the squad update below and the choice of the first undocked
    // fighter depend on it.
    craft.SetDocked(false);
    // The squad is out with its first fighter, so that the way to the carrier's station is known at once.
    if (Entity* squad = craft.GetSquad())
    {
        squad->GetISquad()->UpdateParent();
        if (Galaxy* galaxy = fighter.GetGalaxy())
            galaxy->GetSensorSystem().AddFighterIfSquadVisible(fighter, *squad);
    }

    GalaxyBasis hangar;
    // Without a hangar basis the fighter keeps its position, rotation and speed, and still heads
    // for the station.
    if (craft.GetHangarBasis(hangar))
    {
        GalaxyBasis& basis = fighter.GetISpatialModification()->GetModifiableBasis();
        basis.position = hangar.position;
        basis.rotation = hangar.rotation;
        basis.rotation.Orthonormalize();
        Entity* carrier = craft.GetCarrier();
        const IRigidBody* carrierBody = carrier ? carrier->GetIRigidBody() : nullptr;
        // Taking over the carrier's velocity keeps a fighter from being left behind, or run into,
        // by a carrier under way.
        if (IRigidBody* body = fighter.GetIRigidBody(); body && carrierBody)
            body->SetLinearVelocity(carrierBody->GetLinearVelocity());
    }
    HeadToStation();
}

void FighterLaunchRoutine::OnEnd()
{
    RememberSquadPosition(GetOwner());
    StopMovement();
}

// Steering is renewed in each update until arrival, so the path request to the carrier is repeated
// as well.
void FighterLaunchRoutine::Update(float)
{
    if (IsAtStation())
        End();
    else
        HeadToStation();
}

// If the path is refused, neither the movement nor the remembered position changes.
void FighterLaunchRoutine::HeadToStation()
{
    Entity& fighter = GetOwner();
    const IFighter& craft = *fighter.GetIFighter();
    Entity* carrier = craft.GetCarrier();
    IMove* move = fighter.GetIMove();
    if (!carrier || !move || move->RequestPath(carrier, false, true) != MoveRequestStatus::Allowed)
        return;
    move->AddGoToPositionSegment(carrier, craft.GetLaunchOffset());
    RememberSquadPosition(fighter);
}

bool FighterLaunchRoutine::IsAtStation() const
{
    Entity& fighter = GetOwner();
    const IMove* move = fighter.GetIMove();
    // Having no movement counts as arrived, so a launch that never got a path ends in the next
    // update and does not wait for ever.
    if (!move || !move->GetFrontSegment())
        return true;
    const IFighter& craft = *fighter.GetIFighter();
    Entity* carrier = craft.GetCarrier();
    // With no squad or carrier there is no station to measure against, so the fighter flies on
    // until its movement runs out.
    if (!craft.GetSquad() || !carrier)
        return false;
    const GalaxyPosition station = carrier->GetISpatial()->GetBasis().position.Add(craft.GetLaunchOffset());
    const float distance =
        GalaxyPosition::GetVectorToAbsolute(fighter.GetISpatial()->GetBasis().position, station).GetLength();
    // This is the same limit as for docking: with an arrival distance of 10 and a carrier at speed
    // 60, anything under 70 is close enough.
    return distance < FighterDockRoutine::GetClosingThreshold(fighter);
}

} // namespace Velk
