/*
 * Picks a sky at random among those the settings allow, loads its mesh, and answers how the star's
 * mesh, icon and sky should show for a camera. ChooseSkybox only sets the two names;
 * LoadSkyboxMesh must follow it to turn them into a mesh and a catalog entry. The constructor
 * passes no catalog, so the properties stay null until a later load with one. The culling and
 * fading answers go through GetCurrentDistance and fall back to fixed results when the render
 * record is not of the camera's current frame.
 */
#include "game/units/stars/IStar.h"

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/StringBuffer.h"
#include "engine/media/textures/TextureSystem.h"
#include "engine/services/Settings.h"
#include "game/entity/Entity.h"
#include "game/entity/GalaxyViewCamera.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/entity/MeshLoadPresets.h"
#include "game/galaxy/Galaxy.h"
#include "game/units/stars/IStarDefinition.h"
#include "game/units/stars/SkyboxCatalog.h"

#include <algorithm>

namespace Velk
{
namespace
{

/// The mesh is culled beyond this many times the system's extent.
constexpr double meshCullExtents = 10.0;

// The sky fades out between these ratios of the distance to the system's reach.
constexpr float skyboxFadeStartRatio = 0.9f;
constexpr float skyboxFadeEndRatio = 2.0f;

} // namespace

IStar::IStar(Entity& owner, const IStarDefinition& definition) : owner(owner), definition(definition)
{
    ChooseSkybox(false);
    LoadSkyboxMesh(nullptr);
    if (!definition.iconTextureName.View().empty())
        iconTexture = TextureSystem::Get().FindOrLoadTexture(definition.iconTextureName);
}

void IStar::ChooseSkybox(bool synced)
{
    // Room for both kinds at their full ten names, so no candidate is dropped.
    FixedVector<StringView, 2 * IStarDefinition::maxSkyboxesPerKind> candidates;
    const Settings& settings = Settings::Get();
    if (settings.GetBool(SettingKey::UseColoredSkybox))
        for (const FixedString<256>& name : definition.coloredSkyboxMeshNames)
            candidates.PushBack(name.View());
    if (settings.GetBool(SettingKey::UseDeepSpaceSkybox))
        for (const FixedString<256>& name : definition.deepSpaceSkyboxMeshNames)
            candidates.PushBack(name.View());

    RandomStreams& streams = RandomStreams::Get();
    if (candidates.IsEmpty())
    {
        // Peers whose settings offer skies draw here, so this one draws too.
        if (synced)
            streams.simulation.GetFloat();
        skyboxMeshName.Assign({});
        // No mesh is named here, but the properties still take the first deep space name, so a
        // catalog entry can be found without a sky mesh.
        skyboxMeshNameForProperties.Assign(definition.deepSpaceSkyboxMeshNames.IsEmpty()
                                               ? StringView()
                                               : definition.deepSpaceSkyboxMeshNames[0].View());
        return;
    }

    RandomStream& random = synced ? streams.simulation : streams.presentation;
    const int count = candidates.GetCount();
    // With 4 candidates a draw of 0.6 gives 2.4 and so index 2. The min keeps a result equal to
    // the count on the last candidate.
    const int index = std::min(count - 1, ToInt(double(random.GetFloat()) * count));
    skyboxMeshName.Assign(candidates[index]);
    skyboxMeshNameForProperties.Assign(candidates[index]);
}

void IStar::LoadSkyboxMesh(const SkyboxCatalog* catalog)
{
    skyboxMesh.reset();
    // Cleared first, so that a load without a catalog or a properties name does not keep the
    // former sky's entry.
    skyboxProperties = nullptr;
    skyboxMesh = LoadPlainMesh(skyboxMeshName);
    if (catalog && !skyboxMeshNameForProperties.View().empty())
        skyboxProperties = catalog->FindSkybox(skyboxMeshNameForProperties);
}

float IStar::GetExtentsRadius() const
{
    // While the measured reach is unset at -1 this gives the minimum, so callers never see a
    // negative reach.
    return std::max(planetExtentsRadius, minExtentsRadius);
}

bool IStar::GetCurrentDistance(const GalaxyViewCamera& camera, float& distance) const
{
    const IRender* render = owner.GetIRender();
    if (!render)
        return false;
    const RenderVisibility& record = render->GetVisibility(camera.GetIndex());
    // A record of another frame holds an old distance, so it counts as no answer and `distance` is
    // left untouched.
    if (record.distanceFrame != camera.GetFrame())
        return false;
    distance = record.distanceToCamera;
    return true;
}

bool IStar::IsMeshCulled(const GalaxyViewCamera& camera)
{
    float distance = 0.0f;
    if (!GetCurrentDistance(camera, distance))
        return false;
    const float limit = float(meshCullExtents * GetExtentsRadius());
    return !meshVisibility.UpdateIsVisible(camera.GetIndex(), distance, limit);
}

float IStar::GetIconAlpha(const GalaxyViewCamera& camera, float iconFadeStart, float iconFadeEnd) const
{
    float distance = 0.0f;
    const double limit = meshCullExtents * GetExtentsRadius();
    if (!GetCurrentDistance(camera, distance) || limit <= 0.0)
        return 0.0f;
    // With a fade start of 0.5 and an end of 1, a star 7.5 reaches away has the ratio 0.75 and an
    // alpha of 0.5.
    return MapRangeClamped(0.0f, iconFadeStart, 1.0f, iconFadeEnd, float(distance / limit));
}

float IStar::GetSkyboxFade(const GalaxyViewCamera& camera) const
{
    float distance = 0.0f;
    // The measured reach is used here without the minimum, so an unset -1 or a zero must be turned
    // away before the division.
    if (!GetCurrentDistance(camera, distance) || planetExtentsRadius <= 0.0f)
        return 0.0f;
    // At 1.45 times the reach, midway between 0.9 and 2.0, the fade is 0.5.
    return MapRangeClamped(1.0f, skyboxFadeStartRatio, 0.0f, skyboxFadeEndRatio,
                           float(double(distance) / planetExtentsRadius));
}

Vector3 IStar::GetIconPosition(const GalaxyViewCamera& camera, float scale) const
{
    const ISpatial* spatial = owner.GetISpatial();
    if (!spatial)
        return {};
    const Vector3 fromCamera = GalaxyPosition::GetVectorTo(camera.GetPosition(), spatial->GetBasis().position);
    const Vector3 towardCamera = (-fromCamera).GetNormalized();
    // A star 10,000,000 units away with a reach of 1,500,000 and a scale of 1 has its icon
    // 8,500,000 units from the camera.
    return fromCamera + towardCamera * float(double(GetExtentsRadius()) * scale);
}

void IStar::WriteSkyboxDebugText(StringBuffer& text) const
{
    if (!skyboxProperties)
    {
        text.Append(u"No Skybox Properties Found.");
        return;
    }
    text.AppendFormat("Skybox Mesh: %s\n", skyboxMeshName.View());
    for (int cloud = 0; cloud < SkyboxEntry::farStarIconCloudCount; ++cloud)
        text.AppendFormat("Skybox FarStarIconCloudName: %s\n", skyboxProperties->GetFarStarIconCloudName(cloud));
}

const SkyboxCatalog* IStar::FindCatalog() const
{
    // Without a galaxy there is no catalog, and a read then loads the mesh alone.
    const Galaxy* galaxy = owner.GetGalaxy();
    return galaxy ? &galaxy->GetSkyboxCatalog() : nullptr;
}

/// Unset until the galaxy is made, and within the galaxy's reach once set.
constexpr ValueBounds extentsRadiusBounds = {.least = IStar::unsetExtentsRadius, .most = GalaxyPosition::mostDistance};

void IStar::DescribeState(Fields& fields)
{
    // The names may come from the presentation stream and the user's settings, so they can differ
    // between peers and must stay out of sums.
    if (fields.IsSumming())
        return;

    fields("skyboxMeshName", skyboxMeshName);
    fields("skyboxMeshNameForProperties", skyboxMeshNameForProperties);
    fields("planetExtentsRadius", planetExtentsRadius, extentsRadiusBounds);
    // Must come after both names are read, since the load works from them.
    if (fields.IsReading())
        LoadSkyboxMesh(FindCatalog());
}

} // namespace Velk
