/*
 * Gathers a frame's times in a tally of its own and adds them to the totals when the frame ends,
 * so that an abandoned frame leaves no trace in the means. BeginFrame comes first, then EndPass as
 * passes finish, then EndFrame. Switching the timing off in mid-frame still lets that frame
 * finish.
 */
#include "engine/media/device/RenderPassTimes.h"

#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/Utf.h"
#include "engine/foundation/time/Clock.h"

#include <string_view>

namespace Velk
{
namespace
{

constexpr double nanosecondsPerMillisecond = 1e6;
constexpr double millisecondsPerSecond = 1e3;

// Must keep the order of RenderPass, whose values are the indices.
constexpr EnumArray<RenderPass, std::string_view> passNames = {
    {"preparation", "sky", "scene icons", "meshes", "effects", "bloom", "interface", "present"}};

} // namespace

void RenderPassTimes::BeginFrame()
{
    if (!isOn)
        return;
    isInFrame = true;
    frameSpent = {};
    frameStart = Clock::Get().GetCounter();
    lastMark = frameStart;
}

void RenderPassTimes::EndPass(RenderPass pass)
{
    if (!isInFrame)
        return;
    const std::int64_t now = Clock::Get().GetCounter();
    // Added, not assigned: stretches of 2 ms and 3 ms in one pass make 5 ms.
    frameSpent[pass] += now - lastMark;
    lastMark = now;
}

void RenderPassTimes::EndFrame()
{
    if (!isInFrame)
        return;
    isInFrame = false;
    for (int pass = 0; pass < int(RenderPass::Count); ++pass)
        spent.items[pass] += frameSpent.items[pass];
    // Measured from the frame's start, so time after the last EndPass counts for the frame but for
    // no pass.
    framesSpent += Clock::Get().GetCounter() - frameStart;
    ++frameCount;
}

double RenderPassTimes::GetMeanMilliseconds(std::int64_t nanoseconds) const
{
    return frameCount == 0 ? 0.0 : double(nanoseconds) / nanosecondsPerMillisecond / frameCount;
}

double RenderPassTimes::GetMeanMilliseconds(RenderPass pass) const
{
    return GetMeanMilliseconds(spent[pass]);
}

double RenderPassTimes::GetMeanFrameMilliseconds() const
{
    return GetMeanMilliseconds(framesSpent);
}

std::string RenderPassTimes::Report() const
{
    std::string report = ToUtf8(Format("The renderer by pass, waited for after each, over %d frames:\n", frameCount));
    for (int pass = 0; pass < int(RenderPass::Count); ++pass)
        report +=
            ToUtf8(Format("\t%-12s %8.3f ms a frame\n", passNames.items[pass], GetMeanMilliseconds(RenderPass(pass))));
    // A mean of 20 ms gives 50 frames a second; a total of zero would divide by zero.
    report += ToUtf8(Format("\t%-12s %8.3f ms, %.1f frames a second\n", "the frame", GetMeanFrameMilliseconds(),
                            framesSpent == 0 ? 0.0 : millisecondsPerSecond / GetMeanFrameMilliseconds()));
    return report;
}

} // namespace Velk
