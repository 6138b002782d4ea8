#include "platform/os/Environment.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace Velk::Os
{
namespace
{

std::string GetVariable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// The working folder for a user who has no home.
std::string GetHomeFolder()
{
    const std::string home = GetVariable("HOME");
    return home.empty() ? "." : home;
}

} // namespace

std::string GetUserDataFolder()
{
    // By the convention that defines the variable, a relative path in it counts as none.
    if (std::string folder = GetVariable("XDG_DATA_HOME"); folder.starts_with('/'))
        return folder;
    return GetHomeFolder() + "/.local/share";
}

std::string GetProgramPath()
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

std::string GetInstalledLanguage()
{
    return GetVariable("KELVORT_LANGUAGE");
}

} // namespace Velk::Os
