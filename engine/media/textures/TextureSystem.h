#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/text/DynamicString.h"
#include "engine/media/device/D3D9DeviceChangeCallback.h"
#include "engine/media/textures/FileCubeTexture.h"
#include "engine/media/textures/FileTexture.h"
#include "engine/media/textures/Noise3DTexture.h"
#include "engine/media/textures/TextureBackgroundLoader.h"
#include "engine/media/textures/TextureList.h"
#include "engine/media/textures/TextureRef.h"

#include <optional>
#include <span>

namespace Velk
{

class DebugTextRender;

/// Shares the textures that come from image files, one for each name, and keeps them on the device.
///
/// A request always gives a texture. One whose file is missing draws as no texture, without a report. The first request
/// for a name decides how it is loaded.
class TextureSystem final : public GlobalSystem<TextureSystem>, private D3D9DeviceChangeCallback
{
public:
    TextureSystem();
    ~TextureSystem() override;

    /// The sub-folder of the data roots that is searched; at first, all of them.
    void SetTextureFolder(StringView folder) { textureFolder = folder; }

    /// For tools: each request then makes a texture of its own from the path given, which the caller must load.
    void SetUnmanaged(bool isOn) { isUnmanaged = isOn; }

    /// For tools: a name that is the path of a file is then loaded from there, and not shared.
    void SetUseFullPaths(bool isOn) { useFullPaths = isOn; }

    /// When off, the textures of meshes load at the best quality.
    void SetUseQualitySettings(bool isOn) { useQualitySettings = isOn; }

    TextureRef FindOrLoadTexture(StringView name, const TextureLoadParams& params = {});
    TextureRef FindOrLoadPlainTexture(bool useMipMaps, StringView name);
    TextureRef FindOrLoadMeshTexture(bool useMipMaps, StringView name, SettingKey qualitySetting);
    CubeTextureRef FindOrLoadCubeTexture(StringView name);

    /// Made by the first call.
    const Noise3DTexture& GetNoiseTexture();

    /// The ".dds" file of a texture's name, or else its ".tga" file.
    std::optional<DynamicString> FindTextureFile(StringView textureName) const;

    /// Reads the flat textures again, as after a change of the quality settings.
    void ReloadAll();

    /// In the order of their making.
    std::span<FileTexture* const> GetTextures() const { return textures.GetAll(); }

    TextureBackgroundLoader& GetBackgroundLoader() { return backgroundLoader; }

    /// For developers: the textures that take the most memory, and the backlog of the background loader.
    void PrintReport(DebugTextRender& page) const;

private:
    friend class RenderTargetTexture;

    template<class T, class... Arguments>
    std::shared_ptr<T> FindOrLoad(TextureList<T> TextureSystem::*list, StringView name, const Arguments&... arguments);

    template<class T, class... Arguments>
    std::shared_ptr<T> AddTexture(TextureList<T> TextureSystem::*list, const Arguments&... arguments);

    void ForEachTexture(void (Texture::*operation)());

    void OnDeviceCreated() override { ForEachTexture(&Texture::Load); }
    void OnDeviceDestroyed() override { ForEachTexture(&Texture::Unload); }
    void OnDeviceReset() override { ForEachTexture(&Texture::CreateDeviceObjects); }
    void OnDeviceLost() override { ForEachTexture(&Texture::ReleaseDeviceObjects); }

    DynamicString textureFolder;
    bool isUnmanaged = false;
    bool useFullPaths = false;
    bool useQualitySettings = true;

    TextureList<FileTexture> textures;
    TextureList<FileCubeTexture> cubeTextures;
    DynamicVector<Texture*> renderTargets;
    std::optional<Noise3DTexture> noiseTexture;
    TextureBackgroundLoader backgroundLoader;
};

} // namespace Velk
