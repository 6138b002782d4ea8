#pragma once

#include "engine/media/textures/NamedTexture.h"
#include "engine/services/settings/SettingKey.h"

#include <optional>

namespace Velk
{

struct TextureLoadParams
{
    /// Each level below it halves the width and the height, as far as the file has mip levels.
    static constexpr int bestQuality = 3;

    bool operator==(const TextureLoadParams&) const = default;

    /// From 0 to bestQuality.
    int GetQuality() const;

    bool useMipMaps = false;                         ///< For what is drawn smaller than it is.
    SettingKey qualitySetting = SettingKey::Invalid; ///< The user's setting that gives the quality, if any.
    std::optional<int> fixedQuality = bestQuality;   ///< Without such a setting.
};

/// A flat image from a file. TextureSystem makes these.
class FileTexture final : public NamedTexture
{
public:
    FileTexture(StringView name, FileState fileState, const TextureLoadParams& params, bool isBackground)
        : NamedTexture(name, fileState), params(params), isBackground(isBackground)
    {}

    ~FileTexture() override { Unload(); }

    /// Counts a miss while the texture waits for the background loader.
    const DeviceTexture* GetDeviceTexture() const override;

    /// A background texture is only queued.
    void Load() override;
    void Unload() override;

    const TextureLoadParams& GetLoadParams() const { return params; }

    /// The mip levels of the file, of which the device texture may have fewer.
    int GetFileLevelCount() const { return fileLevelCount; }

    /// Whether the background loader has it.
    bool IsWaiting() const { return isWaiting; }

    /// How often it was wanted while it waited.
    int GetMisses() const { return misses; }

private:
    friend class TextureBackgroundLoader;

    /// Without an image the file was unreadable.
    void Finish(std::optional<Image> image);

    TextureLoadParams params;
    bool isBackground = false;
    bool isWaiting = false;
    int fileLevelCount = 0;
    mutable int misses = 0;
};

} // namespace Velk
