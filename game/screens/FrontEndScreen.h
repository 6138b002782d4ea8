#pragma once

#include "engine/foundation/math/Rectangle.h"
#include "engine/ui/windows/FocusWindow.h"

namespace Velk
{

class Game;

/// The panel of a screen or dialog that has no skin of its own: a dark fill with a pale cyan edge, at the window's
/// alpha.
void RenderPanel(const Window& window, const Rectangle& area);

/// Where a screen lies in its parent.
enum class ScreenLayoutMode
{
    Centered,    ///< 1024 by 768, in the middle.
    TopCentered, ///< 1024 by 768, at the top, in the middle across.
    Full,        ///< The parent's whole area.
};

/// The base of every full-screen screen: those of the front end and those that the HUD opens over a running game. A
/// screen is a focus group laid out in its parent by its layout mode; whoever shows or hides it tells it through
/// OnScreenOpened and OnScreenClosed, so that a screen hears of every change of its visibility exactly once.
class FrontEndScreen : public FocusWindow
{
public:
    static constexpr int screenWidth = 1024; ///< Pixels.
    static constexpr int screenHeight = 768; ///< Pixels.

    explicit FrontEndScreen(StringView name);

    /// Mode 0 measures from the parent's size alone, and never starts left of or above 0; the others keep the
    /// parent's coordinates.
    static Rectangle CalcScreenArea(ScreenLayoutMode mode, const Rectangle& parentArea);

    /// Nothing when the screen shows already, or is hidden already.
    void Show();
    void Hide();

    /// What a screen makes heard as it opens: the interface's window sound, where those sounds are on.
    virtual void PlayOpenSound();

    /// When a change of the front end away from this screen begins.
    virtual void OnScreenChangeStarted() {}
    virtual void OnScreenOpened() {}
    virtual void OnScreenClosed() {}

    /// The front end's screens show the program's version while the game is not running; borrowed, null (in-game
    /// screens) for none.
    void SetVersionGame(const Game* game) { versionGame = game; }

    void UpdateLayout() override;
    void RenderAfterChildren(Point cursor) override;

protected:
    void SetLayoutMode(ScreenLayoutMode mode) { layoutMode = mode; }

    /// The screen's panel over its whole area.
    void RenderFrame() const { RenderPanel(*this, GetArea()); }
    /// The screen's edge, and its panel's dark fill over the whole display: a menu or an in-game screen over the game
    /// dims all of the interface behind it alike, the HUD's ends beside the screen too.
    void RenderFrameOverDisplay() const;

private:
    ScreenLayoutMode layoutMode = ScreenLayoutMode::Centered;
    const Game* versionGame = nullptr;
};

} // namespace Velk
