/*
 * Moves one cursor down the tree as a section opens and up as it closes, so sections must close in
 * reverse order.
 */
#include "engine/core/debug/Profiler.h"

#include "engine/foundation/time/Clock.h"

namespace Velk
{

Profiler::Section::Section(std::string_view name) : startCounter(Clock::Get().GetCounter())
{
    Get().Enter(name);
}

Profiler::Section::~Section()
{
    Get().Leave(Clock::Get().GetCounter() - startCounter);
}

void Profiler::Enter(std::string_view name)
{
    current = &current->FindOrAddChild(name);
}

void Profiler::Leave(std::int64_t time)
{
    current->AddCall(time, frameNumber);
    current = current->GetParent();
    // No section times the root itself: outermost times of 3 and 5 make 8 there.
    if (current == &root)
        root.AddCall(time, frameNumber);
}

} // namespace Velk
