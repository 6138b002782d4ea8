/*
 * Runs the research screen: it owns a tree page per field, puts them into a tab window and decides
 * when they are refilled. Connecting, a new game and a change of followed player refill them at
 * once through Refresh. Render catches the remaining cases by comparing the screen data's change
 * flag and the remembered player with the current state. Refresh resets both marks, so a change
 * costs one refill and not one per draw.
 */
#include "game/screens/research/ResearchScreen.h"

#include "engine/foundation/records/Fields.h"
#include "game/player/race/records/PlayerResearchScreenData.h"

namespace Velk
{

ResearchScreen::ResearchScreen() : InGameScreen(windowDefName)
{
    SetLayoutMode(ScreenLayoutMode::TopCentered);
    SetVisible(false);
    AddChild(tabWindow);
    // Adding the first tab opens it, so the combat tree shows until another is chosen.
    tabWindow.AddTabs(combatContentWindow, nonCombatContentWindow, fleetContentWindow, artifactContentWindow);
    UseDefinition(*this, windowDefName);
}

ResearchScreen::~ResearchScreen()
{
    // The tab window is a member and is destroyed before the base class, so it is detached while
    // it still exists.
    RemoveAllChildren();
}

void ResearchScreen::Describe(Fields& fields)
{
    if (fields.IsWriting())
        return;
    fields("tabWindow", tabWindow);
    fields("buttonSharedDef", buttonSharedDef);
    fields("treeSharedDef", treeSharedDef);
    fields("combatContentWindow", combatContentWindow);
    fields("nonCombatContentWindow", nonCombatContentWindow);
    fields("fleetContentWindow", fleetContentWindow);
    fields("artifactContentWindow", artifactContentWindow);
}

void ResearchScreen::Connect(Galaxy* galaxy, CommandSystem* commands)
{
    links = {galaxy, commands};
    Refresh();
}

ResearchTreeContentWindow& ResearchScreen::GetTree(ResearchField field)
{
    switch (field)
    {
    case ResearchField::NonCombat:
        return nonCombatContentWindow;
    case ResearchField::Fleet:
        return fleetContentWindow;
    case ResearchField::Artifact:
        return artifactContentWindow;
    // Combat and any value that is no field end here.
    default:
        return combatContentWindow;
    }
}

ResearchField ResearchScreen::GetCurrentField() const
{
    // With no open tab the pointer is null and matches no tree, which leads to Invalid.
    const TabContentWindow* page = tabWindow.GetCurrentContent();
    for (const ResearchTreeContentWindow* tree :
         {&combatContentWindow, &nonCombatContentWindow, &fleetContentWindow, &artifactContentWindow})
    {
        if (page == tree)
            return tree->GetField();
    }
    return ResearchField::Invalid;
}

void ResearchScreen::SelectFieldTab(ResearchField field)
{
    // Without this check GetTree would answer an invalid field with the combat tree, and the
    // combat tab would open.
    if (IsValid(field))
        tabWindow.SelectTabByContent(GetTree(field));
}

void ResearchScreen::Refresh()
{
    for (ResearchTreeContentWindow* tree :
         {&combatContentWindow, &nonCombatContentWindow, &fleetContentWindow, &artifactContentWindow})
        tree->Refresh();
    // Recorded even when null, so that a screen without a local player does not refill at every
    // draw.
    filledForPlayer = links.FindLocalPlayer();
    if (const PlayerResearchScreenData* data = links.FindScreenData())
        data->hasChanged = false;
}

void ResearchScreen::OnTabWindowClosePressed()
{
    Hide();
}

void ResearchScreen::OnCursorUpAnywhere(Point point, CursorButton /*button*/)
{
    // A click on the galaxy view closes the screen; one on the quick market, which lies beside it, does not.
    CloseOnCursorUpOutside(point);
}

bool ResearchScreen::OnUnclaimedKeyEvent(const KeyEvent& event)
{
    return OpenChatEntryOnEnter(event);
}

void ResearchScreen::Render(Point /*cursor*/)
{
    const PlayerResearchScreenData* data = links.FindScreenData();
    // The player is compared as well as the flag, since a different player's data may carry no
    // change mark.
    if ((data && data->hasChanged) || links.FindLocalPlayer() != filledForPlayer)
        Refresh();
    RenderFrameOverDisplay();
}

} // namespace Velk
