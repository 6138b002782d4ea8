#include "game/net/commands/records/ExeStats.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void ExeStats::Describe(Fields& fields)
{
    fields("gameVersionString", gameVersionString);
    fields("exeCheckSum", exeCheckSum);
    fields("meshCheckSum", meshCheckSum);
    fields("gameInfoCheckSum", gameInfoCheckSum);
    fields("modName", modName);
    fields("modCheckSum", modCheckSum);
}

void HostExeInfo::Describe(Fields& fields)
{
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

bool ExeStats::operator==(const ExeStats& other) const
{
    return gameVersionString == other.gameVersionString && exeCheckSum == other.exeCheckSum &&
           meshCheckSum == other.meshCheckSum && gameInfoCheckSum == other.gameInfoCheckSum &&
           modName == other.modName && modCheckSum == other.modCheckSum;
}

} // namespace Velk
