#pragma once

#include <filesystem>

namespace Velk
{

/// Hands a screenshot to scripts/make-images, if that is what runs the test: "scene.bmp" becomes docs/images/scene.png,
/// and a PNG file goes there as it is. The script runs the tests whose names end in "ForTheDocs".
void KeepPictureForTheDocs(const std::filesystem::path& screenshotFile);

} // namespace Velk
