#pragma once

#include <filesystem>

namespace Velk
{

/// Checks a screenshot of the headless painter against the digest of its pixels that tests/support/pictures.txt keeps
/// under its file's name, and hands it to scripts/make-images if that is what runs the test: "scene.bmp" becomes
/// docs/images/scene.png. The script runs the tests whose names end in "ForTheDocs". The screenshot is a BMP file, as
/// the devices write one; with VELK_REMAKE_PICTURES=1 in the environment its digest replaces the one kept.
void KeepPictureForTheDocs(const std::filesystem::path& screenshotFile);

/// Hands to scripts/make-images, unchecked, a screenshot that a display's driver drew, whose pixels are the driver's.
/// A PNG file goes to docs/images/ as it is.
void KeepDriverPictureForTheDocs(const std::filesystem::path& screenshotFile);

} // namespace Velk
