// Reads any file as the definition of each kind of window of the kit and as the look, lays them out, works and draws
// them for a frame; then reads it as the bindings file and shows every binding.
//
// Seeds: tests/data/ui/Window/*.window

#include "engine/foundation/records/Fields.h"
#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "engine/ui/definitions/WindowDefs.h"
#include "engine/ui/dialogs/MessageWindow.h"
#include "engine/ui/labels/FixedTextScreenLabel.h"
#include "engine/ui/look/WindowImpl.h"
#include "engine/ui/painter/WindowPainter.h"
#include "engine/ui/tabs/FixedIconAndTextTabContentWindow.h"
#include "engine/ui/tabs/TabWindow.h"
#include "engine/ui/widgets/checkboxes/ScreenCheckBox.h"
#include "engine/ui/widgets/lists/ScreenTextList.h"
#include "engine/ui/widgets/mappings/UIMappingList.h"
#include "engine/ui/widgets/scrollbars/ScreenScrollBar.h"
#include "engine/ui/widgets/textentries/ScreenTextEntry.h"
#include "engine/ui/windows/MainWindow.h"
#include "fuzz/support/FuzzEngine.h"
#include "fuzz/support/FuzzTarget.h"
#include "game/hud/input/UserInputSystem.h"

namespace Velk
{
namespace
{

// This name matches the file "Window/Common.window" that the target fills with the input, so each
// window registered under it takes the same bytes as its definition.
constexpr StringView defName = u"Common";
constexpr Rectangle screenArea = {0, 0, 800, 600};

/// One widget of each kind, under the keys of a screen that nests them.
class KitScreen final : public ScreenWindow, private ScreenCheckBoxCallback
{
public:
    // The widgets are members and already constructed when this body adds them as children. The
    // list is refilled here from a source that has not yet been initialised, since the target
    // writes the bindings file and calls `Initialize` only after the screens have been drawn.
    explicit KitScreen(const UIMappingSource& bindings) : ScreenWindow(u"KitScreen"), bindingList(bindings)
    {
        AddChildren(nameEntry, readyBox, volumeBar, mapList, mapLabel, acceptButton, bindingList);
        for (const StringView map : {u"Twin Suns", u"The Maw", u"Cold Harbour"})
            mapList.AddItem({.text = DynamicString(map)});
        bindingList.Refill();
        RegisterDef(defName);
    }

    // The keys of the base class come first, then the three shared definitions, then the widgets,
    // three of which were constructed on those definitions.
    void Describe(Fields& fields) override
    {
        ScreenWindow::Describe(fields);
        fields("textEntryDef", textEntryDef);
        fields("checkBoxDef", checkBoxDef);
        fields("scrollBarDef", scrollBarDef);
        fields("nameEntry", nameEntry);
        fields("readyBox", readyBox);
        fields("volumeBar", volumeBar);
        fields("mapList", mapList);
        fields("mapLabel", mapLabel);
        fields("acceptButton", acceptButton);
        fields("bindings", bindingList);
    }

private:
    // The screen keeps the state that the check box asks for: a press flips `isReady`, so a second
    // press brings back the first answer.
    bool IsChecked(const ScreenCheckBox& /*checkBox*/) const override { return isReady; }
    void OnCheckBoxPressed(ScreenCheckBox& /*checkBox*/) override { isReady = !isReady; }

    bool isReady = false;
    // Members are constructed in the order of their declaration, so these definitions must stay
    // above the widgets that take them as constructor arguments.
    ScreenTextEntryDef textEntryDef;
    ScreenCheckBoxDef checkBoxDef;
    ScreenScrollBarDef scrollBarDef;
    ScreenTextEntry nameEntry{u"nameEntry", textEntryDef};
    ScreenCheckBox readyBox{u"readyBox", checkBoxDef, *this};
    ScreenScrollBar volumeBar{u"volumeBar", scrollBarDef};
    ScreenTextList mapList{u"mapList"};
    FixedTextScreenLabel mapLabel{u"mapLabel"};
    FixedIconAndTextScreenButton acceptButton{u"acceptButton"};
    UIMappingList bindingList;
};

class TabbedScreen final : public Window, private TabWindowCallback
{
public:
    TabbedScreen() : Window(u"TabbedScreen")
    {
        AddChild(tabs);
        tabs.AddTabs(firstPage, secondPage);
        tabs.RegisterDef(defName);
        firstPage.RegisterDef(defName);
    }

private:
    void OnTabWindowClosePressed() override {}

    // Declared before the pages, so it is destroyed after them.
    TabWindow tabs{*this};
    FixedIconAndTextTabContentWindow firstPage{u"firstPage"};
    FixedIconAndTextTabContentWindow secondPage{u"secondPage"};
};

/// Clicks the middle of the screen and types into whatever has the focus.
void WorkAndDraw(MainWindow& root)
{
    // For this area of 800 by 600 the point is 400, 300.
    constexpr Point middle = screenArea.GetCenter();
    root.DispatchInput(WindowInput::CursorDown(middle, CursorButton::Primary));
    // The release at the same point completes the click. The character must come after it, because
    // the click may move the focus.
    root.DispatchInput(WindowInput::CursorUp(middle, CursorButton::Primary));
    root.DispatchInput(WindowInput::ScrollWheelMoved(middle, -3.0f));
    root.DispatchInput(WindowInput::Key(KeyEvent::FromCharacter(u'x', 3)));
    root.DispatchInput(WindowInput::PreCursorQuery());
    root.DispatchInput(WindowInput::CursorQuery(middle));

    // The cursor is set before the tree is rendered, and the flush comes last, once everything has
    // been handed to the painter.
    WindowPainter& painter = WindowPainter::Get();
    painter.SetCursor(middle, true);
    root.RenderTree(middle);
    painter.Flush();
}

} // namespace
} // namespace Velk

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Velk;
    const std::string_view bytes = AsBytes(data, size);
    // Declared ahead of the input system and the screens, so it is destroyed after them and the
    // global systems still stand while they go.
    const FuzzEngine engine;
    UserInputSystem inputs;
    // The file has to exist before the first definition is registered below.
    engine.WriteFile("Window/Common.window", bytes);

    MainWindow& root = MainWindow::Get();
    root.SetArea(screenArea);
    WindowImpl::Get().RegisterDefs(WindowDefs::Get());
    MessageWindow& message = MessageWindow::Get();
    message.RegisterDef(defName);
    root.AddChild(message);
    message.Show(u"Title", u"Text", FontId::Label);

    KitScreen kit(inputs);
    TabbedScreen tabbed;
    root.GetProxyTopLevelChild().AddChildren(kit, tabbed);
    // The first pass runs with the message shown, the second after it has closed. Both use the
    // same screens, so the second starts from whatever the first one changed.
    WorkAndDraw(root);
    message.Close();
    WorkAndDraw(root);

    // The same bytes now serve as bindings, and must be on disk before `Initialize` reads them.
    engine.WriteFile("Setting/uimappings.setting", bytes);
    inputs.Initialize();
    // Formats what the list would show of each binding, for the sanitizers to judge.
    for (const UserInputID input : EnumValues<UserInputID>())
        static_cast<void>(inputs.FormatMappings(input));
    return 0;
}
