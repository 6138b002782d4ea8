#pragma once

#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Matrix44.h"
#include "engine/foundation/math/Vector3.h"
#include "engine/foundation/text/DynamicString.h"
#include "platform/devices/graphics/EffectParameter.h"

#include <span>

namespace Velk
{

class DeviceTexture;

/// A way of drawing, held by a graphics device: shaders with their blend, depth and cull state.
/// A parameter keeps its value until it is set again, and each draw takes the values of that moment. Setting one that
/// the effect has no use for does nothing.
class DeviceEffect
{
public:
    static constexpr int maxArrayLength = 32;

    virtual ~DeviceEffect() = default;

    /// In the order of the effect's file.
    virtual std::span<const DynamicString> GetTechniqueNames() const = 0;

    /// By its position among the names. The first is selected to begin with.
    virtual void SelectTechnique(int index) = 0;

    /// Of the selected technique; 0 for an effect without any.
    virtual int GetPassCount() const = 0;

    virtual void SetMatrix(EffectParameter parameter, const Matrix44& value) = 0;
    virtual void SetVector(EffectParameter parameter, const Vector3& value) = 0;
    virtual void SetColor(EffectParameter parameter, const Color& value) = 0;
    virtual void SetFloat(EffectParameter parameter, float value) = 0;
    virtual void SetFloats(EffectParameter parameter, std::span<const float> values) = 0;

    /// Null for none, which draws as white. The texture may be destroyed while it is set.
    virtual void SetTexture(EffectParameter parameter, const DeviceTexture* texture) = 0;
};

/// What a draw is made with.
struct EffectPass
{
    const DeviceEffect& effect;
    int index = 0;
};

} // namespace Velk
