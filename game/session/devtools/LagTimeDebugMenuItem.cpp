/*
 * Steps a borrowed delay within its bounds and shows it with its name.
 */
#include "game/session/devtools/LagTimeDebugMenuItem.h"

#include <algorithm>

namespace Velk
{

Color LagTimeDebugMenuItem::GetColor() const
{
    return milliseconds < 1 ? NamedColor::White : NamedColor::Red;
}

void LagTimeDebugMenuItem::Activate(bool isForward)
{
    // With a step of 100, going back from 50 gives -50, which is clamped to 0.
    milliseconds = std::clamp(milliseconds + (isForward ? step : -step), 0, maxMilliseconds);
}

DebugMenuItem2::Text LagTimeDebugMenuItem::GetText() const
{
    Text text;
    text.Format("%-*s %d (ms)", nameWidth, name, milliseconds);
    return text;
}

} // namespace Velk
