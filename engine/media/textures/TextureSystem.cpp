/*
 * Gives out textures by name and keeps the ones it has listed in step with the graphics device. A
 * request runs through FindOrLoad, which shares a listed texture or has AddTexture make, list and
 * load a new one. The handles own the textures; the lists merely point at them, and the deleter of
 * a handle takes its texture out again. Device events come in through the listener that the
 * constructor registers, and ForEachTexture passes each on to the textures known here.
 */
#include "engine/media/textures/TextureSystem.h"

#include "engine/foundation/files/FileSystem.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/media/textures/TextureReport.h"

#include <memory>
#include <string_view>

namespace Velk
{

TextureSystem::TextureSystem()
{
    D3D9Device::Get().AddListener(*this);
}

TextureSystem::~TextureSystem()
{
    D3D9Device::Get().RemoveListener(*this);
}

template<class T, class... Arguments>
std::shared_ptr<T> TextureSystem::FindOrLoad(TextureList<T> TextureSystem::*list, StringView name,
                                             const Arguments&... arguments)
{
    using FileState = NamedTexture::FileState;

    // Nothing here lists or loads this texture, so ReloadAll does not reach it, and its handle
    // deletes it without asking the system.
    if (isUnmanaged)
        return std::make_shared<T>(name, FileState::Found, arguments...);
    // This comes before the search by name, so two requests for one path make two textures. Both
    // are listed and follow the device like the others.
    if (useFullPaths && FileSystem::FileExists(name))
        return AddTexture(list, name, FileState::Found, arguments...);

    const StringView textureName = GetTextureName(name);
    // The search and the new texture use the same reduced name; with the raw name in either place,
    // a later request would miss the texture already loaded.
    const std::shared_ptr<T> shared = (this->*list).Share(textureName);
    return shared ? shared : AddTexture(list, textureName, FileState::ToBeSought, arguments...);
}

template<class T, class... Arguments>
std::shared_ptr<T> TextureSystem::AddTexture(TextureList<T> TextureSystem::*list, const Arguments&... arguments)
{
    // A handle may outlive the system.
    const auto release = [list](T* texture) {
        // The captured `list` is a pointer to a member and not to an object, so it stays usable
        // when the system is gone.
        if (TextureSystem* system = Find())
            (system->*list).Remove(*texture);
        // Deleting comes last, since Remove is handed a reference to the texture and the list must
        // not keep a pointer to freed memory.
        delete texture;
    };

    const std::shared_ptr<T> texture(new T(arguments...), release);
    (this->*list).Add(*texture);
    texture->Load();
    texture->CreateDeviceObjects();
    return texture;
}

TextureRef TextureSystem::FindOrLoadTexture(StringView name, const TextureLoadParams& params)
{
    // A background load needs all three conditions: an unmanaged texture is left to its caller,
    // and a request without a valid quality key is not deferred.
    const bool isBackground = !isUnmanaged && IsValid(params.qualitySetting) && backgroundLoader.AcceptsNewTextures();
    return FindOrLoad(&TextureSystem::textures, name, params, isBackground);
}

TextureRef TextureSystem::FindOrLoadPlainTexture(bool useMipMaps, StringView name)
{
    return FindOrLoadTexture(name, {.useMipMaps = useMipMaps});
}

TextureRef TextureSystem::FindOrLoadMeshTexture(bool useMipMaps, StringView name, SettingKey qualitySetting)
{
    if (!useQualitySettings)
        return FindOrLoadPlainTexture(useMipMaps, name);
    return FindOrLoadTexture(name, {useMipMaps, qualitySetting, std::nullopt});
}

CubeTextureRef TextureSystem::FindOrLoadCubeTexture(StringView name)
{
    return FindOrLoad(&TextureSystem::cubeTextures, name);
}

const Noise3DTexture& TextureSystem::GetNoiseTexture()
{
    // Nothing in this class empties the optional again, so the reference lasts as long as the
    // system, and ForEachTexture includes the texture from here on.
    if (!noiseTexture)
        noiseTexture.emplace().CreateDeviceObjects();
    return *noiseTexture;
}

std::optional<DynamicString> TextureSystem::FindTextureFile(StringView textureName) const
{
    // Both searches stay silent because a miss on the first extension is ordinary: "Hull" is
    // sought as "Hull.dds", and only then as "Hull.tga".
    const auto find = [&](std::string_view extension) {
        return FileSystem::Get().FindFile(textureFolder, Format("%s%s", textureName, extension), IfMissing::StaySilent);
    };

    const std::optional<DynamicString> path = find(".dds");
    return path ? path : find(".tga");
}

void TextureSystem::ReloadAll()
{
    // All go first, so that the old and the new never fill the device's memory together.
    for (FileTexture* texture : GetTextures())
        texture->Unload();
    for (FileTexture* texture : GetTextures())
        texture->Load();
}

void TextureSystem::PrintReport(DebugTextRender& page) const
{
    PrintLargestTextures(page, GetTextures());
    PrintBacklog(page, backgroundLoader.GetBacklog());
}

// The operation runs while a list is being walked, so it must not make or release textures of that
// list.
void TextureSystem::ForEachTexture(void (Texture::*operation)())
{
    for (Texture* texture : textures.GetAll())
        (texture->*operation)();
    for (Texture* texture : cubeTextures.GetAll())
        (texture->*operation)();
    for (Texture* texture : renderTargets)
        (texture->*operation)();
    if (noiseTexture)
        (*noiseTexture.*operation)();
}

} // namespace Velk
