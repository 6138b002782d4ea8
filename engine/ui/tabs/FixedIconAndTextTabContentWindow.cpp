/*
 * Gives the icon and text of the tab's button their names in a definition.
 */
#include "engine/ui/tabs/FixedIconAndTextTabContentWindow.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void FixedIconAndTextTabContentWindow::Describe(Fields& fields)
{
    fields("tabButtonIcon", tabButtonIcon);
    fields("tabButtonText", tabButtonText);
}

} // namespace Velk
