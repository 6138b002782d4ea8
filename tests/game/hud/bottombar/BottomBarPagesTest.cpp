#include "engine/ui/windows/MainWindow.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/entity/Entity.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/bottombar/BottomWindow.h"
#include "game/hud/interface/CommandOrders.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/root/HUD.h"
#include "game/hud/selection/Selection.h"
#include "game/net/commands/Command.h"
#include "game/net/commands/CommandSystem.h"
#include "game/player/IPlayer.h"
#include "game/units/ships/IFrigate.h"
#include "tests/support/ScriptedGame.h"

#include <map>

namespace Velk
{
namespace
{

using enum UserInputID;
using Page = std::map<std::pair<int, int>, UserInputID>;

/// A seeded game on "Crossing" played through the interface, the HUD over it, the local player's units selected.
class BottomBarPagesTest : public ScriptedGame
{
protected:
    BottomBarPagesTest()
    {
        UserInterface::Get().Start(GetGame(), GetView());
        UserInterface::Get().SetOrders(&orders);
        StartGame(3);
        HUD::Get().CreateChildWindows(GetGalaxy(), GetGame().GetCommands(), GetGame().GetGameEvents());
        MainWindow::Get().AddChild(HUD::Get());
        RunFrames(2);
    }

    ~BottomBarPagesTest() override
    {
        MainWindow::Get().RemoveChild(HUD::Get());
        HUD::Get().DestroyChildWindows();
        UserInterface::Get().SetOrders(nullptr);
        UserInterface::Get().Stop();
    }

    /// The local player's first entity that answers the query.
    template<class Query>
    Entity* FindOwn(Query query)
    {
        for (Entity* entity : GetGalaxy().GetSpatialEntities())
        {
            const IPlayerOwned* owned = entity->GetIPlayerOwned();
            if (owned && owned->GetPlayerIndex() == 0 && query(*entity))
                return entity;
        }
        return nullptr;
    }

    Page SelectAndRead(Entity& entity)
    {
        Selection::Get().SelectOnly(&entity);
        UserInterface::Get().OnSelectionChanged();
        return ReadPage();
    }

    Page ReadPage() const
    {
        Page page;
        const UserInputGrid& grid = GetGrid();
        for (int column = 0; column < UserInputGrid::columnCount; ++column)
            for (int row = 0; row < UserInputGrid::rowCount; ++row)
                if (const UserInputID action = grid.GetSlot(Point{column, row}).leftClickAction; action != Invalid)
                    page[{column, row}] = action;
        return page;
    }

    const UserInputGrid& GetGrid() const { return HUD::Get().GetBottomBar()->GetGridWindow().GetGrid(); }

    CommandOrders orders{GetGame(), Selection::Get()};
};

TEST_F(BottomBarPagesTest, APlanetOffersItsUpgradesModulesAndShipyardsAndItsRallyPoint)
{
    Entity* home = GetGalaxy().GetPlayerSystem().FindPlayer(0)->GetIPlayer()->GetHomePlanet();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(SelectAndRead(*home), (Page{{{0, 0}, PlanetOpenUpgradeManagement},
                                          {{1, 0}, OpenOrbitManagement0},
                                          {{2, 0}, OpenOrbitManagement1},
                                          {{0, 1}, OpenFrigateManagement0},
                                          {{1, 1}, OpenFrigateManagement1},
                                          {{2, 1}, OpenCapitalShipManagement},
                                          {{3, 1}, SetRallyPoint}}));

    // The first frigate page: the race's frigates over both rows, and the way back in the corner.
    Click(GetGrid().GetSlot(Point{0, 1}).area.GetCenter());
    const Page frigates = ReadPage();
    EXPECT_EQ(frigates.at({0, 0}), BuildFrigate0);
    EXPECT_EQ(frigates.at({4, 1}), CloseFrigateManagement0);
    ASSERT_NE(GetGrid().GetSlot(Point{0, 0}).frigatePrototype, nullptr);
    EXPECT_TRUE(GetGrid().GetSlot(Point{0, 0}).frigatePrototype->GetIFrigate());
}

TEST_F(BottomBarPagesTest, AFrigateOffersItsOrdersAndAClickOnStopSendsTheCommand)
{
    Entity* frigate = FindOwn([](Entity& entity) { return entity.GetIFrigate() != nullptr; });
    ASSERT_NE(frigate, nullptr);
    const Page page = SelectAndRead(*frigate);
    EXPECT_EQ(page.at({0, 1}), Attack);
    EXPECT_EQ(page.at({1, 1}), Stop);
    EXPECT_EQ(page.at({2, 1}), Move);
    EXPECT_EQ(page.at({3, 1}), OpenManageTactics);
    EXPECT_FALSE(page.contains({3, 0})) << "retreat waits in the tactics panel";

    CommandSystem& commands = GetGame().GetCommands();
    const int sent = commands.GetSentCount(CommandId::SetCapitalShipsStop);
    Click(GetGrid().GetSlot(Point{1, 1}).area.GetCenter());
    EXPECT_EQ(commands.GetSentCount(CommandId::SetCapitalShipsStop), sent + 1);
}

TEST_F(BottomBarPagesTest, ACapitalShipOffersItsAbilitiesAndItsInternals)
{
    Entity* ship = GetGalaxy().CreateEntity(EntityDefName(u"CapitalShipTechBattleship"));
    ASSERT_NE(ship, nullptr);
    GetGalaxy().FlushAddedEntities();
    ship->GetIPlayerOwned()->SetPlayerIndex(0);
    ship->GetIAbilityContainer()->CreateAbilities(true); // as its factory does when it is built
    RunFrames(2);
    const Page page = SelectAndRead(*ship);
    const IAbilityContainer& abilities = *ship->GetIAbilityContainer();
    ASSERT_NE(abilities.GetAbility(1), nullptr);
    EXPECT_EQ(page.at({1, 0}), UseAbility1);
    EXPECT_EQ(GetGrid().GetSlot(Point{1, 0}).ability, abilities.GetAbility(1));
    EXPECT_EQ(page.at({4, 0}), OpenManageInternals);
    EXPECT_EQ(page.at({0, 1}), Attack);
    EXPECT_EQ(page.at({1, 1}), Stop);
}

} // namespace
} // namespace Velk
