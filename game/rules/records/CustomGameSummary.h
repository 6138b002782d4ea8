#pragma once

#include "game/rules/records/GameOptions.h"

namespace Velk
{

/// What the online lobby shows of a game's own lobby: how far it has come, and how its slots are filled.
struct CustomGameSummary
{
    bool operator==(const CustomGameSummary&) const = default;

    bool isSetUp = false; ///< The host's game lobby is running.
    bool isInProgress = false;
    int humanCount = 0;
    int aiCount = 0;
    int availableCount = 0;
    int availableForFriendCount = 0;
    GameOptions options;
};

} // namespace Velk
