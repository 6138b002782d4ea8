/*
 * Walks a window's children by keeping the range from `begin` up to `end` of those still to be
 * handed out, and corrects it at each removal.
 */
#include "engine/ui/windows/ChildWalk.h"

#include "engine/ui/windows/Window.h"

namespace Velk
{

ChildWalk::ChildWalk(Window& parent) : WeakWindow(&parent), end(int(parent.GetChildren().size())) {}

Window* ChildWalk::TakeFirst()
{
    return Get() && begin < end ? Get()->GetChildren()[begin++] : nullptr;
}

Window* ChildWalk::TakeLast()
{
    return Get() && begin < end ? Get()->GetChildren()[--end] : nullptr;
}

void ChildWalk::OnChildRemoved(int index)
{
    // The children behind the removed one move down by one. With `begin` at 2 and `end` at 5,
    // removing index 0 gives 1 and 4, and no child is skipped.
    if (index < begin)
        --begin;
    if (index < end)
        --end;
}

} // namespace Velk
