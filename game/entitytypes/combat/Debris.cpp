/*
 * Joins the wreckage, orbit and parent parts into one entity that can be saved, summed and drawn.
 * Basis, mesh and radius all come from the IDebris part, so no mesh is loaded here. A piece is
 * drawn according to two separate answers, its render group and its distance from the camera.
 */
#include "game/entitytypes/combat/Debris.h"

#include "engine/foundation/files/File.h"
#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/records/Fields.h"
#include "game/entity/GalaxyViewCamera.h"
#include "game/rules/constants/GameplayConstantsSystem.h"

namespace Velk
{

Debris::Debris(const DebrisDef& definition)
    : Entity(definition), IChild(AsEntity()), IDebris(definition.debris), IPlayerOwned(AsEntity()),
      IRender(AsEntity(), definition.render, IRender::slowPeriodTicks)
{}

void Debris::DescribeState(Fields& fields)
{
    IChild::DescribeState(fields);
    IDebris::DescribeState(fields);
    IOrbiter::DescribeState(fields);
}

std::uint32_t Debris::GetCheckSum()
{
    // A piece may have no parent, in which case the identifier counts as 0.
    const Entity* parent = GetParent();
    return std::uint32_t(parent ? parent->GetID() : 0) + GetDebrisCheckSum() +
           CalculateCheckSumOfVector3(GetOrbitVelocity()) + ISpatial::GetCheckSum();
}

void Debris::WriteSyncDump(File& file)
{
    file.Printf("Debris:%d\n", int(GetCheckSum()));
}

MeshRenderGroup Debris::GetRenderGroup(const GalaxyViewCamera& camera) const
{
    // With debris switched off, the piece leaves its render group but stays in the simulation.
    return camera.ShowsDebris() ? MeshRenderGroup::Units : MeshRenderGroup::None;
}

bool Debris::ShouldRenderMesh(const GalaxyViewCamera& camera) const
{
    const int cameraIndex = camera.GetIndex();
    const double multiplier = GameplayConstantsSystem::Get().visibilityDistanceData.debrisRadiusMultiplier;
    const float limit = float(double(GetRenderRadius()) * multiplier);
    return meshVisibility.UpdateIsVisible(cameraIndex, GetVisibility(cameraIndex).distanceToCamera, limit);
}

// Reads the helper that ShouldRenderMesh updates for the same camera.
float Debris::GetOpacity(int cameraIndex) const
{
    return float(1.0 - meshVisibility.GetInfo(cameraIndex).distanceRatio);
}

} // namespace Velk
