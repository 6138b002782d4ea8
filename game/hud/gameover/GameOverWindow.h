#pragma once

#include "engine/foundation/math/Rectangle.h"
#include "engine/media/fonts/FontId.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/dialogs/DialogWindow.h"

#include <functional>

namespace Velk
{

class Entity;
class Galaxy;

/// The dialog that tells the local player that the game is won or lost: the race's picture for the outcome, its theme
/// backdrop under the player's emblem, the player's name in a status line and a closing phrase. Accepting leaves the
/// game for the front end; closing it lets the game go on, so that a defeated player may keep watching. Its places are
/// relative to the dialog's content area.
class GameOverWindow final : public DialogWindow
{
public:
    static constexpr StringView defName = u"GameOverDialog";

    /// The galaxy is borrowed; `exitToFrontEnd` ends the running game.
    GameOverWindow(const Galaxy& galaxy, std::function<void()> exitToFrontEnd);

    void Describe(Fields& fields) override;

private:
    std::optional<WindowText> GetTitleText() const override { return std::nullopt; }
    bool CanAccept() const override { return true; }
    bool OnAccept() override;
    bool OnCancel() override { return true; }

    /// The pictures of the outcome are loaded only while the dialog shows.
    void OnOpened() override;
    void OnClosed() override;

    /// The dimmed screen and the dialog's panel under its buttons, then the outcome of the local player.
    void Render(Point cursor) override;
    void RenderOutcome(Entity& player, Point contentTopLeft) const;

    const Galaxy& galaxy;
    std::function<void()> exitToFrontEnd;

    Rectangle pictureArea;
    Rectangle themeBackdropArea;
    Rectangle themeIconArea;
    Rectangle textBackdropArea;
    Rectangle playerStatusTextArea;
    Rectangle playerPhraseTextArea;
    FontId playerStatusTextFont = FontId::Invalid;
    FontId playerPhraseTextFont = FontId::Invalid;
    BrushRef textBackdropBrush;
    BrushRef textOverlayBrush;
    BrushRef pictureOverlayBrush;
};

} // namespace Velk
