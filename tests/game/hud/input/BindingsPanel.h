/*
 * Joins a list of inputs to three buttons that change the bindings held by the shared
 * UserInputSystem. The input selected in the list is the one that the assign and clear buttons
 * work on, so both are enabled only while there is one. The defaults button needs no selection.
 */
#pragma once

#include "engine/foundation/records/Fields.h"
#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "engine/ui/definitions/ScreenWindow.h"
#include "engine/ui/labels/FixedTextScreenLabel.h"
#include "engine/ui/widgets/mappings/UIMappingList.h"
#include "game/hud/input/UserInputSystem.h"

namespace Velk
{

/// The list of key bindings with the buttons that change them. Its definition is "BindingsPanel.window".
class BindingsPanel final : public ScreenWindow
{
public:
    BindingsPanel() : ScreenWindow(u"BindingsPanel")
    {
        AddChildren(heading, list, assignButton, clearButton, defaultsButton);
        for (Window* button : {&assignButton, &clearButton})
            button->EnableWhen([this] { return list.GetSelectedInput().has_value(); });
        RegisterDef(u"BindingsPanel");
        list.Refill();
    }

    void Describe(Fields& fields) override
    {
        ScreenWindow::Describe(fields);
        fields("heading", heading);
        fields("list", list);
        fields("assignButton", assignButton);
        fields("clearButton", clearButton);
        fields("defaultsButton", defaultsButton);
    }

    // Needs a selected input, since value() fails on an empty answer; the two buttons that call it
    // are disabled then.
    UserInputID GetSelected() const { return UserInputID(list.GetSelectedInput().value()); }

    // Stands before the list, which takes it in its initialiser: members are initialised in the
    // order of their declarations.
    UserInputSystem& inputs = UserInputSystem::Get();
    FixedTextScreenLabel heading{u"heading"};
    UIMappingList list{inputs};
    FixedIconAndTextScreenButton assignButton{u"assignButton", [this] { inputs.BeginRebinding(GetSelected()); }};
    FixedIconAndTextScreenButton clearButton{u"clearButton", [this] { inputs.ClearMappings(GetSelected()); }};
    FixedIconAndTextScreenButton defaultsButton{u"defaultsButton", [this] { inputs.RestoreDefaultMappings(); }};
};

} // namespace Velk
