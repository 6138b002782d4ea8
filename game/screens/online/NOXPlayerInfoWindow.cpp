/*
 * Turns the record supplied by the callback into rows of labels. Render picks the rows that suit
 * the player's status and prepares the status, latency and game count values; GetLabelText and
 * GetLabelTextColor then return them when the labels ask. Channel and game names are read straight
 * from the callback's record. Since the record is fetched anew each time, its owner can replace it
 * without telling this window.
 */
#include "game/screens/online/NOXPlayerInfoWindow.h"

#include "engine/foundation/records/Fields.h"
#include "game/session/LatencyText.h"
#include "game/view/colors/HUDColor.h"
#include "game/view/colors/HudStandingColors.h"

namespace Velk
{

NOXPlayerInfoWindow::NOXPlayerInfoWindow(const NOXPlayerInfoWindowCallback& callback)
    : ScreenWindow(u"NOXPlayerInfoWindow"), callback(callback)
{
    AddDescribedChildren(*this);
}

NOXPlayerInfoWindow::~NOXPlayerInfoWindow()
{
    RemoveAllChildren();
}

void NOXPlayerInfoWindow::Describe(Fields& fields)
{
    ScreenWindow::Describe(fields);
    fields("statusLabel", statusLabel);
    fields("status", status);
    fields("latencyLabel", latencyLabel);
    fields("latency", latency);
    fields("gameCountsLabel", gameCountsLabel);
    fields("gameCounts", gameCounts);
    fields("channelNameLabel", channelNameLabel);
    fields("channelName", channelName);
    fields("gameNameLabel", gameNameLabel);
    fields("gameName", gameName);
    // One text per status, each under its own key; GetLabelText indexes the same array by
    // shownStatus.
    fields.Keyed("statusStringId-%s", statusStringIds);
    fields("gameCountsTextFormat", gameCountsTextFormat);
}

void NOXPlayerInfoWindow::Render(Point /*cursor*/)
{
    using enum NOXPlayerInfoStatus;
    const NOXPlayerInfo& info = callback.GetPlayerInfo();
    // Kept in a member so that the status text and its colour come from the same status as the
    // visible rows.
    shownStatus = info.GetStatus();
    const bool isLoggedIn = shownStatus != NotLoggedIn;
    // The two sets overlap: InGameLobby shows both the channel and the game row, InChatLobby just
    // the channel, and InStartedGame just the game.
    const bool isInChannel = shownStatus == InChatLobby || shownStatus == InGameLobby;
    const bool isInGame = shownStatus == InGameLobby || shownStatus == InStartedGame;
    // A caption and its value are switched together, so no caption is left standing without a
    // value.
    const auto showRow = [](ScreenLabel& label, ScreenLabel& value, bool isShown) {
        label.SetVisible(isShown);
        value.SetVisible(isShown);
    };
    showRow(latencyLabel, latency, isLoggedIn);
    showRow(gameCountsLabel, gameCounts, isLoggedIn);
    showRow(channelNameLabel, channelName, isInChannel);
    showRow(gameNameLabel, gameName, isInGame);

    // One call yields both text and colour, which are stored because the labels ask for them
    // through separate methods.
    const LatencyText shownLatency = FormatLatency(info.latency, GetAlpha(), HudStandingColors());
    latencyText = shownLatency.text;
    latencyColor = shownLatency.color;
    // The format text has to take three counts, in the order of the record's array.
    gameCountsText.Format(gameCountsTextFormat.GetText(), info.gameCounts[0], info.gameCounts[1], info.gameCounts[2]);
}

WindowText NOXPlayerInfoWindow::GetLabelText(const ScreenLabel& label) const
{
    const NOXPlayerInfo& info = callback.GetPlayerInfo();
    if (&label == &status)
        return WindowText(statusStringIds[shownStatus].GetText());
    if (&label == &latency)
        return latencyText;
    if (&label == &channelName)
        return WindowText(info.channel.View());
    if (&label == &gameName)
        return WindowText(info.gameName.View());
    if (&label == &gameCounts)
        return gameCountsText;
    return {};
}

Color NOXPlayerInfoWindow::GetLabelTextColor(const ScreenLabel& label) const
{
    const HUDColor& colors = HUDColor::Get();
    // Just the status value turns negative, and just while the player isn't logged in; the other
    // values keep the highlight colour, apart from latency, which has its own.
    if (&label == &status && shownStatus == NOXPlayerInfoStatus::NotLoggedIn)
        return colors.GetNegativeColor(GetAlpha());
    if (&label == &latency)
        return latencyColor;
    return colors.GetHighlightColor(GetAlpha());
}

} // namespace Velk
