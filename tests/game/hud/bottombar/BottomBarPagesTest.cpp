#include "engine/ui/windows/MainWindow.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/entity/Entity.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/bottombar/BottomWindow.h"
#include "game/hud/icons/EntityIconDrawing.h"
#include "game/hud/interface/CommandOrders.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/root/HUD.h"
#include "game/hud/selection/Selection.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/net/commands/Command.h"
#include "game/net/commands/CommandSystem.h"
#include "game/planets/IPlanet.h"
#include "game/player/IPlayer.h"
#include "game/session/events/GameEvent.h"
#include "game/session/events/GameEventSystem.h"
#include "game/units/ships/IFrigate.h"
#include "game/view/scene/CameraInfo.h"
#include "game/view/scene/CameraSystem.h"
#include "tests/support/ScriptedGame.h"

#include <map>
#include <vector>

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

/// Three of the galaxy's planets, the local player's home first.
std::vector<Entity*> TakePlanets(Galaxy& galaxy, Entity& home, int count)
{
    std::vector<Entity*> planets{&home};
    for (Entity* entity : galaxy.GetSpatialEntities())
    {
        if (int(planets.size()) == count)
            break;
        if (entity != &home && entity->GetIPlanet())
            planets.push_back(entity);
    }
    return planets;
}

TEST_F(BottomBarPagesTest, ClicksOnAGameEventButtonWalkItsListBothWaysAndTheHoveredButtonLightsItsEntity)
{
    GameEventSystem& events = GetGame().GetGameEvents();
    events.Reset();
    Entity* home = GetGalaxy().GetPlayerSystem().FindPlayer(0)->GetIPlayer()->GetHomePlanet();
    ASSERT_NE(home, nullptr);
    const std::vector<Entity*> planets = TakePlanets(GetGalaxy(), *home, 3);
    ASSERT_EQ(planets.size(), 3u);
    for (Entity* planet : planets)
        events.AddGameEvent(GameEvent(GameEventType::PlayerFrigateCreated, u"built", planet));
    ASSERT_EQ(events.GetEvents(GameEventCategory::Production).GetCount(), 3);

    const BottomWindow& bar = *HUD::Get().GetBottomBar();
    const Rectangle button = bar.GetGameEventButton(GameEventCategory::Production).GetArea();
    const auto clickAndRead = [&](MouseButton mouseButton) {
        Click(button.GetCenter(), mouseButton);
        return Selection::Get().GetSubSelectedEntity();
    };
    // From the newest to older ones and round to the newest again; the other button walks the other way.
    EXPECT_EQ(clickAndRead(MouseButton::Left), planets[2]);
    EXPECT_EQ(clickAndRead(MouseButton::Left), planets[1]);
    EXPECT_EQ(clickAndRead(MouseButton::Left), planets[0]);
    EXPECT_EQ(clickAndRead(MouseButton::Left), planets[2]);
    EXPECT_EQ(clickAndRead(MouseButton::Right), planets[0]) << "past the newest the walk wraps to the oldest";
    EXPECT_EQ(clickAndRead(MouseButton::Right), planets[1]);

    // The cursor over the button: the event's planet is what the bar, the interface and the planet's icon name.
    MoveCursor(button.GetCenter());
    RunFrame();
    EXPECT_EQ(bar.GetHoveredGameEvent(button.GetCenter()),
              events.GetSelectedOrNewestGameEvent(GameEventCategory::Production));
    EXPECT_EQ(bar.GetHoveredGameEventEntity(), planets[1]);
    EXPECT_EQ(UserInterface::Get().GetHoveredGameEventEntity(), planets[1]);
    EXPECT_TRUE(bar.DoesHoveredButtonApplyToEntity(*planets[1]));
    EXPECT_FALSE(bar.DoesHoveredButtonApplyToEntity(*planets[0]));
    EXPECT_NE(GetEntityIconBusyState(*planets[1], 1.0f, true, false).brush, nullptr);
    EXPECT_EQ(DetailedInfoCardWindow::Get().GetSubject().kind, InfoCardSubjectKind::GameEventCategory);
    EXPECT_EQ(DetailedInfoCardWindow::Get().GetSubject().gameEventCategory, int(GameEventCategory::Production));

    // A border is outside the button, and another button's list is empty.
    const Point border = {button.left, button.GetCenter().y};
    EXPECT_EQ(bar.GetHoveredGameEvent(border), nullptr);
    MoveCursor(bar.GetGameEventButton(GameEventCategory::Threat).GetArea().GetCenter());
    RunFrame();
    EXPECT_EQ(bar.GetHoveredGameEventEntity(), nullptr);
    EXPECT_EQ(GetEntityIconBusyState(*planets[1], 1.0f, true, false).brush, nullptr);
}

TEST_F(BottomBarPagesTest, ThePictureShowsTheSubSelectedEntitysCardAndAClickTakesTheCameraToIt)
{
    Entity* frigate = FindOwn([](Entity& entity) { return entity.GetIFrigate() != nullptr; });
    ASSERT_NE(frigate, nullptr);
    SelectAndRead(*frigate);
    const Rectangle picture = HUD::Get().GetBottomBar()->GetPictureWindow().GetArea();
    MoveCursor(picture.GetCenter());
    RunFrame();
    EXPECT_EQ(DetailedInfoCardWindow::Get().GetSubject().kind, InfoCardSubjectKind::EntityInfo);
    EXPECT_EQ(DetailedInfoCardWindow::Get().GetSubject().entity, frigate);
    EXPECT_EQ(UserInterface::Get().GetHoveredEntity(), frigate);

    Click(picture.GetCenter());
    RunFrames(2);
    const ZoomFocusPos& focus = CameraSystem::Get().GetCameraInfo().GetController().GetZoomFocus();
    EXPECT_TRUE(focus.IsEntityFocus());
    EXPECT_EQ(focus.zoomTarget, frigate);
}

} // namespace
} // namespace Velk
