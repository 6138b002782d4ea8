#pragma once

// The parts of the developers' texture page.

#include "engine/media/textures/TextureBackgroundLoader.h"

#include <span>

namespace Velk
{

class DebugTextRender;
class FileTexture;

/// The memory that the loaded textures take in all, then a table of the largest.
void PrintLargestTextures(DebugTextRender& page, std::span<FileTexture* const> textures);

void PrintBacklog(DebugTextRender& page, const TextureBackgroundLoader::Backlog& backlog);

} // namespace Velk
