#pragma once

#include <optional>

namespace Velk
{

/// The teams of a game whose players the online lobby has matched.
struct MatchedGameType
{
    /// Nothing for a number that stands for no type.
    static std::optional<MatchedGameType> Find(int type);

    /// The game starts with exactly this many humans.
    int GetHumanCount() const { return teamCount * playersPerTeam; }

    int teamCount = 0;
    int playersPerTeam = 0;
};

} // namespace Velk
