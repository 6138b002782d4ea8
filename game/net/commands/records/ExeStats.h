#pragma once

#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"

namespace Velk
{

/// What program and data a peer runs: peers of one game must run the same, or their simulations drift apart.
struct ExeStats final : Record
{
    static constexpr StringView gameVersion = u"v1.1";

    void Describe(Fields& fields) override;

    bool operator==(const ExeStats& other) const;

    /// This program and the data it has loaded: the size of its own file, the sums of the meshes, the entity
    /// definitions and the gameplay constants, and the active mod with the sum of its folder.
    void Fill();

    FixedString<256> gameVersionString;
    int exeCheckSum = 0;
    int meshCheckSum = 0;
    int gameInfoCheckSum = 0;
    FixedString<256> modName; ///< Empty without a mod.
    int modCheckSum = 0;
};

/// What the host tells a joining peer: its program and data, the saved game that it will load and the settings that
/// every peer must share.
struct HostExeInfo final : Record
{
    HostExeInfo() = default;

    /// The host's: its program, the saved game that it will load, and its settings when they exist.
    HostExeInfo(const ExeStats& hostStats, StringView savedGameName);

    void Describe(Fields& fields) override;

    ExeStats exeStats;
    int calculateCheckSumTickFrequency = 0;
    int calculateCheckSumDetail = 0;
    int saveCheckSumSnapShotsInGameTickFrequency = 0;
    bool isCheckSumLoggingOn = false;
    bool isAutoSaveOn = false;
    int autoSaveTickFrequency = 0;
    bool isGameServerMigrationEnabled = false;
    FixedString<256> savedGameFileName; ///< Empty for a new game.
};

} // namespace Velk
