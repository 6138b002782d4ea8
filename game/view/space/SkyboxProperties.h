#pragma once

#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/math/Color.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/media/textures/TextureRef.h"
#include "game/units/stars/SkyboxCatalog.h"

namespace Velk
{

/// The lighting that goes with one backdrop mesh, an entry of "SkyBoxProperties.skyboxbackdropdata": the colours
/// that light the meshes and tint the dust under that sky, the textures of its far stars' point clouds and its
/// reflection map.
class SkyboxProperties : public SkyboxEntry, public Record
{
public:
    /// The file lists a count of texture names before them; the entry keeps three, and a surplus is reported and
    /// dropped. Writing always gives three.
    void Describe(Fields& fields) override;

    void LoadTextures();
    void ReleaseTextures();

    StringView GetFarStarIconCloudName(int cloud) const override { return farStarIconCloudTextureNames[cloud]; }

    int index = -1; ///< From 0, in the file's order.
    FixedString<256> meshName;
    Color diffuseLiteColor = NamedColor::White;
    Color diffuseDarkColor = NamedColor::White;
    Color ambientLiteColor = NamedColor::White;
    Color ambientDarkColor = NamedColor::White;
    Color specularColor = NamedColor::White;
    Color dustCloudColor = NamedColor::White;
    FixedArray<FixedString<256>, farStarIconCloudCount> farStarIconCloudTextureNames;
    FixedArray<TextureRef, farStarIconCloudCount> farStarIconCloudTextures;
    FixedString<256> reflectionMapName; ///< "environmentMapName" in the file.
    CubeTextureRef reflectionMap;
};

} // namespace Velk
