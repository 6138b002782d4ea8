#pragma once

// Handles to shared textures. Copying one adds a reference, and the last to go releases the texture.

#include <memory>

namespace Velk
{

class FileCubeTexture;
class FileTexture;

using TextureRef = std::shared_ptr<FileTexture>;
using CubeTextureRef = std::shared_ptr<FileCubeTexture>;

} // namespace Velk
