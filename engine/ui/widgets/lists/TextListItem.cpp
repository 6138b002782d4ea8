#include "engine/ui/widgets/lists/TextListItem.h"

#include "engine/foundation/time/Clock.h"

namespace Velk
{

float TextListItem::GetBlinkAlpha() const
{
    if (!blink)
        return 1.0f;

    const float elapsed = Clock::Get().GetProgramTime() - blink->start;
    if (elapsed <= 0.0f)
        return 1.0f;
    return elapsed < blink->period ? 1.0f - elapsed / blink->period : 0.0f;
}

} // namespace Velk
