#pragma once

#include "engine/ui/definitions/WindowDef.h"
#include "engine/ui/tabs/TabWindow.h"
#include "game/player/research/records/ResearchField.h"
#include "game/screens/InGameScreen.h"
#include "game/screens/research/ResearchTreeContentWindow.h"

namespace Velk
{

/// The screen on which the local player sees and orders research: a tab for each field, in the order combat,
/// non-combat, fleet and artifact, each a tree of subject buttons. It leaves the game running. The trees are filled
/// from the local player's subjects at each refresh, and again at the first draw after the race's screen data was
/// read or the local player changed. A click outside the screen closes it. The window definition "ResearchScreen" lays
/// out the tab window, the buttons, the trees and their blocks.
class ResearchScreen final : public WindowDef, public InGameScreen, private TabWindowCallback
{
public:
    static constexpr const char16_t* windowDefName = u"ResearchScreen";
    static constexpr InGameScreenId screenId = InGameScreenId::Research;

    ResearchScreen();
    ~ResearchScreen() override;

    /// "tabWindow", "buttonSharedDef", "treeSharedDef", then each tree's record under its name. Nothing is written.
    void Describe(Fields& fields) override;

    /// Both borrowed; null for none. The galaxy of the local player, and the commands that the buttons send.
    void Connect(Galaxy* galaxy, CommandSystem* commands);

    /// The field of the open tab; Invalid while none is open.
    ResearchField GetCurrentField() const;
    /// Any value that is no field leaves the tab as it is.
    void SelectFieldTab(ResearchField field);

    /// Fills the trees anew, in tab order, from the local player's subjects.
    void Refresh();

    /// A page is a field.
    void SelectPage(InGameScreenPage page) override { SelectFieldTab(page.As<ResearchField>()); }
    bool IsShowingPage(InGameScreenPage page) const override { return page.IsKept() || page == GetCurrentField(); }
    /// The trees take the subjects of the player whose game it is now.
    void OnNewGame() override { Refresh(); }
    void OnFollowedPlayerChanged() override { Refresh(); }

    TabWindow& GetTabWindow() { return tabWindow; }
    ResearchTreeContentWindow& GetTree(ResearchField field);

private:
    void OnTabWindowClosePressed() override;
    void OnCursorUpAnywhere(Point point, CursorButton button) override;
    bool OnUnclaimedKeyEvent(const KeyEvent& event) override;
    void Render(Point cursor) override;

    ResearchScreenLinks links;
    /// Whose subjects the trees hold: a change of the local player refills them at the next draw.
    const Entity* filledForPlayer = nullptr;
    TabWindow tabWindow{*this};
    ResearchSubjectButton::SharedDef buttonSharedDef;
    ResearchTreeSharedDef treeSharedDef;
    ResearchTreeContentWindow combatContentWindow{u"combatContentWindow", links, buttonSharedDef, treeSharedDef,
                                                  ResearchField::Combat,  3};
    ResearchTreeContentWindow nonCombatContentWindow{u"nonCombatContentWindow", links, buttonSharedDef, treeSharedDef,
                                                     ResearchField::NonCombat,  3};
    ResearchTreeContentWindow fleetContentWindow{u"fleetContentWindow", links, buttonSharedDef, treeSharedDef,
                                                 ResearchField::Fleet,  2};
    ResearchTreeContentWindow artifactContentWindow{u"artifactContentWindow", links, buttonSharedDef, treeSharedDef,
                                                    ResearchField::Artifact,  1};
};

} // namespace Velk
