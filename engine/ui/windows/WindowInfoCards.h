#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/math/Point.h"
#include "engine/ui/windows/WeakWindow.h"

#include <functional>

namespace Velk
{

struct WindowInfoCard
{
    WeakWindow window;

    /// Hands the card to the window that displays info cards.
    std::function<void()> show;
};

/// The tooltip cards of a window's parts. The owner passes its cursor query on to it.
class WindowInfoCards
{
public:
    void AddInfoCard(Window& window, std::function<void()> show);

    /// Shows in turn the card of each visible window under the cursor, so that the last one stays; false when none is.
    bool OnCursorQuery(Point cursor) const;

private:
    DynamicVector<WindowInfoCard> cards;
};

} // namespace Velk
