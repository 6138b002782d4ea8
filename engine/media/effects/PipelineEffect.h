#pragma once

#include "engine/foundation/text/DynamicString.h"
#include "engine/media/effects/PipelineEffectId.h"
#include "platform/devices/graphics/DeviceEffect.h"

#include <concepts>
#include <memory>
#include <span>
#include <string_view>

namespace Velk
{

class Texture;

/// The techniques that an effect file may offer, from the plainest up.
enum class Technique
{
    Invalid = -1,
    WithoutVertexShader,
    WithoutPixelShader,
    WithPixelShader,
    Count
};

constexpr EnumNames<Technique> NamesOf(Technique)
{
    return {"RenderWithoutVertexShader", "RenderWithoutPixelShader", "RenderWithPixelShader"};
}

/// One way of drawing, from an effect file. While it is not loaded, or has no valid technique, it draws nothing.
///
///     effect.Begin();
///     effect.SetTexture(EffectParameter::DiffuseTexture, texture.get());
///     effect.ForEachPass([&](EffectPass pass) { graphics->Draw3D(pass, kind, vertices, indices); });
///     effect.End();
class PipelineEffect
{
public:
    PipelineEffect() = default;
    explicit PipelineEffect(PipelineEffectId id) : id(id) {}

    PipelineEffectId GetId() const { return id; }
    std::string_view GetName() const { return EnumName(id); }

    /// Where its file was found; empty until then.
    StringView GetPath() const { return path; }

    /// Does nothing without a device. A missing file is reported.
    void Load(bool isDebug);
    void Release();

    Technique GetTechnique() const { return technique; }
    bool HasValidTechnique() const { return technique != Technique::Invalid; }

    /// 0 for an effect that draws nothing.
    int GetPassCount() const { return HasValidTechnique() ? deviceEffect->GetPassCount() : 0; }

    void Begin() { isBegun = true; }
    void End() { isBegun = false; }
    bool IsBegun() const { return isBegun; }

    /// Only between Begin and End. Whenever `draw` is called, a device exists.
    void ForEachPass(std::invocable<EffectPass> auto draw) const
    {
        const int passCount = isBegun ? GetPassCount() : 0;
        for (int index = 0; index < passCount; ++index)
            draw(EffectPass{*deviceEffect, index});
    }

    // A value holds from the next draw on, until it is set again or the effect is released.

    void SetMatrix(EffectParameter parameter, const Matrix44& value);
    void SetVector(EffectParameter parameter, const Vector3& value);
    void SetColor(EffectParameter parameter, const Color& value);
    void SetFloat(EffectParameter parameter, float value);
    void SetFloats(EffectParameter parameter, std::span<const float> values);

    /// Null for none.
    void SetTexture(EffectParameter parameter, const Texture* texture);

private:
    void ChooseTechnique();

    PipelineEffectId id = PipelineEffectId::Invalid;
    Technique technique = Technique::Invalid;
    bool isBegun = false;
    DynamicString path;
    std::unique_ptr<DeviceEffect> deviceEffect;
};

} // namespace Velk
