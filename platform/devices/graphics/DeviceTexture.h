#pragma once

#include "platform/devices/graphics/TextureDescription.h"

namespace Velk
{

/// An image or a render target held by a graphics device.
class DeviceTexture
{
public:
    virtual ~DeviceTexture() = default;
    virtual const TextureDescription& GetDescription() const = 0;
};

} // namespace Velk
