#pragma once

// What the user and the installation have chosen outside the program.

#include <string>

namespace Velk::Os
{

/// Where programs keep the user's files: $XDG_DATA_HOME, or else ~/.local/share. It need not exist yet.
std::string GetUserDataFolder();

/// The running program's own file; empty when the system does not tell it.
std::string GetProgramPath();

/// The name of the string table to use, from $KELVORT_LANGUAGE; empty when none is chosen.
std::string GetInstalledLanguage();

} // namespace Velk::Os
