#pragma once

#include "engine/ui/definitions/StringId.h"
#include "engine/ui/dialogs/DialogWindow.h"

namespace Velk
{

/// The base of the game's dialogs. It knows the name of its definition, which names its title too.
class FixedTitleDialogWindow : public DialogWindow
{
public:
    /// Both names are borrowed: give literals. The dialog reads the definition of that name as it joins the tree.
    FixedTitleDialogWindow(StringView name, StringView defName, DialogButtons buttons);

    void Describe(Fields& fields) override;

protected:
    std::optional<WindowText> GetTitleText() const override { return titleTextId.GetText(); }

private:
    StringId titleTextId;
};

} // namespace Velk
