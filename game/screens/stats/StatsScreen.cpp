#include "game/screens/stats/StatsScreen.h"

#include "engine/foundation/records/Fields.h"
#include "engine/ui/definitions/WindowDefs.h"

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

StatsContentWindow MakeTab(int group, const StatsContentWindowSharedDef& sharedDef,
                           const PlayerThemeButtonDef& buttonDef, Game& game)
{
    return StatsContentWindow(tabNames[group].window, sharedDef, buttonDef, game, group);
}

} // namespace

StatsScreen::StatsScreen(Game& game, std::function<void()> onClosePressed)
    : FrontEndScreen(windowDefName),
      onClosePressed(std::move(onClosePressed)), tabs{MakeTab(0, sharedDef, showPlayerButtonDef, game),
                                                      MakeTab(1, sharedDef, showPlayerButtonDef, game),
                                                      MakeTab(2, sharedDef, showPlayerButtonDef, game),
                                                      MakeTab(3, sharedDef, showPlayerButtonDef, game),
                                                      MakeTab(4, sharedDef, showPlayerButtonDef, game),
                                                      MakeTab(5, sharedDef, showPlayerButtonDef, game),
                                                      MakeTab(6, sharedDef, showPlayerButtonDef, game),
                                                      MakeTab(7, sharedDef, showPlayerButtonDef, game),
                                                      MakeTab(8, sharedDef, showPlayerButtonDef, game)}
{
    AddChild(tabWindow);
    for (StatsContentWindow& tab : tabs)
        tabWindow.AddTab(&tab);
}

StatsScreen::~StatsScreen()
{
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

void StatsScreen::RegisterWindowDefs()
{
    WindowDefs::Get().AddWindowDef(*this, this, windowDefName);
    WindowDefs::Get().AddWindowDef(showPlayerButtonDef, nullptr, showPlayerButtonDefName);
}

void StatsScreen::UnregisterWindowDefs()
{
    WindowDefs::Get().RemoveWindowDef(*this);
    WindowDefs::Get().RemoveWindowDef(showPlayerButtonDef);
}

void StatsScreen::Render(Point /*cursor*/)
{
    RenderFrame();
}

} // namespace Velk
