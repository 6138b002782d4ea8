#pragma once

#include "engine/media/textures/NamedTexture.h"

namespace Velk
{

/// The six faces of a reflection map, from a file. TextureSystem makes these.
class FileCubeTexture final : public NamedTexture
{
public:
    FileCubeTexture(StringView name, FileState fileState) : NamedTexture(name, fileState) {}

    void Load() override;
    void Unload() override { deviceTexture.reset(); }
};

} // namespace Velk
