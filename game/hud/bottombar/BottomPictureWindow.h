#pragma once

#include "engine/ui/definitions/ScreenWindow.h"

namespace Velk
{

class GameEventWindow;
class PlayerSystem;

/// The bottom bar's picture: the sub-selected entity's, or the local player's emblem when nothing is sub-selected,
/// cross-fading to the portrait of the player whom the newest game event concerns while the event's line shows. The
/// cursor over it shows the entity's card, and a click takes the camera to the entity.
class BottomPictureWindow final : public ScreenWindow
{
public:
    /// The players are borrowed for the window's life.
    explicit BottomPictureWindow(const PlayerSystem& players);

    /// The line whose event the picture gives way to; borrowed, null for none.
    void SetGameEventWindow(const GameEventWindow* window) { gameEventWindow = window; }

private:
    void Render(Point cursor) override;
    bool OnCursorQuery(Point point) override;
    bool OnCursorUp(Point point, CursorButton button) override;

    const PlayerSystem& players;
    const GameEventWindow* gameEventWindow = nullptr;
};

} // namespace Velk
