/*
 * Reads the volume image from its data file and makes the device texture, again when called after
 * ReleaseDeviceObjects.
 */
#include "engine/media/textures/Noise3DTexture.h"

#include "engine/media/device/D3D9Device.h"
#include "engine/services/Directories.h"
#include "platform/devices/graphics/images/ImageFile.h"

#include <optional>
#include <utility>

namespace Velk
{

void Noise3DTexture::CreateDeviceObjects()
{
    // Repeated calls leave an existing texture alone and do not read the file.
    if (deviceTexture || !D3D9Device::Get().GetGraphics())
        return;

    const std::optional<DynamicString> path = FindDataFile(Directory::Textures, GetName());
    if (!path)
        return;

    if (std::optional<Image> image = LoadImageFile(*path))
        CreateDeviceTexture(std::move(*image), TextureKind::Volume);
}

} // namespace Velk
