/*
 * Creates the device texture for the derived classes, once the image proves to be of the kind they
 * need.
 */
#include "engine/media/textures/Texture.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/media/device/D3D9Device.h"
#include "platform/devices/graphics/GraphicsDevice.h"

#include <string_view>
#include <utility>

namespace Velk
{
namespace
{

std::string_view GetKindName(TextureKind kind)
{
    switch (kind)
    {
    case TextureKind::Cube:
        return "cube";
    case TextureKind::Volume:
        return "volume";
    default:
        return "flat";
    }
}

} // namespace

void Texture::CreateDeviceTexture(Image image, TextureKind kind)
{
    const TextureKind imageKind = image.GetDescription().kind;
    // The kind comes from the image itself, so a flat file given for a cube map ends here, with
    // deviceTexture left as it was.
    if (imageKind != kind)
    {
        ReportError("Texture '%s' is a %s texture, but a %s texture is needed.\n", GetName(), GetKindName(imageKind),
                    GetKindName(kind));
        return;
    }
    // The image is moved away here, so its description has to be read before.
    deviceTexture = D3D9Device::Get().GetGraphics()->CreateTexture(GetName(), std::move(image));
}

} // namespace Velk
