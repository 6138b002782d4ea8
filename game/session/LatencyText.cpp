#include "game/session/LatencyText.h"

#include <algorithm>

namespace Velk
{
namespace
{

/// Milliseconds at which the colour is the negative one, and how far below that it reaches the positive one.
constexpr float worstMilliseconds = 1000.0f;
constexpr float goodRangeMilliseconds = 950.0f;

Color MultiplyAlpha(const Color& color, float alpha)
{
    return color.WithAlpha(float(double(color.alpha) * alpha));
}

} // namespace

LatencyText FormatLatency(float latency, float alpha, const StandingColors& colors)
{
    const float milliseconds = float(double(latency) * 0.5 * 1000.0);
    const float standing = std::clamp(float((worstMilliseconds - milliseconds) / goodRangeMilliseconds), 0.0f, 1.0f);
    LatencyText shown;
    shown.text.Format("%.0f", milliseconds);
    shown.color =
        Color::Lerp3(MultiplyAlpha(colors.GetNegativeColor(), alpha), MultiplyAlpha(colors.GetWarningColor(), alpha),
                     MultiplyAlpha(colors.GetPositiveColor(), alpha), standing);
    return shown;
}

} // namespace Velk
