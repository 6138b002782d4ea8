#pragma once

#include "engine/foundation/text/DynamicString.h"
#include "engine/media/textures/Texture.h"

#include <memory>

namespace Velk
{

/// What textures are shared by: the name without its folder and without the extension of an image file.
/// Other dots belong to the name, so a result of this function passes through it unchanged.
StringView GetTextureName(StringView fileName);

/// A texture whose image is a file, and whose users share it by name. The file is looked for only when a device first
/// needs it, so a program without one never touches the disk for a texture.
class NamedTexture : public Texture, public std::enable_shared_from_this<NamedTexture>
{
public:
    enum class FileState
    {
        ToBeSought, ///< In the texture folder.
        Found,
        Missing
    };

    StringView GetName() const override { return name; }

    /// The name, until a file is found.
    StringView GetPath() const { return path; }

    /// True unless the search has failed.
    bool IsFound() const { return fileState != FileState::Missing; }

    int GetReferenceCount() const { return int(weak_from_this().use_count()); }

protected:
    /// With FileState::Found, the name is the path.
    NamedTexture(StringView name, FileState fileState) : name(name), path(name), fileState(fileState) {}

    /// Whether a device exists that lacks this texture, and a file to make it from.
    bool PrepareLoad();

private:
    DynamicString name;
    DynamicString path;
    FileState fileState = FileState::ToBeSought;
};

} // namespace Velk
