#pragma once

#include "engine/media/device/D3D9DeviceChangeCallback.h"
#include "engine/services/Settings.h"

namespace Velk
{

/// Keeps the display's gamma in step with the setting "Gamma": 0 halves it, 0.5 leaves it alone and 1 doubles it.
class GammaRamp final : private SettingsCallback, private D3D9DeviceChangeCallback
{
public:
    GammaRamp();
    ~GammaRamp() override;
    GammaRamp(const GammaRamp&) = delete;
    GammaRamp& operator=(const GammaRamp&) = delete;

private:
    void OnSettingChanged(SettingKey key) override;
    void OnDeviceReset() override;
};

} // namespace Velk
