/*
 * Turns numbers and times of day into text by picking a printf format for a style and printing it
 * into a fixed-size text that is returned by value. A display type is first mapped to a style, so
 * both ways of asking for a number end in the same switch. A time of day takes two steps: the
 * seconds are split into parts, and the parts are then printed.
 */
#include "engine/foundation/text/NumberFormat.h"

#include "engine/foundation/math/Scalar.h"

#include <cmath>

namespace Velk
{
namespace
{

constexpr float secondsPerMinute = 60.0f;
constexpr float secondsPerHour = 60.0f * secondsPerMinute;
constexpr float secondsPerDay = 24.0f * secondsPerHour;

NumberText Print(FormatText format, auto... values)
{
    NumberText text;
    text.Format(format, values...);
    return text;
}

NumberStyle GetStyle(NumberDisplayType type)
{
    switch (type)
    {
    case NumberDisplayType::Floor:
        break;
    case NumberDisplayType::Nearest:
        return NumberStyle::Nearest;
    case NumberDisplayType::Percent:
        return NumberStyle::Percent;
    case NumberDisplayType::PercentTwoDecimals:
        return NumberStyle::PercentTwoDecimals;
    case NumberDisplayType::OneDecimal:
        return NumberStyle::OneDecimal;
    }
    // Floor leaves the switch and ends here, as does a value outside the enumeration.
    return NumberStyle::Floor;
}

// Two whole days, 172800 seconds, leave a remainder of 0 and become 86400, which prints as
// 24:00:00, while 90000 becomes 3600. A time of 0 takes the early return and stays 0.
float DropWholeDays(float seconds)
{
    if (!std::isfinite(seconds))
        return 0.0f;
    if (seconds <= secondsPerDay)
        return seconds;

    const float rest = std::fmod(seconds, secondsPerDay);
    return rest == 0.0f ? secondsPerDay : rest;
}

/// Takes as many whole units out of the seconds as they hold, and returns that number.
float TakeUnits(float& seconds, float secondsPerUnit)
{
    const float units = std::floor(seconds / secondsPerUnit);
    // The product is taken in double and the result narrowed once. Of 3725 seconds, the hours take
    // 1 and leave 125, then the minutes take 2 and leave 5.
    seconds = float(seconds - double(units) * secondsPerUnit);
    return units;
}

} // namespace

NumberText IntToString(int value)
{
    return Print("%d", value);
}

NumberText FormatNumber(NumberStyle style, float value)
{
    const double percent = value * 100.0;
    switch (style)
    {
    case NumberStyle::Floor:
        return IntToString(FloorToInt(value));
    case NumberStyle::Nearest:
        return IntToString(ToInt(std::nearbyint(value)));
    case NumberStyle::NoDecimals:
        return Print("%.0f", value);
    case NumberStyle::OneDecimal:
        return Print("%.1f", value);
    case NumberStyle::TwoDecimals:
        return Print("%.2f", value);
    case NumberStyle::Percent:
        return Print("%.0f%%", percent);
    case NumberStyle::SignedPercent:
        return Print("%+-.0f%%", percent);
    case NumberStyle::PercentTwoDecimals:
        return Print("%.2f%%", percent);
    case NumberStyle::SignedPercentTwoDecimals:
        return Print("%+-.2f%%", percent);
    }
    return {};
}

NumberText FormatNumberByDisplayType(NumberDisplayType type, float value)
{
    return FormatNumber(GetStyle(type), value);
}

TimeOfDay SplitTimeOfDay(float seconds)
{
    TimeOfDay time = {.seconds = DropWholeDays(seconds)};
    time.hours = TakeUnits(time.seconds, secondsPerHour);
    time.minutes = TakeUnits(time.seconds, secondsPerMinute);
    return time;
}

NumberText FormatTimeOfDay(const TimeOfDay& time)
{
    // Floored, so that 59.5 seconds never show as a minute.
    return Print("%01.0f:%02.0f:%02.0f", time.hours, time.minutes, std::floor(time.seconds));
}

} // namespace Velk
