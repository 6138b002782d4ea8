#include "tests/support/KeptPictures.h"

#include <cstdlib>

namespace Velk
{

void KeepPictureForTheDocs(const std::filesystem::path& bitmapFile)
{
    if (const char* folder = std::getenv("VELK_PICTURE_FOLDER"))
        std::filesystem::copy_file(bitmapFile, folder / bitmapFile.filename());
}

} // namespace Velk
