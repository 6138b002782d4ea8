/*
 * Keeps the target registered with TextureSystem for its whole life and makes its surface on
 * demand.
 */
#include "engine/media/textures/RenderTargetTexture.h"

#include "engine/media/device/D3D9Device.h"
#include "engine/media/textures/TextureSystem.h"
#include "platform/devices/graphics/GraphicsDevice.h"

namespace Velk
{

RenderTargetTexture::RenderTargetTexture(StringView name) : name(name)
{
    TextureSystem::Get().renderTargets.PushBack(this);
}

RenderTargetTexture::~RenderTargetTexture()
{
    TextureSystem::Get().renderTargets.Remove(this);
}

const DeviceTexture* RenderTargetTexture::AcquireSurface(Size size)
{
    GraphicsDevice* graphics = D3D9Device::Get().GetGraphics();
    // The size is 0 without a surface, so one test covers a missing surface and a changed size. A
    // new surface replaces the old one, and pointers from earlier calls must no longer be used.
    if (graphics && GetSize() != size)
        deviceTexture = graphics->CreateRenderTarget(name, size);
    return deviceTexture.get();
}

} // namespace Velk
