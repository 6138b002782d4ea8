/*
 * Holds the two text fields for hosting a game and fills in a default game name once. The
 * constructor limits and masks the fields; the default waits for OnPageOpened, which needs the
 * format read from the definition. Whether the fields can be edited is asked of the network system
 * at each query.
 */
#include "game/screens/setup/GameNameAndPasswordEntryWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/session/NetworkSystem.h"

#include <algorithm>

namespace Velk
{

GameNameAndPasswordEntryWindow::GameNameAndPasswordEntryWindow(const NetworkSystem& network,
                                                               const ScreenTextEntryDef& entryDef)
    : ScreenWindow(u"GameNameAndPasswordEntryWindow"), network(network), gameNameTextEntry(entryDef),
      gamePasswordTextEntry(entryDef)
{
    gameNameTextEntry.GetTextEntry().SetMaxLength(maxNameLength);
    TextEntry& password = gamePasswordTextEntry.GetTextEntry();
    password.SetMaxLength(maxPasswordLength);
    password.SetMasked(true);
    AddDescribedChildren(*this);
    UseDefinition(*this, windowDefName);
}

void GameNameAndPasswordEntryWindow::Describe(Fields& fields)
{
    ScreenWindow::Describe(fields);
    fields("gameNameTextEntry", gameNameTextEntry);
    fields("gamePasswordTextEntry", gamePasswordTextEntry);
    fields("gameNameFormat", gameNameFormat);
}

void GameNameAndPasswordEntryWindow::OnPageOpened()
{
    // An empty format leaves the default pending, so a later opening tries again.
    if (!isDefaultNamePending || gameNameFormat.IsEmpty())
        return;
    // Cleared for good, so a name that the user has typed or erased is not replaced at later
    // openings.
    isDefaultNamePending = false;
    const StringView lobbyName = network.GetLobbyPlayerName();
    // The lobby's name wins; the name from the settings serves only when the lobby has none.
    const StringView playerName = lobbyName.empty() ? Settings::Get().GetString(SettingKey::PlayerName) : lobbyName;
    const FixedString<256> name = FormatTempString(StringSystem::Get().GetString(gameNameFormat), playerName).View();
    // SetText cuts it to the field's length.
    gameNameTextEntry.SetText(name);
}

bool GameNameAndPasswordEntryWindow::IsGameNameValid() const
{
    const StringView name = GetGameName();
    // An empty name and one of three spaces both fail, while " a" passes. Only the plain space is
    // discounted, so a tab counts as a character.
    return std::ranges::any_of(name, [](char16_t character) { return character != u' '; });
}

bool GameNameAndPasswordEntryWindow::IsWindowEnabled(const Window& child) const
{
    // Other children are not bound to the network's state.
    if (&child != &gameNameTextEntry && &child != &gamePasswordTextEntry)
        return true;
    return !network.IsHostingOrJoining();
}

void GameNameAndPasswordEntryWindow::Render(Point /*cursor*/)
{
    WindowPainter::Get().OutlineArea(GetArea(), NamedColor::Yellow);
}

} // namespace Velk
