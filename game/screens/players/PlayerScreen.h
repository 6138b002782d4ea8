#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/ui/definitions/WindowDef.h"
#include "engine/ui/tabs/TabWindow.h"
#include "game/screens/InGameScreen.h"
#include "game/screens/players/PlayerTabContentWindow.h"

#include <memory>

namespace Velk
{

class CommandSystem;
class Galaxy;

/// The screen of the players, on which the local player deals with the others: the local player's own tab first,
/// then one for each other player of the lobby, in slot order. The tabs are built as a game starts and whenever the
/// local player changes, and kept while players lose. Its window definition "PlayerScreen" lays out the tab window and
/// the page that all tabs share.
class PlayerScreen final : public WindowDef, public InGameScreen, private TabWindowCallback
{
public:
    static constexpr const char16_t* windowDefName = u"PlayerScreen";
    static constexpr InGameScreenId screenId = InGameScreenId::Players;
    static constexpr int noPlayer = -1;
    static constexpr int maxTabCount = 10;

    /// The galaxy and the commands are borrowed.
    PlayerScreen(Galaxy& galaxy, CommandSystem& commands);
    ~PlayerScreen() override;

    void Describe(Fields& fields) override;

    /// No tabs without a local player.
    void CreatePlayerTabs();
    void ClearPlayerTabs();

    /// Nothing for an index that no tab shows, so noPlayer keeps the open tab.
    void SelectPlayerTab(int playerIndex);

    /// The player's tab calls for the user's attention until it is opened or closed; nothing for an index that no tab
    /// shows.
    void HighlightPlayerTab(int playerIndex);
    bool HasHighlightedPlayerTab() const;

    /// The player of the open tab; noPlayer for none.
    int GetShownPlayerIndex() const;

    /// A page is a player's tab.
    void SelectPage(InGameScreenPage page) override { SelectPlayerTab(page.As<int>()); }
    /// A toggle closes the open screen, whatever player it asks for.
    bool IsShowingPage(InGameScreenPage /*page*/) const override { return true; }
    /// The tabs are built anew for the local player, or for the player followed.
    void OnPlayersChanged() override { CreatePlayerTabs(); }
    void OnFollowedPlayerChanged() override { CreatePlayerTabs(); }

    int GetTabCount() const { return pages.GetCount(); }
    PlayerTabContentWindow& GetPage(int index) const { return *pages[index]; }

    /// Null for an index that no tab shows.
    PlayerTabContentWindow* FindPage(int playerIndex) const;

    TabWindow& GetTabWindow() { return tabWindow; }

private:
    void OnTabWindowClosePressed() override { Hide(); }
    void OnCursorUpAnywhere(Point point, CursorButton button) override;
    bool OnUnclaimedKeyEvent(const KeyEvent& event) override;
    void Render(Point cursor) override;

    void AddPage(int playerIndex);

    Galaxy& galaxy;
    CommandSystem& commands;
    TabWindow tabWindow{*this};
    PlayerTabContentWindowDef playerTabContentWindowDef;
    DynamicVector<std::unique_ptr<PlayerTabContentWindow>> pages;
};

} // namespace Velk
