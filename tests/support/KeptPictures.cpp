#include "tests/support/KeptPictures.h"

#include "engine/foundation/files/FileDigest.h"
#include "tests/support/TestFiles.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace Velk
{
namespace
{

constexpr std::string_view referenceFile = "tests/support/pictures.txt";

/// The fields of a BMP file's headers that locate and size its pixels, by their offsets from the file's start.
constexpr std::size_t pixelOffsetField = 10;
constexpr std::size_t widthField = 18;
constexpr std::size_t heightField = 22;
constexpr std::size_t headersSize = 54;

std::uint32_t ReadLittleEndian(std::string_view bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < sizeof value; ++i)
        value |= std::uint32_t(std::uint8_t(bytes[offset + i])) << (8 * i);
    return value;
}

/// "1280x720 0123456789abcdef": the picture's size and the digest of its rows of pixels, which no header field that
/// a writer may change enters. None for a file that is no BMP file.
std::optional<std::string> DescribePixels(std::string_view bitmap)
{
    if (bitmap.size() < headersSize || !bitmap.starts_with("BM"))
        return std::nullopt;
    const std::uint32_t pixelOffset = ReadLittleEndian(bitmap, pixelOffsetField);
    if (pixelOffset < headersSize || pixelOffset > bitmap.size())
        return std::nullopt;
    FileDigest digest;
    digest.Add(bitmap.substr(pixelOffset));
    char pixels[64];
    std::snprintf(pixels, sizeof pixels, "%ux%u %016llx", ReadLittleEndian(bitmap, widthField),
                  ReadLittleEndian(bitmap, heightField), static_cast<unsigned long long>(digest.Get()));
    return pixels;
}

/// Each picture's name and its description, as the reference file has them a line each.
using References = std::map<std::string, std::string>;

References ParseReferences(const std::string& text)
{
    References references;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
    {
        if (const std::size_t space = line.find(' '); space != std::string::npos)
            references[line.substr(0, space)] = line.substr(space + 1);
    }
    return references;
}

std::string PrintReferences(const References& references)
{
    std::string text;
    for (const auto& [name, pixels] : references)
        text += name + ' ' + pixels + '\n';
    return text;
}

/// Writes the picture's description into the reference file under a lock, since the tests that take pictures run side
/// by side.
void RemakeReference(const std::string& name, const std::string& pixels)
{
    const std::filesystem::path path = GetSourcePath(referenceFile);
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(descriptor, 0) << path;
    ASSERT_EQ(flock(descriptor, LOCK_EX), 0) << path;
    References references = ParseReferences(ReadWholeFile(path));
    references[name] = pixels;
    WriteWholeFile(path, PrintReferences(references));
    close(descriptor);
}

bool IsRemakingReferences()
{
    const char* remake = std::getenv("VELK_REMAKE_PICTURES");
    return remake && std::string_view(remake) == "1";
}

} // namespace

void KeepPictureForTheDocs(const std::filesystem::path& screenshotFile)
{
    const std::string name = screenshotFile.filename().string();
    const std::optional<std::string> pixels = DescribePixels(ReadWholeFile(screenshotFile));
    ASSERT_TRUE(pixels) << screenshotFile << " is no BMP file";
    if (IsRemakingReferences())
        RemakeReference(name, *pixels);
    else
    {
        const References references = ParseReferences(ReadWholeFile(GetSourcePath(referenceFile)));
        const auto reference = references.find(name);
        ASSERT_NE(reference, references.end()) << "No reference for the picture " << name << " in " << referenceFile
                                               << "; VELK_REMAKE_PICTURES=1 writes it";
        EXPECT_EQ(*pixels, reference->second)
            << "The picture " << name << " is drawn otherwise than its reference in " << referenceFile
            << "; where that is meant, VELK_REMAKE_PICTURES=1 writes it anew";
    }
    KeepDriverPictureForTheDocs(screenshotFile);
}

void KeepDriverPictureForTheDocs(const std::filesystem::path& screenshotFile)
{
    if (const char* folder = std::getenv("VELK_PICTURE_FOLDER"))
        std::filesystem::copy_file(screenshotFile, folder / screenshotFile.filename());
}

} // namespace Velk
