#pragma once

#include "engine/ui/definitions/WindowDef.h"
#include "engine/ui/tabs/TabWindow.h"
#include "game/screens/InGameScreen.h"
#include "game/screens/npc/MarketContentWindow.h"
#include "game/screens/npc/NPCScreenPage.h"
#include "game/screens/npc/PirateContentWindow.h"

namespace Velk
{

class Galaxy;

/// The screen of the factions that no player leads: the market, the first tab, and the pirates, on whom players place
/// bounties. Its window definition "NPCScreen" lays out the tab window and each tab; the game reads the steps of its
/// buttons from the same file. As it opens, the bounty lines take the players of the lobby.
class NPCScreen final : public WindowDef, public InGameScreen, private TabWindowCallback
{
public:
    static constexpr const char16_t* windowDefName = u"NPCScreen";
    static constexpr InGameScreenId screenId = InGameScreenId::NPC;

    /// The galaxy is borrowed.
    explicit NPCScreen(const Galaxy& galaxy);
    ~NPCScreen() override;

    void Describe(Fields& fields) override;
    void OnScreenOpened() override;

    /// Invalid, and a page that the screen does not hold, leave the open tab.
    void SelectPage(NPCScreenPage page);

    /// Whether a tab of the screen shows that page.
    bool HoldsPage(NPCScreenPage page) const { return page == NPCScreenPage::Pirates || page == NPCScreenPage::Market; }

    /// The page of the open tab; Invalid while none is open.
    NPCScreenPage GetOpenTabKind() const;

    void SelectPage(InGameScreenPage page) override { SelectPage(page.As<NPCScreenPage>()); }
    /// A page that the screen does not hold would open nothing else, so a toggle to it closes the screen.
    bool IsShowingPage(InGameScreenPage page) const override;

    TabWindow& GetTabWindow() { return tabWindow; }
    PirateContentWindow& GetPirateTab() { return pirateTab; }
    const PirateContentWindow& GetPirateTab() const { return pirateTab; }
    MarketContentWindow& GetMarketTab() { return marketTab; }
    const MarketContentWindow& GetMarketTab() const { return marketTab; }

private:
    void OnTabWindowClosePressed() override { Hide(); }
    void OnCursorUpAnywhere(Point point, CursorButton button) override;
    bool OnUnclaimedKeyEvent(const KeyEvent& event) override;
    void Render(Point cursor) override;

    TabWindow tabWindow{*this};
    PirateContentWindow pirateTab;
    MarketContentWindow marketTab;
};

} // namespace Velk
