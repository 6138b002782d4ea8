#pragma once

#include "engine/ui/definitions/StringId.h"
#include "engine/ui/dialogs/DialogWindow.h"

namespace Velk
{

/// The base of the game's dialogs. It knows the name of its definition, which names its title too.
class FixedTitleDialogWindow : public DialogWindow
{
public:
    /// Both names are borrowed: give literals.
    FixedTitleDialogWindow(StringView name, StringView defName, DialogButtons buttons);

    void Describe(Fields& fields) override;

    // For the screen that owns the dialog. A dialog with further definitions adds them.
    virtual void RegisterWindowDefs() { RegisterDef(defName); }
    virtual void UnregisterWindowDefs() { UnregisterDef(); }

protected:
    std::optional<WindowText> GetTitleText() const override { return titleTextId.GetText(); }

private:
    StringView defName;
    StringId titleTextId;
};

} // namespace Velk
