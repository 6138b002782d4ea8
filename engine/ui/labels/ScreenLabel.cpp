#include "engine/ui/labels/ScreenLabel.h"

#include "engine/foundation/records/Fields.h"
#include "engine/media/fonts/Font.h"
#include "engine/ui/painter/WindowPainter.h"

#include <utility>

namespace Velk
{

Color ScreenLabelCallback::GetLabelTextColor(const ScreenLabel& label) const
{
    return label.GetAlphaColor();
}

void ScreenLabelInternals::Describe(Fields& fields)
{
    fields("area", area);
    fields("fontId", fontId);
}

ScreenLabel::ScreenLabel(StringView name, std::function<WindowText()> getText)
    : Window(name), getText(std::move(getText))
{}

ScreenLabel::ScreenLabel(StringView name, const ScreenLabelCallback& callback) : Window(name), callback(&callback) {}

void ScreenLabel::Describe(Fields& fields)
{
    internals.Describe(fields);
}

void ScreenLabel::UpdateLayout()
{
    if (placeFromDefinition)
        PlaceInParent(GetInternals().area);
}

void ScreenLabel::Render(Point /*cursor*/)
{
    const WindowText text = callback ? callback->GetLabelText(*this) : getText();
    if (text.IsEmpty())
        return;

    const Color color = callback ? callback->GetLabelTextColor(*this) : GetAlphaColor();
    AddTextPaintItem(text, GetArea(), color, GetInternals().fontId, Font::GetLeftCenteredTextFormat());
    WindowPainter::Get().OutlineArea(GetArea(), NamedColor::Pink);
}

} // namespace Velk
