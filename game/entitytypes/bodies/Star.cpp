/*
 * Builds a star from its definition and works out, for a given camera, whether it shows as a mesh,
 * a near icon or a far icon over a glow. Mesh culling picks the far path in both PlaceIcon and
 * OnOverlayFrame; otherwise ShouldRenderMesh compares the recorded distance with a limit scaled
 * from the mesh radius. PlaceIcon has to run before AddIconPaintItems, because it sets the flag
 * that selects the brush.
 */
#include "game/entitytypes/bodies/Star.h"

#include "engine/foundation/files/File.h"
#include "engine/foundation/math/Color.h"
#include "engine/foundation/records/Fields.h"
#include "game/entity/GalaxyViewCamera.h"
#include "game/entity/MeshLoadPresets.h"
#include "game/rules/constants/GameplayConstantsSystem.h"

namespace Velk
{
namespace
{

/// A star fills space half as far again as its mesh.
constexpr double spatialRadiusPerMeshRadius = 1.5;

const VisibilityDistanceData& GetVisibilityDistances()
{
    return GameplayConstantsSystem::Get().visibilityDistanceData;
}

} // namespace

// Entity is the first base of the class, so it is built before the parts that take AsEntity(),
// whatever the order of this list.
Star::Star(const StarDef& definition)
    : Entity(definition), IAbilityContainer(AsEntity(), definition.abilityContainer), IBuffContainer(AsEntity()),
      IChild(AsEntity()), ICollidable(AsEntity()), IEmpireWindow(AsEntity()), IHUD(definition.hud), IName(AsEntity()),
      IOrbitBody(AsEntity(), definition.orbitBody), IParent(AsEntity()), IPing(AsEntity()),
      IRender(AsEntity(), definition.render, IRender::slowPeriodTicks), IStar(AsEntity(), definition.star),
      IUserInterface(AsEntity())
{
    mesh = LoadStarMesh(definition.meshName);
    if (mesh)
        SetupAttachPoints(*mesh);
    flair.Create(*this, definition.flairPoints);
}

// The qualified calls run each part's own version; an unqualified call would come back to this
// method and recurse without end.
void Star::DescribeState(Fields& fields)
{
    fields("Basis", basis);
    IAbilityContainer::DescribeState(fields);
    IBuffContainer::DescribeState(fields);
    IChild::DescribeState(fields);
    IEmpireWindow::DescribeState(fields);
    IGameEvent::DescribeState(fields);
    IName::DescribeState(fields);
    IOrbitBody::DescribeState(fields);
    IParent::DescribeState(fields);
    IStar::DescribeState(fields);
}

void Star::WriteSyncDump(File& file)
{
    file.Printf("Star:%d\n", int(GetCheckSum()));
}

bool Star::ShouldShowIcon(const GalaxyViewCamera& camera)
{
    if (IsMeshCulled(camera))
        return true;
    const RenderVisibility& record = GetVisibility(camera.GetIndex());
    // Order matters here: a basis recorded in this frame settles the answer as no, and
    // ShouldRenderMesh, which also updates the visibility helper, is then not run.
    return record.basisFrame != camera.GetFrame() && !ShouldRenderMesh(camera);
}

void Star::PlaceIcon(GalaxyViewCamera& camera, Point screenPoint, float value)
{
    // Set on both paths, so a star that comes back from the far range gets its near brush again.
    isFarIconPlaced = IsMeshCulled(camera);
    if (isFarIconPlaced)
    {
        PlaceFarIcon(camera);
        return;
    }
    const Rectangle iconRect = GetCenteredRect(camera.GetMainViewIconSize(MainViewIconKind::Star), screenPoint);
    const float fade = GetIconVisibility(camera.GetIndex()).fader.GetValue();
    camera.AddOverlayItem(*this, iconRect, value, 0.0f, fade, 0);
    if (camera.IsMeshHiddenInView(*this))
        GetPipCloudContainer().UpdatePipClouds(camera, iconRect, value, fade);
}

void Star::PlaceFarIcon(GalaxyViewCamera& camera)
{
    const FarStarLook look = camera.GetFarStarLook();
    Point screenPoint;
    float depth = 0.0f;
    if (!camera.ProjectToScreen(GetIconPosition(camera, look.iconPlaceScale), screenPoint, depth))
        return;
    const Rectangle iconRect = GetCenteredRect(camera.GetMainViewIconSize(MainViewIconKind::Star), screenPoint);
    camera.AddOverlayItem(*this, iconRect, depth, 0.0f, GetIconAlpha(camera, look.fadeInBegin, look.fadeInEnd), 0);
}

// Uses the same fade bounds as PlaceFarIcon, so the glow and the icon fade over one range.
void Star::OnOverlayFrame(const GalaxyViewCamera& camera)
{
    if (!IsMeshCulled(camera))
        return;
    const FarStarLook look = camera.GetFarStarLook();
    camera.DrawFarStar(*this, GetIconAlpha(camera, look.fadeInBegin, look.fadeInEnd));
}

void Star::AddIconPaintItems(MainViewIconPainter& painter, const Rectangle& iconRect, float /*value*/,
                             float /*rotation*/, float fade, int pass)
{
    // DrawsInPass refuses only pass 1, so this test is what limits the icon to framePass.
    if (pass != framePass)
        return;
    Color color(NamedColor::White);
    color.alpha = float(double(color.alpha) * fade);
    // A star too far for its mesh shows its far icon over the glow that the view draws for it.
    const Brush* brush =
        isFarIconPlaced ? GetStarDefinition().farIcon.GetBrush() : GetStarDef().mainViewIcon.GetBrush();
    painter.AddBrushItem(brush, iconRect, color, true);
}

// Unlike GetMesh, this also moves the buff effects and the flair on, so it is no substitute for a
// plain look at the mesh.
Mesh* Star::GetMeshForRender()
{
    UpdateBuffEffects();
    flair.Update();
    return mesh.get();
}

bool Star::ShouldRenderMesh(const GalaxyViewCamera& camera) const
{
    const RenderVisibility& record = GetVisibility(camera.GetIndex());
    // A distance left over from an earlier frame must not decide visibility, so the mesh counts as
    // hidden.
    if (record.distanceFrame != camera.GetFrame())
        return false;
    const float limit = float(double(GetRenderRadius()) * GetVisibilityDistances().starRadiusMultiplier);
    return meshVisibility.UpdateIsVisible(camera.GetIndex(), record.distanceToCamera, limit);
}

float Star::GetMainViewIconChildrenRadius() const
{
    return float(double(GetRenderRadius()) * GetVisibilityDistances().mainViewIconChildrenStarRadiusMultiplier);
}

// The same product as the limit in ShouldRenderMesh; the two have to change together to stay
// equal.
float Star::GetVisibilityRadius() const
{
    return float(double(GetRenderRadius()) * GetVisibilityDistances().starRadiusMultiplier);
}

float Star::GetRadius() const
{
    return float(double(GetMeshRadius()) * spatialRadiusPerMeshRadius);
}

// Starts from GetRadius, not from the mesh radius: a mesh radius of 10 gives 15, and a multiplier
// of 2 then gives 30.
float Star::GetMinZoomDistance() const
{
    return float(double(GetRadius()) * GetStarDef().userInterface.minZoomDistanceMult);
}

} // namespace Velk
