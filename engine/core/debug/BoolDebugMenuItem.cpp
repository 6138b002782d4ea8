/*
 * Draws a borrowed switch from its present value, so a change made elsewhere shows the next time
 * the line is drawn.
 */
#include "engine/core/debug/BoolDebugMenuItem.h"

namespace Velk
{

Color BoolDebugMenuItem::GetColor() const
{
    return value ? NamedColor::Green : NamedColor::LightGray;
}

void BoolDebugMenuItem::Activate(bool /*isForward*/)
{
    value = !value;
}

DebugMenuItem2::Text BoolDebugMenuItem::GetText() const
{
    Text text;
    text.Format("%-*s %s", nameWidth, name, value ? "true" : "false");
    return text;
}

} // namespace Velk
