/*
 * Chooses how an effect is drawn from nothing but its file name. A few named presets combine
 * blending, depth use, culling and shading, a table assigns one of them to each known file, and
 * Find searches that table and returns a copy. Everything here is constant, so lookups share no
 * changing state.
 */
#include "platform/devices/headless/graphics/EffectStyle.h"

#include "engine/foundation/text/StringUtilities.h"

#include <utility>

namespace Velk
{
namespace
{

using Blend = EffectStyle::Blend;
using Depth = EffectStyle::Depth;
using Cull = EffectStyle::Cull;
using Shading = EffectStyle::Shading;

// The braces follow the order of the members: blend, depth, cull, shading. The enumerations are
// scoped, so values in the wrong order do not compile.
constexpr EffectStyle copy = {Blend::Opaque, Depth::Ignore, Cull::None, Shading::Plain};
constexpr EffectStyle overlay = {Blend::Alpha, Depth::Ignore, Cull::None, Shading::Plain};
constexpr EffectStyle additiveOverlay = {Blend::Additive, Depth::Ignore, Cull::None, Shading::Plain};
// The same values as a default EffectStyle, so a file listed with this preset looks like one that
// is not listed.
constexpr EffectStyle translucent = {Blend::Alpha, Depth::Test, Cull::None, Shading::Plain};
constexpr EffectStyle glow = {Blend::Additive, Depth::Test, Cull::None, Shading::Plain};
constexpr EffectStyle sprite = {Blend::Alpha, Depth::Test, Cull::None, Shading::TwoTextures};
constexpr EffectStyle additiveSprite = {Blend::Additive, Depth::Test, Cull::None, Shading::TwoTextures};
constexpr EffectStyle solid = {Blend::Opaque, Depth::TestAndWrite, Cull::BackFaces, Shading::Lit};
constexpr EffectStyle luminousSolid = {Blend::Opaque, Depth::TestAndWrite, Cull::BackFaces, Shading::Plain};
// Tested against depth but not written to it, so it does not hide what is drawn behind it later.
constexpr EffectStyle translucentSolid = {Blend::Alpha, Depth::Test, Cull::BackFaces, Shading::Lit};

// Each Bloom variant of a VQ file has the same preset as the file it is named after.
constexpr std::pair<StringView, EffectStyle> styles[] = {
    {u"Prim2D.fx", overlay},
    {u"Prim2DShowChannel.fx", copy},
    {u"Prim2DAdditive.fx", additiveOverlay},
    {u"Prim3D_Mesh.fx", solid},
    {u"Prim3D_Primative.fx", translucent},
    {u"Particle_Additive.fx", additiveSprite},
    {u"Particle_Mesh.fx", glow},
    {u"Particle_MeshOld.fx", glow},
    {u"Particle_AlphaMesh.fx", translucentSolid},
    {u"Particle_NotAdditive.fx", sprite},
    {u"Beam_Additive.fx", additiveSprite},
    {u"Beam_NotAdditive.fx", sprite},
    {u"TransformedNoLight.fx", overlay},
    {u"VQ_Asteroid.fx", solid},
    {u"VQ_Exhaust.fx", glow},
    {u"VQ_Ship.fx", solid},
    {u"VQ_ShipBuilding.fx", solid},
    {u"VQ_ShipPhasedOut.fx", glow},
    {u"VQ_Planet.fx", solid},
    {u"VQ_Star.fx", luminousSolid},
    {u"VQ_Skybox.fx", additiveOverlay},
    {u"VQ_Shield.fx", glow},
    {u"VQ_ShieldImpact.fx", glow},
    {u"VQ_StarCorona.fx", glow},
    {u"VQ_PlanetCorona.fx", glow},
    {u"VQ_BandBox.fx", overlay},
    {u"VQ_AsteroidBloom.fx", solid},
    {u"VQ_ShipBloom.fx", solid},
    {u"VQ_PlanetBloom.fx", solid},
    {u"VQ_StarBloom.fx", luminousSolid},
    {u"VQ_SkyboxBloom.fx", additiveOverlay},
    {u"PostProcessBloom.fx", copy},
    {u"PostProcessFinal.fx", copy},
};

} // namespace

EffectStyle EffectStyle::Find(StringView fileName)
{
    for (const auto& [name, style] : styles)
    {
        // The whole name must match, so a path with folders finds nothing; callers strip them
        // first.
        if (StringEqualsNoCase(name, fileName))
            return style;
    }
    return {};
}

} // namespace Velk
