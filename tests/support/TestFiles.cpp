/*
 * Locates the source tree and the programs of the build, reads and writes whole files as raw
 * bytes, and makes randomly named temporary folders.
 */
#include "tests/support/TestFiles.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

namespace Velk
{

std::filesystem::path GetSourcePath(std::string_view relativePath)
{
    // An absolute argument would replace the source folder, as path's operator/ does.
    return std::filesystem::path(VELK_SOURCE_FOLDER) / relativePath;
}

std::filesystem::path GetConverterPath()
{
    return std::filesystem::path(VELK_PROGRAM_FOLDER) / "kelvort";
}

std::filesystem::path GetGameProgramPath()
{
    return std::filesystem::path(VELK_PROGRAM_FOLDER) / "kelvort-game";
}

std::filesystem::path GetScriptedLobbyPath()
{
    return std::filesystem::path(VELK_PROGRAM_FOLDER) / "scripted-lobby";
}

std::string ReadWholeFile(const std::filesystem::path& path)
{
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes)
{
    // A bare name such as "a.str" has an empty parent path; making it absolute first gives a
    // folder to create.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string GetSavedDoubleText(double value)
{
    char decimal[64];
    // A very large value is cut to fit the buffer, but the bits still give it exactly.
    std::snprintf(decimal, sizeof decimal, "%.2f", value);
    return std::string(decimal) + " Bits=" + std::to_string(std::bit_cast<std::int64_t>(value));
}

TemporaryFolder::TemporaryFolder()
{
    std::random_device entropy;
    // create_directory returns false for a folder that exists, so another name is drawn and a
    // folder already in use is never taken over.
    do
        path = std::filesystem::temp_directory_path() / ("kelvort-" + std::to_string(entropy()));
    while (!std::filesystem::create_directory(path));
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    // With an error code the removal reports failure without throwing, which a destructor must not
    // do.
    std::filesystem::remove_all(path, ignored);
}

} // namespace Velk
