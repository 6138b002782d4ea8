#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// The screen that a click on a game event opens.
enum class GameEventFocusActionType
{
    Invalid = -1,
    OpenResearchWindow,
    OpenPlayerWindow,
    OpenPirateWindow,
    OpenMarketWindow,
    Count
};

constexpr EnumNames<GameEventFocusActionType> NamesOf(GameEventFocusActionType)
{
    return {"OpenResearchWindow", "OpenPlayerWindow", "OpenPirateWindow", "OpenMarketWindow"};
}

} // namespace Velk
