/*
 * Runs the pop-up menu of the empire window, from the reading of its definition to the action of
 * its buttons. A pressed button changes the selection, through the user interface or the empire
 * window, and then has the empire window close the menu; under the cursor it fills the empire
 * window's info card instead. The definition builds and holds the buttons, and the window takes
 * them as children for as long as it lives.
 */
#include "game/hud/empire/EmpireWindowSelectionWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/Format.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/galaxy/Galaxy.h"
#include "game/hud/brushes/HUDBrushes.h"
#include "game/hud/empire/EmpireWindow.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/selection/Selection.h"
#include "game/infocards/EmpireWindowInfoCard.h"

#include <utility>

namespace Velk
{
namespace
{

// Builds one button per index in place, so Button needs no default constructor. For three indexes
// the list becomes Button(owner, Index(0)), Button(owner, Index(1)), Button(owner, Index(2)).
template<class Button, class Index, std::size_t... indexes>
std::array<Button, sizeof...(indexes)> MakeButtons(EmpireWindow& owner, std::index_sequence<indexes...>)
{
    return {Button(owner, Index(indexes))...};
}

} // namespace

// The hot-key buttons.

EmpireWindowHotKeyButton::EmpireWindowHotKeyButton(EmpireWindow& owner, int groupIndex)
    : OptionButton(u"EmpireWindowHotKeyButton", owner), groupIndex(groupIndex)
{}

void EmpireWindowHotKeyButton::Describe(Fields& fields)
{
    fields("area", area);
    fields("icon", icon);
}

void EmpireWindowHotKeyButton::OnButtonPressed(PressKind /*kind*/)
{
    // Without a user interface nothing is selected, yet the menu still closes.
    if (UserInterface* userInterface = UserInterface::Find())
    {
        const EntityList group = userInterface->GetHotKeyGroups().GetGroup(groupIndex);
        userInterface->SelectEntities(group, false);
    }
    owner.CloseSelectionWindow();
}

bool EmpireWindowHotKeyButton::OnCursorQuery(Point /*point*/)
{
    owner.GetInfoCard().ShowHotKeyCard(icon.GetBrush(), groupIndex);
    return true;
}

// The selection buttons.

EmpireWindowSelectionButton::EmpireWindowSelectionButton(EmpireWindow& owner, EmpireWindowSelectionKind kind)
    : OptionButton(u"EmpireWindowSelectionButton", owner), kind(kind)
{}

void EmpireWindowSelectionButton::Describe(Fields& fields)
{
    fields("area", area);
    fields("text", text);
    fields("infoCardDescStringId", infoCardDescStringId);
}

const Brush* EmpireWindowSelectionButton::GetIconBrush() const
{
    // The kind's number picks the icon, so the order of the enumerators matters here.
    return HUDBrushes(owner.GetGalaxy().GetPlayerSystem()).GetEmpireWindowFindIconBrush(int(kind));
}

void EmpireWindowSelectionButton::OnButtonPressed(PressKind /*kind*/)
{
    owner.SelectEntitiesOfKind(kind);
    owner.CloseSelectionWindow();
}

bool EmpireWindowSelectionButton::OnCursorQuery(Point /*point*/)
{
    owner.GetInfoCard().ShowSelectionButtonCard(text.GetText(), GetIconBrush(), infoCardDescStringId.GetId(), kind);
    return true;
}

// The pop-up.

EmpireWindowSelectionWindowDef::EmpireWindowSelectionWindowDef(EmpireWindow& owner)
    : hotKeyButtons(
          MakeButtons<EmpireWindowHotKeyButton, int>(owner, std::make_index_sequence<HotKeyGroups::groupCount>())),
      selectionButtons(MakeButtons<EmpireWindowSelectionButton, EmpireWindowSelectionKind>(
          owner, std::make_index_sequence<selectionKindCount>()))
{
    // The buttons of a kind are given the address of one shared member, so what Describe later
    // reads into it serves them all.
    for (EmpireWindowHotKeyButton& button : hotKeyButtons)
        button.SetInternalsOverride(&sharedHotKeyButtonInternals);
    for (EmpireWindowSelectionButton& button : selectionButtons)
        button.SetInternalsOverride(&sharedSelectionButtonInternals);
}

void EmpireWindowSelectionWindowDef::Describe(Fields& fields)
{
    fields("windowSize", windowSize);
    fields("backdrop", backdrop);
    fields.Nested("sharedHotKeyButtonInternals", [&] { sharedHotKeyButtonInternals.Describe(fields); });
    for (int index = 0; index < HotKeyGroups::groupCount; ++index)
    {
        // The index is part of the field's name: hotKeyButton-0 is the first group's button.
        FormattedLabel label("hotKeyButton-%d", index);
        fields(label, hotKeyButtons[index]);
    }
    fields.Nested("sharedSelectionButtonInternals", [&] { sharedSelectionButtonInternals.Describe(fields); });
    for (int index = 0; index < selectionKindCount; ++index)
    {
        // The enumerator's name is part of the field's name, as in
        // selectionButton-OwnedColonyShips, so renaming a kind also changes the field that the
        // definition is read from.
        FormattedLabel label("selectionButton-%s", EnumName(EmpireWindowSelectionKind(index)));
        fields(label, selectionButtons[index]);
    }
}

EmpireWindowSelectionWindow::EmpireWindowSelectionWindow(EmpireWindowSelectionWindowDef& def, const EmpireWindow& owner)
    : Window(u"SelectionWindow"), def(def), owner(owner)
{
    for (EmpireWindowHotKeyButton& button : def.hotKeyButtons)
        AddChild(button);
    for (EmpireWindowSelectionButton& button : def.selectionButtons)
        AddChild(button);
    SetVisible(false);
}

EmpireWindowSelectionWindow::~EmpireWindowSelectionWindow()
{
    // The buttons belong to the definition, which the window only borrows, so they are detached
    // here before the window goes.
    RemoveAllChildren();
}

void EmpireWindowSelectionWindow::Open(int frame)
{
    openFrame = frame;
    SetVisible(true);
}

void EmpireWindowSelectionWindow::Close()
{
    SetVisible(false);
}

// After Open(120), a release outside the area is ignored while the owner's frame is still 120 and
// closes the menu from frame 121 on. Releases inside are left to the buttons.
void EmpireWindowSelectionWindow::OnCursorUpAnywhere(Point point, CursorButton /*button*/)
{
    if (!IsVisible() || GetArea().ContainsStrictly(point))
        return;
    // The release of the click that opened the menu leaves it open.
    if (owner.GetFrame() == openFrame)
        return;
    Close();
}

void EmpireWindowSelectionWindow::Render(Point /*cursor*/)
{
    // The backdrop is painted first so that the outline stays on top of it.
    RenderStretchedBrush(def.backdrop.GetBrush(), GetArea());
    WindowPainter::Get().OutlineArea(GetArea(), NamedColor::Red);
}

} // namespace Velk
