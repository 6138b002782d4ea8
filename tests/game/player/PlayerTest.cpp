/*
 * Exercises players inside a running galaxy: their setup, checksum, sync dump, ship lists and
 * saved form. The fixtures add the players on construction, and the tests then change them through
 * IPlayer or through the entities they own. Checksums are compared before and after a change to
 * find out which state counts for lockstep. The save test keeps moving entities between players
 * while ticks run, then compares each planet's owner with the players' own lists, since the two
 * sides hold the same fact and have to agree after a load.
 */
#include "engine/foundation/files/File.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/text/Utf.h"
#include "engine/ui/brushes/Brush.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/ICheckSum.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entitytypes/player/ResearchSubjectDef.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/appearance/PlayerPicturesDef.h"
#include "game/player/race/IPlayerDef.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/player/simulation/PlayerSimulation.h"
#include "game/units/orders/IOrder.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/PlayersTest.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestShips.h"

#include <gmock/gmock.h>

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace Velk
{
namespace
{

using testing::HasSubstr;

// Starts each test with the players already in the galaxy, so that GetPlayer() has something to
// find.
class PlayerTest : public PlayersTest
{
protected:
    PlayerTest() { AddPlayers(); }

    // The sum is taken from the player's entity, the same value that the sync dump prints.
    static std::uint32_t SumOf(IPlayer& player) { return player.GetEntity().GetICheckSum()->GetCheckSum(); }
};

TEST_F(PlayerTest, EveryRaceOffersPortraitsOfItsOwn)
{
    // The profile shows each race's portrait of the chosen index side by side: none may look like another.
    PlayerPicturesDef& pictures = PlayerPicturesDef::Get();
    pictures.Load();
    // A portrait is known by its texture and the top left corner of its box, so two portraits cut
    // from the same place collapse into one entry and the set ends up smaller than the count.
    std::set<std::tuple<std::u16string, int, int>> shown;
    int portraitCount = 0;
    for (const EntityDefName& name : EntitySystem::Get().GetAllDefNames().players)
    {
        const IPlayerDef* race = FindPlayerRace(name);
        ASSERT_NE(race, nullptr);
        // The race names its picture group, the name is turned into an index, and TryGet() answers
        // with a pointer that is checked before use.
        const PlayerPictureGroup* group =
            pictures.groups.TryGet(pictures.FindPictureGroupIndex(race->playerPictureGroupName.View()));
        ASSERT_NE(group, nullptr) << ToUtf8(race->playerPictureGroupName.View());
        for (int index = 0; index < group->GetCount(); ++index)
        {
            const Brush* portrait = group->GetPicture(PlayerPictureType::LargeScreenPicture, index);
            ASSERT_NE(portrait, nullptr);
            const Brush::StateInfo& look = portrait->GetStateInfo(Brush::State::Normal);
            shown.emplace(std::u16string(look.GetTextureName()), look.pixelBox.left, look.pixelBox.top);
            ++portraitCount;
        }
    }
    EXPECT_EQ(portraitCount, 16) << "four races of four portraits";
    EXPECT_EQ(int(shown.size()), portraitCount);
    // The definition is reached through Get() and not owned by the test, so what Load() filled is
    // emptied again here.
    pictures.Clear();
}

TEST_F(PlayerTest, EveryResearchSubjectOfARaceHasAPictureOfItsOwn)
{
    EntitySystem& entities = EntitySystem::Get();
    for (const std::u16string_view race : {u"Tech", u"Psi", u"Phase"})
    {
        // Subjects are assigned to a race by name alone: for Tech, those that start with
        // "ResearchTech".
        const std::u16string prefix = u"Research" + std::u16string(race);
        std::set<std::u16string> pictures;
        int subjectCount = 0;
        for (const EntityDefName& name : entities.GetAllDefNames().researchSubjects)
        {
            if (!name.GetName().starts_with(prefix))
                continue;
            const auto* subject = static_cast<const ResearchSubjectDef*>(entities.FindDefinition(name));
            ASSERT_NE(subject, nullptr);
            // Because both icons have the same name, collecting the larger one below covers the
            // small one too.
            EXPECT_EQ(subject->hud.smallHudIcon.GetName(), subject->hud.hudIcon.GetName()) << ToUtf8(name.GetName());
            pictures.emplace(subject->hud.hudIcon.GetName());
            ++subjectCount;
        }
        EXPECT_EQ(subjectCount, 44) << ToUtf8(race);
        // Names are gathered in a set, so a picture shared by two subjects would give 43 pictures
        // for 44 subjects.
        EXPECT_EQ(int(pictures.size()), subjectCount) << ToUtf8(race);
    }
}

TEST_F(PlayerTest, SettingUpFromTheRaceOrAThemeNamesTheGroups)
{
    IPlayer& player = GetPlayer(2);
    EXPECT_TRUE(player.GetThemeRef().GetGroupName().empty()) << "nothing chosen yet";
    EXPECT_EQ(player.GetThemeRef().GetIndex(), -1);
    // Only the two indices come from the caller; the group names, "Standard" and "Tech", follow
    // from the player's race.
    player.SetUpFromRace(u"Ada", u"Scenario Ada", 3, 4);
    EXPECT_EQ(player.GetName(), u"Ada");
    EXPECT_EQ(player.GetScenarioName(), u"Scenario Ada");
    EXPECT_EQ(player.GetThemeRef().GetIndex(), 3);
    EXPECT_EQ(player.GetThemeRef().GetGroupName(), u"Standard");
    EXPECT_EQ(player.GetPictureRef().GetIndex(), 4);
    EXPECT_EQ(player.GetPictureRef().GetGroupName(), u"Tech");
    EXPECT_FALSE(player.IsThemeSelfColored());

    // 45 characters over the limit, so the name has to be cut from 300 to 255.
    const std::u16string longName(300, u'x');
    // Here the caller names both groups itself, and the theme counts as self-colored, unlike after
    // a setup from the race.
    player.SetUpWithTheme(longName, u"", u"Pirates", 1, u"Faces", 2);
    EXPECT_EQ(player.GetName().size(), 255u) << "at most 255 characters";
    EXPECT_EQ(player.GetThemeRef().GetGroupName(), u"Pirates");
    EXPECT_EQ(player.GetPictureRef().GetGroupName(), u"Faces");
    EXPECT_TRUE(player.IsThemeSelfColored());
}

TEST_F(PlayerTest, EverySavedFieldButTheConnectionStateIsSummed)
{
    IPlayer& player = GetPlayer(4);
    Entity& planet = CreateOwned("PlanetDesert", 1);
    // The steps run in this order and build on each other. The planet is given to owner 14, the
    // index that the first step gave this player, and the later setup calls repeat the name "B"
    // and scenario name "S" so that these add nothing to the difference. The theme step, for
    // example, goes from index -1 to 2, and the picture step then keeps that 2.
    const std::vector<std::pair<const char*, std::function<void()>>> summed = {
        {"index", [&] { player.SetIndex(14); }},
        {"name", [&] { player.SetUpFromRace(u"B", u"", -1, -1); }},
        {"scenarioName", [&] { player.SetUpFromRace(u"B", u"S", -1, -1); }},
        {"victoryStatus", [&] { player.SetWon(); }},
        {"homePlanet", [&] { player.SetHomePlanet(&planet); }},
        {"ownedPlanets", [&] { SetOwner(planet, 14); }},
        {"detectedShips", [&] { player.detectedShips.PushBack(&planet); }},
        {"capitalShipNameIndex", [&] { ++player.capitalShipNameIndex; }},
        {"hasTravelledStarLane", [&] { player.hasTravelledStarLane = true; }},
        {"isThemeSelfColored", [&] { player.SetUpWithTheme(u"B", u"S", u"", -1, u"", -1); }},
        {"themeRef", [&] { player.SetUpWithTheme(u"B", u"S", u"", 2, u"", -1); }},
        {"pictureRef", [&] { player.SetUpWithTheme(u"B", u"S", u"", 2, u"Faces", -1); }},
        {"nextFleetIconIndex", [&] { player.SetNextFleetIconIndex(3); }},
    };
    for (const auto& [field, change] : summed)
    {
        // Taken anew for each step, so that a field left out of the sum cannot hide behind an
        // earlier change.
        const std::uint32_t before = SumOf(player);
        change();
        EXPECT_NE(SumOf(player), before) << field;
    }

    // From here on the sum has to stay put: timing differs between machines in a lockstep game,
    // and summing it would report a desync where the simulation agrees.
    const std::uint32_t before = SumOf(player);
    player.OnSimulationReport(900, 850, 0.02f);
    player.isLagging = true;
    player.clientInfo.latency = 0.3f;
    EXPECT_EQ(SumOf(player), before) << "the lockstep timing is not summed";
    EXPECT_EQ(player.ticksBehind, 0) << "a report from ahead";
    // The first tick now lies behind the second, 850 - 800 = 50; with 900 against 850 the
    // difference would be negative and was held at 0.
    player.OnSimulationReport(800, 850, 0.02f);
    EXPECT_EQ(player.ticksBehind, 50);
}

TEST_F(PlayerTest, ThePlayersSyncDumpLinesFollowTheGalaxysLine)
{
    GetPlayer(0).SetUpFromRace(u"Ada", u"", 0, 0);
    {
        // The inner scope ends the file's life before the dump is read back, and Close() is
        // checked so that a failed write shows up here and not as a missing line.
        File file = File::Open(FilePath::Native("Dump.txt"), FileMode::Write, FileType::Text);
        GetGalaxy().WriteSyncDump(file);
        EXPECT_TRUE(file.Close());
    }
    const std::string dump = ReadWholeFile("Dump.txt");
    std::istringstream lines(dump);
    std::string line;
    // The first two lines are read and dropped; the third is the one compared.
    std::getline(lines, line);
    std::getline(lines, line);
    std::getline(lines, line);
    // With no orbit body, neither of the sensor updater's cursors stands at one: -1 each.
    EXPECT_EQ(line, "SensorSystem Checksum: -2");
    std::getline(lines, line);
    EXPECT_EQ(line, "PlayerSystem:0");
    const Entity& player = GetPlayer(0).GetEntity();
    // Sums are unsigned but printed as signed numbers, hence the casts. The same sum appears
    // twice, on the line with the entity's ID and on the player's own line below it.
    EXPECT_THAT(dump, HasSubstr("[" + std::to_string(player.GetID()) +
                                "]PlayerTech: " + std::to_string(int(SumOf(GetPlayer(0)))) +
                                "\nPlayer Checksum: " + std::to_string(int(SumOf(GetPlayer(0)))) + "\n"));
}

TEST_F(PlayerTest, APlayerThatLeavesBeforeTheEndTakesItsLinesOutOfTheDump)
{
    GetGalaxy().RemoveEntity(GetPlayer(10).GetEntity());
    // The removal is completed before the dump is written, so that the dump sees the galaxy
    // without the player.
    GetGalaxy().FlushRemovedEntities();
    {
        File file = File::Open(FilePath::Native("Dump.txt"), FileMode::Write, FileType::Text);
        GetGalaxy().GetPlayerSystem().WriteSyncDump(file);
        EXPECT_TRUE(file.Close());
    }
    std::istringstream lines(ReadWholeFile("Dump.txt"));
    int economyLines = 0;
    for (std::string line; std::getline(lines, line);)
        economyLines += line.starts_with("PlayerEconomy") ? 1 : 0;
    // Eleven players, 0 to 10, less the one removed.
    EXPECT_EQ(economyLines, 10);
}

/// Gives a ship, planet or module of the galaxy to another player every tick, by the simulation's stream, and makes a
/// planet its new owner's home planet, so that the players' lists keep changing.
class OwnershipPass final : public GalaxyPass
{
public:
    // Keeps a reference only, so the galaxy has to outlive the pass.
    explicit OwnershipPass(Galaxy& galaxy) : galaxy(galaxy) {}

    void RunPass(GalaxyTickStep, int, float) override
    {
        // Gathered afresh on every run, so the list holds no pointer from an earlier tick. It must
        // not be empty, as an index into it is drawn below; the save test creates its entities
        // before the first tick.
        std::vector<Entity*> owned;
        for (EntityType type : {EntityType::CapitalShip, EntityType::Frigate, EntityType::Planet,
                                EntityType::PlanetModuleStandard, EntityType::PlanetModuleTradePort})
            owned.insert(owned.end(), galaxy.GetEntities(type).begin(), galaxy.GetEntities(type).end());

        // Both draws, first the entity and then the owner, come from the simulation's stream. A
        // loaded game can repeat the same changes only if it draws the same numbers in the same
        // order.
        RandomStream& random = RandomStreams::Get().simulation;
        Entity& entity = *owned[GetRandomIndex(int(owned.size()), random)];
        // -1 means no owner, which is why the home planet is set only from 0 upwards.
        const int owner = random.GetInt(-1, 10);
        entity.GetIPlayerOwned()->SetPlayerIndex(owner);
        // Has to follow SetPlayerIndex(), as the lookup should find the new owner and not the
        // previous one.
        if (entity.GetEntityType() == EntityType::Planet && owner >= 0)
            GetOwnerPlayer(&entity)->GetIPlayer()->SetHomePlanet(&entity);
    }

private:
    Galaxy& galaxy;
};

// Runs its test once per archive type, with all the players of PlayerTest in place.
class PlayerSaveTest : public PlayerTest, public testing::WithParamInterface<ArchiveType>
{
};

TEST_P(PlayerSaveTest, LoadsOfAGameWhoseOwnersKeepChangingAgreeWithItToTheEnd)
{
    for (int index = 0; index <= 10; ++index)
        GetPlayer(index).SetUpFromRace(u"Player", u"", index, index);
    for (int planet = 0; planet < 4; ++planet)
    {
        Entity& body = CreateOwned("PlanetDesert", planet);
        CreateModule("PLANETMODULE_TECHORBITALMETALEXTRACTOR", body, planet);
        CreateModule("PlanetModuleTechTradePort", body, planet);
    }
    for (const char* ship : {"CapitalShipTechBattleship", "FrigateTechLight", "FrigateTechScout"})
        CreateOwned(ship, 5);
    // Bound before the first tick and kept on the stack to the end of the test, because the later
    // ticks still call it.
    OwnershipPass pass(GetGalaxy());
    GetGalaxy().BindPass(GalaxyTickStep::AI, pass);
    // Lets ownership change for 300 ticks first, so that the save holds lists that differ from the
    // initial ones.
    RunTicks(300);

    ExpectSaveRuleHolds(GetParam(), 300);

    PlayerSystem& players = GetGalaxy().GetPlayerSystem();
    ASSERT_EQ(players.GetAllPlayers().size(), 11u) << "the loaded players, by reference";
    for (int index = 0; index <= 10; ++index)
        EXPECT_EQ(players.FindPlayer(index)->GetIPlayer()->GetIndex(), index);
    // Compares pointers: the grouped lists have to refer to the very entities that FindPlayer()
    // returns, not to equal ones.
    EXPECT_EQ(players.GetNormalPlayer(9), players.FindPlayer(9));
    EXPECT_EQ(players.GetNpcPlayers().Front(), players.FindPlayer(10));
    // Checks ownership from both sides. A planet of player 3 has to be in the list of player 3 and
    // in no other, and one with owner -1 in none at all.
    for (Entity* planet : GetGalaxy().GetEntities(EntityType::Planet))
    {
        const int owner = GetOwnerPlayerIndex(planet);
        for (int index = 0; index <= 10; ++index)
            EXPECT_EQ(GetPlayer(index).GetOwnedPlanets().Contains(planet), index == owner) << index;
    }
}

INSTANTIATE_TEST_SUITE_P(BothArchives, PlayerSaveTest, testing::ValuesIn(bothArchiveTypes));

// Adds the test ship classes to the players, so that ships can be created by
// TestShip::definitionName.
class PlayerShipsTest : public PlayersTest
{
protected:
    PlayerShipsTest() : PlayersTest(AddTestShipClasses) { AddPlayers(); }
};

TEST_F(PlayerShipsTest, StoppedShipsDropEveryOrder)
{
    Entity& first = Create(TestShip::definitionName);
    Entity& second = Create(TestShip::definitionName);
    Entity& frigate = CreateOwned("FrigateTechLight", 1);
    for (Entity* ship : {&first, &second})
    {
        // Two orders each, so that dropping just the current one would leave a segment behind.
        ship->GetIOrder()->PushExploreOrder();
        ship->GetIOrder()->PushExploreOrder();
    }
    EntityList ships;
    // The frigate stands between the two ships: a loop that ended at it would leave the second
    // ship's orders in place.
    for (Entity* ship : {&first, &frigate, &second})
        ships.PushBack(ship);

    IPlayer::StopShipsOfList(ships);
    EXPECT_TRUE(first.GetIOrder()->GetOrderSegments().IsEmpty());
    EXPECT_TRUE(second.GetIOrder()->GetOrderSegments().IsEmpty()) << "past one that takes no orders";
}

TEST_F(PlayerShipsTest, ADestroyedShipIsNoLongerDetected)
{
    Entity& seen = Create(TestShip::definitionName);
    Entity& other = Create(TestShip::definitionName);
    IPlayer& watcher = GetPlayer(5);
    watcher.detectedShips.PushBack(&seen);
    watcher.detectedShips.PushBack(&other);

    GetGalaxy().RemoveEntity(seen);
    GetGalaxy().FlushRemovedEntities();
    // Asserted, not expected, because Front() below needs an element.
    ASSERT_EQ(watcher.detectedShips.GetCount(), 1);
    EXPECT_EQ(watcher.detectedShips.Front(), &other);
}

TEST(PlayerConnectionRecordsTest, ClientInfoAndSetupKeepTheirSavedForm)
{
    // Three fields are set and the others left alone, so the text also pins down the defaults.
    PlayerClientInfo info;
    info.isMigrating = true;
    info.lastKnownTick = 1200;
    info.userActionCount = 37.0f;
    EXPECT_EQ(WriteToText(info), "isLagging FALSE\nisMigrating TRUE\naverageTickUpdateTime 0.000000\n"
                                 "latency 0.000000\nlastKnownTick 1200\nuserActionCount 37.000000\n");
    const PlayerClientInfo copy = CopyThrough(ArchiveType::Text, info);
    EXPECT_EQ(copy.userActionCount, 37.0f);
    EXPECT_EQ(copy.lastKnownTick, 1200);
    // The default is -1, so the 1200 in the copy can only have come through the archive.
    EXPECT_EQ(PlayerClientInfo().lastKnownTick, -1);

    PlayerSetup setup;
    // The last of the ten slots is used, so a copy that stopped early would lose it.
    setup.slots[9].status = PlayerSetupSlotStatus::AI;
    setup.slots[9].name = u"Nine";
    setup.scenarioFileFormat = 3;
    const std::string text = WriteToText(setup);
    EXPECT_THAT(text, testing::StartsWith("type -1\nslotCount 10\nslot\n"));
    EXPECT_THAT(text, testing::EndsWith("gameType -1\n"));
    const PlayerSetup copied = CopyThrough(ArchiveType::Binary, setup);
    EXPECT_EQ(copied.slots[9].status, PlayerSetupSlotStatus::AI);
    EXPECT_EQ(copied.slots[9].name, u"Nine");
    EXPECT_EQ(copied.scenarioFileFormat, 0) << "not saved";
}

} // namespace
} // namespace Velk
