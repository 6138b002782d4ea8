#include "engine/ui/dialogs/FixedTitleDialogWindow.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

FixedTitleDialogWindow::FixedTitleDialogWindow(StringView name, StringView defName, DialogButtons buttons)
    : DialogWindow(name, buttons)
{
    UseDefinition(*this, defName);
}

void FixedTitleDialogWindow::Describe(Fields& fields)
{
    DialogWindow::Describe(fields);
    fields("titleTextId", titleTextId);
}

} // namespace Velk
