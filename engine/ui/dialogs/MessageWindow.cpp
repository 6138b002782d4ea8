#include "engine/ui/dialogs/MessageWindow.h"

namespace Velk
{
namespace
{

constexpr TextFormat messageFormat = {
    .horizontal = HorizontalAlignment::Center, .noClip = true, .wordWrap = true, .noShadow = true};

} // namespace

void MessageWindow::Show(StringView newTitle, StringView newText, FontId font)
{
    if (!GetParent())
        return;

    title = newTitle;
    text = newText;
    fontId = font;
    Open();
}

void MessageWindow::Render(Point cursor)
{
    DialogWindow::Render(cursor);
    AddTextPaintItem(text, GetContentArea(), GetAlphaColor(), fontId, messageFormat);
}

} // namespace Velk
