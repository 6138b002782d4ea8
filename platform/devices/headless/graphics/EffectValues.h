#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Matrix44.h"
#include "engine/foundation/math/Vector3.h"
#include "platform/devices/graphics/DeviceEffect.h"
#include "platform/devices/graphics/EffectParameter.h"

#include <array>
#include <cassert>

namespace Velk
{

/// A value for each parameter from First up to, but without, End.
template<class T, EffectParameter First, EffectParameter End>
class EffectParameterGroup
{
public:
    T& operator[](EffectParameter parameter) { return values[GetIndex(parameter)]; }
    const T& operator[](EffectParameter parameter) const { return values[GetIndex(parameter)]; }

private:
    static int GetIndex(EffectParameter parameter)
    {
        assert(parameter >= First && parameter < End && "The parameter has another type.");
        return int(parameter) - int(First);
    }

    std::array<T, int(End) - int(First)> values = {};
};

/// An effect's parameters, but for its textures. Until it is set, a matrix is the identity, a colour white, and the
/// rest zero or empty; but a scene that gives no light of its own lights a mesh with a quarter of white light from
/// all round and three quarters more from one side, with no light on the dark side nor any shine, and a material
/// gives no light of its own.
struct EffectValues
{
    using FloatArray = FixedVector<float, DeviceEffect::maxArrayLength>;

    static constexpr Color defaultAmbientLight = {0.25f, 0.25f, 0.25f};
    static constexpr Color defaultDiffuseLight = {0.75f, 0.75f, 0.75f};
    static constexpr Color noLight = {0.0f, 0.0f, 0.0f};

    EffectValues()
    {
        colors[EffectParameter::LightDiffuseLite] = defaultDiffuseLight;
        colors[EffectParameter::LightDiffuseDark] = noLight;
        colors[EffectParameter::LightAmbientLite] = defaultAmbientLight;
        colors[EffectParameter::LightAmbientDark] = defaultAmbientLight;
        colors[EffectParameter::LightSpecular] = noLight;
        colors[EffectParameter::MaterialEmissive] = noLight;
    }

    EffectParameterGroup<Matrix44, EffectParameter::World, EffectParameter::CameraPosition> matrices;
    EffectParameterGroup<Vector3, EffectParameter::CameraPosition, EffectParameter::MaterialAmbient> vectors;
    EffectParameterGroup<Color, EffectParameter::MaterialAmbient, EffectParameter::MaterialGlossiness> colors;
    EffectParameterGroup<float, EffectParameter::MaterialGlossiness, EffectParameter::SampleOffsets> floats;
    EffectParameterGroup<FloatArray, EffectParameter::SampleOffsets, EffectParameter::DiffuseTexture> arrays;
};

} // namespace Velk
