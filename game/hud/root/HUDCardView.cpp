/*
 * Answers the cards' questions by looking up the wanted window, screen or user interface during
 * the call and forwarding to it. No pointer found this way is kept in the view, so a window that
 * comes or goes between calls needs no notice here. Where the source is absent, the answer is an
 * empty optional, a null pointer or zero, and the caller has to allow for that.
 */
#include "game/hud/root/HUDCardView.h"

#include "game/hud/bottombar/BottomWindow.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/root/HUD.h"
#include "game/hud/topbar/TopWindow.h"
#include "game/screens/PressStep.h"
#include "game/screens/npc/NPCScreen.h"

namespace Velk
{

bool HUDCardView::IsHudVisible() const
{
    return hud.IsVisibleInTree();
}

std::optional<Rectangle> HUDCardView::GetBottomBarArea() const
{
    const BottomWindow* bottomBar = hud.GetWindow<BottomWindow>();
    // A bar that exists but is not visible in the tree gives no area either, so the caller cannot
    // tell it from a missing one.
    if (!bottomBar || !bottomBar->IsVisibleInTree())
        return std::nullopt;
    return bottomBar->GetArea();
}

bool HUDCardView::IsAnyScreenOpen() const
{
    return hud.IsAnyScreenOpen();
}

Entity* HUDCardView::GetEntityUnderCursor() const
{
    const UserInterface* userInterface = UserInterface::Find();
    return userInterface ? userInterface->GetEntityUnderCursor() : nullptr;
}

std::optional<SelectionShare> HUDCardView::GetAutoAttackState() const
{
    const UserInterface* userInterface = UserInterface::Find();
    // Wrapping the value gives the conditional a type to which nullopt converts. An empty result
    // means that there is no user interface, which differs from any state it could report.
    return userInterface ? std::optional(userInterface->GetAutoAttackState()) : std::nullopt;
}

std::optional<SelectionShare> HUDCardView::GetGroupHyperspaceState() const
{
    const UserInterface* userInterface = UserInterface::Find();
    return userInterface ? std::optional(userInterface->GetGroupHyperspaceState()) : std::nullopt;
}

std::optional<int> HUDCardView::GetAutoAttackRangeState() const
{
    const UserInterface* userInterface = UserInterface::Find();
    return userInterface ? std::optional(userInterface->GetAutoAttackRangeState()) : std::nullopt;
}

std::optional<int> HUDCardView::GetCohesionRangeState() const
{
    const UserInterface* userInterface = UserInterface::Find();
    return userInterface ? std::optional(userInterface->GetCohesionRangeState()) : std::nullopt;
}

const EntityList* HUDCardView::FindHotKeyGroup(int groupIndex) const
{
    const UserInterface* userInterface = UserInterface::Find();
    // GetGroup hands the index straight to its array, so the range is checked first: with ten
    // groups 0 to 9 pass, while -1 and 10 give null.
    if (!userInterface || groupIndex < 0 || groupIndex >= HotKeyGroups::groupCount)
        return nullptr;
    return &userInterface->GetHotKeyGroups().GetGroup(groupIndex);
}

const Brush* HUDCardView::GetScreenShotModeIcon() const
{
    const TopWindow* topBar = hud.GetWindow<TopWindow>();
    return topBar ? topBar->GetScreenShotModeButton().GetCurrentIcon() : nullptr;
}

UserInputID HUDCardView::GetGridSlotInput(UserInputID action) const
{
    return hud.GetGridSlotInput(action);
}

float HUDCardView::GetBountyStep() const
{
    const NPCScreen* screen = hud.GetScreen<NPCScreen>();
    // Without the screen there is no definition to read the amount from, so the step is zero.
    if (!screen)
        return 0.0f;
    const PirateBountyWindow::Def& bounties = screen->GetPirateTab().GetDef().bountyWindowDef;
    return GetPressStep(bounties.changeBountyWindowDef.changeBountyButtonPressAmount);
}

} // namespace Velk
