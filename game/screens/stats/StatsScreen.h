#pragma once

#include "engine/ui/definitions/WindowDef.h"
#include "engine/ui/tabs/TabWindow.h"
#include "game/screens/FrontEndScreen.h"
#include "game/screens/stats/StatsContentWindow.h"
#include "game/screens/stats/StatsContentWindowSharedDef.h"

#include <array>
#include <functional>

namespace Velk
{

class Game;

/// What the players' statistics did over the game just left: a tab per group of statistics, each with the selected
/// statistic drawn as a line per player. It shows between leaving a game and returning to the front end, which its
/// close button does. The window definition "StatsScreen" lays out the tab window, the look that the tabs share and
/// the tabs' buttons.
class StatsScreen final : public WindowDef, public FrontEndScreen, private TabWindowCallback
{
public:
    static constexpr const char16_t* windowDefName = u"StatsScreen";
    static constexpr int tabCount = 9;

    /// The game is borrowed; the close button calls the function.
    StatsScreen(Game& game, std::function<void()> onClosePressed);
    ~StatsScreen() override;

    static constexpr const char16_t* showPlayerButtonDefName = u"PlayerThemeButton";

    /// Reads only: "tabWindow", "statsContentWindowSharedDef", then each tab's button under the tab's name.
    void Describe(Fields& fields) override;

    TabWindow& GetTabWindow() { return tabWindow; }
    StatsContentWindow& GetTab(int group) { return tabs[group]; }

private:
    void OnTabWindowClosePressed() override { onClosePressed(); }
    void Render(Point cursor) override;

    std::function<void()> onClosePressed;
    TabWindow tabWindow{*this};
    StatsContentWindowSharedDef sharedDef;
    PlayerThemeButtonDef showPlayerButtonDef;
    std::array<StatsContentWindow, tabCount> tabs;
};

} // namespace Velk
