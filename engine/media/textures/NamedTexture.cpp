/*
 * Gives file textures their shared names and finds their files. GetTextureName reduces a path to
 * the name, and PrepareLoad tells the Load of a derived class whether to go on, keeping the
 * outcome of the file search in fileState and path.
 */
#include "engine/media/textures/NamedTexture.h"

#include "engine/foundation/files/FilePath.h"
#include "engine/foundation/text/StringUtilities.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/media/textures/TextureSystem.h"

#include <algorithm>
#include <optional>

namespace Velk
{
namespace
{

// Data files also name the artist's source image, which stands for the texture that was made from it.
constexpr StringView imageExtensions[] = {u".dds", u".tga", u".bmp",  u".png", u".jpg", u".jpeg",
                                          u".gif", u".tif", u".tiff", u".psd", u".hdr"};

bool HasImageExtension(StringView name)
{
    const StringView extension = GetFileExtension(name);
    return std::ranges::any_of(imageExtensions, [&](StringView known) { return StringEqualsNoCase(extension, known); });
}

} // namespace

StringView GetTextureName(StringView fileName)
{
    StringView name = GetFileNameWithExtension(fileName);
    // Loops because extensions can be stacked: "a.tga.dds" becomes "a.tga" and then "a", while
    // "a.v2" stays whole.
    while (HasImageExtension(name))
        name = RemoveFileExtension(name);
    return name;
}

bool NamedTexture::PrepareLoad()
{
    // An existing device texture also gives false, so a repeated Load does not read the file
    // again.
    if (deviceTexture || !D3D9Device::Get().GetGraphics())
        return false;

    if (fileState == FileState::ToBeSought)
    {
        const std::optional<DynamicString> found = TextureSystem::Get().FindTextureFile(name);
        // A failure is remembered as well, so later calls return false without another search.
        fileState = found ? FileState::Found : FileState::Missing;
        path = found.value_or(name);
    }
    return fileState == FileState::Found;
}

} // namespace Velk
