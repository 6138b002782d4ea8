/*
 * Draws the star mesh and the backdrop around the camera, and answers which lighting entry applies
 * to the current view. The entry comes from the override mesh when one is loaded, otherwise from
 * the star that FindStarForCamera picks. Stars and currentProperties point into the properties
 * table, so whoever replaces the table must look those pointers up again. Installing into a galaxy
 * makes its stars take their entries from here; uninstalling makes them let go, which has to
 * happen before Shutdown clears the table.
 */
#include "game/view/space/SkyboxRenderer.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/core/debug/DebugMenu.h"
#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/files/FilePath.h"
#include "engine/foundation/files/FileSystem.h"
#include "engine/foundation/math/Matrix44.h"
#include "engine/foundation/records/Fields.h"
#include "engine/media/effects/PipelineEffectSystem.h"
#include "engine/media/meshes/Mesh.h"
#include "engine/services/Directories.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/entity/ISpatial.h"
#include "game/entity/MeshLoadPresets.h"
#include "game/galaxy/Galaxy.h"
#include "game/units/stars/IStar.h"
#include "game/view/camera/CameraController.h"
#include "game/view/camera/GalaxyCamera.h"

#include <limits>

namespace Velk
{
namespace
{

// The entity must have a spatial part, as it is used here without a check.
float GetDistance(const GalaxyPosition& from, Entity& entity)
{
    return GalaxyPosition::GetVectorToAbsolute(from, entity.GetISpatial()->GetBasis().position).GetLength();
}

/// The first place of the name in the list, compared exactly; 0 for a name that is not listed.
int FindNamePosition(std::span<const FixedString<260>> names, StringView name)
{
    for (int index = 0; index < std::ssize(names); ++index)
    {
        if (names[index] == name)
            return index;
    }
    return 0;
}

} // namespace

void SkyboxRenderer::Initialize()
{
    // The stars file supplies starsMeshName, so it has to be read before the mesh is loaded.
    LoadStarsData();
    starsMesh = LoadPlainMesh(starsMeshName);
    EnumerateBackdropMeshes();
    LoadBackdropData();
}

void SkyboxRenderer::InstallInto(Galaxy& galaxy)
{
    SetPresentationHook(galaxy, &GalaxyPresentation::skyboxOverride, this);
    SetPresentationHook<const SkyboxCatalog>(galaxy, &GalaxyPresentation::skyboxCatalog, this);
    // The stars are reloaded only after both hooks are set, so that they find this catalog when
    // they look up their skyboxes.
    galaxy.ReloadSkyboxes(false);
}

void SkyboxRenderer::UninstallFrom(Galaxy& galaxy)
{
    SetPresentationHook(galaxy, &GalaxyPresentation::skyboxOverride, nullptr);
    SetPresentationHook<const SkyboxCatalog>(galaxy, &GalaxyPresentation::skyboxCatalog, nullptr);
    // With the hooks cleared first, this reload makes the stars give up the entries they took from
    // this table.
    galaxy.ReloadSkyboxes(false);
}

void SkyboxRenderer::Shutdown()
{
    overrideMesh.reset();
    // Cleared before ReleaseProperties empties the table it points into.
    currentProperties = nullptr;
    backdropMeshNames.Clear();
    ReleaseProperties();
    starsMesh.reset();
}

void SkyboxRenderer::OnSkyboxChanged(Galaxy* galaxy)
{
    ReleaseProperties();
    LoadStarsData();
    LoadBackdropData();
    // The old pointer went stale when the table was emptied, so the entry is looked up again by
    // name. It becomes null if the new table has no entry for that mesh.
    currentProperties = FindProperties(GetMeshName());
    // The stars held entries of the table that was just replaced.
    if (galaxy)
        galaxy->ReloadSkyboxes(false);
}

void SkyboxRenderer::OnMeshNameChanged()
{
    // ReloadMesh resets currentProperties, so the lookup has to follow it. An empty mesh name
    // leaves no override mesh, and the view goes back to the star's own backdrop.
    ReloadMesh();
    currentProperties = FindProperties(GetMeshName());
}

void SkyboxRenderer::ReloadMesh()
{
    overrideMesh.reset();
    currentProperties = nullptr;
    if (!GetMeshName().empty())
        overrideMesh = LoadPlainMesh(GetMeshName());
}

void SkyboxRenderer::LoadStarsData()
{
    // Without the file, starsMeshName keeps the value it had.
    if (const auto path = FindDataFile(Directory::GameInfo, starsFileName))
        LoadFields(*path, [this](Fields& fields) { fields("starsMesh", starsMeshName); });
}

void SkyboxRenderer::LoadBackdropData()
{
    // A missing file leaves the table as it is, which after ReleaseProperties means empty.
    const auto path = FindDataFile(Directory::GameInfo, backdropFileName);
    if (!path)
        return;
    LoadFields(*path, [this](Fields& fields) {
        fields.List("numProperties", "properties", properties);
        // The list must be read in full first: the index is the entry's place in it, and
        // LoadTextures needs the names just read.
        for (int index = 0; index < properties.GetCount(); ++index)
        {
            properties[index].index = index;
            properties[index].LoadTextures();
        }
    });
}

void SkyboxRenderer::ReleaseProperties()
{
    for (SkyboxProperties& entry : properties)
        entry.ReleaseTextures();
    properties.Clear();
}

void SkyboxRenderer::EnumerateBackdropMeshes()
{
    const FileSystem& files = FileSystem::Get();
    const DynamicString primary = files.GetPrimaryPath();
    const DynamicString secondary = files.GetSecondaryPath();
    // The secondary root is visited only when the file system searches it too. An empty root path
    // stands for the current directory.
    for (const DynamicString* root : {&primary, &secondary})
    {
        if (root == &secondary && !files.IsSecondaryRootSearched())
            break;
        for (const FileSystem::FileInfo& file :
             FileSystem::FindFiles(root->IsEmpty() ? u"." : StringView(*root), u".mesh"))
        {
            // The mark may occur anywhere in the path, folders included, while only the bare file
            // name is kept. GetNextSkyboxName strips a star's mesh path in the same way, so the
            // two can be compared.
            if (StringView(file.path).find(backdropMark) != StringView::npos)
                backdropMeshNames.PushBack(FixedString<260>(file.GetNameWithoutExtension()));
        }
    }
}

const SkyboxProperties* SkyboxRenderer::FindProperties(StringView meshName) const
{
    // If several entries name the same mesh, the first one wins.
    for (const SkyboxProperties& entry : properties)
    {
        if (entry.meshName == meshName)
            return &entry;
    }
    return nullptr;
}

// Picks the star whose sky surrounds the view. The zoom target's star is preferred while the
// camera is within its planet extents; otherwise it is the star nearest to the point looked at.
// Null without a galaxy or without stars.
Entity* SkyboxRenderer::FindStarForCamera(const CameraController& controller)
{
    const Galaxy* galaxy = controller.GetGalaxy();
    if (!galaxy)
        return nullptr;

    if (Entity* target = controller.GetZoomFocus().zoomTarget)
    {
        const IChild* child = target->GetIChild();
        Entity* star = child ? child->GetStar() : nullptr;
        const IStar* starPart = star ? star->GetIStar() : nullptr;
        // Measured from the camera, not from the point looked at. With a radius of 500, a camera
        // 400 away keeps this star even if another star is nearer to the point looked at; at 501
        // the search below decides.
        if (starPart && GetDistance(controller.GetCamera().GetPosition(), *star) <= starPart->GetPlanetExtentsRadius())
            return star;
    }

    const GalaxyPosition& lookedAt = controller.GetTargetBasis().position;
    Entity* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (Entity* star : galaxy->GetEntities(EntityType::Star))
    {
        const float distance = GetDistance(lookedAt, *star);
        // The strict comparison keeps the earlier star when two are equally far.
        if (distance < nearestDistance)
        {
            nearest = star;
            nearestDistance = distance;
        }
    }
    return nearest;
}

const SkyboxProperties* SkyboxRenderer::GetCurrentProperties(const CameraController& controller) const
{
    // An override mesh that the table doesn't list gives null here, not the star's entry, so the
    // getters fall back to their defaults.
    if (overrideMesh)
        return currentProperties;
    Entity* star = FindStarForCamera(controller);
    if (!star)
        return currentProperties;
    const IStar* starPart = star->GetIStar();
    // The downcast relies on the star's entry having come from this renderer's table, whose
    // elements are SkyboxProperties.
    return starPart ? static_cast<const SkyboxProperties*>(starPart->GetSkyboxProperties()) : nullptr;
}

// Like the other colour getters, falls back to white when no entry applies. Each call searches for
// the star again unless an override mesh is loaded.
Color SkyboxRenderer::GetDiffuseLiteColor(const CameraController& controller) const
{
    const SkyboxProperties* entry = GetCurrentProperties(controller);
    return entry ? entry->diffuseLiteColor : Color(NamedColor::White);
}

Color SkyboxRenderer::GetDiffuseDarkColor(const CameraController& controller) const
{
    const SkyboxProperties* entry = GetCurrentProperties(controller);
    return entry ? entry->diffuseDarkColor : Color(NamedColor::White);
}

Color SkyboxRenderer::GetAmbientLiteColor(const CameraController& controller) const
{
    const SkyboxProperties* entry = GetCurrentProperties(controller);
    return entry ? entry->ambientLiteColor : Color(NamedColor::White);
}

Color SkyboxRenderer::GetAmbientDarkColor(const CameraController& controller) const
{
    const SkyboxProperties* entry = GetCurrentProperties(controller);
    return entry ? entry->ambientDarkColor : Color(NamedColor::White);
}

Color SkyboxRenderer::GetSpecularColor(const CameraController& controller) const
{
    const SkyboxProperties* entry = GetCurrentProperties(controller);
    return entry ? entry->specularColor : Color(NamedColor::White);
}

Color SkyboxRenderer::GetDustCloudColor(const CameraController& controller) const
{
    const SkyboxProperties* entry = GetCurrentProperties(controller);
    return entry ? entry->dustCloudColor : Color(NamedColor::White);
}

// Gives -1 when no entry applies, the same value an entry has before it is numbered.
int SkyboxRenderer::GetPropertiesIndex(const CameraController& controller) const
{
    const SkyboxProperties* entry = GetCurrentProperties(controller);
    return entry ? entry->index : -1;
}

// The pointer leads into the table and is good only until the table is next reloaded or released.
// Null means no entry applies.
const CubeTextureRef* SkyboxRenderer::GetReflectionMap(const CameraController& controller) const
{
    const SkyboxProperties* entry = GetCurrentProperties(controller);
    return entry ? &entry->reflectionMap : nullptr;
}

FixedString<256> SkyboxRenderer::GetNextSkyboxName(const CameraController& controller) const
{
    if (backdropMeshNames.IsEmpty())
        return {};
    // Stays 0 when neither an override mesh nor a star's mesh gives a starting place.
    int base = 0;
    if (overrideMesh)
        base = FindNamePosition(backdropMeshNames, GetMeshName());
    else if (Entity* star = FindStarForCamera(controller))
    {
        const IStar* starPart = star->GetIStar();
        if (starPart && starPart->GetSkyboxMesh())
            base =
                FindNamePosition(backdropMeshNames, GetFileNameWithoutExtension(starPart->GetSkyboxMesh()->GetPath()));
    }
    // The remainder wraps the last name round to the first: with 5 names, place 4 gives (4 + 1) %
    // 5 = 0. An unlisted mesh counts as place 0, so place 1 follows it. A single name follows
    // itself.
    return FixedString<256>(backdropMeshNames[(base + 1) % backdropMeshNames.GetCount()]);
}

void SkyboxRenderer::SelectNextSkybox(const CameraController& controller, const Announce& announce)
{
    if (backdropMeshNames.IsEmpty())
        return;
    // Worked out before SetMeshName, because the current mesh name may be the starting point.
    const FixedString<256> name = GetNextSkyboxName(controller);
    SetMeshName(name);
    if (announce)
        announce(FormatTempString("Skybox changed to '%s'", name));
}

void SkyboxRenderer::Render(const CameraController& controller, bool isBloomPass)
{
    Entity* star = FindStarForCamera(controller);
    // The sky turns with the star's rotation. DrawSkyboxMesh reads this member, so it has to be
    // set before either mesh is drawn.
    orientation = star && star->GetISpatial() ? star->GetISpatial()->GetBasis().rotation : Matrix33();

    const DebugMenu& debug = DebugMenu::Get();
    const Matrix44& viewProjection = controller.GetCamera().GetViewProjection();
    // The two developer options are independent: hiding the stars still draws the backdrop, and
    // hiding the backdrop comes after the stars are drawn.
    if (!debug.GetBool(DeveloperOption::HideStars))
        DrawSkyboxMesh(starsMesh.get(), viewProjection, isBloomPass);
    if (debug.GetBool(DeveloperOption::HideSkybox))
        return;
    if (overrideMesh)
        DrawSkyboxMesh(overrideMesh.get(), viewProjection, isBloomPass);
    else if (star && star->GetIStar())
        DrawSkyboxMesh(star->GetIStar()->GetSkyboxMesh().get(), viewProjection, isBloomPass);
}

// A null mesh is skipped, so callers can pass a star's mesh or the star mesh without checking it.
// The bloom pass has an effect of its own, as the scene is drawn a second time as the bloom
// source.
void SkyboxRenderer::DrawSkyboxMesh(Mesh* mesh, const Matrix44& viewProjection, bool isBloomPass) const
{
    if (!mesh)
        return;
    PipelineEffect& effect =
        PipelineEffectSystem::Get().GetEffect(isBloomPass ? PipelineEffectId::SkyboxBloom : PipelineEffectId::Skybox);
    // Around the eye, whatever its galaxy position: the view matrix holds only the camera's rotation.
    effect.Begin();
    effect.SetMatrix(EffectParameter::ViewProjection, viewProjection);
    effect.SetMatrix(EffectParameter::World, Matrix44::FromRotationAndTranslation(orientation, Vector3()));
    mesh->Draw(effect);
    effect.End();
}

} // namespace Velk
