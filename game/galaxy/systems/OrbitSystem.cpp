/*
 * Tracks the orbit bodies and the ships in hyperspace, and turns the planets. A jumping ship is
 * taken from its parent and announced to its destination; on arrival it becomes a child there and
 * the announcement is withdrawn. The list of ships in hyperspace and the bodies' incoming lists
 * must therefore change together.
 */
#include "game/galaxy/systems/OrbitSystem.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/records/Fields.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/entity/IParent.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/IOrbitBody.h"
#include "game/units/fleets/IFormation.h"
#include "game/units/fleets/IFormationMember.h"
#include "game/units/orders/IOrder.h"

#include <numbers>

namespace Velk
{

void OrbitSystem::AddEntity(Entity& entity)
{
    if (entity.GetIOrbitBody())
        orbitBodies.PushBack(&entity);
}

void OrbitSystem::RemoveEntity(Entity& entity)
{
    if (entity.GetIOrbitBody())
        orbitBodies.Remove(&entity);

    // Only a ship that was really in hyperspace costs the walk below. The list does not record
    // where it was heading, so every orbit body is asked to forget it.
    if (!entity.GetIHyperspace() || !shipsInHyperspace.Remove(&entity))
        return;
    for (Entity* body : orbitBodies)
        body->GetIOrbitBody()->RemoveIncomingHyperspacer(entity);
}

void OrbitSystem::EnterHyperspace(Entity& ship, Entity& destination)
{
    shipsInHyperspace.PushBack(&ship);
    if (IChild* child = ship.GetIChild())
        if (Entity* parent = child->GetParent())
            parent->GetIParent()->RemoveChild(ship);
    destination.GetIOrbitBody()->AddIncomingHyperspacer(ship);
}

void OrbitSystem::ExitHyperspace(Entity& ship, Entity& arrival)
{
    shipsInHyperspace.Remove(&ship);
    Entity* parent = ship.GetIChild()->GetParent();
    // A ship already under the arrival body stays as it is; otherwise it leaves its old parent
    // before it joins the new one.
    if (parent != &arrival)
    {
        if (parent)
            parent->GetIParent()->RemoveChild(ship);
        arrival.GetIParent()->AddChild(ship);
    }
    arrival.GetIOrbitBody()->RemoveIncomingHyperspacer(ship);
}

void OrbitSystem::PlaceSpawnedShipGroup(const EntityList& ships, Entity& planet, const Vector3& offset)
{
    if (ships.IsEmpty())
        return;
    // The formation must exist before the loop below asks its members for their positions.
    CreateFormation(ships, ChooseFormationLeader(ships));

    Entity& reference = *ships.Front();
    const GalaxyPosition& target = planet.GetISpatial()->GetBasis().position;
    GalaxyBasis& basis = reference.GetISpatialModification()->GetModifiableBasis();
    const GalaxyPosition start = target.Add(offset);
    // The front ship stands at the offset and faces the planet: with an offset of (0, 0, 100) it
    // looks along -Z. It is placed before the others because they copy its basis.
    basis.SetFromPositionAndDirection(start, GalaxyPosition::GetVectorTo(start, target), Vector3::UnitY());
    for (Entity* ship : ships)
    {
        if (ship != &reference)
        {
            GalaxyBasis& other = ship->GetISpatialModification()->GetModifiableBasis();
            other.AssignOrthonormalized(basis);
            // A ship that is no formation member keeps the front ship's position.
            if (const IFormationMember* member = ship->GetIFormationMember())
                other.position = member->GetFormationPosition();
        }
        if (IOrder* orders = ship->GetIOrder())
            orders->PushForceHyperspaceOrder(&planet);
    }
}

void OrbitSystem::RefreshPlayerOrbitBodyInfos()
{
    for (Entity* body : orbitBodies)
        body->GetIOrbitBody()->GetAllPlayerInfo().RefreshRelations();
}

void OrbitSystem::LetGoOfAllEntities()
{
    for (Entity* body : orbitBodies)
        body->GetIOrbitBody()->GetAllPlayerInfo().LetGoOfAllEntities();
}

void OrbitSystem::Update(float dt)
{
    // One degree per unit of dt, in radians: a dt of 0.5 turns a planet by about 0.0087.
    const float angle = float(double(dt) * std::numbers::pi / 180.0);
    for (Entity* planet : galaxy.GetEntities(EntityType::Planet))
        if (ISpatialModification* spatial = planet->GetISpatialModification())
        {
            GalaxyBasis& basis = spatial->GetModifiableBasis();
            basis.SetRotation(basis.rotation * Matrix33::FromAxisAngle(basis.rotation.up, angle));
        }
}

void OrbitSystem::Describe(Fields& fields)
{
    fields("numShipsInHyperspace", ArchivableEntityPtrList(shipsInHyperspace, EntityKinds::hyperspacer));
}

} // namespace Velk
