/*
 * Gathers figures that identify the running program and its data, so that two peers can be
 * compared for a match. Fill takes them from the live systems, which must have their checksums
 * ready by then. The host's record adds the saved game's name and the host's settings for
 * checksums, autosaving and server migration.
 */
#include "game/net/commands/records/ExeStats.h"

#include "engine/foundation/records/Fields.h"
#include "engine/media/meshes/MeshSystem.h"
#include "engine/services/Mods.h"
#include "engine/services/Settings.h"
#include "game/entity/EntitySystem.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "platform/os/Environment.h"

#include <filesystem>
#include <system_error>

namespace Velk
{

// A new figure has to be added here, in Fill and in the comparison; left out of the last, a
// difference in it would go unnoticed.
void ExeStats::Describe(Fields& fields)
{
    fields("gameVersionString", gameVersionString);
    fields("exeCheckSum", exeCheckSum);
    fields("meshCheckSum", meshCheckSum);
    fields("gameInfoCheckSum", gameInfoCheckSum);
    fields("modName", modName);
    fields("modCheckSum", modCheckSum);
}

void ExeStats::Fill()
{
    gameVersionString = gameVersion;
    std::error_code error;
    const std::string program = Os::GetProgramPath();
    // Passing an error code keeps a failed lookup from throwing. An unknown program path skips the
    // lookup and gives 0.
    const std::uintmax_t size = program.empty() ? 0 : std::filesystem::file_size(program, error);
    // The program's checksum is its file size, not a sum over its contents. Only the low 32 bits
    // are kept, so a size of 4294967301 bytes would give 5. On failure file_size returns the
    // largest value, which is replaced by 0.
    exeCheckSum = error ? 0 : int(std::uint32_t(size));
    meshCheckSum = int(MeshSystem::Get().GetCheckSum());
    // Entity definitions and gameplay constants share one figure, so a mismatch does not tell
    // which of them differs.
    gameInfoCheckSum = int(EntitySystem::Get().GetCheckSum() + GameplayConstantsSystem::Get().fileCheckSum);
    const Mods& mods = Mods::Get();
    modName = mods.GetActiveModName();
    modCheckSum = int(mods.GetActiveModCheckSum());
}

HostExeInfo::HostExeInfo(const ExeStats& hostStats, StringView savedGameName) : exeStats(hostStats)
{
    // A long name is cut to leave one place of the capacity free; a shorter one is taken whole.
    savedGameFileName = savedGameName.substr(0, savedGameFileName.capacity - 1);
    const Settings* settings = Settings::Find();
    // Without settings the stats and the saved game's name are already in place, and the remaining
    // fields keep their initial values.
    if (!settings)
        return;
    calculateCheckSumTickFrequency = settings->GetInt(SettingKey::CalculateCheckSumTickFrequency);
    calculateCheckSumDetail = settings->GetInt(SettingKey::CalculateCheckSumDetail);
    saveCheckSumSnapShotsInGameTickFrequency = settings->GetInt(SettingKey::SaveCheckSumSnapShotsInGameTickFrequency);
    isCheckSumLoggingOn = settings->GetBool(SettingKey::IsCheckSumLoggingOn);
    isAutoSaveOn = settings->GetBool(SettingKey::IsAutoSaveOn);
    autoSaveTickFrequency = settings->GetInt(SettingKey::AutoSaveTickFrequency);
    isGameServerMigrationEnabled = settings->GetBool(SettingKey::IsGameServerMigrationEnabled);
}

void HostExeInfo::Describe(Fields& fields)
{
    // The stats are described as one nested record under their own name, not mixed in with the
    // host's settings.
    fields("exeStats", exeStats);
    fields("savedGameFileName", savedGameFileName);
    fields("calculateCheckSumTickFrequency", calculateCheckSumTickFrequency);
    fields("calculateCheckSumDetail", calculateCheckSumDetail);
    fields("saveCheckSumSnapShotsInGameTickFrequency", saveCheckSumSnapShotsInGameTickFrequency);
    fields("isCheckSumLoggingOn", isCheckSumLoggingOn);
    fields("isAutoSaveOn", isAutoSaveOn);
    fields("autoSaveTickFrequency", autoSaveTickFrequency);
    fields("isGameServerMigrationEnabled", isGameServerMigrationEnabled);
}

// One differing field is enough to make two records unequal. The mod's name and checksum both
// count, so two peers with different contents under the same mod name do not match when the
// checksums differ.
bool ExeStats::operator==(const ExeStats& other) const
{
    return gameVersionString == other.gameVersionString && exeCheckSum == other.exeCheckSum &&
           meshCheckSum == other.meshCheckSum && gameInfoCheckSum == other.gameInfoCheckSum &&
           modName == other.modName && modCheckSum == other.modCheckSum;
}

} // namespace Velk
