/*
 * Rebuilds a page's items at each opening, before the base page opens.
 */
#include "game/session/devtools/GeneratedDebugMenuPage.h"

namespace Velk
{

void GeneratedDebugMenuPage::Activate(bool isForward)
{
    // The page lets go of its items first, because the next line destroys them.
    ClearItems();
    createdItems.Clear();
    CreateItems();
    DebugMenuPage::Activate(isForward);
}

} // namespace Velk
