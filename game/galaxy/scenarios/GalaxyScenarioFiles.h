#pragma once

// A scenario file is addressed by its location and its name, which has neither folder nor extension. Peers send both,
// so an unknown location, or a name that would lead out of its folder, stands for a file that does not exist.

#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"
#include "game/galaxy/scenarios/records/GalaxyScenarioFileLocation.h"

#include <memory>
#include <optional>

namespace Velk
{

class FileArchive;

constexpr StringView galaxyScenarioExtension = u".galaxy";

/// The user's folder is created when it is missing.
std::optional<DynamicString> GetGalaxyScenarioFolder(GalaxyScenarioFileLocation location);

std::optional<DynamicString> MakeGalaxyScenarioFilePath(StringView name, GalaxyScenarioFileLocation location);

bool GalaxyScenarioFileExists(StringView name, GalaxyScenarioFileLocation location);

/// Null for a missing file, and after a report for one that is no archive.
std::unique_ptr<FileArchive> OpenGalaxyScenarioArchive(StringView name, GalaxyScenarioFileLocation location);

/// The name that the map browser shows; nothing when the file cannot be opened.
std::optional<FixedString<256>> GetGalaxyScenarioDisplayName(StringView name, GalaxyScenarioFileLocation location);

/// Deletes one of the user's own scenarios. No failure is reported.
void DeleteGalaxyScenarioFile(StringView name);

} // namespace Velk
