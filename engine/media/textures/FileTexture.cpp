/*
 * Brings a flat image from its file to the device, either at once or by way of the background
 * loader. Both ways end in Finish, which cuts the mip levels down to the wanted quality and
 * creates the device texture.
 */
#include "engine/media/textures/FileTexture.h"

#include "engine/foundation/math/Scalar.h"
#include "engine/media/textures/TextureSystem.h"
#include "engine/services/Settings.h"
#include "platform/devices/graphics/images/ImageFile.h"

#include <algorithm>
#include <utility>

namespace Velk
{

int TextureLoadParams::GetQuality() const
{
    // A valid setting wins over the fixed quality.
    const int quality =
        IsValid(qualitySetting) ? Settings::Get().GetInt(qualitySetting) : fixedQuality.value_or(bestQuality);
    return std::clamp(quality, 0, bestQuality);
}

const DeviceTexture* FileTexture::GetDeviceTexture() const
{
    // The background loader sorts by this count, which stops at maxInt instead of overflowing.
    if (isWaiting && misses < maxInt)
        ++misses;
    return deviceTexture.get();
}

void FileTexture::Load()
{
    if (isWaiting || !PrepareLoad())
        return;

    if (isBackground)
    {
        // While this is set, another Load returns early, so the texture is not queued twice.
        isWaiting = true;
        TextureSystem::Get().GetBackgroundLoader().Queue(*this);
    }
    else
    {
        Finish(LoadImageFile(GetPath()));
    }
}

void FileTexture::Unload()
{
    // The loader's jobs point to this object, so they must go before it does; the destructor
    // relies on this too.
    if (std::exchange(isWaiting, false))
        TextureSystem::Get().GetBackgroundLoader().Cancel(*this);
    deviceTexture.reset();
}

void FileTexture::Finish(std::optional<Image> image)
{
    isWaiting = false;
    if (!image)
        return;

    fileLevelCount = image->GetDescription().levelCount;
    // Quality 1 drops 3 - 1 = 2 levels, so a 256 x 256 image with enough levels starts at 64 x 64.
    image->DropLargestLevels(TextureLoadParams::bestQuality - params.GetQuality());
    if (!params.useMipMaps)
        image->KeepOnlyLargestLevel();
    CreateDeviceTexture(std::move(*image), TextureKind::Flat);
}

} // namespace Velk
