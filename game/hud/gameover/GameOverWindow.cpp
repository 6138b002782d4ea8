#include "game/hud/gameover/GameOverWindow.h"

#include "engine/foundation/records/Fields.h"
#include "game/screens/FrontEndScreen.h"

namespace Velk
{

GameOverWindow::GameOverWindow() : DialogWindow(u"GameOverWindow", DialogButtons::CancelOnly)
{
    RegisterDef(defName);
}

void GameOverWindow::Describe(Fields& fields)
{
    DialogWindow::Describe(fields);
    fields("pictureArea", pictureArea);
    fields("themeBackdropArea", themeBackdropArea);
    fields("themeIconArea", themeIconArea);
    fields("textBackdropArea", textBackdropArea);
    fields("playerStatusTextArea", playerStatusTextArea);
    fields("playerPhraseTextArea", playerPhraseTextArea);
    fields("playerStatusTextFont", playerStatusTextFont);
    fields("playerPhraseTextFont", playerPhraseTextFont);
    fields("textBackdropBrush", textBackdropBrush);
    fields("textOverlayBrush", textOverlayBrush);
    fields("pictureOverlayBrush", pictureOverlayBrush);
}

void GameOverWindow::Render(Point cursor)
{
    DialogWindow::Render(cursor);
    RenderPanel(*this, GetFrameArea());
}

} // namespace Velk
