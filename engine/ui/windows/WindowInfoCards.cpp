/*
 * Ties tooltip callbacks to weakly held windows and runs those of the windows under the cursor.
 */
#include "engine/ui/windows/WindowInfoCards.h"

#include "engine/ui/windows/Window.h"

#include <utility>

namespace Velk
{

void WindowInfoCards::AddInfoCard(Window& window, std::function<void()> show)
{
    // Cards of destroyed windows are dropped only here; until then OnCursorQuery skips them.
    cards.RemoveIf([](const WindowInfoCard& card) { return !card.window; });
    cards.PushBack({WeakWindow(&window), std::move(show)});
}

bool WindowInfoCards::OnCursorQuery(Point cursor) const
{
    bool isFound = false;
    for (const WindowInfoCard& card : cards)
    {
        if (card.window && card.window->IsVisible() && card.window->GetArea().ContainsStrictly(cursor))
        {
            card.show();
            isFound = true;
        }
    }
    return isFound;
}

} // namespace Velk
