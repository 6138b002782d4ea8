/*
 * Maps one backdrop entry to and from its file fields, and holds its textures between LoadTextures
 * and ReleaseTextures. The names must have been read before loading, because the textures are
 * looked up by them.
 */
#include "game/view/space/SkyboxProperties.h"

#include "engine/foundation/records/Fields.h"
#include "engine/media/textures/TextureSystem.h"

namespace Velk
{

void SkyboxProperties::Describe(Fields& fields)
{
    fields("meshName", meshName);
    fields("diffuseLiteColor", diffuseLiteColor);
    fields("diffuseDarkColor", diffuseDarkColor);
    fields("ambientLiteColor", ambientLiteColor);
    fields("ambientDarkColor", ambientDarkColor);
    fields("specularColor", specularColor);
    fields("dustCloudColor", dustCloudColor);
    fields.Array("numFarStarIconCloudTextureNames", "textureName", farStarIconCloudTextureNames);
    fields("environmentMapName", reflectionMapName);
}

void SkyboxProperties::LoadTextures()
{
    TextureSystem& textures = TextureSystem::Get();
    for (int cloud = 0; cloud < farStarIconCloudCount; ++cloud)
        farStarIconCloudTextures[cloud] =
            textures.FindOrLoadTexture(farStarIconCloudTextureNames[cloud], {.useMipMaps = true});
    reflectionMap = textures.FindOrLoadCubeTexture(reflectionMapName);
}

// Drops only this entry's texture references. The names stay, so LoadTextures can ask for the same
// textures again.
void SkyboxProperties::ReleaseTextures()
{
    for (TextureRef& texture : farStarIconCloudTextures)
        texture.reset();
    reflectionMap.reset();
}

} // namespace Velk
