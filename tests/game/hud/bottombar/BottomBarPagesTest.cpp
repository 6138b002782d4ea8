/*
 * Plays a seeded game through its interface and checks what the bottom bar shows for the
 * selection: the action grid, the picture, the figures, the event buttons and their info cards. A
 * test selects an entity or nothing, reads the grid or panel back, and sends clicks and cursor
 * moves to areas taken from the windows themselves. Hovering sets the subject of the shared info
 * card, whose lines are compared as text. The interface, the selection and the HUD are shared
 * objects, so the fixture's setup and teardown mirror each other.
 */
#include "engine/foundation/text/Utf.h"
#include "engine/ui/windows/MainWindow.h"
#include "game/abilities/CanUseAbilityStatus.h"
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/abilities/IAntiMatterPool.h"
#include "game/entity/Entity.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/bottombar/BottomEntityInfoWindow.h"
#include "game/hud/bottombar/BottomWindow.h"
#include "game/hud/icons/EntityIconDrawing.h"
#include "game/hud/interface/CommandOrders.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/root/HUD.h"
#include "game/hud/selection/Selection.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/infocards/EntityDisplayName.h"
#include "game/infocards/EntityInfoCard.h"
#include "game/infocards/InfoCardStringInfo.h"
#include "game/infocards/InfoCardTranscript.h"
#include "game/net/commands/Command.h"
#include "game/net/commands/CommandSystem.h"
#include "game/planets/IPlanet.h"
#include "game/planets/bonuses/PlanetBonuses.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/records/PlanetModuleRoleType.h"
#include "game/planets/records/PlanetUpgradePathType.h"
#include "game/planets/shipyard/PlanetCapitalShipManagement.h"
#include "game/planets/upgrades/PlanetUpgrade.h"
#include "game/planets/upgrades/PlanetUpgradePath.h"
#include "game/player/IPlayer.h"
#include "game/player/rankings/PlayerRanking.h"
#include "game/player/research/records/ResearchField.h"
#include "game/screens/research/ResearchScreen.h"
#include "game/session/events/GameEvent.h"
#include "game/session/events/GameEventSystem.h"
#include "game/units/combat/IDamage.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/units/ships/IFrigate.h"
#include "game/view/colors/HUDColor.h"
#include "game/view/scene/CameraInfo.h"
#include "game/view/scene/CameraSystem.h"
#include "platform/devices/graphics/images/Bitmap.h"
#include "tests/support/InfoCardLines.h"
#include "tests/support/ScriptedGame.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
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
    // The HUD's windows are created after the game has started, because they are handed its
    // galaxy, commands and events. The frames at the end let the new windows settle before a test
    // reads their areas.
    BottomBarPagesTest()
    {
        UserInterface::Get().Start(GetGame(), GetView());
        UserInterface::Get().SetOrders(&orders);
        StartGame(3);
        HUD::Get().CreateChildWindows(GetGalaxy(), GetGame().GetCommands(), GetGame().GetGameEvents());
        MainWindow::Get().AddChild(HUD::Get());
        RunFrames(2);
    }

    // Undoes the constructor in reverse: the HUD leaves the window tree before its children are
    // destroyed, and the interface lets go of the orders before that member dies.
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
        // Index 0 is the local player. The query runs only on entities of that player, so it need
        // not check the owner, and the result is null when nothing matches.
        for (Entity* entity : GetGalaxy().GetSpatialEntities())
        {
            const IPlayerOwned* owned = entity->GetIPlayerOwned();
            if (owned && owned->GetPlayerIndex() == 0 && query(*entity))
                return entity;
        }
        return nullptr;
    }

    Entity* GetHome() { return GetGalaxy().GetPlayerSystem().FindPlayer(0)->GetIPlayer()->GetHomePlanet(); }

    /// The galaxy's first planet that answers the query.
    template<class Query>
    Entity* FindPlanet(Query query)
    {
        // Ownership and detection play no part here, so the result can be a planet that the player
        // has never seen. It is null when no planet matches.
        for (Entity* entity : GetGalaxy().GetSpatialEntities())
        {
            if (entity->GetIPlanet() && query(*entity))
                return entity;
        }
        return nullptr;
    }

    /// The pixels across the middle of the bottom bar's picture that the picture window paints over what lies behind
    /// it.
    int CountPictureShapePixels()
    {
        // Paints the same frame with the picture window and without it, and counts the pixels that
        // differ along one horizontal line.
        Window& window = HUD::Get().GetWindow<BottomWindow>()->GetPictureWindow();
        const auto paint = [&] {
            devices.graphics.BeginFrame();
            GetGame().Render(false);
            return devices.graphics.Paint();
        };
        const Bitmap painted = paint();
        window.SetVisible(false);
        const Bitmap behind = paint();
        // Made visible again, so that the bar is left as it was and the count can be repeated.
        window.SetVisible(true);
        const Rectangle picture = window.GetArea();
        const int y = picture.GetCenter().y;
        const auto key = [](const Pixel& pixel) { return std::tuple{pixel.red, pixel.green, pixel.blue}; };
        int shape = 0;
        // With a picture 200 pixels wide of which 60 differ, the result is 60, which passes the
        // tests' bound of a quarter of the width, 50.
        for (int x = picture.left; x < picture.right; ++x)
            shape += key(painted.At(x, y)) != key(behind.At(x, y)) ? 1 : 0;
        return shape;
    }

    // Tells the interface of the change directly, so that the grid can be read without running a
    // frame.
    Page SelectAndRead(Entity& entity)
    {
        Selection::Get().SelectOnly(&entity);
        UserInterface::Get().OnSelectionChanged();
        return ReadPage();
    }

    Page ReadPage() const
    {
        // Keys are column, then row, and slots without an action are left out. Reading such a slot
        // with at() therefore throws, which fails the test.
        Page page;
        const UserInputGrid& grid = GetGrid();
        for (int column = 0; column < UserInputGrid::columnCount; ++column)
            for (int row = 0; row < UserInputGrid::rowCount; ++row)
                if (const UserInputID action = grid.GetSlot(Point{column, row}).leftClickAction; action != Invalid)
                    page[{column, row}] = action;
        return page;
    }

    const UserInputGrid& GetGrid() const { return HUD::Get().GetWindow<BottomWindow>()->GetGridWindow().GetGrid(); }

    CommandOrders orders{GetGame(), Selection::Get()};
};

TEST_F(BottomBarPagesTest, APlanetOffersItsUpgradesModulesAndShipyardsAndItsRallyPoint)
{
    Entity* home = GetGalaxy().GetPlayerSystem().FindPlayer(0)->GetIPlayer()->GetHomePlanet();
    ASSERT_NE(home, nullptr);
    // The whole map is compared, so an extra action in another slot fails as well as a missing
    // one.
    EXPECT_EQ(SelectAndRead(*home), (Page{{{0, 0}, PlanetOpenUpgradeManagement},
                                          {{1, 0}, OpenOrbitManagement0},
                                          {{2, 0}, OpenOrbitManagement1},
                                          {{0, 1}, OpenFrigateManagement0},
                                          {{1, 1}, OpenFrigateManagement1},
                                          {{2, 1}, OpenCapitalShipManagement},
                                          {{3, 1}, SetRallyPoint}}));

    // The first frigate page: the race's frigates over both rows, and the way back in the corner.
    Click(GetGrid().GetSlot(Point{0, 1}).area.GetCenter());
    // The click swaps the page at once, so no frame is needed before the grid is read.
    const Page frigates = ReadPage();
    EXPECT_EQ(frigates.at({0, 0}), BuildFrigate0);
    EXPECT_EQ(frigates.at({4, 1}), CloseFrigateManagement0);
    ASSERT_NE(GetGrid().GetSlot(Point{0, 0}).frigatePrototype, nullptr);
    EXPECT_TRUE(GetGrid().GetSlot(Point{0, 0}).frigatePrototype->GetIFrigate());
}

TEST_F(BottomBarPagesTest, HoveringTheRallyButtonShowsTheMarkerOfThePlanetsRallyPointAgain)
{
    Entity* home = GetHome();
    IPlanet& planet = *home->GetIPlanet();
    SelectAndRead(*home);
    const Point rallyButton = GetGrid().GetSlot(Point{3, 1}).area.GetCenter();
    MoveCursor(rallyButton);
    EXPECT_EQ(planet.GetRallyEffect(), nullptr) << "no rally point, no marker";

    planet.SetRallyTarget(home);
    // Setting the target creates the marker straight away, with no hovering involved.
    ASSERT_NE(planet.GetRallyEffect(), nullptr);
    GetView().GetEffects().ClearAll(); // as after a saved game is loaded: the marker is gone, the point stays
    ASSERT_EQ(planet.GetRallyEffect(), nullptr);
    // Away from the button the marker must stay gone. Leaving it also makes the next move enter
    // the button anew.
    MoveCursor({2, 2});
    EXPECT_EQ(planet.GetRallyEffect(), nullptr);
    MoveCursor(rallyButton);
    EXPECT_NE(planet.GetRallyEffect(), nullptr);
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
    // A frigate's stop order is counted under the capital ships' command. Other orders may have
    // been sent before, hence the baseline.
    const int sent = commands.GetSentCount(CommandId::SetCapitalShipsStop);
    Click(GetGrid().GetSlot(Point{1, 1}).area.GetCenter());
    EXPECT_EQ(commands.GetSentCount(CommandId::SetCapitalShipsStop), sent + 1);
}

TEST_F(BottomBarPagesTest, ACapitalShipOffersItsAbilitiesAndItsInternals)
{
    // Created directly in the galaxy and not by a factory, so its owner and its abilities have to
    // be supplied by hand below.
    Entity* ship = GetGalaxy().CreateEntity(EntityDefName(u"CapitalShipTechBattleship"));
    ASSERT_NE(ship, nullptr);
    GetGalaxy().FlushAddedEntities();
    ship->GetIPlayerOwned()->SetPlayerIndex(0);
    ship->GetIAbilityContainer()->CreateAbilities(true); // as its factory does when it is built
    RunFrames(2);
    const Page page = SelectAndRead(*ship);
    const IAbilityContainer& abilities = *ship->GetIAbilityContainer();
    // Abilities are numbered from 0, so number 1 is the second one, and its button is in the
    // second column of the upper row.
    ASSERT_NE(abilities.GetAbility(1), nullptr);
    EXPECT_EQ(page.at({1, 0}), UseAbility1);
    EXPECT_EQ(GetGrid().GetSlot(Point{1, 0}).ability, abilities.GetAbility(1));
    EXPECT_EQ(page.at({4, 0}), OpenManageInternals);
    EXPECT_EQ(page.at({0, 1}), Attack);
    EXPECT_EQ(page.at({1, 1}), Stop);
}

TEST_F(BottomBarPagesTest, TheAbilityPageClosesWhenTheShipsLastPointIsSpentAndStaysWhileOneIsLeft)
{
    Entity* ship = PlanetCapitalShipManagement::SpawnShip(EntityDefName(u"CapitalShipTechBattleship"), 0, *GetHome(),
                                                          PlanetModuleRoleType::Invalid, nullptr);
    ASSERT_NE(ship, nullptr);
    ICapitalShip& capitalShip = *ship->GetICapitalShip();
    // Aims at exactly two unspent points, counting one point for each level. A ship at level 1
    // with 1 point unspent goes to level 1 + 2 - 1 = 2 and then has 2. The assertion that follows
    // confirms the result.
    capitalShip.SetExperienceLevel(capitalShip.GetExperienceLevel() + 2 - capitalShip.GetUnspentAbilityPoints(false),
                                   false);
    ASSERT_EQ(capitalShip.GetUnspentAbilityPoints(false), 2);
    RunFrames(2);
    SelectAndRead(*ship);
    UserInterface& ui = UserInterface::Get();
    // Opens the ability page without a click, since the test is about when it closes.
    ui.SetManagementPanel(ManagementPanel::ManageInternals);

    // The battleship's first ability has one level only.
    ASSERT_TRUE(ui.PerformUserInputAction(UpgradeAbility1, false));
    EXPECT_EQ(ui.GetManagementPanel(), ManagementPanel::ManageInternals) << "a point is left";
    // The second upgrade needs another ability, as the first cannot be raised again. The panel's
    // state is read right after it, before a frame has run.
    ASSERT_TRUE(ui.PerformUserInputAction(UpgradeAbility2, false));
    EXPECT_EQ(ui.GetManagementPanel(), ManagementPanel::None) << "the last point, counted as spent as it is sent";
    EXPECT_EQ(ReadPage().at({4, 0}), OpenManageInternals);
}

/// Three of the galaxy's planets, the local player's home first.
std::vector<Entity*> TakePlanets(Galaxy& galaxy, Entity& home, int count)
{
    // The home goes in first and is skipped in the loop, so it cannot appear twice. A galaxy with
    // too few planets gives a shorter list, which the caller has to check.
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
    // Clears whatever events the start of the game has raised, so that the three added below are
    // the whole list.
    events.Reset();
    Entity* home = GetHome();
    ASSERT_NE(home, nullptr);
    const std::vector<Entity*> planets = TakePlanets(GetGalaxy(), *home, 3);
    ASSERT_EQ(planets.size(), 3u);
    // The order of adding decides the age: the home's event is the oldest and that of planets[2]
    // the newest.
    for (Entity* planet : planets)
        events.AddGameEvent(GameEvent(GameEventType::PlayerFrigateCreated, u"built", planet));
    ASSERT_EQ(events.GetEvents(GameEventCategory::Production).GetCount(), 3);

    const BottomWindow& bar = *HUD::Get().GetWindow<BottomWindow>();
    const Rectangle button = bar.GetGameEventButton(GameEventCategory::Production).GetArea();
    // Returns the entity that is sub-selected right after the click, which shows the event that
    // the walk has reached.
    const auto clickAndRead = [&](MouseButton mouseButton) {
        Click(button.GetCenter(), mouseButton);
        return Selection::Get().GetSubSelectedEntity();
    };
    // A click first closes the full-screen screens, so that the map shows the event's entity.
    HUD::Get().OpenScreen(InGameScreenId::Research, ResearchField::Combat);
    ASSERT_TRUE(HUD::Get().GetScreen<ResearchScreen>()->IsVisible());
    // From the newest to older ones and round to the newest again; the other button walks the other way.
    EXPECT_EQ(clickAndRead(MouseButton::Left), planets[2]);
    EXPECT_FALSE(HUD::Get().GetScreen<ResearchScreen>()->IsVisible());
    // Left clicks step to older events, through 2, 1 and 0, and then wrap to 2. Right clicks step
    // to newer ones, so from 2 the first wraps to 0 and the second reaches 1.
    EXPECT_EQ(clickAndRead(MouseButton::Left), planets[1]);
    EXPECT_EQ(clickAndRead(MouseButton::Left), planets[0]);
    EXPECT_EQ(clickAndRead(MouseButton::Left), planets[2]);
    EXPECT_EQ(clickAndRead(MouseButton::Right), planets[0]) << "past the newest the walk wraps to the oldest";
    EXPECT_EQ(clickAndRead(MouseButton::Right), planets[1]);

    // The cursor over the button: the event's planet is what the bar, the interface and the planet's icon name.
    MoveCursor(button.GetCenter());
    RunFrame();
    // The last right click left the event of planets[1] selected, so the button answers with that
    // one and not with the newest, which is that of planets[2].
    EXPECT_EQ(bar.GetHoveredGameEvent(button.GetCenter()),
              events.GetSelectedOrNewestGameEvent(GameEventCategory::Production));
    EXPECT_EQ(bar.GetHoveredGameEventEntity(), planets[1]);
    EXPECT_EQ(UserInterface::Get().GetHoveredGameEventEntity(), planets[1]);
    EXPECT_TRUE(bar.DoesHoveredButtonApplyToEntity(*planets[1]));
    EXPECT_FALSE(bar.DoesHoveredButtonApplyToEntity(*planets[0]));
    // The hovered button marks the planet's own icon through this brush. The same call gives null
    // at the end of the test, when the cursor is on another button.
    EXPECT_NE(GetEntityIconBusyState(*planets[1], 1.0f, true, false).brush, nullptr);
    // Find gives null when the card's subject is of another type, so the pointer is asserted
    // before it is used.
    const auto* shown = DetailedInfoCardWindow::Get().GetSubject().Find<GameEventCategoryInfoCardSubject>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->gameEventCategory, GameEventCategory::Production);

    // A border is outside the button, and another button's list is empty.
    const Point border = {button.left, button.GetCenter().y};
    // This query takes a point, so the border can be tested without moving the cursor.
    EXPECT_EQ(bar.GetHoveredGameEvent(border), nullptr);
    // No event of this category was added, so the button is hovered but has no entity to light.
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
    const Rectangle picture = HUD::Get().GetWindow<BottomWindow>()->GetPictureWindow().GetArea();
    MoveCursor(picture.GetCenter());
    RunFrame();
    EXPECT_EQ(DetailedInfoCardWindow::Get().GetSubject().GetKind(), InfoCardSubjectKind::EntityInfo);
    EXPECT_EQ(DetailedInfoCardWindow::Get().GetSubject().GetEntity(), frigate);
    // Hovering the picture counts as hovering the entity itself, as far as the interface is
    // concerned.
    EXPECT_EQ(UserInterface::Get().GetHoveredEntity(), frigate);

    Click(picture.GetCenter());
    // Gives the click time to reach the camera before its focus is read.
    RunFrames(2);
    const ZoomFocusPos& focus = CameraSystem::Get().GetCameraInfo().GetController().GetZoomFocus();
    EXPECT_TRUE(focus.IsEntityFocus());
    EXPECT_EQ(focus.zoomTarget, frigate);
}

TEST_F(BottomBarPagesTest, WithNothingSubSelectedThePictureShowsThePlayersEmblemAndNotAFlatFill)
{
    // With no entity to show, the picture falls back on the player's emblem.
    Selection::Get().SelectOnly(nullptr);
    RunFrame();
    const int pictureWidth = HUD::Get().GetWindow<BottomWindow>()->GetPictureWindow().GetArea().GetWidth();
    EXPECT_GT(CountPictureShapePixels(), pictureWidth / 4) << "the emblem's shape lies over what is behind it";
}

TEST_F(BottomBarPagesTest, TheSubSelectedShipModuleOrPlanetShowsItsPicture)
{
    const int pictureWidth = HUD::Get().GetWindow<BottomWindow>()->GetPictureWindow().GetArea().GetWidth();
    // The lookups run here and may give null. That is caught inside the loop, where the trace
    // names the subject concerned.
    const std::pair<const char*, Entity*> subjects[] = {
        {"a frigate", FindOwn([](Entity& entity) { return entity.GetIFrigate() != nullptr; })},
        {"a module", FindOwn([](Entity& entity) { return entity.GetIPlanetModule() != nullptr; })},
        {"the home", GetHome()},
    };
    for (const auto& [what, entity] : subjects)
    {
        SCOPED_TRACE(what);
        ASSERT_NE(entity, nullptr);
        SelectAndRead(*entity);
        RunFrame();
        // Confirms that the frame has kept the selection, since otherwise the pixels could belong
        // to another picture.
        ASSERT_EQ(Selection::Get().GetSubSelectedEntity(), entity);
        EXPECT_GT(CountPictureShapePixels(), pictureWidth / 4);
    }
}

/// The texts of an item's figures, in order.
std::vector<std::string> ReadValues(const BottomEntityInfoWindow::Item& item)
{
    std::vector<std::string> texts;
    for (const InfoCardStringInfo& value : item.values)
        texts.push_back(ToUtf8(value.GetText()));
    return texts;
}

// The types of the shown items in their order. Tests compare the whole list, so a missing, extra
// or misplaced item fails.
std::vector<BottomEntityInfoWindow::InfoType> ReadTypes(const BottomEntityInfoWindow::Items& items)
{
    std::vector<BottomEntityInfoWindow::InfoType> types;
    for (const BottomEntityInfoWindow::Item& item : items)
        types.push_back(item.type);
    return types;
}

TEST_F(BottomBarPagesTest, ThePanelShowsAShipsFiguresAPlanetsWhileThePlayerSeesItAndTheRankingsWithNothingSubSelected)
{
    using enum BottomEntityInfoWindow::InfoType;
    const BottomEntityInfoWindow& panel = HUD::Get().GetWindow<BottomWindow>()->GetEntityInfoWindow();
    Entity* ship = GetGalaxy().CreateEntity(EntityDefName(u"CapitalShipTechBattleship"));
    ASSERT_NE(ship, nullptr);
    GetGalaxy().FlushAddedEntities();
    ship->GetIPlayerOwned()->SetPlayerIndex(0);
    IDamage& damage = *ship->GetIDamage();
    // Makes sure that the 400.5 shield points set next fit under the ship's maximum.
    ASSERT_GT(damage.GetMaxShieldPoints(), 400.0f);
    // The fractions show how the figures are formed: they are cut and not rounded, so 1000.75
    // reads "1000" and 400.5 reads "400".
    damage.SetHullAndShieldPoints(1000.75f, 400.5f);
    SelectAndRead(*ship);

    // The panel collects its items from the current selection on demand, so no frame has to run
    // first.
    const BottomEntityInfoWindow::Items items = panel.CollectShownItems();
    EXPECT_EQ(ReadTypes(items), (std::vector{ShipHull, ShipShield, ShipAntimatter}));
    const int maxHull = int(damage.GetMaxHullPoints());
    EXPECT_EQ(ReadValues(items[0]), (std::vector<std::string>{"1000", std::to_string(maxHull)}));
    EXPECT_EQ(ReadValues(items[1]),
              (std::vector<std::string>{"400", std::to_string(int(damage.GetMaxShieldPoints()))}));
    const HUDColor& colors = HUDColor::Get();
    // The current figure is coloured by the share of hull that is left, while the maximum beside
    // it keeps the normal colour.
    EXPECT_EQ(items[0].values[0].GetColour(), colors.GetHullColor(1000.75f / damage.GetMaxHullPoints(), 1.0f));
    EXPECT_EQ(items[0].values[1].GetColour(), colors.GetNormalColor(1.0f));

    // The home planet, seen, at three quarters of its allegiance; the ship's figures give way to the planet's.
    IPlanet& home = *GetHome()->GetIPlanet();
    // Allegiance is rounded to a whole percentage, so 0.756 reads "76%". Health is cut like the
    // ship's points, so 321.9 reads "321".
    home.SetAllegiance(0.756f);
    home.SetHealth(321.9f);
    SelectAndRead(*GetHome());
    const BottomEntityInfoWindow::Items planetItems = panel.CollectShownItems();
    EXPECT_EQ(ReadTypes(planetItems), (std::vector{PlanetAllegiance, PlanetBonus, PlanetHealth}));
    EXPECT_EQ(ReadValues(planetItems[0]), std::vector<std::string>{"76%"});
    EXPECT_EQ(ReadValues(planetItems[2]), (std::vector<std::string>{"321", std::to_string(int(home.GetMaxHealth()))}));

    // A planet that the player does not detect shows nothing of itself.
    Entity* hidden = FindPlanet([&](Entity& planet) {
        return !GetGalaxy().GetPlayerSystem().FindPlayer(0)->GetIPlayer()->IsEntityDetected(planet);
    });
    ASSERT_NE(hidden, nullptr);
    // An undetected planet can still be selected here; it is the panel that withholds its figures.
    SelectAndRead(*hidden);
    EXPECT_TRUE(panel.CollectShownItems().IsEmpty());

    Selection::Get().SelectOnly(nullptr);
    // Clearing the selection is enough: the panel turns to the rankings without the interface
    // being told of a change.
    const BottomEntityInfoWindow::Items rankings = panel.CollectShownItems();
    EXPECT_EQ(ReadTypes(rankings), (std::vector{MilitaryPlayerRanking, CivilianPlayerRanking, EconomyPlayerRanking}));
    const PlayerRanking& ranking = GetGalaxy().GetPlayerSystem().FindPlayer(0)->GetIPlayer()->GetRanking();
    // Index 1 is the civilian ranking, by the order that the line before has checked.
    EXPECT_EQ(ReadValues(rankings[1]),
              std::vector<std::string>{ToUtf8(ranking.GetRankNumberText(PlayerRankingType::Civilian).View())});
}

TEST_F(BottomBarPagesTest, AnItemUnderTheCursorShowsItsCardFromItsCorner)
{
    using enum BottomEntityInfoWindow::InfoType;
    BottomEntityInfoWindow& panel = HUD::Get().GetWindow<BottomWindow>()->GetEntityInfoWindow();
    IPlanet& home = *GetHome()->GetIPlanet();
    // Fixes the current allegiance at 100%, one of the figures compared in the card.
    home.SetAllegiance(1.0f);
    SelectAndRead(*GetHome());

    // The corner of the allegiance's area counts as inside it.
    const Rectangle allegiance = panel.GetTypeArea(PlanetAllegiance);
    // The first point of the rectangle, to show that its left and top edges belong to the item.
    MoveCursor({allegiance.left, allegiance.top});
    RunFrame();
    ASSERT_EQ(panel.GetHoveredType(), PlanetAllegiance);
    // Not const, because the row with the rate is overwritten below and the variable is used again
    // for the second card.
    std::vector<std::string> card = DescribeInfoCard(DetailedInfoCardWindow::Get().Transcribe());
    // At home, at full allegiance below its most of 1.12 (a base of 1 at no jumps and 0.12 from culture): two
    // decimals, and nothing lost.
    ASSERT_EQ(card.size(), 11u);
    // The test does not settle the figure of the rate, so this row is checked by its beginning. A
    // fixed word then takes its place, so that the rest of the card can be compared as a whole.
    EXPECT_TRUE(card[5].starts_with("row IDSBottomEntityInfoWindowInfoCardAllegianceRate ["));
    card[5] = "rate";
    EXPECT_EQ(card,
              (std::vector<std::string>{
                  "title Allegiance", "row IDSBottomEntityInfoWindowInfoCardHomePlanetDistance [0]", "gap",
                  "row IDSBottomEntityInfoWindowInfoCardMaxAllegiance [112.00%]",
                  "row IDSBottomEntityInfoWindowInfoCardCurrentAllegiance [100.00%]", "rate", "gap",
                  "row IDSBottomEntityInfoWindowInfoCardTaxIncomeGainedFromAllegiance [0%]",
                  "row IDSBottomEntityInfoWindowInfoCardExtractorIncomeGainedFromAllegiance [0%]", "gap", "gap"}));

    // With nothing sub-selected the military ranking's card lists its three parts under the overall rank.
    Selection::Get().SelectOnly(nullptr);
    const Rectangle military = panel.GetTypeArea(MilitaryPlayerRanking);
    MoveCursor(military.GetCenter());
    RunFrame();
    ASSERT_EQ(panel.GetHoveredType(), MilitaryPlayerRanking);
    card = DescribeInfoCard(DetailedInfoCardWindow::Get().Transcribe());
    // The size comes first, since the lines are then read by index. The ranks themselves depend on
    // the game, so the rows are checked only up to the bracket that opens the rank.
    ASSERT_EQ(card.size(), 7u);
    EXPECT_EQ(card[0], "title Military Ranking");
    EXPECT_TRUE(card[1].starts_with("row IDSPlayerRankingString [Overall] ["));
    EXPECT_EQ(card[2], "gap");
    EXPECT_TRUE(card[3].starts_with("row IDSPlayerRankingString [Fleet] ["));
    EXPECT_TRUE(card[4].starts_with("row IDSPlayerRankingString [Defenses] ["));
    EXPECT_TRUE(card[5].starts_with("row IDSPlayerRankingString [Capital Ships] ["));
}

TEST_F(BottomBarPagesTest, TheExplorationCardDescribesEachBonusThatThePlayerHasExploredTheHomeTo)
{
    using enum BottomEntityInfoWindow::InfoType;
    IPlanet& home = *GetHome()->GetIPlanet();
    Entity* ruins = GetGalaxy().CreateEntity(EntityDefName(u"PlanetBonusAncientRuins"));
    ASSERT_NE(ruins, nullptr);
    GetGalaxy().FlushAddedEntities();
    // The bonus is a separate entity, so it is created and flushed into the galaxy before the
    // planet takes it on.
    home.GetBonuses().AddBonus(*ruins);
    // The card tells of the bonuses explored so far, so the path is advanced before the card is
    // read.
    home.GetUpgrade().GetPath(PlanetUpgradePathType::ArtifactLevel).AdvanceStages(2);
    SelectAndRead(*GetHome());

    BottomEntityInfoWindow& panel = HUD::Get().GetWindow<BottomWindow>()->GetEntityInfoWindow();
    MoveCursor(panel.GetTypeArea(PlanetBonus).GetCenter());
    RunFrame();
    ASSERT_EQ(panel.GetHoveredType(), PlanetBonus);
    const std::vector<std::string> card = DescribeInfoCard(DetailedInfoCardWindow::Get().Transcribe());
    ASSERT_FALSE(card.empty());
    EXPECT_EQ(card[0], "title Exploration");
    // The ruins' one figure is a credit of tax a second; the bottom bar's card, unlike the entity card, says what the
    // bonus is.
    const std::vector<std::string> ruinsRows = {
        "row IDS_PLANETDETAILSINFOCARD_PLANETBONUS [] [Ancient Ruins]",
        "row IDS_PLANETDETAILSINFOCARD_PLANETBONUSVALUE [Tax income per second] [1.0]",
        "text " + ToUtf8(GetInfoCardText(u"IDS_PLANETBONUSANCIENTRUINS_DESCRIPTION")), "gap"};
    // Looks for the four lines as one unbroken run anywhere in the card, so that other bonuses of
    // the home, before or after the ruins, do not disturb the check.
    EXPECT_NE(std::search(card.begin(), card.end(), ruinsRows.begin(), ruinsRows.end()), card.end());
    EXPECT_EQ(card.back(), "gap");
}

TEST_F(BottomBarPagesTest, TheAntimattersCardNamesEachAbilityThatWaitsForAntimatterWithTheSecondsUntilItIsReady)
{
    using enum BottomEntityInfoWindow::InfoType;
    Entity* ship = GetGalaxy().CreateEntity(EntityDefName(u"CapitalShipTechBattleship"));
    ASSERT_NE(ship, nullptr);
    GetGalaxy().FlushAddedEntities();
    ship->GetIPlayerOwned()->SetPlayerIndex(0);
    IAbilityContainer& abilities = *ship->GetIAbilityContainer();
    abilities.CreateAbilities(true);
    // The container can have empty places, hence the null check. Each ability present is raised a
    // level, so that it is not held back for want of one.
    for (Entity* ability : abilities.GetAbilities())
    {
        if (ability)
            ability->GetIAbility()->RaiseLevel();
    }
    IAntiMatterPool& pool = *ship->GetIAntiMatterPool();
    // Spending exactly what the pool holds empties it, so that an ability waits for its whole cost
    // and not for a remainder.
    pool.SpendAntiMatter(pool.GetAntiMatter());
    // The rate is the divisor in the expected seconds, so it must not be zero.
    ASSERT_GT(pool.GetAntiMatterRestoreRate(), 0.0f);
    SelectAndRead(*ship);

    // From an empty pool each ability that costs antimatter waits its whole cost at the pool's rate.
    std::vector<std::string> expected = {"title Antimatter"};
    // The expected rows follow the container's order, so the comparison also checks the order of
    // the rows on the card.
    for (Entity* ability : abilities.GetAbilities())
    {
        const IAbility* part = ability ? ability->GetIAbility() : nullptr;
        // Leaves out empty places and abilities that are usable or held back for another reason,
        // as the card is expected to do.
        if (!part || part->GetCanUseStatus(false, nullptr, true) != CanUseAbilityStatus::NotEnoughAntiMatter)
            continue;
        // Rounded to the nearest second: a cost of 75 at 2 a second takes 37.5 seconds and reads
        // "38".
        const long seconds = std::lround(part->GetAntiMatterCost(true) / pool.GetAntiMatterRestoreRate());
        expected.push_back("row IDSBottomEntityInfoWindowInfoCardAbilityStatus [" +
                           ToUtf8(GetEntityDisplayName(ability)) + "] [" + std::to_string(seconds) + "]");
    }
    // The title is already in the list, so more than one entry means that at least one ability
    // waits. Without this, a card with no rows could pass.
    ASSERT_GT(expected.size(), 1u) << "an ability waits for antimatter";
    expected.push_back("gap");

    BottomEntityInfoWindow& panel = HUD::Get().GetWindow<BottomWindow>()->GetEntityInfoWindow();
    MoveCursor(panel.GetTypeArea(ShipAntimatter).GetCenter());
    RunFrame();
    ASSERT_EQ(panel.GetHoveredType(), ShipAntimatter);
    EXPECT_EQ(DescribeInfoCard(DetailedInfoCardWindow::Get().Transcribe()), expected);
}

} // namespace
} // namespace Velk
