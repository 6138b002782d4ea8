/*
 * Creates a craft at its launcher and takes it down to a point on a planet. LaunchEntryVehicle
 * sets the craft's velocity, place and parent, then Start queues the flight and registers the
 * craft with the planet. Update runs the movement and takes entryState from approaching through
 * enteringAtmosphere to idle, where Land ends the registration. The impact point is kept relative
 * to the planet, and GetImpactPoint turns it into a galaxy position when asked. Once
 * ClearEntityReference has dropped the planet, the movement still runs but the descent goes no
 * further.
 */
#include "game/units/projectiles/IEntryVehicle.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/coordinates/GalaxyOrientation.h"
#include "engine/foundation/records/Fields.h"
#include "engine/media/primitives/Prim3D.h"
#include "game/abilities/buffs/BuffEffectPlayer.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/DebugFigureView.h"
#include "game/entity/Entity.h"
#include "game/entity/IMesh.h"
#include "game/entity/IParent.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/IPlanet.h"
#include "game/units/movement/ILinearVelocity.h"
#include "game/units/movement/IMove.h"
#include "game/units/movement/IRigidBody.h"
#include "game/units/movement/IShipPhysics.h"
#include "game/units/projectiles/IEntryVehicleDefinition.h"

namespace Velk
{
namespace
{

/// The share of the gap between a planet's reach and its surface at which a craft enters the atmosphere.
constexpr double atmosphereShareOfGap = 0.75;

/// Below this length an impact point counts as the planet's centre, which has no direction.
constexpr float leastImpactOffsetLength = 0.01f;

/// The developer overlay marks the craft and its impact point with axes this long.
constexpr float entryMarkSize = 50.0f;

// The cast only reaches the accessor, which needs a non-const entity; the basis comes back const.
const GalaxyBasis& GetBasis(const Entity& entity)
{
    return const_cast<Entity&>(entity).GetISpatial()->GetBasis();
}

float GetMeshRadiusOf(Entity& entity)
{
    const IMesh* mesh = entity.GetIMesh();
    return mesh ? mesh->GetMeshRadius() : 0.0f;
}

} // namespace

void IEntryVehicle::Start(Entity& planet, const GalaxyPositionOffset& offset, Entity& launcher)
{
    targetPlanet = &planet;
    // Paired with the removal in Land, so that the planet holds the craft as incoming until it
    // lands.
    if (IPlanet* part = planet.GetIPlanet())
        part->AddIncomingEntryVehicle(owner);
    impactPointOffset = offset;
    entryState = approaching;
    // The movement takes the offset in the galaxy's axes, turned by the planet's rotation at
    // launch; the stored offset stays in the planet's frame.
    owner.GetIMove()->AddGoToPositionSegment(&planet, offset.GetGalaxyVector(GetBasis(planet).rotation));
    OnLaunched(launcher);
    if (Galaxy* galaxy = owner.GetGalaxy())
        galaxy->GetBuffEffectPlayer().PlaySoundAtEntity(definition.launchSound, launcher, {});
}

void IEntryVehicle::Update()
{
    // The movement runs first, so the checks below see this step's position and segments.
    owner.GetIMove()->Update();
    if (!targetPlanet)
        return;
    switch (entryState)
    {
    case approaching:
    {
        const float distance =
            GalaxyPosition::GetVectorTo(GetBasis(*targetPlanet).position, GetBasis(owner).position).GetLength();
        // The distance between centres less both mesh radii gives the gap between the surfaces:
        // 8050 with radii of 2000 and 50 leaves 6000.
        const double surfaceDistance = double(distance) - GetMeshRadiusOf(*targetPlanet) - GetMeshRadiusOf(owner);
        // Each call makes one state change at most, so landing comes in a later Update than the
        // entry, even if the movement is already done.
        if (GetAtmosphereEntryDistance() >= surfaceDistance)
            entryState = enteringAtmosphere;
        break;
    }
    case enteringAtmosphere:
        if (owner.GetIMove()->GetSegments().IsEmpty())
            Land();
        break;
    default:
        break;
    }
}

void IEntryVehicle::Land()
{
    // Update calls this only with a planet set, so the pointer needs no check.
    Entity& planet = *targetPlanet;
    if (definition.hasSurfaceImpactEffect)
        ShowSurfaceImpact(planet);
    if (IPlanet* part = planet.GetIPlanet())
        part->RemoveIncomingEntryVehicle(owner);
    entryState = idle;
}

void IEntryVehicle::ShowSurfaceImpact(Entity& planet)
{
    Galaxy* galaxy = planet.GetGalaxy();
    if (!galaxy || galaxy->IsEntityPendingRemoval(planet))
        return;
    BuffEffectPlayer& effects = galaxy->GetBuffEffectPlayer();
    const ParticleSimulationDefinition* particles =
        effects.AreEffectsOn() ? definition.surfaceImpactEffect.GetDefinition() : nullptr;
    if (!particles)
        return;
    const GalaxyBasis& planetBasis = GetBasis(planet);
    Vector3 outward = GalaxyPosition::GetVectorTo(planetBasis.position, GetImpactPoint());
    // An impact point at the centre gives no direction to face, so the galaxy's X axis stands in.
    if (outward.GetLength() <= leastImpactOffsetLength)
        outward = Vector3::UnitX();
    GalaxyOrientation facing;
    // The transpose of a rotation is its inverse, so this brings the direction from the galaxy's
    // axes into the planet's own.
    facing.SetFromDirection(CoordinateSpace::Local, outward * planetBasis.rotation.GetTranspose());
    effects.AddAttachedEffect({*particles, planet, impactPointOffset, facing, definition.surfaceImpactSound});
    effects.PlaySoundAtEntity(definition.surfaceImpactSound, planet, impactPointOffset);
}

void IEntryVehicle::DrawDebug(const DebugFigureView& view) const
{
    if (!view.GetMainCamera())
        return;
    const Vector3 at = view.GetDrawnOffset(owner);
    const Vector3 impact = view.GetOffset(GetImpactPoint());
    const Matrix33& axes = owner.GetISpatial()->GetBasis().rotation;
    Prim3D& batch = Prim3D::Get();
    batch.Start(PipelineEffectId::Prim3DPrimitive, PrimitiveKind::Lines);
    batch.AddAxes(at, axes, entryMarkSize);
    batch.AddAxes(impact, axes, entryMarkSize);
    batch.AddLine(at, impact, NamedColor::Orange);
    batch.Stop();
}

GalaxyPosition IEntryVehicle::GetImpactPoint() const
{
    if (!targetPlanet)
        return GetBasis(owner).position;
    const GalaxyBasis& planetBasis = GetBasis(*targetPlanet);
    return planetBasis.position.ApplyOffset(impactPointOffset, planetBasis.rotation);
}

float IEntryVehicle::GetAtmosphereEntryDistance() const
{
    if (!targetPlanet)
        return 0.0f;
    // With a reach of 10000 and a mesh radius of 2000 the gap is 8000, and the craft enters the
    // atmosphere 6000 from the surface.
    const double gap = double(targetPlanet->GetISpatial()->GetRadius()) - GetMeshRadiusOf(*targetPlanet);
    return float(gap * atmosphereShareOfGap);
}

void IEntryVehicle::ClearEntityReference(Entity& entity)
{
    if (targetPlanet == &entity)
        targetPlanet = nullptr;
}

void IEntryVehicle::DescribeState(Fields& fields)
{
    DescribeEntityRef(fields, "TargetPlanet", targetPlanet, EntityKinds::planet);
    fields("ImpactPointOffset", impactPointOffset);
    fields("EntryState", entryState);
}

Entity* LaunchEntryVehicle(const EntityDef& definition, Entity& launcher, Entity& targetPlanet,
                           const Vector3& launchOffset, const Matrix33& launchRotation,
                           const GalaxyPositionOffset& impactPointOffset)
{
    Galaxy* galaxy = launcher.GetGalaxy();
    Entity* vehicle = galaxy ? galaxy->CreateEntity(definition) : nullptr;
    IEntryVehicle* descent = vehicle ? vehicle->GetIEntryVehicle() : nullptr;
    if (!descent)
        return nullptr;

    // A definition that gives an entry vehicle must also give ship physics, a rigid body and a
    // spatial part, all of which are relied on from here.
    vehicle->GetIShipPhysics()->ClearDestination();
    const ILinearVelocity* launcherVelocity = launcher.GetILinearVelocity();
    vehicle->GetIRigidBody()->SetLinearVelocity(launcherVelocity ? launcherVelocity->GetCurrentLinearVelocity()
                                                                 : Vector3());

    const GalaxyBasis& launcherBasis = GetBasis(launcher);
    GalaxyBasis& basis = vehicle->GetISpatialModification()->GetModifiableBasis();
    basis.position = launcherBasis.position.ApplyOffset(GalaxyPositionOffset(CoordinateSpace::Local, launchOffset),
                                                        launcherBasis.rotation);
    // The order of the product matters: launchRotation applies first, within the launcher's axes,
    // and the launcher's own rotation then carries the result into the galaxy.
    basis.SetRotation(launchRotation * launcherBasis.rotation);

    MoveToParent(*vehicle, targetPlanet);
    descent->Start(targetPlanet, impactPointOffset, launcher);
    return vehicle;
}

} // namespace Velk
