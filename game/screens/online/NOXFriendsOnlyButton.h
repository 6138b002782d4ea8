#pragma once

#include "engine/foundation/records/Enum.h"
#include "engine/ui/buttons/StatefulEnumScreenButton.h"

namespace Velk
{

/// Whom a hosted game takes, or which games a search lists.
enum class NOXFriendsOnlyState
{
    Invalid = -1,
    FriendsOnly,
    Anyone,
    Count
};

constexpr EnumNames<NOXFriendsOnlyState> NamesOf(NOXFriendsOnlyState)
{
    return {"FriendsOnly", "Anyone"};
}

/// The selector between friends only and anyone of the online lobby's game pages. Its definition gives the look of
/// each state under "FriendsOnly" and "Anyone"; each press steps to the other.
using NOXFriendsOnlyButton = StatefulEnumScreenButton<NOXFriendsOnlyState>;

} // namespace Velk
