/*
 * Puts the statistics screen together from a tab window and one content window per group of
 * statistics, and fills them from the window definitions. One table of names sets which group each
 * tab shows and under which name its button is read. The tab window holds pointers to tabs that
 * the screen owns, so the destructor detaches them before either is destroyed.
 */
#include "game/screens/stats/StatsScreen.h"

#include "engine/foundation/records/Fields.h"

#include <array>
#include <cstddef>
#include <utility>

namespace Velk
{
namespace
{

struct TabName
{
    const char16_t* window;
    Label label;
};

/// The tabs' names, in the order of the groups of statistics.
constexpr std::array<TabName, StatsScreen::tabCount> tabNames = {{
    {u"creditsStatsContentWindow", "creditsStatsContentWindow"},
    {u"metalStatsContentWindow", "metalStatsContentWindow"},
    {u"crystalStatsContentWindow", "crystalStatsContentWindow"},
    {u"shipsStatsContentWindow", "shipsStatsContentWindow"},
    {u"capitalShipsStatsContentWindow", "capitalShipsStatsContentWindow"},
    {u"modulesStatsContentWindow", "modulesStatsContentWindow"},
    {u"planetsStatsContentWindow", "planetsStatsContentWindow"},
    {u"combatStatsContentWindow", "combatStatsContentWindow"},
    {u"empireStatsContentWindow", "empireStatsContentWindow"},
}};

/// Tab i for group i.
template<std::size_t... groups>
std::array<StatsContentWindow, StatsScreen::tabCount> MakeTabs(const StatsContentWindowSharedDef& sharedDef,
                                                               const PlayerThemeButtonDef& buttonDef, Game& game,
                                                               std::index_sequence<groups...> /*indices*/)
{
    // The pack expands in rising order, so tab 2 gets the third name, "crystalStatsContentWindow",
    // and group 2.
    return {StatsContentWindow(tabNames[groups].window, sharedDef, buttonDef, game, int(groups))...};
}

} // namespace

// The tabs are handed both definitions before the body has read them. Members are built in the
// order of their declaration, so the definitions must stay declared ahead of the tabs.
StatsScreen::StatsScreen(Game& game, std::function<void()> onClosePressed)
    : FrontEndScreen(windowDefName), onClosePressed(std::move(onClosePressed)),
      tabs(MakeTabs(sharedDef, showPlayerButtonDef, game, std::make_index_sequence<tabCount>()))
{
    AddChild(tabWindow);
    for (StatsContentWindow& tab : tabs)
        tabWindow.AddTab(&tab);
    UseDefinition(*this, windowDefName);
    UseDefinition(showPlayerButtonDef, showPlayerButtonDefName);
}

StatsScreen::~StatsScreen()
{
    // The tabs are destroyed before the tab window, being declared after it, so it must let go of
    // them here.
    tabWindow.RemoveAllTabs();
    RemoveAllChildren();
}

void StatsScreen::Describe(Fields& fields)
{
    if (fields.IsWriting())
        return;
    fields("tabWindow", tabWindow);
    fields("statsContentWindowSharedDef", sharedDef);
    for (int group = 0; group < tabCount; ++group)
        fields(tabNames[group].label, tabs[group]);
}

void StatsScreen::Render(Point /*cursor*/)
{
    RenderFrame();
}

} // namespace Velk
