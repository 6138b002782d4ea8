/*
 * Shows the lobby client's custom games as a list and joins one of them by name. RequestGameList
 * sends the filter read from the widgets; once the client's list has changed, OnGameListChanged
 * rebuilds the rows, and each row stores its game's index in that list. Selecting a row copies the
 * game's name into the entry and asks the client for that game again. Joining sends the entry's
 * text, either directly or after the password dialog has called back.
 */
#include "game/screens/online/NOXJoinGameContentWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/StringUtilities.h"
#include "engine/services/StringSystem.h"
#include "game/net/transport/lobby/NOXClient.h"

#include <algorithm>

namespace Velk
{
namespace
{

WindowText FormatCount(StringView formatId, int count)
{
    WindowText text;
    text.Format(StringSystem::Get().GetString(formatId), count);
    return text;
}

} // namespace

NOXJoinGameContentWindow::NOXJoinGameContentWindow(NOXClient& client, const ScreenTextEntryDef& textEntryDef)
    : FixedIconAndTextTabContentWindow(u"NOXJoinGameContentWindow"), client(client),
      joinGameButton([this] { JoinSelectedGame(); }), refreshButton([this] { RequestGameList(); }),
      gameNameTextList([this] { OnGameSelected(); }), gameNameTextEntry(textEntryDef), customGameInfoWindow(client),
      passwordDialog(textEntryDef, *this), minPlayerCountTextEntry(textEntryDef), maxPlayerCountTextEntry(textEntryDef)
{
    gameNameTextEntry.GetTextEntry().SetMaxLength(maxGameNameLength);
    // Two characters at most, so a plain decimal count typed here ends at 99.
    for (ScreenTextEntry* count : {&minPlayerCountTextEntry, &maxPlayerCountTextEntry})
        count->GetTextEntry().SetMaxLength(maxPlayerCountLength);
    minPlayerCountTextEntry.SetText(u"1");
    maxPlayerCountTextEntry.SetText(u"10");
    friendsOnlyButton.SetState(NOXFriendsOnlyState::Anyone);
    AddDescribedChildren(*this);
}

NOXJoinGameContentWindow::~NOXJoinGameContentWindow()
{
    // The children are members, destroyed before the base class is, so they are taken out while
    // they still exist.
    RemoveAllChildren();
}

// The password dialog is left out, because the lobby screen adds it over all its pages.
void NOXJoinGameContentWindow::Describe(Fields& fields)
{
    FixedIconAndTextTabContentWindow::Describe(fields);
    fields("gamesAvailableToJoinCountLabel", gamesAvailableToJoinCountLabel);
    fields("gamesStartedCountLabel", gamesStartedCountLabel);
    fields("joinGameButton", joinGameButton);
    fields("refreshButton", refreshButton);
    fields("gameNameTextListLabel", gameNameTextListLabel);
    fields("gameNameTextList", gameNameTextList);
    fields("gameNameTextEntryLabel", gameNameTextEntryLabel);
    fields("gameNameTextEntry", gameNameTextEntry);
    fields("friendsOnlyButton", friendsOnlyButton);
    fields("minPlayerCountTextEntry", minPlayerCountTextEntry);
    fields("maxPlayerCountTextEntry", maxPlayerCountTextEntry);
    fields("filtersLabel", filtersLabel);
    fields("customGameInfoWindow", customGameInfoWindow);
}

CustomGameListFilter NOXJoinGameContentWindow::BuildGameListFilter() const
{
    CustomGameListFilter filter;
    filter.friendsOnly = friendsOnlyButton.GetState() == NOXFriendsOnlyState::FriendsOnly;
    // An entry that ReadDecimal gets no value from counts as 0. The constructor's texts "1" and
    // "10" give a filter of 1 to 10.
    filter.minPlayerCount = ReadDecimal(minPlayerCountTextEntry.GetText()).value_or(0);
    filter.maxPlayerCount = ReadDecimal(maxPlayerCountTextEntry.GetText()).value_or(0);
    return filter;
}

void NOXJoinGameContentWindow::RequestGameList()
{
    client.QueryCustomGames(BuildGameListFilter());
}

void NOXJoinGameContentWindow::OnGameListChanged()
{
    const TextListItem* selected = gameNameTextList.GetFirstSelectedItem();
    // The name is copied before ClearItems, since the selected item belongs to the list that is
    // about to be emptied.
    const DynamicString keptName = selected ? selected->text : DynamicString();
    gameNameTextList.ClearItems();
    gameNameTextList.GetScrollBar().SetPosition(0);
    const std::span<const NOXCustomGameInfo> games = client.GetCustomGames();
    // The index ties a row to the client's list and is given anew on each rebuild. A selected game
    // that moves from place 2 to place 0 gets a row with 0, and is found again by its name, not by
    // its old place.
    for (int index = 0; index < int(games.size()); ++index)
        gameNameTextList.AddItem({.text = DynamicString(games[index].gameName.View()), .first = index});
    gameNameTextList.SelectItemByText(keptName);
}

// The rows can be older than the client's list, so the stored index is checked against the present
// size: a row with index 5 gives null when only 3 games are left. The result points into the
// client's list, so use it before that list changes.
const NOXCustomGameInfo* NOXJoinGameContentWindow::GetSelectedGame() const
{
    const TextListItem* selected = gameNameTextList.GetFirstSelectedItem();
    const std::span<const NOXCustomGameInfo> games = client.GetCustomGames();
    if (!selected || selected->first < 0 || selected->first >= int(games.size()))
        return nullptr;
    return &games[selected->first];
}

void NOXJoinGameContentWindow::OnGameSelected()
{
    const NOXCustomGameInfo* game = GetSelectedGame();
    const TextListItem* selected = gameNameTextList.GetFirstSelectedItem();
    // Without a game the info window is told so, while the name entry keeps its text. With a game,
    // GetSelectedGame has already proved that the selected item is not null.
    customGameInfoWindow.SetGameIndex(game ? selected->first : NOXCustomGameInfoWindow::noGame);
    if (!game)
        return;
    gameNameTextEntry.SetText(game->gameName);
    // The service sends the game's record anew, so that the settings shown are current.
    client.QueryCustomGame(game->gameName);
}

void NOXJoinGameContentWindow::OnChildActivated(Window& child)
{
    if (&child != &gameNameTextList)
        return;
    // The row's name must be in the entry before JoinSelectedGame reads it there.
    OnGameSelected();
    JoinSelectedGame();
}

void NOXJoinGameContentWindow::JoinSelectedGame()
{
    // Only whether the game has a password is read; the service checks the one typed.
    const NOXCustomGameInfo* game = GetSelectedGame();
    if (game && game->HasPassword())
        return passwordDialog.Open();
    // With no row selected, a typed name goes out like this too, with an empty password.
    client.JoinCustomGame(gameNameTextEntry.GetText(), {});
}

// Joining needs a name as well as a client that can join; refreshing, the list and the entry need
// only the client. Other children stay enabled.
bool NOXJoinGameContentWindow::IsWindowEnabled(const Window& child) const
{
    if (&child == &joinGameButton)
        return !gameNameTextEntry.GetText().empty() && client.CanJoinCustomGame();
    if (&child == &refreshButton || &child == &gameNameTextList || &child == &gameNameTextEntry)
        return client.CanJoinCustomGame();
    return true;
}

// Both count labels share this callback and are told apart by address.
WindowText NOXJoinGameContentWindow::GetLabelText(const ScreenLabel& label) const
{
    if (&label == &gamesAvailableToJoinCountLabel)
        return FormatCount(u"IDSNOXLobbyScreenGamesAvailableToJoinCountLabelFormat", client.GetGamesAvailableCount());
    if (&label == &gamesStartedCountLabel)
        return FormatCount(u"IDSNOXLobbyScreenGamesStartedCountLabelFormat", client.GetGamesStartedCount());
    return {};
}

Color NOXJoinGameContentWindow::GetLabelTextColor(const ScreenLabel& /*label*/) const
{
    return GetAlphaColor(NamedColor::White);
}

bool NOXJoinGameContentWindow::CanAcceptPassword() const
{
    return client.CanJoinCustomGame();
}

// The name is read from the entry when the password is accepted, not when the dialog was opened.
void NOXJoinGameContentWindow::OnPasswordAccepted(StringView password)
{
    client.JoinCustomGame(gameNameTextEntry.GetText(), password);
}

} // namespace Velk
