#include "engine/ui/widgets/checkboxes/ScreenCheckBox.h"

#include "engine/foundation/records/Fields.h"
#include "engine/media/fonts/Font.h"
#include "engine/ui/painter/WindowPainter.h"

#include <utility>

namespace Velk
{

void ScreenCheckBoxDef::Describe(Fields& fields)
{
    fields("boxWidth", boxWidth);
    fields("textFontId", textFontId);
    fields("textLeftOffset", textLeftOffset);
    fields("boxBackdrop", boxBackdrop);
    fields("boxOverlayWhenOn", boxOverlayWhenOn);
    fields("boxOverlayWhenOff", boxOverlayWhenOff);
}

ScreenCheckBox::ScreenCheckBox(StringView name, const ScreenCheckBoxDef& def, std::function<bool()> isChecked,
                               std::function<void()> onPressed)
    : ScreenWindow(name), def(def), isChecked(std::move(isChecked)), onPressed(std::move(onPressed))
{}

ScreenCheckBox::ScreenCheckBox(StringView name, const ScreenCheckBoxDef& def, ScreenCheckBoxCallback& callback)
    : ScreenCheckBox(
          name, def, [this, &callback] { return callback.IsChecked(*this); },
          [this, &callback] { callback.OnCheckBoxPressed(*this); })
{}

void ScreenCheckBox::Describe(Fields& fields)
{
    ScreenWindow::Describe(fields);
    fields("text", text);
}

void ScreenCheckBox::Press()
{
    // A copy runs, since the action may destroy the check box that holds it.
    const std::function<void()> running = onPressed;
    running();
}

bool ScreenCheckBox::OnCursorUp(Point /*point*/, CursorButton /*button*/)
{
    Press();
    return true;
}

bool ScreenCheckBox::OnKeyEvent(const KeyEvent& event)
{
    const bool isPressKey = event.kind == KeyEvent::Kind::Space || event.kind == KeyEvent::Kind::Enter;
    if (!isPressKey || !IsFocused())
        return false;
    Press();
    return true;
}

void ScreenCheckBox::Render(Point /*cursor*/)
{
    const Rectangle boxArea = ToScreen({0, 0, def.boxWidth, GetArea().GetHeight()});
    const Rectangle textArea = GetArea().Shrink(def.textLeftOffset, 0, 0, 0);
    const BrushRef& overlay = IsChecked() ? def.boxOverlayWhenOn : def.boxOverlayWhenOff;

    LayeredItem layers(LayeredItem::checkBoxKey);
    layers.AddBrush(MakeBrushItem(def.boxBackdrop.GetBrush(), boxArea));
    layers.AddBrush(MakeBrushItem(overlay.GetBrush(), boxArea));
    layers.AddText({text.GetTextIfSet(), textArea, GetAlphaColor(), def.textFontId, Font::GetLeftCenteredTextFormat()});

    WindowPainter& painter = WindowPainter::Get();
    painter.AddLayeredItem(layers);
    painter.OutlineArea(GetArea(), NamedColor::White);
    painter.OutlineArea(textArea, NamedColor::Red);
    painter.OutlineArea(boxArea, NamedColor::Green);
}

} // namespace Velk
