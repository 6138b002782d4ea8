/*
 * Loads a cube texture from its file if PrepareLoad allows it; an unreadable file leaves it
 * without a device texture.
 */
#include "engine/media/textures/FileCubeTexture.h"

#include "platform/devices/graphics/images/ImageFile.h"

#include <optional>
#include <utility>

namespace Velk
{

void FileCubeTexture::Load()
{
    if (!PrepareLoad())
        return;

    if (std::optional<Image> image = LoadImageFile(GetPath()))
        CreateDeviceTexture(std::move(*image), TextureKind::Cube);
}

} // namespace Velk
