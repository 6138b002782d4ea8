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
/// rest zero or empty.
struct EffectValues
{
    using FloatArray = FixedVector<float, DeviceEffect::maxArrayLength>;

    EffectParameterGroup<Matrix44, EffectParameter::World, EffectParameter::CameraPosition> matrices;
    EffectParameterGroup<Vector3, EffectParameter::CameraPosition, EffectParameter::MaterialAmbient> vectors;
    EffectParameterGroup<Color, EffectParameter::MaterialAmbient, EffectParameter::MaterialGlossiness> colors;
    EffectParameterGroup<float, EffectParameter::MaterialGlossiness, EffectParameter::SampleOffsets> floats;
    EffectParameterGroup<FloatArray, EffectParameter::SampleOffsets, EffectParameter::DiffuseTexture> arrays;
};

} // namespace Velk
