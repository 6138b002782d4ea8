#include "engine/ui/widgets/scrollbars/ScreenScrollBar.h"

#include "engine/foundation/records/Fields.h"
#include "engine/ui/widgets/WidgetLabel.h"

#include <utility>

namespace Velk
{

void ScreenScrollBarDef::Describe(Fields& fields)
{
    fields("labelFontId", labelFontId);
    fields("labelWidth", labelWidth);
}

ScreenScrollBar::ScreenScrollBar(StringView name, const ScreenScrollBarDef& def, Action onChanged)
    : ScreenWindow(name), def(def), onChanged(std::move(onChanged))
{
    AddChild(scrollBar);
}

void ScreenScrollBar::Describe(Fields& fields)
{
    ScreenWindow::Describe(fields);
    fields("text", label);
}

void ScreenScrollBar::SetRange(int minimum, int maximum, int value)
{
    scrollBar.SetRange(minimum, maximum);
    scrollBar.SetPosition(value);
}

void ScreenScrollBar::OnAreaChanged()
{
    scrollBar.SetArea(GetAreaBesideLabel(*this, def.labelWidth));
}

void ScreenScrollBar::Render(Point /*cursor*/)
{
    RenderWidgetLabel(*this, def.labelWidth, label.GetText(), def.labelFontId);
}

} // namespace Velk
