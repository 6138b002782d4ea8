/*
 * Keeps a slider and a float setting in step both ways: OnSettingChanged moves the bar, and Render
 * stores the bar's position.
 */
#include "game/screens/options/PercentageSettingScrollBar.h"

#include "engine/foundation/math/Scalar.h"

namespace Velk
{
namespace
{

constexpr int maxPercent = 100;

/// Keeps the truncation from lowering a fraction whose float lies just below a whole percent.
constexpr double percentRoundingAllowance = 0.001;

} // namespace

PercentageSettingScrollBar::PercentageSettingScrollBar(StringView name, const ScreenScrollBarDef& def, SettingKey key)
    : ScreenScrollBar(name, def), key(key)
{
    Settings::Get().AddCallback(*this);
}

PercentageSettingScrollBar::~PercentageSettingScrollBar()
{
    Settings::Get().RemoveCallback(*this);
}

int PercentageSettingScrollBar::ToPercent(float fraction)
{
    // A float 0.29 gives about 28.999999, which the allowance lifts past 29 before truncation; 1.2
    // gives 120 and is clamped to 100.
    return Clamp(ToInt(double(fraction) * maxPercent + percentRoundingAllowance), 0, maxPercent);
}

void PercentageSettingScrollBar::OnSettingChanged(SettingKey changedKey)
{
    if (isWritingSetting || changedKey != key)
        return;
    // Ends a press in progress, so the outside change takes over from a drag.
    GetScrollBar().ReleasePress();
    SetRange(0, maxPercent, ToPercent(Settings::Get().GetFloat(key)));
}

void PercentageSettingScrollBar::Render(Point cursor)
{
    ScreenScrollBar::Render(cursor);
    const ScrollBar& bar = GetScrollBar();
    const int span = bar.GetMaximum() - bar.GetMinimum();
    // An empty range yields 0 instead of a division by zero; position 29 of 0 to 100 yields 0.29.
    const float fraction = span == 0 ? 0.0f : Clamp(float(double(bar.GetPosition()) / span), 0.0f, 1.0f);
    isWritingSetting = true;
    Settings::Get().SetFloat(key, fraction);
    isWritingSetting = false;
}

} // namespace Velk
