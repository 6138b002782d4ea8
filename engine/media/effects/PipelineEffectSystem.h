#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/EnumArray.h"
#include "engine/media/device/D3D9DeviceChangeCallback.h"
#include "engine/media/effects/PipelineEffect.h"

#include <span>
#include <string_view>

namespace Velk
{

class DebugTextRender;

/// Owns the pipeline effects, and loads them on each new device.
class PipelineEffectSystem final : public GlobalSystem<PipelineEffectSystem>, private D3D9DeviceChangeCallback
{
public:
    PipelineEffectSystem();
    ~PipelineEffectSystem() override;

    /// "Invalid" for Invalid, and empty for a number that is no id.
    static std::string_view GetFileName(PipelineEffectId id);

    /// Whatever is no id gives an effect that draws nothing.
    PipelineEffect& GetEffect(PipelineEffectId id) { return IsValid(id) ? effects[id] : noEffect; }
    std::span<const PipelineEffect> GetEffects() const { return effects; }

    /// Whether effects are compiled for debugging from now on.
    void SetDebug(bool isOn) { isDebug = isOn; }

    void CreateEffects();
    void ReleaseEffects();

    /// For developers: a line for each effect.
    void PrintTechniques(DebugTextRender& page) const;

private:
    void OnDeviceCreated() override { CreateEffects(); }
    void OnDeviceDestroyed() override { ReleaseEffects(); }

    EnumArray<PipelineEffectId, PipelineEffect> effects;
    PipelineEffect noEffect;
    bool isDebug = false;
};

} // namespace Velk
