/*
 * Numbers the uses of a font and ties each number to the name of its description file. NamesOf
 * lists the names in the order of the enumerators, and FontSystem loads one font for each value.
 * The typeface is named inside the description, so two uses can share one typeface at different
 * heights.
 */
#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// What a font is used for. Each is described by the file of its name: "ListItem.font".
enum class FontId
{
    Invalid = -1,
    Debugger,
    ListItem,
    ListItemSmall,
    ChatListItem,
    WindowTitle,
    WindowSubTitle,
    WindowSubTitle2,
    ButtonLabel,
    HudIconNumberOverlay,
    InfoCardCapitalShipLevel,
    InfoCardKing,
    InfoCardStandard,
    PlanetNameMainView,
    PlanetNameEmpireWindow,
    ResearchTreeName,
    NetworkConnectionStatus,
    NotificationPlayer,
    NotificationUser,
    Label,
    AssetAndResourceAmount,
    TextEntry,
    ChatTextEntry,
    ScuttleInfo,
    StatisticsNumber,
    Tutorial,
    EntityGroupHeader,
    PlaybackWindowTime,
    PlayerName,
    EntityName,
    RaceName,
    SlotStatus,
    PlayerTeam,
    TabbedScreenTitle,
    GameOverTitle,
    // Stays last, so that it equals the number of fonts.
    Count
};

constexpr EnumNames<FontId> NamesOf(FontId)
{
    // These strings are paired by position alone: ListItemSmall is 2, takes the third name and is
    // read from "ListItemSmall.font". A name left out or moved gives the uses after it another
    // font's file.
    return {"Debugger",
            "ListItem",
            "ListItemSmall",
            "ChatListItem",
            "WindowTitle",
            "WindowSubTitle",
            "WindowSubTitle2",
            "ButtonLabel",
            "HudIconNumberOverlay",
            "InfoCardCapitalShipLevel",
            "InfoCardKing",
            "InfoCardStandard",
            "PlanetNameMainView",
            "PlanetNameEmpireWindow",
            "ResearchTreeName",
            "NetworkConnectionStatus",
            "NotificationPlayer",
            "NotificationUser",
            "Label",
            "AssetAndResourceAmount",
            "TextEntry",
            "ChatTextEntry",
            "ScuttleInfo",
            "StatisticsNumber",
            "Tutorial",
            "EntityGroupHeader",
            "PlaybackWindowTime",
            "PlayerName",
            "EntityName",
            "RaceName",
            "SlotStatus",
            "PlayerTeam",
            "TabbedScreenTitle",
            "GameOverTitle"};
}

} // namespace Velk
