/*
 * Names the record fields of a planet kind, its looks and its skybox scalars, and loads the cloud
 * layer's texture on demand. Each Describe hands its members to a Fields object one by one, so a
 * new member takes part only once it is added there. The loaded texture and the name it came from
 * are left out, as they follow from cloudLayerTextureName.
 */
#include "game/planets/IPlanetDefinition.h"

#include "engine/foundation/records/Fields.h"
#include "engine/media/textures/TextureSystem.h"

namespace Velk
{

void IPlanetDefinition::MeshInfo::Describe(Fields& fields)
{
    fields("typeNameStringID", typeNameStringID);
    fields("asteroidTemplate", asteroidTemplate);
    fields("dustCloudTemplate", dustCloudTemplate);
    fields("meshName", meshName);
    fields("cloudColor", cloudColor);
    fields("nullMeshRadius", nullMeshRadius);
    fields("nullMeshParticleEffect", nullMeshParticleEffect);
    fields("hudIcon", hudIcon);
    fields("smallHudIcon", smallHudIcon);
    fields("infoCardIcon", infoCardIcon);
    fields("mainViewIcon", mainViewIcon);
    fields("undetectedMainViewIcon", undetectedMainViewIcon);
    fields("picture", picture);
}

void IPlanetDefinition::SkyboxScalars::Describe(Fields& fields)
{
    fields("diffuseScalar", diffuseScalar);
    fields("ambientScalar", ambientScalar);
}

void IPlanetDefinition::Describe(Fields& fields)
{
    fields.List("meshInfoCount", "meshInfo", meshInfos);
    fields("minZoomDistanceMult", minZoomDistanceMult);
    fields("glowColor", glowColor);
    fields("ringColor", ringColor);
    fields("cloudLayerTextureName", cloudLayerTextureName);
    fields("planetResourceSetupInfo", planetResourceSetupInfo);
    fields("isAsteroid", isAsteroid);
    fields("healthRegenRate", healthRegenRate);
    fields("planetUpgradeDef", planetUpgradeDef);
    fields("ringsChance", ringsChance);
    fields("isColonizable", isColonizable);
    fields("planetTypeForResearch", planetTypeForResearch);
    fields.List("skyboxScalarsCount", "skyboxScalars", skyboxScalars);
    // Both bonus lists call their elements "bonus", so only the count names tell them apart.
    fields.List("requiredPlanetBonusesCount", "bonus", requiredPlanetBonuses);
    fields.List("possibleRandomPlanetBonusesCount", "bonus", possibleRandomPlanetBonuses);
    fields("ambienceSoundID", ambienceSoundID);
    fields("renderAsVolcanic", renderAsVolcanic);
}

// Const for its callers, yet it refreshes the two mutable members. The result refers to the member
// itself, so a later call after a name change alters what an earlier caller still holds by
// reference.
const TextureRef& IPlanetDefinition::GetCloudLayerTexture() const
{
    if (loadedCloudLayerName.View() == cloudLayerTextureName.View())
        return cloudLayerTexture;
    // Noted before the load, so whatever the load gives, even null, is kept until the name
    // changes.
    loadedCloudLayerName = cloudLayerTextureName;
    cloudLayerTexture = cloudLayerTextureName.View().empty()
                            ? nullptr
                            : TextureSystem::Get().FindOrLoadTexture(cloudLayerTextureName, {.useMipMaps = true});
    return cloudLayerTexture;
}

} // namespace Velk
