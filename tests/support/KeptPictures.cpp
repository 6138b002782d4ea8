#include "tests/support/KeptPictures.h"

#include <cstdlib>

namespace Velk
{

void KeepPictureForTheDocs(const std::filesystem::path& screenshotFile)
{
    if (const char* folder = std::getenv("VELK_PICTURE_FOLDER"))
        std::filesystem::copy_file(screenshotFile, folder / screenshotFile.filename());
}

} // namespace Velk
