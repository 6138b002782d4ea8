/*
 * Implements the options bar of the empire window and its three buttons, which open the selection
 * menu, pin entities and stack rows. The buttons are part of the bar's definition, which reads
 * their areas and icons, and the bar only adopts them as children. They keep no state of their
 * own: a press goes to the owner, the user interface or the settings, and the icon is chosen by
 * asking there again. Hovering over a button shows a card through the owner's info card.
 */
#include "game/hud/empire/EmpireWindowOptionsWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/services/Settings.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/hud/empire/EmpireWindow.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/root/HUD.h"
#include "game/hud/topbar/TopWindow.h"
#include "game/infocards/EmpireWindowInfoCard.h"

namespace Velk
{

EmpireWindowOptionsWindow::OptionButton::OptionButton(StringView name, EmpireWindow& owner)
    : ScreenButton(name), owner(owner)
{
    // UpdateLayout places the button from its own area, so the placing by definition is turned off
    // to keep the two from competing.
    SetPlaceFromDefinition(false);
}

void EmpireWindowOptionsWindow::OptionButton::UpdateLayout()
{
    PlaceInParent(area);
}

// The labels are the keys the two icons are read by, which differ from button to button, so each
// subclass passes its own pair.
EmpireWindowOptionsWindow::TwoIconButton::TwoIconButton(StringView name, EmpireWindow& owner, Label onIconLabel,
                                                        Label offIconLabel)
    : OptionButton(name, owner), onIconLabel(onIconLabel), offIconLabel(offIconLabel)
{}

void EmpireWindowOptionsWindow::TwoIconButton::Describe(Fields& fields)
{
    fields("area", area);
    fields(onIconLabel, onIcon);
    fields(offIconLabel, offIcon);
}

const Brush* EmpireWindowOptionsWindow::TwoIconButton::GetIconBrush() const
{
    // Asked anew on each call, so the icon follows a change made elsewhere without the button
    // being told.
    return IsOn() ? onIcon.GetBrush() : offIcon.GetBrush();
}

// The selection menu's button.

EmpireWindowOptionsWindow::ToggleSelectionMenuButton::ToggleSelectionMenuButton(EmpireWindow& owner)
    : TwoIconButton(u"ToggleSelectionMenuButton", owner, "openIcon", "closedIcon")
{}

void EmpireWindowOptionsWindow::ToggleSelectionMenuButton::Describe(Fields& fields)
{
    // The base reads the area and both state icons; without this call they would keep their
    // defaults.
    TwoIconButton::Describe(fields);
    fields("infoCardIcon", infoCardIcon);
}

bool EmpireWindowOptionsWindow::ToggleSelectionMenuButton::IsOn() const
{
    return owner.IsSelectionWindowOpen();
}

void EmpireWindowOptionsWindow::ToggleSelectionMenuButton::OnButtonPressed(PressKind /*kind*/)
{
    owner.ToggleSelectionWindow();
}

bool EmpireWindowOptionsWindow::ToggleSelectionMenuButton::OnCursorQuery(Point /*point*/)
{
    // The card has an icon of its own, whether the menu is open or closed.
    owner.GetInfoCard().ShowSelectionMenuCard(infoCardIcon.GetBrush());
    return true;
}

// The pin button.

EmpireWindowOptionsWindow::ToggleIsPinnedButton::ToggleIsPinnedButton(EmpireWindow& owner)
    : OptionButton(u"ToggleIsPinnedButton", owner)
{}

void EmpireWindowOptionsWindow::ToggleIsPinnedButton::Describe(Fields& fields)
{
    fields("area", area);
    fields("icon", icon);
}

void EmpireWindowOptionsWindow::ToggleIsPinnedButton::OnButtonPressed(PressKind kind)
{
    UserInterface* userInterface = UserInterface::Find();
    if (!userInterface)
        return;
    // A primary click toggles the pin and a secondary one selects all that is pinned. Both run as
    // user input actions, so the button holds no pinning logic, and other kinds of press do
    // nothing.
    if (kind == PressKind::PrimaryClick)
        userInterface->PerformUserInputAction(UserInputID::ToggleIsPinned, false);
    else if (kind == PressKind::SecondaryClick)
        userInterface->PerformUserInputAction(UserInputID::SelectAllPinned, false);
}

bool EmpireWindowOptionsWindow::ToggleIsPinnedButton::OnCursorQuery(Point /*point*/)
{
    owner.GetInfoCard().ShowIsPinnedCard(icon.GetBrush());
    return true;
}

// The stack button.

EmpireWindowOptionsWindow::ToggleIsStackedButton::ToggleIsStackedButton(EmpireWindow& owner)
    : TwoIconButton(u"ToggleIsStackedButton", owner, "isStackedIcon", "isNotStackedIcon")
{}

bool EmpireWindowOptionsWindow::ToggleIsStackedButton::IsOn() const
{
    return Settings::Get().GetBool(SettingKey::IsEmpireWindowStacked);
}

void EmpireWindowOptionsWindow::ToggleIsStackedButton::OnButtonPressed(PressKind /*kind*/)
{
    Settings& settings = Settings::Get();
    settings.ToggleBool(SettingKey::IsEmpireWindowStacked);
    // Has to follow the toggle, so that the new value is the one written.
    settings.Save();
}

bool EmpireWindowOptionsWindow::ToggleIsStackedButton::OnCursorQuery(Point /*point*/)
{
    owner.GetInfoCard().ShowIsStackedCard(GetIconBrush());
    return true;
}

// The bar.

void EmpireWindowOptionsWindow::Def::Describe(Fields& fields)
{
    fields("backdrop", backdrop);
    fields("highResBackdrop", highResBackdrop);
    fields("toggleSelectionMenuButton", toggleSelectionMenuButton);
    fields("toggleIsPinnedButton", toggleIsPinnedButton);
    fields("toggleIsStackedButton", toggleIsStackedButton);
}

// Keeps a reference to the definition, which must therefore outlive the bar.
EmpireWindowOptionsWindow::EmpireWindowOptionsWindow(Def& def) : Window(u"OptionsWindow"), def(def)
{
    // The bar itself lets the cursor through, so the gaps between its buttons don't swallow
    // clicks.
    SetBlocksCursor(false);
    AddDescribedChildren(def);
}

EmpireWindowOptionsWindow::~EmpireWindowOptionsWindow()
{
    // The buttons belong to the definition and not to the bar, so they are detached before the
    // base class is torn down with them still attached.
    RemoveAllChildren();
}

void EmpireWindowOptionsWindow::Render(Point /*cursor*/)
{
    const HUD* hud = HUD::Find();
    const TopWindow* topBar = hud ? hud->GetWindow<TopWindow>() : nullptr;
    // Follows the left cap of the top bar, so that the two match. Without a HUD or a top bar the
    // ordinary backdrop is used.
    const bool isHighRes = topBar && topBar->GetLeftCap().IsHighRes();
    RenderStretchedBrush((isHighRes ? def.highResBackdrop : def.backdrop).GetBrush(), GetArea());
    WindowPainter::Get().OutlineArea(GetArea(), NamedColor::Yellow);
}

} // namespace Velk
