/*
 * Turns a scenario's name and location into a path, and tests, opens or deletes the file there.
 * These three go through MakeGalaxyScenarioFilePath, so its checks of the location and the name
 * cover them all, and an empty result there becomes false, null or no deletion. The display name
 * is read by loading the scenario itself.
 */
#include "game/galaxy/scenarios/GalaxyScenarioFiles.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/files/FilePath.h"
#include "engine/foundation/files/FileSystem.h"
#include "engine/services/Directories.h"
#include "game/galaxy/scenarios/GalaxyScenario.h"

namespace Velk
{

std::optional<DynamicString> GetGalaxyScenarioFolder(GalaxyScenarioFileLocation location)
{
    if (!IsValid(location))
        return std::nullopt;
    // All other valid locations share one folder, so the size class of a built-in map is not part
    // of its path.
    if (location == GalaxyScenarioFileLocation::UserGenerated)
        return Directories::Get().GetDirectory(Directory::UserGalaxy);
    return FileSystem::Get().GetDataPath(Directories::Get().GetDirectory(Directory::Galaxy));
}

std::optional<DynamicString> MakeGalaxyScenarioFilePath(StringView name, GalaxyScenarioFileLocation location)
{
    const std::optional<DynamicString> folder = GetGalaxyScenarioFolder(location);
    const DynamicString fileName = Format("%s%s", name, galaxyScenarioExtension);
    // The bare file name is checked before the folder is put in front of it: "Duel" is tested as
    // "Duel.galaxy".
    if (!folder || !IsContainedPath(fileName))
        return std::nullopt;
    return JoinPath(*folder, fileName);
}

bool GalaxyScenarioFileExists(StringView name, GalaxyScenarioFileLocation location)
{
    const std::optional<DynamicString> path = MakeGalaxyScenarioFilePath(name, location);
    return path && FileSystem::FileExists(*path);
}

std::unique_ptr<FileArchive> OpenGalaxyScenarioArchive(StringView name, GalaxyScenarioFileLocation location)
{
    const std::optional<DynamicString> path = MakeGalaxyScenarioFilePath(name, location);
    // The existence test comes first so that a missing file gives null without a report.
    return path && FileSystem::FileExists(*path) ? FileArchiveSystem::OpenReadArchive(*path) : nullptr;
}

std::optional<FixedString<256>> GetGalaxyScenarioDisplayName(StringView name, GalaxyScenarioFileLocation location)
{
    GalaxyScenario scenario;
    if (!scenario.Load(name, location).wasOpened)
        return std::nullopt;
    return scenario.GetBrowseNameText();
}

void DeleteGalaxyScenarioFile(StringView name)
{
    // The location is fixed here, so a caller cannot delete a built-in map by its name.
    if (const auto path = MakeGalaxyScenarioFilePath(name, GalaxyScenarioFileLocation::UserGenerated))
        FileSystem::RemoveFile(*path);
}

} // namespace Velk
