#pragma once

#include "engine/foundation/text/StringView.h"

namespace Velk
{

/// What stands for an effect's shaders and states on a device that compiles none.
struct EffectStyle
{
    enum class Blend
    {
        Opaque,
        Alpha,
        Additive
    };

    enum class Depth
    {
        Ignore,
        Test,
        TestAndWrite
    };

    enum class Cull
    {
        None,
        BackFaces
    };

    enum class Shading
    {
        Plain,       ///< The colour times the diffuse texture.
        TwoTextures, ///< That times the second texture.
        Lit          ///< Plain, with a mesh darker where it turns from the light.
    };

    /// By the effect's file name, in any letter case: "Prim2D.fx". An unknown effect gets the default.
    static EffectStyle Find(StringView fileName);

    bool operator==(const EffectStyle&) const = default;

    Blend blend = Blend::Alpha;
    Depth depth = Depth::Test;
    Cull cull = Cull::None;
    Shading shading = Shading::Plain;
};

} // namespace Velk
