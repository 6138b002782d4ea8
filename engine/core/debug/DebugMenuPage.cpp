/*
 * Opens a page, noting the one it replaces before the menu loses it.
 */
#include "engine/core/debug/DebugMenuPage.h"

#include "engine/core/debug/DebugMenu2.h"

namespace Velk
{

void DebugMenuPage::Activate(bool /*isForward*/)
{
    if (!backPage && remembersBack)
        backPage = menu.GetCurrentPage();
    menu.SetCurrentPage(this);
}

} // namespace Velk
