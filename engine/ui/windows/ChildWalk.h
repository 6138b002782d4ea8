#pragma once

#include "engine/ui/windows/WeakWindow.h"

namespace Velk
{

/// Hands out each child of a window once, whatever is done to the tree in between: children that are removed are left
/// out, those that are added wait for the next walk, and it ends when the parent is destroyed.
class ChildWalk final : private WeakWindow
{
public:
    explicit ChildWalk(Window& parent);

    // Null when none is left.
    Window* TakeFirst();
    Window* TakeLast();

private:
    void OnChildRemoved(int index) override;

    // The children that are left.
    int begin = 0;
    int end = 0;
};

} // namespace Velk
