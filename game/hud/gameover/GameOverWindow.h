#pragma once

#include "engine/foundation/math/Rectangle.h"
#include "engine/media/fonts/FontId.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/dialogs/DialogWindow.h"

namespace Velk
{

/// The dialog that tells the local player that the game is won or lost; closing it lets the game go on. Its places are
/// relative to the dialog's content area.
class GameOverWindow final : public DialogWindow
{
public:
    static constexpr StringView defName = u"GameOverDialog";

    GameOverWindow();

    void Describe(Fields& fields) override;

private:
    std::optional<WindowText> GetTitleText() const override { return std::nullopt; }

    /// The dimmed screen, then the dialog's panel under its button.
    void Render(Point cursor) override;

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
