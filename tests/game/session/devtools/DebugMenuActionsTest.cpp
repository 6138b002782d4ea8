/*
 * Drives the debug menu of a real game on a three-player scenario and checks what its items do to
 * players, planets, ships, camera and sound. A test picks an item by the texts of the lines
 * leading to it, then reads the galaxy or the notices gathered in `messages`. Gifts, research,
 * damage and spawns are held back until the next tick, so such tests choose first, run a frame and
 * then compare. Camera calls, debug switches and the change of active player show at once and need
 * no frame. The selection, camera, network state and notices belong to the fixture, and tests set
 * or read them directly.
 */
#include "engine/foundation/text/Utf.h"
#include "engine/media/meshes/MeshSystem.h"
#include "engine/media/sound/SoundSystem.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/ai/diplomacy/PlayerDiplomacyAI.h"
#include "game/effects/EntityEffects.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IChild.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/entitytypes/player/PlayerDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/DamageSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IPlanet.h"
#include "game/planets/IPlanetDefinition.h"
#include "game/planets/asteroids/AsteroidBelt.h"
#include "game/planets/asteroids/AsteroidDefs.h"
#include "game/planets/dust/DustCloudDefs.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/upgrades/PlanetUpgrade.h"
#include "game/player/IPlayer.h"
#include "game/player/quests/IQuest.h"
#include "game/player/research/IResearchSubject.h"
#include "game/player/research/IResearchSubjectDefinition.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/GameClock.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/session/Game.h"
#include "game/session/devtools/GameDebugMenu.h"
#include "game/units/combat/IDamage.h"
#include "game/units/orders/IOrder.h"
#include "game/units/ships/ICapitalShip.h"
#include "tests/game/session/devtools/DebugOverlayFixture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/KeptGameNotices.h"
#include "tests/support/TestGameNetwork.h"

#include <algorithm>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what the menu asks of the camera.
class TestCamera final : public DebugMenuCamera
{
public:
    // Each call leaves one word in the list, which makes a missing, repeated or misplaced call
    // visible in a single comparison.
    void StorePosition() override { calls.push_back("store"); }
    void ResetAngles() override { calls.push_back("reset"); }
    void AddShake(Entity& source, const Vector3& offset, float range, float strength, float delay) override
    {
        // Kept as a bare pointer for comparing identity; the camera does not own the entity.
        shaken = &source;
        // std::to_string writes a float with six decimals, so a shake without offset at range
        // 40000 and strength 1 reads "shake 0.000000 40000.000000 1.000000 0.000000". Only the
        // length of the offset is noted, not its direction.
        calls.push_back("shake " + std::to_string(offset.GetLength()) + " " + std::to_string(range) + " " +
                        std::to_string(strength) + " " + std::to_string(delay));
    }

    // In the order they were made.
    std::vector<std::string> calls;
    // The source of the latest shake, null until there has been one.
    Entity* shaken = nullptr;
};

/// Counts the asks for each player's colour, which owned entities make as they recolour themselves.
class ColorAsks final : public EntityEffects
{
public:
    Color GetPlayerColor(int playerIndex) const override
    {
        // The first ask for a player creates its entry at zero, then raises it to one.
        ++asks[playerIndex];
        // The same answer for everybody, as the tests compare how often a colour is asked for and
        // not which one comes back.
        return NamedColor::White;
    }

    // Mutable because the overridden method is const and still has to count.
    mutable std::map<int, int> asks;
};

/// A game on the scenario "Crucible": a human in slot 0 and computers in slots 1 and 2, slot 3 closed.
class DebugMenuActionsTest : public EngineTest
{
protected:
    DebugMenuActionsTest()
    {
        // The data folder is copied and the mesh, string and brush systems are set up before the
        // game is initialised.
        CopyData("data");
        MeshSystem::Get().SetMeshFolder(u"Mesh");
        StringSystem::Get().Load();
        BrushSystem::Get().LoadBrushSets();
        // The game is handed the addresses of the notices and the network, so both must live
        // longer than it does.
        game = std::make_unique<Game>(nullptr, &messages, nullptr, &network);
        EXPECT_TRUE(game->Initialize());
        // The menu works on this game, selection and camera; tests fill `selection` later and the
        // menu sees the change.
        menu = std::make_unique<GameDebugMenu>(*game, &selection, &camera);

        // A fixed seed, so that a run can be repeated.
        GameStart start{.seed = 1};
        start.galaxySetup.scenarioFileName = u"Crucible";
        start.galaxySetup.scenarioFileLocation = GalaxyScenarioFileLocation::BuiltInSmall;
        // Statuses for the first four slots only. Tests rely on this layout: indices 0 to 2 play,
        // and 3 stands for a seat nobody plays.
        const PlayerSetupSlotStatus seats[] = {PlayerSetupSlotStatus::Human, PlayerSetupSlotStatus::AI,
                                               PlayerSetupSlotStatus::AI, PlayerSetupSlotStatus::Closed};
        for (int index = 0; index < normalPlayerCount; ++index)
        {
            PlayerSetupSlot& slot = start.playerSetup.slots[index];
            // Slots past the end of `seats` keep the status they were created with, but like the
            // others they still get a race and a name.
            if (index < int(std::size(seats)))
                slot.status = seats[index];
            slot.actualRace = EntityDefName(u"PlayerTech");
            slot.name.Format("Player %d", index);
        }
        // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
        // used in a constructor. After a failed start the test body therefore still runs.
        EXPECT_TRUE(game->StartGame(start));
    }

    ~DebugMenuActionsTest() override
    {
        // The menu refers to the game, so it goes first; the game is then shut down while it still
        // exists, and destroyed last.
        menu.reset();
        game->Shutdown();
        game.reset();
    }

    /// Chooses the item of that line on the page reached through the pages named.
    void Choose(std::initializer_list<std::string_view> path, bool isForward = true)
    {
        // Each call walks down from the root, whatever page is open. Pages on the way are only
        // looked through; the last item alone is activated. A page whose items are listed on
        // opening must therefore be opened by an earlier call before a path can lead through it.
        DebugMenuPage* page = &menu->GetRootPage();
        DebugMenuItem2* chosen = nullptr;
        for (const std::string_view name : path)
        {
            // A switch or a number is known by the start of its line.
            chosen = nullptr;
            for (DebugMenuItem2* item : page->GetItems())
            {
                const std::string line = ToUtf8(item->GetLine());
                // An exact line beats one that merely starts with the name, in whichever order
                // they come. "Change Active Player" thus finds its own line and not "Change Active
                // Player IsAI": the longer line is taken only while nothing else is chosen, and a
                // later exact match replaces it.
                if (line == name || (!chosen && line.starts_with(name)))
                    chosen = item;
            }
            // A fatal failure here leaves Choose but not the test that called it, which goes on
            // with nothing activated.
            ASSERT_TRUE(chosen) << "no item " << name;
            // An item that is no page leaves the search where it is, so it belongs at the end of a
            // path.
            if (auto* next = dynamic_cast<DebugMenuPage*>(chosen))
                page = next;
        }
        // The direction matters to items that step through values; false steps backward.
        chosen->Activate(isForward);
    }

    /// A frame, which runs one tick.
    void RunTick() { game->Update(); }

    Galaxy& GetGalaxy() { return game->GetGalaxy(); }
    // Closed slots have a player too, so a result that is not null does not mean that somebody
    // plays the seat.
    Entity* GetPlayer(int index) { return GetGalaxy().GetPlayerSystem().GetNormalPlayer(index); }
    std::string GetName(int index) { return ToUtf8(GetPlayer(index)->GetIPlayer()->GetName()); }

    /// What the developer has given the player of the resource.
    float GetGift(int index, ResourceType resource)
    {
        // Reads the total of debug gains and not the stock, so that ordinary income or spending in
        // the same tick does not upset an exact comparison.
        const ResourceChangeTotals& totals = GetPlayer(index)->GetIPlayer()->GetStats().GetResourceChangeTotals();
        return totals.GetCell(resource, ResourceChangeContext::GainedFromDebug);
    }
    float GetStock(int index, ResourceType resource)
    {
        return GetPlayer(index)->GetIPlayer()->GetEconomy().GetResource(resource);
    }

    /// The first planet of the galaxy that the player owns, -1 for none.
    Entity* FindPlanet(int ownerIndex)
    {
        // Takes the first match in the galaxy's own order and gives null when there is none.
        // Planets that cannot be colonised are passed over, which keeps them out of the colonising
        // and ownership tests.
        for (Entity* planet : GetGalaxy().GetEntities(EntityType::Planet))
        {
            if (planet->GetIPlayerOwned()->GetPlayerIndex() == ownerIndex && planet->GetIPlanet() &&
                planet->GetIPlanet()->GetDefinition().isColonizable)
                return planet;
        }
        return nullptr;
    }

    /// The entities of the type that the player owns.
    int CountOwned(EntityType type, int ownerIndex)
    {
        // Meant for comparing before and after an action, as the scenario may already have given
        // the player some.
        const auto isOwned = [ownerIndex](Entity* entity) { return GetOwnerPlayerIndex(entity) == ownerIndex; };
        return int(std::ranges::count_if(GetGalaxy().GetEntities(type), isOwned));
    }

    // Members are destroyed in reverse order, so what the game and the menu point to is declared
    // ahead of them and outlives them.
    KeptGameNotices messages;
    TestCamera camera;
    ColorAsks colors;
    TestGameNetwork network;
    TestSelection selection;
    std::unique_ptr<Game> game;
    std::unique_ptr<GameDebugMenu> menu;
};

// The second gift is chosen backward and must still add 1000, so direction carries no sign here,
// unlike for artifacts in the research test.
TEST_F(DebugMenuActionsTest, GiftsReachEveryPlayingSlotInsideTheNextTick)
{
    Choose({"Change Galaxy", "Change Player", "Give Credits"});
    Choose({"Change Galaxy", "Change Player", "Give Resources"}, false);
    EXPECT_EQ(GetGift(0, ResourceType::Credits), 0.0f) << "nothing changes between ticks";

    RunTick();
    // The three playing slots; slot 3 is checked apart, and has a player that must be passed over.
    for (int index = 0; index < 3; ++index)
    {
        EXPECT_EQ(GetGift(index, ResourceType::Credits), 1000.0f) << index;
        EXPECT_EQ(GetGift(index, ResourceType::Metal), 1000.0f) << "in either direction";
        EXPECT_EQ(GetGift(index, ResourceType::Crystal), 1000.0f);
    }
    EXPECT_EQ(GetGift(3, ResourceType::Credits), 0.0f) << "a closed slot";
}

// The refusal happens on choosing and leaves one notice per item, worded for what was refused.
TEST_F(DebugMenuActionsTest, AConnectedGameRefusesChangesToTheSimulation)
{
    network.state = ClientConnectionState::Connected;
    Choose({"Change Galaxy", "Change Player", "Give Credits"});
    Choose({"Change Galaxy", "Change Player", "Change Active Player"});
    EXPECT_THAT(messages.lines, ElementsAre("Sorry, can't change the game in a multiplayer game.",
                                            "Sorry, can't change active player in a multiplayer game."));
    // The connection is dropped before the tick, so a change that had been queued instead of
    // refused would now run and show in the checks below.
    network.state = ClientConnectionState::Disconnected;
    RunTick();
    EXPECT_EQ(GetGift(0, ResourceType::Credits), 0.0f);
    EXPECT_EQ(GetGalaxy().GetPlayerSystem().GetActivePlayerIndex(), 0);
}

TEST_F(DebugMenuActionsTest, AllResearchReachesEveryLevelAndCountsArtifactsBothWays)
{
    Choose({"Change Galaxy", "Change Player", "Give All Research"});
    RunTick();
    // Counts artifact subjects, because the ownership checks sit behind a condition and would
    // prove nothing if the data had none.
    int artifacts = 0;
    for (Entity* subject : GetPlayer(1)->GetIPlayer()->GetResearch().GetSubjects())
    {
        const IResearchSubject& levels = *subject->GetIResearchSubject();
        // Compared with each subject's own maximum, as subjects differ in their number of levels.
        EXPECT_EQ(levels.GetCurrentLevel(), levels.GetDefinition().maxNumResearchLevels);
        if (levels.IsArtifact())
        {
            EXPECT_EQ(levels.GetArtifactOwnershipCount(), 1);
            ++artifacts;
        }
    }
    // One notice per playing slot, in slot order. This is checked before the backward choices,
    // which may add notices of their own.
    EXPECT_THAT(messages.lines,
                ElementsAre(GetName(0) + " now has all research.", GetName(1) + " now has all research.",
                            GetName(2) + " now has all research."));

    // Backward takes one artifact away. Both choices run in the same tick, so the count goes from
    // 1 through 0 to -1: it is not stopped at zero, and two requests for one item are not merged.
    Choose({"Change Galaxy", "Change Player", "Give All Research"}, false);
    Choose({"Change Galaxy", "Change Player", "Give All Research"}, false);
    RunTick();
    for (Entity* subject : GetPlayer(1)->GetIPlayer()->GetResearch().GetSubjects())
    {
        if (subject->GetIResearchSubject()->IsArtifact())
        {
            EXPECT_EQ(subject->GetIResearchSubject()->GetArtifactOwnershipCount(), -1);
        }
    }
    EXPECT_GT(artifacts, 0) << "the data has an artifact subject";
}

// No tick is run, since the active player changes at once. The item is also on the Sound page and
// carries on from the same state, so the three choices go 0, 1, 2 and back to 0 without stopping
// at closed slot 3.
TEST_F(DebugMenuActionsTest, TheActivePlayerStepsToTheNextPlayingSlotAndWraps)
{
    Choose({"Change Galaxy", "Change Player", "Change Active Player"});
    Choose({"Sound", "Change Active Player"});
    Choose({"Change Galaxy", "Change Player", "Change Active Player"});
    EXPECT_EQ(GetGalaxy().GetPlayerSystem().GetActivePlayerIndex(), 0);
    const std::string names[] = {GetName(0), GetName(1), GetName(2)};
    EXPECT_THAT(messages.lines, ElementsAre("Active Player changed from '" + names[0] + "' to '" + names[1] + "'.",
                                            "Active Player changed from '" + names[1] + "' to '" + names[2] + "'.",
                                            "Active Player changed from '" + names[2] + "' to '" + names[0] + "'."));
}

TEST_F(DebugMenuActionsTest, ActivePlayerAppearanceAndControlChange)
{
    PlayerSystem& players = GetGalaxy().GetPlayerSystem();
    // A known starting colour: from 9 the backward choice below must land on 0.
    players.SetSlotColor(0, 9);
    IPlayer& player = *GetPlayer(0)->GetIPlayer();
    const int theme = player.GetThemeRef().GetIndex();
    const bool isAi = player.GetAI().IsPlayerAIControlActive();
    // Hooked in right before the tick, so the count read after it is what one ordinary tick asks
    // for.
    SetPresentationHook(GetGalaxy(), &GalaxyPresentation::entityEffects, &colors);
    RunTick();
    // The baseline for player 0. Owned entities may ask for the colour without any change, so a
    // count above zero alone would prove nothing.
    const int asksInATick = colors.asks[0];

    Choose({"Change Galaxy", "Change Player", "Change Color"}, false);
    Choose({"Change Galaxy", "Change Player", "Change Theme"}, false);
    Choose({"Change Galaxy", "Change Player", "Change Active Player IsAI"});
    // Drops the asks made so far, so that one tick is again compared with one tick.
    colors.asks.clear();
    RunTick();
    EXPECT_EQ(players.GetCurrentSetup().slots[0].colorIndex, 0);
    EXPECT_GT(colors.asks[0], asksInATick) << "what the player owns shows its new colour";
    EXPECT_EQ(player.GetThemeRef().GetIndex(), theme - 1);
    // Checked as a flip of the state noted before, so the test does not depend on how a human seat
    // starts out.
    EXPECT_EQ(player.GetAI().IsPlayerAIControlActive(), !isAi);
    // The computer difficulty of the slot is Hard after the switch.
    EXPECT_EQ(players.GetCurrentSetup().slots[0].aiDifficulty, PlayerAIDifficulty::Hard);
    // Changes of colour and theme leave no notice; only the change of control does.
    EXPECT_THAT(messages.lines, ElementsAre(GetName(0) + (isAi ? " changed to NotAI" : " changed to AI")));
}

TEST_F(DebugMenuActionsTest, TheActivePlayerTakesEachRaceInTurnWithItsResearchAndKeepsItInASave)
{
    const std::span<const EntityDefName> races = EntitySystem::Get().GetAllDefNames().players;
    // With a single race the next one would be the same, and the change could not be told from
    // nothing happening.
    ASSERT_GE(races.size(), 2u);
    const auto position = std::ranges::find(races, GetPlayer(0)->GetDefinition().GetName()) - races.begin();
    // The remainder wraps the last race to the first: with three races, position 2 gives (2 + 1) %
    // 3 = 0.
    const EntityDefName& next = races[std::size_t(position + 1) % races.size()];
    const EntityDefName other = GetPlayer(1)->GetDefinition().GetName();

    Choose({"Change Galaxy", "Change Player", "Change Race"});
    RunTick();
    // Looked up after the tick, so that nothing obtained before the change of race is used here.
    IPlayer& player = *GetPlayer(0)->GetIPlayer();
    EXPECT_EQ(GetPlayer(0)->GetDefinition().GetName(), next);
    // Compares addresses, not contents: the player must refer to the race inside its own
    // definition and not to one left over from before.
    EXPECT_EQ(&player.GetRace(), &static_cast<const PlayerDef&>(GetPlayer(0)->GetDefinition()).race);
    const DynamicVector<EntityDefName>& subjects = player.GetRace().entities.researchInfo.researchableSubjects;
    // An empty list would let the loop below pass without checking a single subject.
    ASSERT_FALSE(player.GetResearch().GetSubjects().IsEmpty());
    for (Entity* subject : player.GetResearch().GetSubjects())
        EXPECT_NE(std::ranges::find(subjects, subject->GetDefinition().GetName()), subjects.end())
            << ToUtf8(subject->GetDefinition().GetName().GetName()) << " is no subject of the new race";
    EXPECT_EQ(GetPlayer(1)->GetDefinition().GetName(), other) << "only the active player changes";
    EXPECT_THAT(messages.lines, ElementsAre("Player race changed to " + ToUtf8(next.GetName())));

    // The race chosen at the start was another one, so a load that went by the setup instead of
    // the player would show here.
    ASSERT_TRUE(game->GetSaves().SaveGame(SavedGameKind::SaveSinglePlayer, u"Race", false));
    game->EndGame(false);
    ASSERT_TRUE(game->StartGame({.savedGameKind = SavedGameKind::SaveSinglePlayer, .savedGameName = u"Race"}));
    // `player` belongs to the game that was ended, so the player is fetched anew.
    EXPECT_EQ(GetPlayer(0)->GetDefinition().GetName(), next);

    // One change was made before saving, and this makes the remaining size - 1. With three races
    // that is 1 + 2 = 3 steps, a full round. A tick follows each choice, so each step starts from
    // the race the last one set.
    for (std::size_t step = 1; step < races.size(); ++step)
    {
        Choose({"Change Galaxy", "Change Player", "Change Race"});
        RunTick();
    }
    EXPECT_EQ(GetPlayer(0)->GetDefinition().GetName(), races[std::size_t(position)]) << "the races wrap round";
}

TEST_F(DebugMenuActionsTest, SpeedsWrapRoundTheirThreeValues)
{
    // A reference into the player system, so it shows the values as they are after the tick.
    const GameOptions& options = GetGalaxy().GetPlayerSystem().GetGameOptions();
    // The values run Slow, Normal, Fast and start in the middle: two steps forward give Fast, then
    // wrap to Slow.
    Choose({"Change Galaxy", "Change Build Speed"});
    Choose({"Change Galaxy", "Change Build Speed"});
    // Backward from the middle gives Small, then wraps to Large, so both ends of the range are
    // crossed in this test.
    Choose({"Change Galaxy", "Change Fleet Supply Scalar"}, false);
    Choose({"Change Galaxy", "Change Fleet Supply Scalar"}, false);
    Choose({"Change Galaxy", "Change Ship Physics Speed"}, false);
    RunTick();
    EXPECT_EQ(options.buildSpeed, GameSpeed::Slow);
    EXPECT_EQ(options.fleetSupplyScalar, FleetSupply::Large);
    EXPECT_EQ(GetGalaxy().GetShipPhysicsSpeed(), GameSpeed::Slow);
    EXPECT_THAT(messages.lines, ElementsAre("BuildSpeed changed to Fast", "BuildSpeed changed to Slow",
                                            "FleetSupplyScalar changed to Small", "FleetSupplyScalar changed to Large",
                                            "ShipPhysicsSpeed changed to Slow"));
}

TEST_F(DebugMenuActionsTest, ColonizingTwiceGivesThePlanetToTheActivePlayerThenToPlayerOne)
{
    Entity* planet = FindPlanet(-1);
    ASSERT_TRUE(planet);
    // The id is kept because the planet is looked up again after each tick, without relying on the
    // old pointer.
    const int id = planet->GetID();
    selection.entities = {planet};

    // Without an active player there is nobody to give it to.
    const auto countBuffs = [&] {
        // Adds the buffs in force and those just received, so a mark counts even if it has not yet
        // moved from one list to the other.
        const IBuffContainer& buffs = *GetGalaxy().FindEntityById(id)->GetIBuffContainer();
        return buffs.GetBuffs().GetCount() + buffs.GetNewBuffs().GetCount();
    };
    const int buffs = countBuffs();
    PlayerSystem& players = GetGalaxy().GetPlayerSystem();
    // The planet is selected and free, so the missing active player is the one reason left for
    // nothing to happen.
    players.SetActivePlayerIndex(-1);
    Choose({"Change Galaxy", "Change Entity", "Colonize Planet"});
    RunTick();
    EXPECT_EQ(GetGalaxy().FindEntityById(id)->GetIPlayerOwned()->GetPlayerIndex(), -1);
    EXPECT_EQ(countBuffs(), buffs) << "nor is it marked as newly colonised";
    players.SetActivePlayerIndex(0);

    // The active player stays 0 from here on. An unowned planet goes to it, its own planet goes to
    // player 1, and player 1's planet comes back: -1, 0, 1, 0.
    Choose({"Change Galaxy", "Change Entity", "Colonize Planet"});
    RunTick();
    planet = GetGalaxy().FindEntityById(id);
    EXPECT_EQ(planet->GetIPlayerOwned()->GetPlayerIndex(), 0);

    Choose({"Change Galaxy", "Change Entity", "Colonize Planet"});
    RunTick();
    EXPECT_EQ(GetGalaxy().FindEntityById(id)->GetIPlayerOwned()->GetPlayerIndex(), 1);

    Choose({"Change Galaxy", "Change Entity", "Colonize Planet"});
    RunTick();
    EXPECT_EQ(GetGalaxy().FindEntityById(id)->GetIPlayerOwned()->GetPlayerIndex(), 0) << "another's becomes ours";
}

TEST_F(DebugMenuActionsTest, SingleStepsRunOnlyWhilePaused)
{
    // Pausing first means that ticks can come only from steps asked for.
    game->SetLocalPause(true, false);
    const int tick = GameClock::Get().GetTick();
    Choose({"Change Galaxy", "Single Step"});
    // Two updates for one request: the first uses up the step, the second must find none.
    game->Update();
    game->Update();
    EXPECT_EQ(GameClock::Get().GetTick(), tick + 1);

    game->SetLocalPause(false, false);
    // Chosen while the game runs, so it must leave nothing behind. No update comes between here
    // and the pause, hence a tick seen afterwards could only be a step that was queued after all.
    Choose({"Change Galaxy", "Single Step"});
    game->SetLocalPause(true, false);
    game->Update();
    EXPECT_EQ(GameClock::Get().GetTick(), tick + 1);

    // While a connection is under way only the network game's pause holds the ticks, so the local one asks none.
    network.state = ClientConnectionState::Connecting;
    Choose({"Change Galaxy", "Single Step"});
    // Set back before the update, so a step queued while connecting would be able to run and be
    // noticed.
    network.state = ClientConnectionState::Disconnected;
    game->Update();
    EXPECT_EQ(GameClock::Get().GetTick(), tick + 1);
}

TEST_F(DebugMenuActionsTest, AutoSingleStepQueuesAStepEachTimeItsRateHasPassed)
{
    // Steps count only while the game is paused, and the pause keeps ordinary ticks out of the
    // comparison.
    game->SetLocalPause(true, false);
    // Two steps up and one down leave the rate at 0.01, which also shows that the number goes both
    // ways.
    Choose({"Change Galaxy", "AutoSingleStepRate"});
    Choose({"Change Galaxy", "AutoSingleStepRate"});
    Choose({"Change Galaxy", "AutoSingleStepRate"}, false);
    // Opens the page so that GetCurrentPage below returns it.
    Choose({"Change Galaxy"});
    // The item is found by its place on the page, and the comparison includes the padding between
    // name and value; adding an item above it shifts the index.
    EXPECT_THAT(ToUtf8(menu->GetCurrentPage()->GetItems()[7]->GetLine()), "AutoSingleStepRate             0.01");

    const int tick = GameClock::Get().GetTick();
    AdvanceTime(1.0);
    // Rendering the menu is what queues the steps. The second render comes at the same moment, so
    // it adds none, and the two updates run one tick between them.
    menu->Render();
    menu->Render();
    game->Update();
    game->Update();
    // 0.005 is short of the rate of 0.01, so neither this render nor the update after it moves the
    // tick.
    AdvanceTime(0.005);
    menu->Render();
    game->Update();
    EXPECT_EQ(GameClock::Get().GetTick(), tick + 1);
    // Now 0.025 has passed since the last step. That is more than two rates, yet a single further
    // tick is expected.
    AdvanceTime(0.02);
    menu->Render();
    game->Update();
    EXPECT_EQ(GameClock::Get().GetTick(), tick + 2);
}

TEST_F(DebugMenuActionsTest, TheCameraStoresItsPositionResetsItsAnglesAndShakesFromThePrimaryEntity)
{
    Choose({"Camera", "Store Position"});
    Choose({"Camera", "Reset Angles"});
    Choose({"Camera", "Shake Camera"});
    // Nothing is selected yet, so the third choice reaches neither the camera nor the notices.
    EXPECT_THAT(camera.calls, ElementsAre("store", "reset")) << "no shake without a primary entity";
    EXPECT_THAT(messages.lines, ElementsAre("Camera Position Stored.", "Camera Angles Reset."));

    Entity* planet = FindPlanet(0);
    // The first entity selected is the primary one, so the shake must come from this planet and
    // not from the second.
    selection.entities = {planet, FindPlanet(-1)};
    Choose({"Camera", "Shake Camera"});
    EXPECT_THAT(camera.calls, ElementsAre("store", "reset", "shake 0.000000 40000.000000 1.000000 0.000000"));
    EXPECT_EQ(camera.shaken, planet);
}

TEST_F(DebugMenuActionsTest, StopAllSoundsAsksTheSoundSystemOnceAndGoesOffAgain)
{
    Choose({"Sound", "Stop all sounds"});
    // Choosing only turns the switch on. The game's update passes the request to the sound system
    // and turns the switch off, so the request is made once and not every frame.
    EXPECT_TRUE(DebugSwitches::Get().stopAllSounds);
    EXPECT_FALSE(SoundSystem::Get().IsStopAllRequested());
    game->Update();
    EXPECT_FALSE(DebugSwitches::Get().stopAllSounds);
    EXPECT_TRUE(SoundSystem::Get().IsStopAllRequested()) << "for the sound system's next update";
}

TEST_F(DebugMenuActionsTest, QuickPlayTurnsOnItsCheatsAndGivesTheActivePlayerAMillion)
{
    Choose({"Change Galaxy", "Setup Quick Play"});
    const DebugSwitches& switches = DebugSwitches::Get();
    // The switches are on at once, before any tick, while the gifts wait for the next one.
    EXPECT_TRUE(switches.instantBuildTimes && switches.infiniteAntiMatter && switches.instantAbilityCooldowns &&
                switches.noSlotRestrictions);
    RunTick();
    EXPECT_EQ(GetGift(0, ResourceType::Metal), 1000000.0f);
    EXPECT_EQ(GetGift(0, ResourceType::Credits), 1000000.0f);
    EXPECT_EQ(GetGift(1, ResourceType::Credits), 0.0f) << "the active player alone";
    // Research is given too, to the active player alone; the gifts leave no notice.
    EXPECT_THAT(messages.lines, ElementsAre(GetName(0) + " now has all research."));
}

TEST_F(DebugMenuActionsTest, SelectedUnitsAreDamagedLevelledAndKilled)
{
    const EntityList& ships = GetGalaxy().GetEntities(EntityType::CapitalShip);
    ASSERT_FALSE(ships.IsEmpty()) << "the human starts with a capital ship";
    Entity* ship = *ships.begin();
    // The ship is found again by id after ticks, during which entities may go away.
    const int id = ship->GetID();
    selection.entities = {ship};
    const float maxHull = ship->GetIDamage()->GetMaxHullPoints();
    // Hull and shields together, since the hit may be taken by either.
    const float points = ship->GetIDamage()->GetCurrentHullPoints() + ship->GetIDamage()->GetCurrentShieldPoints();

    Choose({"Change Galaxy", "Change Entity", "Damage"});
    // The hit lands at the ship's next update of its damage, which comes round every 250 ticks.
    for (int tick = 0; tick <= DamageSystem::fastPeriod; ++tick)
        RunTick();
    // Fetched anew after a long run of ticks.
    ship = GetGalaxy().FindEntityById(id);
    const IDamage& damage = *ship->GetIDamage();
    const float left = damage.GetCurrentHullPoints() + damage.GetCurrentShieldPoints();
    // With a maximum hull of 1000 the hit is 200: more than 100 must be lost, and by the next
    // check no more than 200.
    EXPECT_LT(left, points - maxHull * 0.1f) << "a fifth of the most, less what armour and shields keep off";
    EXPECT_GE(left, points - maxHull * 0.2f);

    Choose({"Change Galaxy", "Change Entity", "Give Experience"});
    RunTick();
    ICapitalShip& levelled = *ship->GetICapitalShip();
    // One choice lifts the ship a single level and sets its points to what the first entry of the
    // level table asks for.
    EXPECT_EQ(levelled.GetExperienceLevel(), 1);
    EXPECT_EQ(levelled.GetExperiencePoints(),
              GameplayConstantsSystem::Get().capitalShipData.experienceLevelData[0].experienceNeededForNextLevel);

    // Set directly to the highest level with an arbitrary 5 points, so that any change by the item
    // would show.
    levelled.SetExperienceLevel(ICapitalShip::maxExperienceLevel, false);
    levelled.SetExperiencePoints(5.0f);
    Choose({"Change Galaxy", "Change Entity", "Give Experience"});
    RunTick();
    EXPECT_EQ(levelled.GetExperienceLevel(), ICapitalShip::maxExperienceLevel) << "the last level stays";
    EXPECT_EQ(levelled.GetExperiencePoints(), 5.0f);

    Choose({"Change Galaxy", "Change Entity", "Kill"});
    RunTick();
    Entity* killed = GetGalaxy().FindEntityById(id);
    // Either outcome counts as killed: the entity may already be gone, in which case the lookup
    // gives null, or still be there and marked dead.
    EXPECT_TRUE(!killed || killed->GetIDamage()->IsDead());
}

TEST_F(DebugMenuActionsTest, APlanetIsBombedAndUpgradedButItsHomePathStays)
{
    Entity* planet = FindPlanet(0);
    ASSERT_TRUE(planet);
    selection.entities = {planet};
    IPlanet& state = *planet->GetIPlanet();
    const float health = state.GetHealth();
    // Noted beforehand because the home path must keep its stage, whatever that is.
    const int homeStage = state.GetUpgrade().GetPath(PlanetUpgradePathType::Home).GetCurrentStage();

    // Both requests are queued and run in the same tick; the damage leaves no notice, so a single
    // line is expected at the end.
    Choose({"Change Galaxy", "Change Entity", "Damage"});
    Choose({"Change Galaxy", "Change Entity", "Give All Planet Upgrades"});
    RunTick();
    EXPECT_LT(state.GetHealth(), health);
    for (const PlanetUpgradePathType type : EnumValues<PlanetUpgradePathType>())
    {
        const PlanetUpgradePath& path = state.GetUpgrade().GetPath(type);
        // Goes through every path type, so a type added later is expected to reach its last stage
        // unless it is exempted here as well.
        if (type == PlanetUpgradePathType::Home)
            EXPECT_EQ(path.GetCurrentStage(), homeStage);
        else
            EXPECT_EQ(path.GetCurrentStage(), path.GetLastStage()) << EnumName(type);
    }
    EXPECT_THAT(messages.lines, ElementsAre(ToUtf8(planet->GetDebugName()) + " now has max planet upgrades."));
}

TEST_F(DebugMenuActionsTest, PiratesLoseTheirPlanetsAndTheirRaidComesNow)
{
    PlayerSystem& players = GetGalaxy().GetPlayerSystem();
    Entity* pirates = players.FindRaidingPlayer();
    ASSERT_TRUE(pirates);
    // Any free planet will do; the pirates are given one so that there is something to lose.
    Entity* planet = FindPlanet(-1);
    ASSERT_TRUE(planet);
    planet->GetIPlayerOwned()->SetPlayerIndex(pirates->GetIPlayer()->GetIndex());
    // Makes sure that the planet has been counted as theirs and is their only one, otherwise the
    // zero below would prove little.
    ASSERT_EQ(pirates->GetIPlayer()->GetOwnedPlanets().GetCount(), 1);

    Choose({"Change Galaxy", "Change Entity", "Kill All Pirates"});
    RunTick();
    EXPECT_EQ(pirates->GetIPlayer()->GetOwnedPlanets().GetCount(), 0);
    // The planet itself stays in the galaxy and merely loses its owner.
    EXPECT_EQ(planet->GetIPlayerOwned()->GetPlayerIndex(), -1);
}

TEST_F(DebugMenuActionsTest, OtherPlayersGrowHappierWithTheActivePlayer)
{
    // Gives each diplomacy an entry for every normal player, so that the one about player 0 can be
    // found and changed.
    for (int index = 0; index < 3; ++index)
        GetPlayer(index)->GetIPlayer()->GetAI().GetDiplomacy().ResizePlayerInfos(normalPlayerCount);
    // Each choice adds 0.1 for both other players: 0.2 for each after two, and 2 x 2 = 4 notices.
    Choose({"Change Galaxy", "Change AI", "Give Happiness"});
    Choose({"Change Galaxy", "Change AI", "Give Happiness"});
    RunTick();
    for (int index = 1; index < 3; ++index)
    {
        const PlayerDiplomacyAI& diplomacy = GetPlayer(index)->GetIPlayer()->GetAI().GetDiplomacy();
        ASSERT_TRUE(diplomacy.FindPlayerInfo(0));
        // Compared with a tolerance, as adding 0.1 twice in floating point need not give exactly
        // 0.2.
        EXPECT_NEAR(diplomacy.FindPlayerInfo(0)->happiness, 0.2f, 1e-6f) << index;
    }
    EXPECT_THAT(messages.lines, testing::Each("Changed Happiness!"));
    EXPECT_EQ(messages.lines.size(), 4u);
}

TEST_F(DebugMenuActionsTest, BeltsAndDustAreRebuiltFromTheTemplatesListedOnOpening)
{
    Choose({"Change Galaxy", "Change Entity", "Change Asteroids"});
    // A view of the items of the page as it is now. It is not used once the page is opened again,
    // since opening lists the items anew.
    const std::span items = menu->GetCurrentPage()->GetItems();
    ASSERT_EQ(items.size(), std::size_t(AsteroidDefs::Get().templates.GetCount()));
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items[0]->GetLine(), AsteroidDefs::Get().templates[0].name.View());
    // Without a selection the page still opens and lists its templates; the refusal comes on
    // choosing one.
    items[0]->Activate(true);
    EXPECT_THAT(messages.lines, ElementsAre("No planet selected."));

    Entity* planet = FindPlanet(0);
    ASSERT_TRUE(planet);
    selection.entities = {planet};
    // No tick runs between the two sums, so a difference could come only from the menu's own work.
    const std::uint32_t sum = game->GetGalaxy().GetCheckSum(true);
    Choose({"Change Galaxy", "Change Entity", "Change Asteroids"});
    menu->GetCurrentPage()->GetItems()[0]->Activate(true);
    Choose({"Change Galaxy", "Change Entity", "Change DustClouds"});
    ASSERT_EQ(menu->GetCurrentPage()->GetItems().size(), std::size_t(DustCloudDefs::Get().templates.GetCount()));
    // The data may have no dust templates, in which case the empty page is all there is to check.
    if (!menu->GetCurrentPage()->GetItems().empty())
        menu->GetCurrentPage()->GetItems()[0]->Activate(true);
    // Still just the refusal from before; a rebuild that succeeds says nothing.
    EXPECT_EQ(messages.lines.size(), 1u);
    EXPECT_EQ(game->GetGalaxy().GetCheckSum(true), sum) << "only the look changes";
    EXPECT_GT(planet->GetIPlanet()->GetAsteroidBelt().GetPlacedCount(), 0);
}

TEST_F(DebugMenuActionsTest, EveryOtherPlayerForcesAQuestOnTheActivePlayer)
{
    // The quest is held by the giver's diplomacy, so it is looked up there with player 0 as the
    // receiver.
    const auto findQuest = [&](int giver) {
        return GetPlayer(giver)->GetIPlayer()->GetAI().GetDiplomacy().GetQuests().FindQuestForReceiver(0);
    };
    Choose({"Change Galaxy", "Change AI", "Give Quest"});
    RunTick();
    int firstQuests[3] = {};
    for (int giver = 1; giver < 3; ++giver)
    {
        ASSERT_TRUE(findQuest(giver)) << giver;
        // Ids are kept and not pointers, because the second round replaces these quests.
        firstQuests[giver] = findQuest(giver)->GetEntity().GetID();
    }
    // Asks for a quest from player 0 to itself.
    EXPECT_FALSE(findQuest(0)) << "the active player gives itself none";

    Choose({"Change Galaxy", "Change AI", "Give Quest"});
    RunTick();
    for (int giver = 1; giver < 3; ++giver)
    {
        ASSERT_TRUE(findQuest(giver));
        EXPECT_NE(findQuest(giver)->GetEntity().GetID(), firstQuests[giver]) << "a new quest in place of the old";
    }
}

// The owner of the selected planet, player 1, is the speaker and player 0 the listener. The time
// noted by the listener tells whether a taunt was heard; 0 stands for none.
TEST_F(DebugMenuActionsTest, TheOwnerOfTheSelectionTauntsOfAHostileFleetAsItsRulesAllow)
{
    Entity* planet = FindPlanet(1);
    ASSERT_TRUE(planet);
    selection.entities = {planet};
    const PlayerDiplomacyAI& heard = GetPlayer(0)->GetIPlayer()->GetAI().GetDiplomacy();
    // The speaker forgets having met the human, whose home its sensors may have shown it by now.
    AllPlayerSensorInfo& speakerSensors = GetPlayer(1)->GetIPlayer()->GetAI().GetSensorInfo();
    // Setting the same count again is done for its side effect of clearing what the speaker has
    // discovered.
    speakerSensors.SetPlayerCount(speakerSensors.GetCount());
    // Past the spacing of taunts of the kind.
    GameClock::Get().Reset(GameClock::Get().GetTick(), 100.0);
    Choose({"Change Galaxy", "Change AI", "Send Taunt"});
    RunTick();
    // The spacing is already satisfied, so the missing discovery is what keeps the taunt back.
    EXPECT_EQ(heard.GetTauntTime(TauntKind::HostileFleetArrived), 0.0f) << "a human not yet discovered hears nothing";

    speakerSensors.MarkDiscovered(0);
    Choose({"Change Galaxy", "Change AI", "Send Taunt"});
    RunTick();
    // The clock was moved to 100, so a later time shows that the taunt was heard in this run and
    // not earlier.
    EXPECT_GT(heard.GetTauntTime(TauntKind::HostileFleetArrived), 100.0f);
}

TEST_F(DebugMenuActionsTest, ThePhysicsTestBedRestartsAShipInFrontOfItsPlanetsFactory)
{
    Entity* ship = *GetGalaxy().GetEntities(EntityType::CapitalShip).begin();
    const int shipId = ship->GetID();
    // The planet the ship is at, which is where the test bed looks for a factory.
    Entity* planet = ship->GetIChild()->GetPlanet();
    ASSERT_TRUE(planet);
    selection.entities = {ship};
    // A copy, so it keeps the old position whatever happens to the ship.
    const GalaxyPosition start = ship->GetISpatial()->GetBasis().position;
    const int orders = ship->GetIOrder()->GetOrderSegments().GetCount();
    Choose({"Change Galaxy", "Change Entity", "Physics Drifting testbed"});
    RunTick();
    ship = GetGalaxy().FindEntityById(shipId);
    // Exactly zero: even a small drift would mean that the ship had been touched.
    EXPECT_EQ(GalaxyPosition::GetVectorTo(start, ship->GetISpatial()->GetBasis().position).GetLength(), 0.0f)
        << "without a working factory the ship stays";
    EXPECT_EQ(ship->GetIOrder()->GetOrderSegments().GetCount(), orders);

    // Builds the factory away from the planet's centre, so that its position and axes can be told
    // from the planet's.
    Entity* factory = planet->GetIPlanet()->GetModules().BuildModule(
        planet->GetISpatial()->GetBasis().position.Add(Vector3(0.0f, 0.0f, 9000.0f)), nullptr,
        EntityDefName(u"PlanetModuleTechCapitalShipFactory"), true, false);
    ASSERT_TRUE(factory);
    // Brings the new factory into the galaxy before the tick, so that the menu's request can find
    // it.
    GetGalaxy().FlushAddedEntities();
    const int factoryId = factory->GetID();

    Choose({"Change Galaxy", "Change Entity", "Physics Drifting testbed"});
    RunTick();
    ship = GetGalaxy().FindEntityById(shipId);
    factory = GetGalaxy().FindEntityById(factoryId);
    const GalaxyBasis& placed = factory->GetISpatial()->GetBasis();
    // The factory's radius plus twice the ship's: with radii of 1000 and 200 the ship stands 1400
    // from the factory's centre.
    const float distance = factory->GetISpatial()->GetRadius() + 2.0f * ship->GetISpatial()->GetRadius();
    const Matrix33& axes = placed.rotation;
    const Vector3 away = GalaxyPosition::GetVectorTo(placed.position, ship->GetISpatial()->GetBasis().position);
    // Compares the whole vector and not just its length, so the direction has to be right too.
    EXPECT_NEAR((away - axes.forward * distance).GetLength(), 0.0f, 50.0f)
        << "in front of the factory, give or take the first tick's flight";
    // Copied into a vector so that the segments can be counted and indexed.
    std::vector<IOrder::OrderSegment> queued;
    for (const IOrder::OrderSegment& segment : ship->GetIOrder()->GetOrderSegments())
        queued.push_back(segment);
    // Exactly two, so orders the ship had before must be gone.
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(queued[0].order, OrderType::MoveArbitrary);
    EXPECT_EQ(queued[0].target, factory);
    // The offset is turned by the factory's own axes, so world axes would fail here for a factory
    // that is rotated.
    EXPECT_NEAR((queued[0].offset - (axes.right * 1500.0f + axes.forward * 8000.0f)).GetLength(), 0.0f, 0.01f)
        << "along the factory's right and forward axes";
    EXPECT_EQ(queued[1].target, factory);
}

TEST_F(DebugMenuActionsTest, SpawnEntityOffersTheActiveARandomAndEachPlayingPlayer)
{
    // Opening the page lists the owners, and the paths through it below depend on that.
    Choose({"Change Galaxy", "Spawn Entity"});
    std::vector<std::string> owners;
    for (const DebugMenuItem2* item : menu->GetCurrentPage()->GetItems())
        owners.push_back(ToUtf8(item->GetLine()));
    // Slot 3 is closed and so missing, although the galaxy has a player for it.
    EXPECT_THAT(owners, ElementsAre("Active Player", "Random Player", GetName(0), GetName(1), GetName(2)));

    Choose({"Change Galaxy", "Spawn Entity", "Active Player"});
    const DebugMenuPage& kinds = *menu->GetCurrentPage();
    EXPECT_EQ(ToUtf8(kinds.GetHeading()), "Active Player - Select Entity Type");
    std::vector<std::string> lines;
    for (const DebugMenuItem2* item : kinds.GetItems())
        lines.push_back(ToUtf8(item->GetLine()));
    EXPECT_THAT(lines, ElementsAre("CapitalShip", "Frigate", "Planet Bonus", "Cannon Shell", "Spawn All Debris"));
}

TEST_F(DebugMenuActionsTest, ShipsBonusesShellsAndDebrisAreSpawnedWhereTheSelectionIs)
{
    const std::string owner = GetName(1);
    // The list holds views of text, so `owner` has to outlive it.
    const std::initializer_list<std::string_view> battleship = {
        "Change Galaxy", "Spawn Entity", owner, "CapitalShip", "Foundry League", "CapitalShipTechBattleship"};
    // Lists the owners once; the paths below can then go through this page without opening it
    // again.
    Choose({"Change Galaxy", "Spawn Entity"});
    Choose(battleship);
    // The refusal comes on choosing, before any tick has run.
    EXPECT_THAT(messages.lines, ElementsAre("Need planet selected to spawn CapitalShip."));

    Entity* home = FindPlanet(0);
    Entity* other = FindPlanet(-1);
    ASSERT_TRUE(home && other);
    const int homeId = home->GetID();
    const int ships = CountOwned(EntityType::CapitalShip, 1);
    const int bonuses = home->GetIPlanet()->GetBonuses().GetBonuses().GetCount();
    selection.entities = {home};
    Choose(battleship);
    // Opened first, so that the next call can read the name of the first bonus from the current
    // page. That argument is worked out before Choose starts walking.
    Choose({"Change Galaxy", "Spawn Entity", "Active Player", "Planet Bonus"});
    Choose({"Change Galaxy", "Spawn Entity", "Active Player", "Planet Bonus",
            ToUtf8(menu->GetCurrentPage()->GetItems()[0]->GetLine())});
    // One selected planet is not enough for a shell, so this must fail with a notice while the
    // ship and the bonus still go ahead.
    Choose({"Change Galaxy", "Spawn Entity", "Active Player", "Cannon Shell"});
    RunTick();
    EXPECT_EQ(CountOwned(EntityType::CapitalShip, 1), ships + 1) << "for player 1, at the active player's planet";
    EXPECT_EQ(GetGalaxy().FindEntityById(homeId)->GetIPlanet()->GetBonuses().GetBonuses().GetCount(), bonuses + 1);
    EXPECT_TRUE(GetGalaxy().GetEntities(EntityType::CannonShell).IsEmpty());
    EXPECT_THAT(messages.lines,
                ElementsAre("Need planet selected to spawn CapitalShip.", "Failed to spawn cannon shell."));

    // With two entities selected the shell can be spawned. The home planet is looked up again
    // because a tick has passed.
    selection.entities = {GetGalaxy().FindEntityById(homeId), other};
    Choose({"Change Galaxy", "Spawn Entity", "Active Player", "Cannon Shell"});
    Choose({"Change Galaxy", "Spawn Entity", "Active Player", "Spawn All Debris"});
    RunTick();
    ASSERT_EQ(GetGalaxy().GetEntities(EntityType::CannonShell).GetCount(), 1);
    // Belongs to the active player, the owner picked in the menu path.
    EXPECT_EQ(GetGalaxy().GetEntities(EntityType::CannonShell).Front()->GetIPlayerOwned()->GetPlayerIndex(), 0);
    EXPECT_FALSE(GetGalaxy().GetEntities(EntityType::Debris).IsEmpty());
}

TEST_F(DebugMenuActionsTest, ARandomPlayersShipGoesToTheSeatDrawnOnlyWhenSomebodyPlaysIt)
{
    ASSERT_TRUE(GetPlayer(3) && GetPlayer(9)) << "the galaxy holds a player for every seat, played or not";
    selection.entities = {FindPlanet(0)};
    const int draws = 20;
    // Counted for all seats, played or not, so a ship given to an empty seat would be caught.
    int before[normalPlayerCount] = {};
    for (int index = 0; index < normalPlayerCount; ++index)
        before[index] = CountOwned(EntityType::CapitalShip, index);

    Choose({"Change Galaxy", "Spawn Entity"});
    for (int draw = 0; draw < draws; ++draw)
        Choose({"Change Galaxy", "Spawn Entity", "Random Player", "CapitalShip", "Foundry League",
                "CapitalShipTechBattleship"});
    // All twenty requests are carried out in this one tick.
    RunTick();

    int spawned = 0;
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        const int added = CountOwned(EntityType::CapitalShip, index) - before[index];
        EXPECT_TRUE(index <= 2 || added == 0) << "seat " << index << " is not played";
        spawned += added;
    }
    // Of 20 draws over ten seats, some land on the three that are played and some on the seven that are not.
    EXPECT_GT(spawned, 0);
    // Fewer ships than draws shows that a draw of an unplayed seat is dropped and not drawn again.
    EXPECT_LT(spawned, draws);
}

} // namespace
} // namespace Velk
