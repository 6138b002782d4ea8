/*
 * Turns the marks of each frame into lasting selection flags and fade times. The marks come first
 * and EndSelectionFrame last, because it takes a missing mark as a deselection and then clears the
 * marks for the next frame.
 */
#include "game/units/interface/IUserInterface.h"

#include "engine/foundation/time/Clock.h"
#include "game/entity/Entity.h"
#include "game/units/combat/IDamage.h"

#include <algorithm>

namespace Velk
{

bool IUserInterface::IsSelectable() const
{
    const IDamage* damage = owner.GetIDamage();
    return !damage || !damage->IsDead();
}

void IUserInterface::MarkOrderIssued()
{
    highlightStartTime = Clock::Get().GetProgramTime();
}

void IUserInterface::MarkInSelection(float now)
{
    // Only the first mark of a selection sets the times; setting them every frame would hold the
    // highlight at 1.
    if (!isSelected)
    {
        selectionChangeTime = now;
        highlightStartTime = now;
        isSelected = true;
    }
    inSelectionThisFrame = true;
}

void IUserInterface::MarkInBandBox()
{
    isBandBoxed = true;
    inBandBoxThisFrame = true;
}

void IUserInterface::EndSelectionFrame(float now)
{
    if (!inSelectionThisFrame && isSelected)
    {
        isSelected = false;
        selectionChangeTime = now;
    }
    if (!inBandBoxThisFrame)
        isBandBoxed = false;
    inSelectionThisFrame = false;
    inBandBoxThisFrame = false;
}

float IUserInterface::GetFade(float now, float startTime)
{
    // Started at 10 s, a fade stands at 1 - 1.5 / 3 = 0.5 at 11.5 s and at 0 from 13 s on.
    const double x = (double(now) - startTime) / highlightFadeSeconds;
    return x < 1.0 ? float(1.0 - x) : 0.0f;
}

float IUserInterface::GetHighlight(float now) const
{
    const float orderFade = GetFade(now, highlightStartTime);
    const float selectionFade = isSelected ? GetFade(now, selectionChangeTime) : 0.0f;
    return std::max(orderFade, selectionFade);
}

} // namespace Velk
