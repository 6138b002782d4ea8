/*
 * Turns the gamma setting into the device's gamma when the setting changes and after each reset of
 * the device; a change made without a device waits for the next reset.
 */
#include "engine/media/device/GammaRamp.h"

#include "engine/media/device/D3D9Device.h"
#include "platform/devices/graphics/GraphicsDevice.h"

#include <cmath>

namespace Velk
{
namespace
{

void ApplyGamma()
{
    GraphicsDevice* graphics = D3D9Device::Get().GetGraphics();
    if (!graphics)
        return;

    const float level = Settings::Get().GetFloat(SettingKey::Gamma);
    // A level of 0.25 becomes -0.5, a gamma of about 0.71; NaN becomes 0, a gamma of 1.
    const float doublings = std::isnan(level) ? 0.0f : Lerp(-1.0f, 1.0f, Clamp(level, 0.0f, 1.0f));
    graphics->SetGamma(std::exp2(doublings));
}

} // namespace

GammaRamp::GammaRamp()
{
    Settings::Get().AddCallback(*this);
    D3D9Device::Get().AddListener(*this);
}

GammaRamp::~GammaRamp()
{
    D3D9Device::Get().RemoveListener(*this);
    Settings::Get().RemoveCallback(*this);
}

void GammaRamp::OnSettingChanged(SettingKey key)
{
    if (key == SettingKey::Gamma)
        ApplyGamma();
}

void GammaRamp::OnDeviceReset()
{
    ApplyGamma();
}

} // namespace Velk
