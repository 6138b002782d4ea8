#pragma once

#include "engine/foundation/records/Enum.h"
#include "engine/foundation/text/DynamicString.h"

namespace Velk
{

/// A way of dividing the players into teams, for which a map can be recommended.
enum class GalaxyScenarioGameType
{
    Invalid = -1,
    Solo,
    TwoTeamsOfTwo,
    TwoTeamsOfThree,
    TwoTeamsOfFour,
    TwoTeamsOfFive,
    ThreeTeamsOfTwo,
    ThreeTeamsOfThree,
    FourTeamsOfTwo,
    FiveTeamsOfTwo,
    FFA,
    Count
};

constexpr EnumNames<GalaxyScenarioGameType> NamesOf(GalaxyScenarioGameType)
{
    return {"Solo",
            "TwoTeamsOfTwo",
            "TwoTeamsOfThree",
            "TwoTeamsOfFour",
            "TwoTeamsOfFive",
            "ThreeTeamsOfTwo",
            "ThreeTeamsOfThree",
            "FourTeamsOfTwo",
            "FiveTeamsOfTwo",
            "FFA"};
}

/// The identifier of its display text; empty for Invalid.
DynamicString GalaxyScenarioGameTypeToStringId(GalaxyScenarioGameType type);

} // namespace Velk
