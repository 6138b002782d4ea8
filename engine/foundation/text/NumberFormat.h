#pragma once

// Numbers and times as the player sees them. Nothing here touches the heap.

#include "engine/foundation/text/FixedString.h"

namespace Velk
{

using NumberText = FixedString<256>;

/// The examples show 12.5 and, as a percentage, 0.126.
enum class NumberStyle
{
    Floor,                   ///< 12
    Nearest,                 ///< 12: a tie goes to the even number.
    NoDecimals,              ///< 12, like Nearest but not limited to the range of an int.
    OneDecimal,              ///< 12.5
    TwoDecimals,             ///< 12.50
    Percent,                 ///< 13%
    SignedPercent,           ///< +13%
    PercentTwoDecimals,      ///< 12.60%
    SignedPercentTwoDecimals ///< +12.60%
};

/// The styles that a row of an info card can choose from.
enum class NumberDisplayType
{
    Floor,
    Nearest,
    Percent,
    PercentTwoDecimals,
    OneDecimal
};

/// The hours and minutes are whole; the seconds keep their fraction.
struct TimeOfDay
{
    float seconds = 0.0f;
    float minutes = 0.0f;
    float hours = 0.0f;
};

NumberText IntToString(int value);
NumberText FormatNumber(NumberStyle style, float value);
NumberText FormatNumberByDisplayType(NumberDisplayType type, float value);

/// Whole days are dropped, but the end of a day is 24:00:00. A time that is not finite counts as 0.
TimeOfDay SplitTimeOfDay(float seconds);

/// "1:02:05", the seconds floored.
NumberText FormatTimeOfDay(const TimeOfDay& time);

} // namespace Velk
