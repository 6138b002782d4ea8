/*
 * Grows a tree of timed sections by name, and adds the time of each call to a node's total, its
 * latest frame and its worst frame.
 */
#include "engine/core/debug/ProfilerNode.h"

#include "engine/foundation/math/Scalar.h"

#include <utility>

namespace Velk
{
namespace
{

void AddCallTo(ProfilerNode::Cost& cost, std::int64_t time)
{
    cost.time += time;
    cost.callCount = WrappingAdd(cost.callCount, 1);
}

} // namespace

ProfilerNode& ProfilerNode::FindOrAddChild(std::string_view childName)
{
    for (const auto& child : children)
    {
        if (child->name == childName)
            return *child;
    }
    return *children.EmplaceBack(std::make_unique<ProfilerNode>(childName, this));
}

int ProfilerNode::CountNodes() const
{
    int count = 1;
    for (const auto& child : children)
        count += child->CountNodes();
    return count;
}

void ProfilerNode::AddCall(std::int64_t time, std::uint32_t frameNumber)
{
    // A call with a new frame number starts the sum afresh, so times 3 and 4 in one frame make 7.
    if (std::exchange(latestFrameNumber, frameNumber) != frameNumber)
        latestFrame = {};

    AddCallTo(total, time);
    AddCallTo(latestFrame, time);
    // On a tie the later sum wins, so a call that took 0 still raises the worst frame's call
    // count.
    if (latestFrame.time >= worst.time)
        worst = latestFrame;
}

} // namespace Velk
