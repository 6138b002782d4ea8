#pragma once

#include "engine/foundation/text/DynamicString.h"
#include "engine/media/textures/Texture.h"

namespace Velk
{

/// A texture that is drawn into. While it lives it is registered with TextureSystem, which drops its surface whenever
/// the device takes it away.
class RenderTargetTexture final : public Texture
{
public:
    explicit RenderTargetTexture(StringView name);
    ~RenderTargetTexture() override;

    StringView GetName() const override { return name; }

    /// The surface to draw into, made anew when there is none of this size. Null without a device.
    const DeviceTexture* AcquireSurface(Size size);

    void ReleaseDeviceObjects() override { deviceTexture.reset(); }

private:
    DynamicString name;
};

} // namespace Velk
