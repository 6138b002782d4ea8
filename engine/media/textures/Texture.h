#pragma once

#include "engine/foundation/math/Size.h"
#include "engine/foundation/text/StringView.h"
#include "platform/devices/graphics/DeviceTexture.h"

#include <memory>

namespace Velk
{

class Image;

/// An image that effects draw with. It outlives devices, and makes its device texture again on each new one.
class Texture
{
public:
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    virtual StringView GetName() const { return u"Texture (no name)"; }

    /// Null while there is none: drawing then uses no texture.
    virtual const DeviceTexture* GetDeviceTexture() const { return deviceTexture.get(); }

    /// Of the device texture, and so 0 while there is none.
    Size GetSize() const { return deviceTexture ? deviceTexture->GetDescription().size : Size(); }
    int GetWidth() const { return GetSize().width; }
    int GetHeight() const { return GetSize().height; }

    // What survives a reset of the device.
    virtual void Load() {}
    virtual void Unload() {}

    // What a reset loses.
    virtual void CreateDeviceObjects() {}
    virtual void ReleaseDeviceObjects() {}

protected:
    Texture() = default;

    /// A device must exist. An image of another kind is reported and left out.
    void CreateDeviceTexture(Image image, TextureKind kind);

    std::unique_ptr<DeviceTexture> deviceTexture;
};

} // namespace Velk
