/*
 * Sets up an entry vehicle's mesh, exhaust and trail, saves and sums its state, and picks its
 * sound and effects by entry state. OnLaunched tints the effects that the constructor created, and
 * GetMeshForRender updates them during the first stages of the flight. The checksum reuses the
 * DescribeState methods of the physics parts, so a field added to one of those can change both the
 * saved state and the sum.
 */
#include "game/entitytypes/combat/EntryVehicle.h"

#include "engine/foundation/files/File.h"
#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/records/CheckSumArchive.h"
#include "engine/foundation/records/Fields.h"
#include "game/effects/EngineEffects.h"
#include "game/entity/GalaxyViewCamera.h"
#include "game/entity/MeshLoadPresets.h"
#include "game/player/IPlayer.h"
#include "game/rules/constants/GameplayConstantsSystem.h"

namespace Velk
{
namespace
{

// Lets a missing parent or target planet count as 0 in the checksum.
int GetIDOrZero(const Entity* entity)
{
    return entity ? entity->GetID() : 0;
}

// Runs a describing function against a fresh summing archive, so each call returns the sum of that
// one part alone.
template<class Describe>
std::uint32_t SumOf(Describe describe)
{
    CheckSumArchive sums;
    Fields fields = Fields::Summing(sums);
    describe(fields);
    return sums.GetSum();
}

} // namespace

EntryVehicle::EntryVehicle(const EntryVehicleDef& definition)
    : Entity(definition), IChild(AsEntity()), IEntryVehicle(AsEntity(), definition.entryVehicle), IMove(AsEntity()),
      IMovingSound(AsEntity()), IRender(AsEntity(), definition.render, IRender::fastPeriodTicks),
      IRigidBody(AsEntity(), definition.rigidBody), IShipPhysics(AsEntity(), definition.shipPhysics)
{
    mesh = LoadShipMesh(definition.meshName);
    exhaust.Create(definition.exhaustEffect);
    trail.Create(definition.exhaustTrailTextureName.View(), definition.exhaustTrailWidth);
}

void EntryVehicle::OnLaunched(Entity& launcher)
{
    // The colour follows the launcher's owner, looked up at launch.
    TintEngineEffects(*this, GetOwnerPlayerIndex(&launcher), exhaust, trail);
}

Mesh* EntryVehicle::GetMeshForRender()
{
    const int state = GetEntryState();
    // In any other state the exhaust and trail are no longer updated, while the mesh is still
    // returned.
    if (state == approaching || state == enteringAtmosphere)
        UpdateEngineEffects(*this, exhaust, trail);
    return mesh.get();
}

void EntryVehicle::DescribeState(Fields& fields)
{
    fields("Basis", basis);
    IChild::DescribeState(fields);
    IEntryVehicle::DescribeState(fields);
    IMove::DescribeState(fields);
    IRigidBody::DescribeState(fields);
    IShipPhysics::DescribeState(fields);
}

std::uint32_t EntryVehicle::GetCheckSum()
{
    const GalaxyPositionOffset& offset = GetImpactPointOffset();
    // The lambdas name the part explicitly; a plain DescribeState call would pick this class's
    // version and sum the whole vehicle instead of one part.
    return CalculateCheckSumOfGalaxyBasis(basis) + std::uint32_t(GetIDOrZero(GetParent())) +
           std::uint32_t(GetIDOrZero(GetTargetPlanet())) + std::uint32_t(offset.space) +
           CalculateCheckSumOfVector3(offset.offset) + std::uint32_t(GetEntryState()) +
           SumOf([this](Fields& fields) { IRigidBody::DescribeState(fields); }) + IMove::GetCheckSum() +
           SumOf([this](Fields& fields) { IShipPhysics::DescribeState(fields); }) + ISpatial::GetCheckSum();
}

void EntryVehicle::WriteSyncDump(File& file)
{
    file.Printf("EntryVehicle:%d\n", int(GetCheckSum()));
}

bool EntryVehicle::ShouldRenderMesh(const GalaxyViewCamera& camera) const
{
    const int cameraIndex = camera.GetIndex();
    const float limit = GameplayConstantsSystem::Get().visibilityDistanceData.entryVehicleRadiusMultiplier;
    return meshVisibility.UpdateIsVisible(cameraIndex, GetVisibility(cameraIndex).distanceToCamera, limit);
}

const SoundID* EntryVehicle::GetMovingSound() const
{
    const EntryVehicleDef& definition = GetEntryVehicleDef();
    // Both choices are members of the definition, so the reference binds to one of them and the
    // returned pointer stays valid as long as the definition does. Every state other than
    // approaching selects the atmosphere sound.
    const SoundID& sound =
        GetEntryState() == approaching ? definition.spaceTravelSound : definition.atmosphereEntrySound;
    return sound.IsSet() ? &sound : nullptr;
}

// Prefers the star that lights the target planet, and falls back to the vehicle's own star when
// there is no target or the target has no render part.
Entity* EntryVehicle::GetLightingStar() const
{
    const Entity* planet = GetTargetPlanet();
    const IRender* render = planet ? const_cast<Entity*>(planet)->GetIRender() : nullptr;
    // A null star from the planet's render part is returned as it is, without the fallback.
    return render ? render->GetLightingStar() : GetStar();
}

// Opacity falls as the distance ratio grows: 0.4 gives 0.6.
float EntryVehicle::GetOpacity(int cameraIndex) const
{
    return float(1.0 - meshVisibility.GetInfo(cameraIndex).distanceRatio);
}

} // namespace Velk
