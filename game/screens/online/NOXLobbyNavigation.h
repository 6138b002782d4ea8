#pragma once

#include "engine/foundation/text/StringView.h"

namespace Velk
{

/// Where the online lobby's pages and dialogs lead the user: to another page of the lobby screen, or to the chat line
/// of whichever lobby screen is shown.
class NOXLobbyNavigation
{
public:
    virtual ~NOXLobbyNavigation() = default;

    /// The lobby screen's join page, with the game's name in its entry.
    virtual void ShowJoinGameTab(StringView gameName) = 0;

    /// The lobby screen's chat page.
    virtual void ShowChatTab() = 0;

    /// The chat line of the lobby screen that is shown becomes a whisper to the player, and takes the focus.
    virtual void StartWhisper(StringView playerName) = 0;
};

} // namespace Velk
