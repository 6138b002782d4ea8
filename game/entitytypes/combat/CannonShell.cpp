/*
 * Gives a cannon shell its mesh, flair, icon and state. The flight itself lives in the
 * ICannonShell part, which supplies the speed and target that GetCheckSum adds up. For drawing,
 * ShouldRenderMesh updates a visibility helper for the camera, and GetOpacity reads that same
 * helper to fade the shell with distance.
 */
#include "game/entitytypes/combat/CannonShell.h"

#include "engine/foundation/files/File.h"
#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/math/Color.h"
#include "engine/foundation/records/Fields.h"
#include "game/entity/GalaxyViewCamera.h"
#include "game/entity/MeshLoadPresets.h"
#include "game/rules/constants/GameplayConstantsSystem.h"

namespace Velk
{
namespace
{

// A shell without a target planet or parent adds 0 to the checksum for it.
int GetIDOrZero(const Entity* entity)
{
    return entity ? entity->GetID() : 0;
}

} // namespace

CannonShell::CannonShell(const CannonShellDef& definition)
    : Entity(definition), ICannonShell(AsEntity(), definition.cannonShell), IChild(AsEntity()),
      IEmpireWindow(AsEntity()), IHUD(definition.hud), IPlayerOwned(AsEntity()),
      IRender(AsEntity(), definition.render, IRender::fastPeriodTicks), IUserInterface(AsEntity())
{
    mesh = LoadShipMesh(definition.cannonShell.meshName);
    flair.Create(*this, definition.flairPoints);
}

void CannonShell::DescribeState(Fields& fields)
{
    fields("basis", basis);
    ICannonShell::DescribeState(fields);
    IChild::DescribeState(fields);
    IPlayerOwned::DescribeState(fields);
}

// The terms are added as unsigned 32-bit numbers, so overflow wraps and is harmless. A player
// index of -1 converts to 0xFFFFFFFF and so lowers the sum by 1.
std::uint32_t CannonShell::GetCheckSum()
{
    return CalculateCheckSumOfGalaxyBasis(basis) + CalculateCheckSumOfFloat(GetSpeed()) +
           std::uint32_t(GetIDOrZero(GetTargetPlanet())) + std::uint32_t(GetIDOrZero(GetParent())) +
           std::uint32_t(GetPlayerIndex());
}

void CannonShell::WriteSyncDump(File& file)
{
    // The cast is for %d: a sum of 0xFFFFFFFF prints as -1.
    file.Printf("CannonShell:%d\n", int(GetCheckSum()));
}

bool CannonShell::ShouldShowIcon(const GalaxyViewCamera& camera)
{
    return IsIconVisible(camera, *this, true, false);
}

void CannonShell::PlaceIcon(GalaxyViewCamera& camera, Point screenPoint, float value)
{
    // Shells share the icon size kept for resource asteroids, so changing that size changes both.
    UpdateIcon(camera, *this, screenPoint, value, camera.GetMainViewIconSize(MainViewIconKind::ResourceAsteroid),
               false);
}

void CannonShell::AddIconPaintItems(MainViewIconPainter& painter, const Rectangle& iconRect, float /*value*/,
                                    float /*rotation*/, float fade, int pass)
{
    if (pass != framePass)
        return;
    Color color(NamedColor::White);
    color.alpha = float(double(color.alpha) * fade);
    painter.AddBrushItem(GetCannonShellDef().cannonShell.mainViewIcon.GetBrush(), iconRect, color, false);
}

// A null result means there is no mesh to draw; GetMesh still returns the loaded mesh for such a
// kind.
Mesh* CannonShell::GetMeshForRender()
{
    flair.Update();
    return GetCannonShellDef().cannonShell.isMeshRendered ? mesh.get() : nullptr;
}

bool CannonShell::ShouldRenderMesh(const GalaxyViewCamera& camera) const
{
    const int cameraIndex = camera.GetIndex();
    const double multiplier = GameplayConstantsSystem::Get().visibilityDistanceData.cannonShellRadiusMultiplier;
    // With a radius of 2 and a multiplier of 50, the limit is 100.
    const float limit = float(double(GetRadius()) * multiplier);
    return meshVisibility.UpdateIsVisible(cameraIndex, GetVisibility(cameraIndex).distanceToCamera, limit);
}

float CannonShell::GetOpacity(int cameraIndex) const
{
    // A distance ratio of 0.25 gives an opacity of 0.75, and a ratio of 1 gives 0.
    return float(1.0 - meshVisibility.GetInfo(cameraIndex).distanceRatio);
}

float CannonShell::GetMinZoomDistance() const
{
    return float(double(GetRadius()) * GetCannonShellDef().userInterface.minZoomDistanceMult);
}

const Brush* CannonShell::GetIconBrush() const
{
    return GetCannonShellDef().cannonShell.picture.GetBrush();
}

} // namespace Velk
