#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/text/Format.h"
#include "engine/foundation/text/Utf.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/media/fonts/FontSystem.h"
#include "engine/ui/windows/MainWindow.h"
#include "engine/ui/windows/input/WindowInput.h"
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/abilities/IAntiMatterPool.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IName.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/actions/UserInputGrid.h"
#include "game/hud/bottombar/BottomEntityInfoWindow.h"
#include "game/hud/bottombar/BottomPictureWindow.h"
#include "game/hud/bottombar/BottomUserInputGridWindow.h"
#include "game/hud/bottombar/BottomWindow.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/root/HUD.h"
#include "game/hud/selection/Selection.h"
#include "game/hud/topbar/TopBarParts.h"
#include "game/hud/topbar/TopWindow.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/infocards/EconomyInfoCard.h"
#include "game/infocards/InfoCardTranscript.h"
#include "game/infocards/PlayerScreenInfoCard.h"
#include "game/infocards/UserInputActionInfoCard.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/planets/resources/IResourceAsteroid.h"
#include "game/planets/shipyard/PlanetCapitalShipManagement.h"
#include "game/player/EntityGroup.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/player/race/IPlayerDef.h"
#include "game/player/records/AllianceType.h"
#include "game/player/records/ResourceType.h"
#include "game/player/research/IResearchSubject.h"
#include "game/player/research/PlayerResearch.h"
#include "game/rules/GameClock.h"
#include "game/rules/records/GameEventCategory.h"
#include "game/rules/records/UserInputID.h"
#include "game/screens/npc/NPCScreen.h"
#include "game/screens/players/PlayerScreen.h"
#include "game/session/GameSaves.h"
#include "game/session/SavedGames.h"
#include "game/units/combat/IDamage.h"
#include "game/units/squads/ISquad.h"
#include "game/units/squads/ISquadOwner.h"
#include "game/view/GalaxyView.h"
#include "game/view/scene/CameraSystem.h"
#include "tests/support/HudGame.h"
#include "tests/support/InfoCardLines.h"
#include "tests/support/KeptPictures.h"
#include "tests/support/ScriptedGame.h"
#include "tests/support/TestFiles.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

/// The HUD's game, with the cards of what lies on the screen.
class EntityInfoCardTest : public HudGame
{
protected:
    explicit EntityInfoCardTest(Size screenSize = ScriptedWindow::initialClientSize) : HudGame(screenSize) {}

    /// Where the entity of the definition, and of the owner unless -2, was drawn in the last frame.
    std::pair<Entity*, Point> FindOnScreen(std::u16string_view definition, int owner = -2)
    {
        const CameraInfo& camera = CameraSystem::Get().GetCameraInfo();
        for (Entity* entity : GetGalaxy().GetSpatialEntities())
        {
            const IRender* render = entity->GetIRender();
            const IPlayerOwned* owned = entity->GetIPlayerOwned();
            if (!render || entity->GetDefinition().GetName().GetName() != definition ||
                (owner != -2 && (!owned || owned->GetPlayerIndex() != owner)))
                continue;
            const RenderVisibility& visibility = render->GetVisibility(camera.GetIndex());
            if (visibility.screenFrame == camera.GetFrame() && visibility.onScreen)
                return {entity, {visibility.screenX, visibility.screenY}};
        }
        return {nullptr, {}};
    }

    /// The card of what the cursor rests on, once it has moved there.
    std::vector<std::string> Hover(Point point)
    {
        MoveCursor(point);
        return DescribeInfoCard(DetailedInfoCardWindow::Get().Transcribe());
    }

    /// A ship in space with antimatter, so that the bar shows all its figures; else the local player's first ship.
    Entity* FindShipForTheBottomBar()
    {
        Entity* ownShip = nullptr;
        for (Entity* entity : GetGalaxy().GetSpatialEntities())
        {
            if (!entity->GetIFrigate() && !entity->GetICapitalShip())
                continue;
            if (const IAntiMatterPool* pool = entity->GetIAntiMatterPool(); pool && pool->GetMaxAntiMatter() > 0.0f)
                return entity;
            const IPlayerOwned* owned = entity->GetIPlayerOwned();
            if (!ownShip && owned && owned->GetPlayerIndex() == 0)
                ownShip = entity;
        }
        return ownShip;
    }

    /// The middle of the bottom bar's picture, of each item of its panel and of each game-event button.
    static std::vector<Point> GetBottomBarCardPoints()
    {
        BottomWindow& bar = *HUD::Get().GetWindow<BottomWindow>();
        std::vector<Point> points = {bar.GetPictureWindow().GetArea().GetCenter()};
        // The items of a ship, of a planet and of the rankings share their three places.
        for (int type = 0; type < int(BottomEntityInfoWindow::InfoType::Count); ++type)
            if (const Point centre =
                    bar.GetEntityInfoWindow().GetTypeArea(BottomEntityInfoWindow::InfoType(type)).GetCenter();
                std::ranges::find(points, centre) == points.end())
                points.push_back(centre);
        for (const GameEventCategory category : {GameEventCategory::Ping, GameEventCategory::Production,
                                                 GameEventCategory::Alliance, GameEventCategory::Threat})
            points.push_back(bar.GetGameEventButton(category).GetArea().GetCenter());
        return points;
    }

    bool RunFramesUntil(const std::function<bool()>& condition, int maxFrames)
    {
        for (int frame = 0; frame < maxFrames && !condition(); ++frame)
            RunFrame();
        return condition();
    }
};

TEST_F(EntityInfoCardTest, HoveringAnOwnFrigateShowsItsDurabilityAndWeapons)
{
    const auto [frigate, point] = FindOnScreen(u"FrigateTechLight", 0);
    ASSERT_NE(frigate, nullptr);
    // Its definition: hull 620, shields 340, armor 2, no antimatter; one autocannon of 32 a salvo every 3.5 s.
    EXPECT_EQ(Hover(point),
              (std::vector<std::string>{"title Picket", "gap", "row IDS_INFOCARD_STRINGINFO_HULL [620] [620]",
                                        "row IDS_INFOCARD_STRINGINFO_SHIELDS [340] [340]", "gap",
                                        "row IDS_INFOCARD_STRINGINFO_ARMOR [2]", "gap",
                                        "row IDS_INFOCARD_WEAPONNAMEANDDPS [Autocannon] [9]", "gap"}));
    EXPECT_EQ(DetailedInfoCardWindow::Get().GetSubject().GetEntity(), frigate);

    MoveCursor({2, 2});
    EXPECT_FALSE(DetailedInfoCardWindow::Get().IsVisible()) << "nothing under the cursor asks for a card";
}

TEST_F(EntityInfoCardTest, HoveringPlanetsTellsTheHomeWorldAndHidesWhatIsUnexplored)
{
    Entity* home = GetHome();
    const auto [planet, homePoint] = FindOnScreen(u"PlanetTerran", 0);
    ASSERT_EQ(planet, home);
    const std::vector<std::string> homeCard = Hover(homePoint);
    ASSERT_GE(homeCard.size(), 4u);
    EXPECT_EQ(homeCard[0], "title " + ToUtf8(home->GetIName()->GetName()));
    EXPECT_EQ(
        std::vector(homeCard.begin() + 1, homeCard.begin() + 4),
        (std::vector<std::string>{"gap", "row IDS_INFOCARD_STRINGINFO_HOMEPLANETTYPE [Terran] [(home world)]", "gap"}));

    const auto [unexplored, point] = FindOnScreen(u"PlanetAsteroid");
    ASSERT_NE(unexplored, nullptr);
    EXPECT_EQ(Hover(point), (std::vector<std::string>{"title Unknown", "gap",
                                                      "row IDS_INFOCARD_STRINGINFO_PLANETUNEXPLORED", "gap"}));
}

TEST_F(EntityInfoCardTest, APlanetOutOfSightShowsHowLongAgoItWasSeenAndTheOtherPlayersShipsSeenThere)
{
    const auto [planet, point] = FindOnScreen(u"PlanetAsteroid");
    ASSERT_NE(planet, nullptr);
    // The local player's record of the planet: explored, last seen 1234 ticks ago with two frigates of player 1 and
    // one of its own there.
    PlayerOrbitBodyInfo& record = *planet->GetIOrbitBody()->GetPlayerInfo(0);
    record.isExplored = true;
    record.sensorSystemLastDetectedFrame = GetGalaxy().GetTick() - 1234;
    EntityGroupItem& theirs = record.lastDetectedEntityGroup.items.EmplaceBack();
    theirs.defType = EntityDefName(u"FrigateTechLight");
    theirs.playerIndex = 1;
    theirs.count = 2;
    EntityGroupItem& own = record.lastDetectedEntityGroup.items.EmplaceBack();
    own.defType = EntityDefName(u"FrigateTechLight");
    own.playerIndex = 0;
    own.count = 1;

    const std::vector<std::string> card = Hover(point);
    const std::vector<std::string> tail = {"row IDS_INFOCARD_STRINGINFO_PLANETLASTOBSERVEDTIMEELAPSED [12]",
                                           "row IDS_ENTITYGROUPINFOCARD_ITEMWITHCOUNT [] [Picket] [2] [] []", "gap"};
    ASSERT_GE(card.size(), tail.size());
    EXPECT_EQ(std::vector(card.end() - 3, card.end()), tail) << "the local player's own frigate is left out";
    EXPECT_EQ(card[2], "row IDS_INFOCARD_STRINGINFO_PLANETTYPE [Asteroid]");

    // The record is the player's, and a saved game keeps it.
    const int planetId = planet->GetID();
    ASSERT_TRUE(GetGame().GetSaves().SaveGame(SavedGameKind::SaveSinglePlayer, u"LastSeen", false));
    ASSERT_TRUE(LoadSavedGame(u"LastSeen"));
    Entity* loaded = GetGalaxy().FindEntityById(planetId);
    ASSERT_NE(loaded, nullptr);
    DetailedInfoCardWindow::Get().Show(InitEntityInfoCardSubject(loaded));
    const std::vector<std::string> loadedCard = DescribeInfoCard(DetailedInfoCardWindow::Get().Transcribe());
    ASSERT_GE(loadedCard.size(), tail.size());
    EXPECT_EQ(std::vector(loadedCard.end() - 3, loadedCard.end()), tail);
}

TEST_F(EntityInfoCardTest, HoveringAnAsteroidShowsTheYieldThatTheSimulationGivesTheLocalPlayer)
{
    const auto [asteroid, point] = FindOnScreen(u"ResourceAsteroidMetal");
    ASSERT_NE(asteroid, nullptr);
    FixedString<32> rate;
    rate.Format("%.2f",
                asteroid->GetIResourceAsteroid()->GetExtractionRate(GetGalaxy().GetPlayerSystem().FindPlayer(0)));
    EXPECT_EQ(Hover(point), (std::vector<std::string>{
                                "title Metal Asteroid", "gap",
                                "row IDS_ENTITYINFOCARD_RESOURCEASTEROID_RATE [" + ToUtf8(rate.View()) + "]", "gap"}));
}

TEST_F(EntityInfoCardTest, HoveringANewCarrierShowsItsLevelClassDurabilityCommandPointsAndWeapons)
{
    Entity* ship = PlanetCapitalShipManagement::SpawnShip(EntityDefName(u"CapitalShipTechCarrier"), 0, *GetHome(),
                                                          PlanetModuleRoleType::CapitalShipFactory, nullptr);
    ASSERT_NE(ship, nullptr);
    // Long enough for the ship to leave its factory and show.
    RunFrames(300);
    const auto [found, point] = FindOnScreen(u"CapitalShipTechCarrier", 0);
    ASSERT_EQ(found, ship);
    // Level 0 of its definition: hull 3400, shields 1400, antimatter 400, armor 4, culture protection 0.10, three
    // command points; 150 experience to the next level; four autocannon banks of 18 every 3 s give 24 a second. The
    // owner's only capital ship asks to be its flagship, and it has the one point of its first level to spend.
    const std::vector<std::string> expected = {
        "title " + ToUtf8(ship->GetIName()->GetName()) + " [1]",
        "gap",
        "row IDS_INFOCARD_STRINGINFO_CAPITALSHIPTYPEASKING [Tech Class Carrier]",
        "gap",
        "row IDS_INFOCARD_STRINGINFO_HULL [3400] [3400]",
        "row IDS_INFOCARD_STRINGINFO_SHIELDS [1400] [1400]",
        "row IDS_INFOCARD_STRINGINFO_ANTIMATTER [400] [400]",
        "gap",
        "row IDS_INFOCARD_STRINGINFO_ARMOR [4]",
        "row IDS_INFOCARD_STRINGINFO_SHIELDBONUS [15%]",
        "row IDS_INFOCARD_STRINGINFO_CAPITALSHIPEXPERIENCE [0] [150]",
        "row IDS_INFOCARD_STRINGINFO_CAPITALSHIPCULTUREPROTECTRATE [0.10]",
        "gap",
        "row IDS_INFOCARD_SQUADOWNER_COMMANDPOINTS [(3 unassigned)]",
        "row IDS_INFOCARD_STRINGINFO_CAPITALSHIPABILITYPOINTDETAILSHEADER [(1 point to spend)]",
        "gap",
        "row IDS_INFOCARD_WEAPONNAMEANDDPS [Autocannon] [24]",
        "gap"};
    EXPECT_EQ(Hover(point), expected);
}

TEST_F(EntityInfoCardTest, ASquadShowsItsCarrierAndItsNextFighter)
{
    Entity* ship = PlanetCapitalShipManagement::SpawnShip(EntityDefName(u"CapitalShipTechCarrier"), 0, *GetHome(),
                                                          PlanetModuleRoleType::CapitalShipFactory, nullptr);
    ASSERT_NE(ship, nullptr);
    ship->GetISquadOwner()->RequestSquad(0);
    ASSERT_TRUE(RunFramesUntil([ship] { return !ship->GetISquadOwner()->GetSquads().IsEmpty(); }, 400));
    Entity* squad = ship->GetISquadOwner()->GetSquads().Front();
    const float progress = squad->GetISquad()->GetConstructionProgress();
    ASSERT_LT(squad->GetISquad()->GetFighters().GetCount(), squad->GetISquad()->GetMaxNumFighters());

    // A squad is drawn as its fighters: its card comes from the lists that name it.
    DetailedInfoCardWindow::Get().Show(InitEntityInfoCardSubject(squad));
    FixedString<32> percent;
    percent.Format("%.0f%%", double(progress) * 100.0);
    std::vector<std::string> expected = {"title Tech Combat Squadron",
                                         "gap",
                                         "row IDS_INFOCARD_SQUAD_OWNER [" + ToUtf8(ship->GetIName()->GetName()) + "]",
                                         "gap",
                                         "row IDS_INFOCARD_SQUAD_FIGHTERCONSTRUCTIONPERC [Tech Combat] [" +
                                             ToUtf8(percent.View()) + "]",
                                         "gap"};
    // Fighters count from 1.
    int number = 1;
    for (Entity* fighter : squad->GetISquad()->GetFighters())
    {
        FixedString<32> hull;
        hull.Format("%.0f%%", double(fighter->GetIDamage()->GetHullPercent()) * 100.0);
        expected.push_back("row IDS_INFOCARD_SQUAD_FIGHTERDETAILS [Tech Combat " + std::to_string(number++) + "] [" +
                           ToUtf8(hull.View()) + "]");
    }
    expected.push_back("gap");
    EXPECT_EQ(DescribeInfoCard(DetailedInfoCardWindow::Get().Transcribe()), expected);
}

TEST_F(EntityInfoCardTest, HoveringAModuleUnderConstructionShowsItsProgress)
{
    PlanetModules& modules = GetHome()->GetIPlanet()->GetModules();
    const EntityDefName lab(u"PlanetModuleTechCombatLab");
    RandomStream placement(5);
    GalaxyPosition position;
    ASSERT_TRUE(modules.FindModulePosition(position, placement, lab));
    Entity* module = modules.BuildModule(position, nullptr, lab, false, false);
    ASSERT_NE(module, nullptr);
    ASSERT_TRUE(RunFramesUntil([&] { return FindOnScreen(u"PlanetModuleTechCombatLab", 0).first; }, 100));
    const auto [found, point] = FindOnScreen(u"PlanetModuleTechCombatLab", 0);
    ASSERT_EQ(found, module);
    // Nothing is built yet of its hull of 2500.
    EXPECT_EQ(Hover(point),
              (std::vector<std::string>{"title Tech Military Lab", "gap",
                                        "row IDS_INFOCARD_STRINGINFO_PLANETMODULECONSTRUCTIONPERCENTAGE [0%]", "gap",
                                        "row IDS_INFOCARD_STRINGINFO_HULL [0] [2500]", "gap",
                                        "row IDS_INFOCARD_STRINGINFO_ARMOR [0]", "gap"}));
}

TEST_F(EntityInfoCardTest,
       CardsOfEveryEntityBuildableDefinitionActionAndBottomBarItemEachTickLeaveTheGameAsAGameWithoutAHUD)
{
    const std::vector<int> checkedTicks = {100, 200, 300};

    // What the build buttons of the home show: the race's ships and modules as the home would build them.
    std::vector<Entity*> prototypes;
    const PlayerDefEntities& race = GetGalaxy().GetPlayerSystem().FindPlayer(0)->GetIPlayer()->GetRace().entities;
    for (const auto* names : {&race.planetModuleInfo.allModules, &race.frigateInfo.allFrigates})
        for (const EntityDefName& name : *names)
            prototypes.push_back(EntitySystem::Get().ResolveDefName(name, 0));
    for (const EntityDefName& name : race.capitalShipInfo.pages[0])
        prototypes.push_back(EntitySystem::Get().ResolveDefName(name, 0));
    std::erase(prototypes, nullptr);
    ASSERT_GT(prototypes.size(), 10u);

    int cards = 0;
    int barCards = 0;
    int frames = 0;
    const auto showEveryCard = [&] {
        ++frames;
        DetailedInfoCardWindow& window = DetailedInfoCardWindow::Get();
        for (Entity* entity : GetGalaxy().GetSpatialEntities())
        {
            window.Show(InitEntityInfoCardSubject(entity));
            cards += window.Transcribe().entries.empty() ? 0 : 1;
        }
        for (Entity* prototype : prototypes)
        {
            window.Show(InitEntityInfoCardSubjectWithOptions(prototype, GetHome(), false, UserInputID::Invalid,
                                                             UserInputID::Invalid));
            cards += window.Transcribe().entries.empty() ? 0 : 1;
        }
        window.Show(InitEntityListInfoCardSubject(GetGalaxy().GetSpatialEntities()));
        window.Transcribe();
        // The local player's research subjects and the economy's five cards.
        for (Entity* subject : GetGalaxy().GetPlayerSystem().FindPlayer(0)->GetIPlayer()->GetResearch().GetSubjects())
        {
            window.Show(InitEntityInfoCardSubject(subject));
            cards += window.Transcribe().entries.empty() ? 0 : 1;
        }
        EconomyInfoCard& economy = HUD::Get().GetWindow<TopWindow>()->GetEconomyInfoCard();
        for (const int resource : {0, 1, 2})
        {
            economy.ShowResourceCard(resource);
            window.Transcribe();
        }
        economy.ShowShipSlotsCard();
        window.Transcribe();
        economy.ShowCapitalShipSlotsCard();
        window.Transcribe();
        // The bottom bar's cards, hovered through the bar as the cursor query reaches it: the picture, every item of
        // the panel and the game-event buttons, for a ship, for nothing and for the home.
        BottomWindow& bar = *HUD::Get().GetWindow<BottomWindow>();
        for (Entity* subSelected : {FindShipForTheBottomBar(), static_cast<Entity*>(nullptr), GetHome()})
        {
            Selection::Get().SelectOnly(subSelected);
            for (const Point point : GetBottomBarCardPoints())
            {
                window.Hide();
                bar.DispatchInput(WindowInput::CursorQuery(point));
                barCards += window.Transcribe().entries.empty() ? 0 : 1;
            }
        }
        // On every page of the player screen, the cards of its controls, and the bounty's card of its player.
        PlayerScreen& playerScreen = *HUD::Get().GetScreen<PlayerScreen>();
        for (int tab = 0; tab < playerScreen.GetTabCount(); ++tab)
        {
            PlayerTabContentWindow& page = playerScreen.GetPage(tab);
            PlayerScreenInfoCard& card = page.GetInfoCard();
            Entity& shown = *page.GetPlayerEntity();
            card.ShowHappinessCard(shown);
            cards += window.Transcribe().entries.empty() ? 0 : 1;
            card.ShowQuestCard(shown, page.GetQuestWindow().GetQuest());
            window.Transcribe();
            for (const AllianceType type : EnumValues<AllianceType>())
            {
                card.ShowChangeAllianceCard(type, shown);
                window.Transcribe();
            }
            card.ShowGoToWarCard(nullptr, u"War", shown);
            window.Transcribe();
            for (const ResourceType resource : EnumValues<ResourceType>())
            {
                card.ShowTradeResourceCard(resource);
                window.Transcribe();
            }
            window.Show(InitBountyInfoCardSubject(0, page.GetPlayerIndex(), -1));
            window.Transcribe();
        }
        // The player and NPC screens, each drawn in every other frame.
        if (GameClock::Get().GetTick() % 2 == 0)
            HUD::Get().OpenScreen(InGameScreenId::Players, InGameScreenPage::OfPlayer(1));
        else
            HUD::Get().OpenScreen(InGameScreenId::NPC, NPCScreenPage::Pirates);
        // Every action's card, for what the home has selected.
        for (int action = 0; action < int(UserInputID::Count); ++action)
        {
            window.Show(InitUserInputActionInfoCardSubject(UserInputID(action), ToUserInputAction(action + 1)));
            window.Transcribe();
        }
    };
    std::vector<std::uint32_t> withCards;
    for (const int tick : checkedTicks)
        withCards.push_back(RunFramesUntilTick(tick, showEveryCard));
    ASSERT_GT(cards, 50 * checkedTicks.back());
    // Per frame: the picture and the hull and shields of a frigate, which has no antimatter; the three rankings; the
    // home's picture and its three planet items; and the four buttons for each of the three.
    EXPECT_EQ(barCards, 22 * frames);

    MainWindow::Get().RemoveChild(HUD::Get());
    HUD::Get().DestroyChildWindows();
    GetGame().EndGame(false);
    StartGame(1);
    std::vector<std::uint32_t> without;
    for (const int tick : checkedTicks)
        without.push_back(RunFramesUntilTick(tick, [] {}));
    EXPECT_EQ(withCards, without);
    // The fixture takes down the windows again.
    HUD::Get().CreateChildWindows(GetGalaxy(), GetGame().GetCommands(), GetGame().GetGameEvents());
    MainWindow::Get().AddChild(HUD::Get());
}

TEST_F(EntityInfoCardTest, AnAbilitysCardTellsWhomItTargetsItsCostsAndWhatItsBuffDoesAtThisLevelAndTheNext)
{
    // The repair of a level that its research gives: level 0 now, a preview of level 1. Its filter: friendly capital
    // ships, frigates and structures with hull damage. It costs 40 antimatter every 15 s, reaches 3000 then 3500,
    // and its buff restores 20 then 30 hull a second for 10 s.
    Entity* repair = EntitySystem::Get().ResolveDefName(EntityDefName(u"AbilityTechRepair"), 0);
    ASSERT_NE(repair, nullptr);
    ASSERT_EQ(repair->GetIAbility()->GetLevel(true), 0);
    DetailedInfoCardWindow::Get().Show(
        InitEntityInfoCardSubjectWithOptions(repair, nullptr, true, UserInputID::Invalid, UserInputID::Invalid));
    const std::vector<std::string> card = DescribeInfoCard(DetailedInfoCardWindow::Get().Transcribe());
    const std::vector<std::string> expected = {
        "title Repair Drones",
        "gap",
        "text Targets friendly capital ships, frigates and structures. Only those that have hull damage.",
        "gap",
        "row IDS_INFOCARD_STRINGINFO_BUFFVALUES [Antimatter cost] [40] [] [40]",
        "row IDS_INFOCARD_STRINGINFO_BUFFVALUES [Cooldown in seconds] [15] [] [15]",
        "row IDS_INFOCARD_STRINGINFO_BUFFVALUES [Range] [3000] [] [3500]",
        "row IDS_INFOCARD_STRINGINFO_BUFFVALUES [Lasts seconds] [10] [] [10]",
        "gap",
        "row IDS_INFOCARD_STRINGINFO_BUFFVALUES [Hull repaired per second] [20.0] [] [30.0]",
        "gap"};
    ASSERT_GE(card.size(), expected.size());
    EXPECT_EQ(std::vector(card.begin(), card.begin() + std::ptrdiff_t(expected.size())), expected);
}

TEST_F(EntityInfoCardTest, ACardLeavesAPrototypeWithTheOwnerItHad)
{
    // Another player's computer resolved the definition last.
    Entity* carrier = EntitySystem::Get().ResolveDefName(EntityDefName(u"CapitalShipTechCarrier"), 1);
    ASSERT_NE(carrier, nullptr);
    DetailedInfoCardWindow::Get().Show(
        InitEntityInfoCardSubjectWithOptions(carrier, GetHome(), false, UserInputID::Invalid, UserInputID::Invalid));
    EXPECT_FALSE(DetailedInfoCardWindow::Get().Transcribe().entries.empty());
    EXPECT_EQ(carrier->GetIPlayerOwned()->GetPlayerIndex(), 1);
}

TEST_F(EntityInfoCardTest, EveryAbilityAndResearchSubjectOfTheDataShowsItsCardUnderItsName)
{
    int abilities = 0;
    int subjects = 0;
    for (const EntityManifest& entry : EntitySystem::Get().GetManifest())
    {
        Entity* prototype = entry.prototype.get();
        if (!prototype || !(prototype->GetIAbility() || prototype->GetIResearchSubject()))
            continue;
        abilities += prototype->GetIAbility() ? 1 : 0;
        subjects += prototype->GetIResearchSubject() ? 1 : 0;
        DetailedInfoCardWindow::Get().Show(InitEntityInfoCardSubject(prototype));
        const std::vector<std::string> card = DescribeInfoCard(DetailedInfoCardWindow::Get().Transcribe());
        ASSERT_FALSE(card.empty()) << ToUtf8(entry.path.View());
        // Every text the card names is in the string tables: the fixture fails on any missing one.
        EXPECT_TRUE(card.front().starts_with("title ")) << ToUtf8(entry.path.View());
    }
    EXPECT_GT(abilities, 20);
    EXPECT_GT(subjects, 40);
}

/// The HUD's game drawn with the card of what the cursor rests on, for the pictures of the docs.
class InfoCardPictureTest : public EntityInfoCardTest
{
protected:
    /// The smallest display that the HUD is laid out for, on which all of it shows.
    static constexpr Size pictureSize = {1024, 768};

    InfoCardPictureTest() : EntityInfoCardTest(pictureSize)
    {
        // Every font as the tests' label font, so that the headless painter measures and draws the card's text.
        std::filesystem::create_directories("Font");
        for (const FontId font : EnumValues<FontId>())
            std::filesystem::copy_file(GetSourcePath("tests/data/ui/Font/Label.font"),
                                       ToUtf8(Format("Font/%s.font", EnumName(font))),
                                       std::filesystem::copy_options::overwrite_existing);
        FontSystem::Get().LoadFonts();
    }

    /// Draws the frame with the card shown and keeps it as the picture of that name.
    void KeepFrame(const std::string& picture)
    {
        ASSERT_TRUE(DetailedInfoCardWindow::Get().IsVisible());
        GraphicsDevice* graphics = D3D9Device::Get().GetGraphics();
        ASSERT_NE(graphics, nullptr);
        graphics->BeginFrame();
        GetGame().Render(false);
        const std::string file = picture + ".bmp";
        ASSERT_TRUE(graphics->SaveScreenshot(ToUtf16(file)));
        KeepPictureForTheDocs(file);
    }
};

TEST_F(InfoCardPictureTest, TakesAPictureOfACarriersCardForTheDocs)
{
    Entity* ship = PlanetCapitalShipManagement::SpawnShip(EntityDefName(u"CapitalShipTechCarrier"), 0, *GetHome(),
                                                          PlanetModuleRoleType::CapitalShipFactory, nullptr);
    ASSERT_NE(ship, nullptr);
    ship->GetISquadOwner()->RequestSquad(0);
    ASSERT_TRUE(RunFramesUntil([&] { return FindOnScreen(u"CapitalShipTechCarrier", 0).first; }, 400));
    MoveCursor(FindOnScreen(u"CapitalShipTechCarrier", 0).second);
    KeepFrame("infocard");
}

TEST_F(InfoCardPictureTest, TakesAPictureOfAPlanetsCardForTheDocs)
{
    MoveCursor(FindOnScreen(u"PlanetTerran", 0).second);
    KeepFrame("infocard-planet");
}

TEST_F(InfoCardPictureTest, TakesAPictureOfAnAbilitysCardForTheDocs)
{
    // The carrier's first ability, on the action grid of the selected ship.
    Entity* ship = PlanetCapitalShipManagement::SpawnShip(EntityDefName(u"CapitalShipTechCarrier"), 0, *GetHome(),
                                                          PlanetModuleRoleType::CapitalShipFactory, nullptr);
    ASSERT_NE(ship, nullptr);
    ship->GetIAbilityContainer()->CreateAbilities(true);
    RunFrame();
    Selection::Get().SelectOnly(ship);
    UserInterface::Get().OnSelectionChanged();
    RunFrame();
    const UserInputGrid& grid = HUD::Get().GetWindow<BottomWindow>()->GetGridWindow().GetGrid();
    const UserInputGrid::SlotInfo* abilitySlot = nullptr;
    for (int index = 0; index < UserInputGrid::slotCount && !abilitySlot; ++index)
        if (grid.GetSlot(index).ability)
            abilitySlot = &grid.GetSlot(index);
    ASSERT_NE(abilitySlot, nullptr);
    MoveCursor(abilitySlot->area.GetCenter());
    KeepFrame("infocard-ability");
}

TEST_F(InfoCardPictureTest, TakesAPictureOfTheResearchButtonsCardForTheDocs)
{
    // A level of siege research bought, which the button's card lists under the labs.
    Entity* siege = GetGalaxy().GetPlayerSystem().FindPlayer(0)->GetIPlayer()->GetResearch().FindResearchSubject(
        EntityDefName(u"ResearchTechCombatSiege"));
    ASSERT_NE(siege, nullptr);
    siege->GetIResearchSubject()->QueueLevelUpgrade();
    MoveCursor(HUD::Get().GetWindow<TopWindow>()->GetResearchButtonArea().GetCenter());
    KeepFrame("infocard-research");
}

TEST_F(InfoCardPictureTest, TakesAPictureOfTheCreditsCardForTheDocs)
{
    MoveCursor(HUD::Get().GetWindow<TopWindow>()->GetSummary(0).GetArea().GetCenter());
    KeepFrame("infocard-economy");
}

} // namespace
} // namespace Velk
