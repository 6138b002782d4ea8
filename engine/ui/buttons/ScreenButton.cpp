#include "engine/ui/buttons/ScreenButton.h"

#include "engine/foundation/records/Fields.h"
#include "engine/media/fonts/Font.h"
#include "engine/ui/look/WindowImpl.h"
#include "engine/ui/painter/WindowPainter.h"

#include <utility>

namespace Velk
{

ScreenButton::ScreenButton(StringView name, ButtonAction action) : Button(name), action(std::move(action)) {}

void ScreenButton::Describe(Fields& fields)
{
    internals.Describe(fields);
}

void ScreenButton::UpdateLayout()
{
    if (placeFromDefinition)
        PlaceInParent(GetInternals().area);
}

void ScreenButton::Render(Point cursor)
{
    WindowPainter& painter = WindowPainter::Get();
    const ScreenButtonInternals& skin = GetInternals();
    const BrushFlags flags = {IsEnabledInTree(), IsFocused(), GetArea().ContainsStrictly(cursor)};
    const bool isHeld = flags.enabled && flags.hot && painter.GetCursor().isButtonHeld;
    const Point shift = isHeld ? WindowImpl::Get().GetScreenButtonDef().offsetWhenPressed : Point();

    const Brush* icon = GetIconBrush();
    const Rectangle iconArea = GetIconArea().Offset(shift);
    const Rectangle textArea = GetArea().Shrink(skin.textOffsetFromLeft, 0, 0, 0).Offset(shift);
    const TextItem text = MakeTextItem(textArea, flags.enabled, icon != nullptr);

    LayeredItem layers(LayeredItem::screenButtonKey);
    layers.AddBrush({skin.underlay.GetBrush(), GetArea(), GetAlphaColor(), BrushDrawMode::Centered, flags});
    layers.AddBrush({icon, iconArea, GetIconColor(), BrushDrawMode::Centered, flags});
    layers.AddText(text);
    layers.AddBrush({skin.overlay.GetBrush(), GetArea(), GetAlphaColor(), BrushDrawMode::Centered, flags});
    painter.AddLayeredItem(layers);

    if (icon)
        painter.OutlineArea(iconArea, NamedColor::Green);
    if (!text.text.IsEmpty())
        painter.OutlineArea(textArea, NamedColor::Red);
}

Rectangle ScreenButton::GetIconArea() const
{
    const ScreenButtonInternals& skin = GetInternals();
    const Size size = GetArea().GetSize();
    const int right = skin.textOffsetFromLeft != 0 ? skin.textOffsetFromLeft : size.width;
    return ToScreen({skin.iconOffsetFromLeft, 0, right, size.height});
}

TextItem ScreenButton::MakeTextItem(const Rectangle& textArea, bool isEnabled, bool hasIcon) const
{
    const Color color =
        isEnabled ? GetTextColor() : GetAlphaColor(WindowImpl::Get().GetScreenButtonDef().textColorWhenDisabled);
    const TextFormat format = hasIcon ? Font::GetLeftCenteredTextFormatNoShadow() : Font::GetCenteredTextFormat();
    return {GetText(), textArea, color, GetInternals().fontId, format};
}

} // namespace Velk
