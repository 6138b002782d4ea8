#pragma once

#include "game/rules/records/GameOptions.h"

namespace Velk
{

class WireFields;

/// Which custom games the lobby is to list. As built, it lets every game through.
struct CustomGameListFilter
{
    /// Every pace is Invalid, which in a filter stands for any.
    static GameOptions AnyOptions();

    void Describe(WireFields& wire);

    bool friendsOnly = false;
    int minPlayerCount = 0;
    int maxPlayerCount = 10;
    GameOptions options = AnyOptions();
};

} // namespace Velk
