/*
 * Gives a resource asteroid its mesh, icon, empire window entry and saved state. The mesh index
 * comes from the simulation stream or a saved game, and SetupMesh turns it into a mesh whose
 * radius serves for space, rendering and zoom. An extractor takes over the asteroid's icon and, as
 * a rule, its row in the empire window.
 */
#include "game/entitytypes/bodies/ResourceAsteroid.h"

#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/records/Fields.h"
#include "engine/media/meshes/MeshSystem.h"
#include "game/entity/GalaxyViewCamera.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/rules/constants/GameplayConstantsSystem.h"

namespace Velk
{

ResourceAsteroid::ResourceAsteroid(const ResourceAsteroidDef& definition)
    : Entity(definition), IChild(AsEntity()), ICollidable(AsEntity()), IEmpireWindow(AsEntity()), IPing(AsEntity()),
      IPlayerOwned(AsEntity()), IRender(AsEntity(), definition.render, IRender::fastPeriodTicks),
      IResourceAsteroid(AsEntity(), definition.resourceAsteroid, RandomStreams::Get().simulation),
      IUserInterface(AsEntity())
{
    // Its radius, which the checksum counts, is its mesh's: whoever makes an asteroid gets it, as a load does.
    SetupMesh();
}

// Reading does not touch the mesh: after a load brings another mesh index, SetupMesh must run
// again for mesh and radius to match it.
void ResourceAsteroid::DescribeState(Fields& fields)
{
    fields("basis", basis);
    IChild::DescribeState(fields);
    fields.SumOnly(GetParent() ? GetParent()->GetID() : 0);
    IEmpireWindow::DescribeState(fields);
    IPlayerOwned::DescribeState(fields);
    IResourceAsteroid::DescribeState(fields);
    if (fields.IsSumming())
        fields.SumOnly(ISpatial::GetCheckSum());
}

bool ResourceAsteroid::IsListedAsChild() const
{
    if (!GetPlayer())
        return false;
    // An asteroid is listed through its extractor, unless that is a placeholder the local player is not shown.
    Entity* extractor = GetExtractor();
    const IPlanetModule* module = extractor ? extractor->GetIPlanetModule() : nullptr;
    // Listed with no extractor, or with a placeholder that is not friendly; a real extractor or a
    // friendly placeholder hides the asteroid's own row.
    return !module || (module->IsPlaceHolder() && !module->IsFriendlyPlaceHolder());
}

bool ResourceAsteroid::ShouldShowIcon(const GalaxyViewCamera& camera)
{
    return !GetExtractor() && IsIconVisible(camera, *this, true, false);
}

void ResourceAsteroid::PlaceIcon(GalaxyViewCamera& camera, Point screenPoint, float value)
{
    const Size size = camera.GetMainViewIconSize(MainViewIconKind::ResourceAsteroid);
    const Rectangle iconRect = ComputeIconRect(GetOrbitBody(), camera, screenPoint, size, *this);
    camera.AddOverlayItem(*this, iconRect, value, 0.0f, GetIconVisibility(camera.GetIndex()).fader.GetValue(), 0);
}

void ResourceAsteroid::AddIconPaintItems(MainViewIconPainter& painter, const Rectangle& iconRect, float /*value*/,
                                         float /*rotation*/, float fade, int pass)
{
    if (pass != framePass)
        return;
    Color color(NamedColor::White);
    color.alpha = float(double(color.alpha) * fade);
    painter.AddBrushItem(GetResourceAsteroidDef().resourceAsteroid.mainViewIcon.GetBrush(), iconRect, color, false);
}

bool ResourceAsteroid::ShouldRenderMesh(const GalaxyViewCamera& camera) const
{
    const RenderVisibility& record = GetVisibility(camera.GetIndex());
    // A render radius of 10 and a multiplier of 100 make the mesh visible up to a distance of
    // about 1000.
    const float limit = float(double(GetRenderRadius()) *
                              GameplayConstantsSystem::Get().visibilityDistanceData.resourceAsteroidRadiusMultiplier);
    return meshVisibility.UpdateIsVisible(camera.GetIndex(), record.distanceToCamera, limit);
}

void ResourceAsteroid::SetupMesh()
{
    // Dropped first, so an index out of range or an empty name leaves no mesh instead of the
    // previous one.
    mesh.reset();
    const auto& names = GetResourceAsteroidDef().resourceAsteroid.meshNames;
    const int index = GetMeshNameIndex();
    if (index < 0 || index >= names.GetCount() || names[index].View().empty())
        return;
    mesh = MeshSystem::Get().FindOrLoadMesh(names[index]);
}

float ResourceAsteroid::GetMinZoomDistance() const
{
    // A radius of 20 and a multiplier of 3 keep the camera at least 60 away.
    return float(double(GetRadius()) * GetResourceAsteroidDef().userInterface.minZoomDistanceMult);
}

} // namespace Velk
