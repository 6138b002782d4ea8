#pragma once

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

private:
    void Render(Point cursor) override;

    int shownPlayerIndex = noPlayer;
};

} // namespace Velk
