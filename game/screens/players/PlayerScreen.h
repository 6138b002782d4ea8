#pragma once

#include "engine/foundation/containers/FixedArray.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/screens/FrontEndScreen.h"

namespace Velk
{

/// The screen of the other players, on which the local player deals with them: a tab for each player of the game.
class PlayerScreen final : public FrontEndScreen
{
public:
    static constexpr int noPlayer = -1;

    PlayerScreen();

    /// Shows the player's tab; noPlayer shows the tab that was shown.
    void Refresh(int playerIndex);
    int GetShownPlayerIndex() const { return shownPlayerIndex; }

    /// The player's tab wants the user's attention, for an alliance offered or a quest given, until it is opened or
    /// closed. Nothing for an index that names no player of the lobby.
    void HighlightPlayerTab(int playerIndex);
    bool HasHighlightedPlayerTab() const;

    void OnScreenOpened() override { ClearAttention(shownPlayerIndex); }
    void OnScreenClosed() override { ClearAttention(shownPlayerIndex); }

private:
    void Render(Point cursor) override;
    void ClearAttention(int playerIndex);

    int shownPlayerIndex = noPlayer;
    FixedArray<bool, normalPlayerCount> attention{};
};

} // namespace Velk
