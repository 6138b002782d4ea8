#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Velk
{

/// The full path of a file or folder of the repository, given from its root: "tests/data/samples".
std::filesystem::path GetSourcePath(std::string_view relativePath);

/// The converter of the same build as the running program.
std::filesystem::path GetConverterPath();

/// The game program of the same build.
std::filesystem::path GetGameProgramPath();

/// The lobby service of the tests, of the same build.
std::filesystem::path GetScriptedLobbyPath();

/// The bytes of a file; empty when it is missing.
std::string ReadWholeFile(const std::filesystem::path& path);

/// Creates or replaces a file, and the folders that lead to it.
void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

/// A double as a text save writes it, with its exact bits beside the decimal: "300.00 Bits=4643985271886970880".
std::string GetSavedDoubleText(double value);

/// A new, empty folder that is removed with all it holds.
class TemporaryFolder
{
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& GetPath() const { return path; }
    std::filesystem::path operator/(std::string_view relativePath) const { return path / relativePath; }

private:
    std::filesystem::path path;
};

/// A temporary folder that is the process's working folder while it lives; the previous one comes back after.
class WorkingFolder
{
public:
    WorkingFolder() { std::filesystem::current_path(folder.GetPath()); }
    ~WorkingFolder() { std::filesystem::current_path(previous); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    const std::filesystem::path& GetPath() const { return folder.GetPath(); }

private:
    std::filesystem::path previous = std::filesystem::current_path();
    TemporaryFolder folder;
};

} // namespace Velk
