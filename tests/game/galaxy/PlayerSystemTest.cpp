/*
 * Checks how the player system of a galaxy picks the local user's player, finds players by index
 * or from what they own, decides who still plays, and lets go of entities. PlayerSystemTest hooks
 * a counting listener up for the length of a test, so the number of notices can be checked besides
 * the state they leave. MakeSetup describes the lobby and AddPlayers makes the players; either may
 * come first, and some tests depend on which does. PlayerSystemShipsTest adds the players in its
 * constructor for the cases with ships and missions. Indices 0 to 9 are normal players, and
 * factions follow from 10.
 */
#include "engine/foundation/files/FilePath.h"
#include "engine/services/Directories.h"
#include "engine/services/Settings.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/EntitySystemHelpers.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/stats/PlayerStats.h"
#include "game/units/combat/IDamage.h"
#include "game/units/fleets/IFormation.h"
#include "game/units/fleets/IFormationMember.h"
#include "game/units/missions/IMission.h"
#include "game/units/missions/IMissionRosterMember.h"
#include "tests/support/PlayersTest.h"
#include "tests/support/ShipsTest.h"
#include "tests/support/TestFiles.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

// Counts instead of storing flags, so that a notice sent twice can be told from one sent once.
struct CountingListener final : PlayerSystemListener
{
    void OnActivePlayerChanged() override { ++activeChanges; }
    void OnPlayersReset() override { ++resets; }
    void OnActivePlayerWon() override { ++wins; }
    void OnActivePlayerDefeated() override { ++defeats; }

    int activeChanges = 0;
    int resets = 0;
    int wins = 0;
    int defeats = 0;
};

// Statuses fill the slots from 0 on, and slots past the list keep what a default PlayerSetup gives
// them. The list must not hold more statuses than there are slots.
PlayerSetup MakeSetup(std::initializer_list<PlayerSetupSlotStatus> statuses)
{
    PlayerSetup setup;
    // The first test looks for this value in the starting setup, to see that more than the slots
    // was taken over.
    setup.type = 1;
    int slot = 0;
    for (PlayerSetupSlotStatus status : statuses)
        setup.slots[slot++].status = status;
    return setup;
}

class PlayerSystemTest : public PlayersTest
{
protected:
    // The constructor body runs after the members are built, so the listener exists before its
    // address is handed out.
    PlayerSystemTest() { GetPlayers().SetListener(&listener); }
    // The listener member is destroyed before the base fixture is torn down. Taking the pointer
    // back here keeps any event during that teardown from reaching a dead object.
    ~PlayerSystemTest() override { GetPlayers().SetListener(nullptr); }

    PlayerSystem& GetPlayers() { return GetGalaxy().GetPlayerSystem(); }

    CountingListener listener;
};

using enum PlayerSetupSlotStatus;

TEST_F(PlayerSystemTest, TheLocalUsersLastSlotBecomesTheActivePlayer)
{
    // No network id is passed, so both human slots match the local user: the active index goes to
    // 1 and then to 3, with a notice each time.
    PlayerSetup twoHumans = MakeSetup({AI, Human, Available, Human, Closed});
    GetPlayers().SetActivePlayerFromSetup(twoHumans);
    EXPECT_EQ(GetPlayers().GetActivePlayerIndex(), 3);
    EXPECT_EQ(listener.activeChanges, 2) << "once for each matching slot";
    EXPECT_EQ(GetPlayers().GetCurrentSetup().slots[1].status, Human);
    EXPECT_EQ(GetPlayers().GetStartingSetup().type, 1);

    PlayerSetup network = MakeSetup({Human, Human, Human});
    network.slots[0].networkPlayerID = 7;
    network.slots[1].networkPlayerID = 12;
    network.slots[2].networkPlayerID = 9;
    // All three slots are human, so the status can't decide here. Only slot 1 carries id 12.
    GetPlayers().SetActivePlayerFromSetup(network, 12u);
    EXPECT_EQ(GetPlayers().GetActivePlayerIndex(), 1) << "by network id while connected";

    // 40 is none of 7, 12 and 9, so the index found by the call before stays in place.
    GetPlayers().SetActivePlayerFromSetup(network, 40u);
    EXPECT_EQ(GetPlayers().GetActivePlayerIndex(), 1) << "no slot of this machine keeps the active player";
    EXPECT_EQ(GetPlayers().GetActivePlayer(), nullptr) << "before the players exist";

    // The index was chosen without any players, and the player behind it is found as soon as it
    // exists. The setup may therefore be handed over before the players are made.
    AddPlayers();
    EXPECT_EQ(GetPlayers().GetActivePlayer(), &GetPlayer(1).GetEntity());
}

TEST_F(PlayerSystemTest, PlayersAreListedByIndexAndFoundFromWhatTheyOwn)
{
    // Ten normal players and two factions make twelve, at indices 0 to 11.
    AddPlayers(2);
    ASSERT_EQ(GetPlayers().GetAllPlayers().size(), 12u);
    for (int index = 0; index < 12; ++index)
        EXPECT_EQ(GetPlayers().GetAllPlayers()[index]->GetIPlayer()->GetIndex(), index);
    // FindPlayer covers factions too, while GetNormalPlayer answers for the first ten only: 10 is
    // a player here, yet it gives null.
    EXPECT_EQ(GetPlayers().GetNormalPlayer(4), GetPlayers().FindPlayer(4));
    EXPECT_EQ(GetPlayers().GetNormalPlayer(10), nullptr);
    const PlayerRelations& relations = GetPlayers();
    // 11 is the last index in use; 12 and -1 lie just outside the range at either end.
    EXPECT_TRUE(relations.HasPlayer(11));
    EXPECT_FALSE(relations.HasPlayer(12));
    EXPECT_FALSE(relations.HasPlayer(-1));
    EXPECT_THAT(std::vector<Entity*>(GetPlayers().GetNpcPlayers().begin(), GetPlayers().GetNpcPlayers().end()),
                ElementsAre(GetPlayers().FindPlayer(10), GetPlayers().FindPlayer(11)));

    // The three owners are the last player, nobody, and one index past the last player. An entity
    // can thus carry an owner index for which no player exists.
    Entity& owned = CreateOwned("FrigateTechLight", 11);
    Entity& unowned = CreateOwned("FrigateTechLight", -1);
    Entity& beyond = CreateOwned("FrigateTechLight", 12);
    EXPECT_EQ(GetOwnerPlayerIndex(&owned), 11);
    EXPECT_EQ(GetOwnerPlayer(&owned), GetPlayers().FindPlayer(11));
    EXPECT_EQ(GetOwnerPlayer(&unowned), nullptr);
    EXPECT_EQ(GetOwnerPlayer(&beyond), nullptr) << "an index with no player";
    EXPECT_EQ(GetOwnerPlayer(nullptr), nullptr);
    EXPECT_EQ(GetOwnerPlayerIndex(&GetPlayer(0).GetEntity()), -1) << "a player has no owner";
    GetPlayer(3).SetUpFromRace(u"Ada", u"", 0, 0);
    // The name is padded to a fixed width after the index, so trailing blanks are part of the
    // label. An index without a player shows question marks for a name.
    EXPECT_EQ(GetPlayerDebugLabel(GetGalaxy(), 3), u"3-Ada                 ");
    EXPECT_EQ(GetPlayerDebugLabel(GetGalaxy(), -1), u"-1-???                 ");

    // After a reset the active index is -1, which is also the owner index of an unowned ship. A
    // bare comparison of such indices would count nobody's ship as the local user's.
    EXPECT_FALSE(IsOwnedByActivePlayer(&unowned)) << "no active player";
    GetPlayers().SetActivePlayerFromSetup(MakeSetup({AI, AI, AI, AI, AI, AI, AI, AI, AI, AI}));
    EXPECT_FALSE(IsOwnedByActivePlayer(&unowned)) << "still none: the local user has no slot";
    PlayerSetup setup = MakeSetup({AI, AI, AI, AI, AI, AI, AI, AI, AI, AI});
    // A single human slot makes 5 the active index. The ship handed to 5 then matches, and the one
    // of player 11 still doesn't.
    setup.slots[5].status = Human;
    GetPlayers().SetActivePlayerFromSetup(setup);
    SetOwner(unowned, 5);
    EXPECT_TRUE(IsOwnedByActivePlayer(&unowned));
    EXPECT_FALSE(IsOwnedByActivePlayer(&owned));
}

TEST_F(PlayerSystemTest, TheRaidingPlayerIsTheFirstWhoseComputerRaids)
{
    AddPlayers(2);
    EXPECT_EQ(GetPlayers().FindRaidingPlayer(), nullptr);
    // With no raider FindRaidingPlayer returns null, so merely comparing against its result would
    // make null a raiding player.
    EXPECT_FALSE(GetPlayers().IsRaidingPlayer(nullptr));

    // 11 is marked before 10, which shows that the lowest index wins and not the first to be
    // marked.
    GetPlayer(11).GetAI().SetPirateRaider(true);
    GetPlayer(10).GetAI().SetPirateRaider(true);
    EXPECT_EQ(GetPlayers().FindRaidingPlayer(), GetPlayers().FindPlayer(10));
    EXPECT_TRUE(GetPlayers().IsRaidingPlayer(GetPlayers().FindPlayer(10)));
    EXPECT_FALSE(GetPlayers().IsRaidingPlayer(GetPlayers().FindPlayer(11))) << "raids too, but is not the one found";
    EXPECT_FALSE(GetPlayers().IsRaidingPlayer(GetPlayers().FindPlayer(3)));
}

TEST_F(PlayerSystemTest, OnlyPlayersOfOccupiedSlotsPlayWhileFactionsAlwaysDo)
{
    AddPlayers();
    // Six statuses are given; slots 6 to 9 keep the default one, which doesn't count as occupied.
    GetPlayers().SetActivePlayerFromSetup(MakeSetup({Human, AI, Available, Closed, AI, AvailableForFriend}));
    // Human and AI slots play, here 0, 1 and 4. The faction at 10 has no slot and plays
    // regardless.
    const bool expected[] = {true, true, false, false, true, false, false, false, false, false, true};
    for (int index = 0; index <= 10; ++index)
        EXPECT_EQ(GetPlayer(index).IsPlaying(), expected[index]) << index;
    // Three and not four, since the faction at 10 plays but is not counted.
    EXPECT_EQ(GetPlayers().CountPlayersStillPlaying(), 3);

    // A repeated defeat must not count twice, and slot 2 never played, so its defeat takes nothing
    // off: 3 becomes 2.
    GetPlayer(1).SetDefeated();
    GetPlayer(1).SetDefeated();
    GetPlayer(2).SetDefeated();
    EXPECT_EQ(GetPlayer(1).GetVictoryStatus(), PlayerVictoryStatus::Lost);
    EXPECT_EQ(GetPlayers().CountPlayersStillPlaying(), 2);
    EXPECT_EQ(listener.defeats, 0) << "not the local user's";

    GetPlayer(0).SetWon();
    EXPECT_EQ(GetPlayer(0).GetVictoryStatus(), PlayerVictoryStatus::Won);
    // A defeat after a win is still passed to the listener, so each counter ends at 1.
    GetPlayer(0).SetDefeated();
    EXPECT_EQ(listener.wins, 1);
    EXPECT_EQ(listener.defeats, 1);
}

/// The players with ships, planets and modules of the game's own classes.
class PlayerSystemShipsTest : public ShipsTest
{
protected:
    PlayerSystemShipsTest() { AddPlayers(); }
};

TEST_F(PlayerSystemShipsTest, ADefeatedPlayersShipsLeaveTheirFormations)
{
    EntityList ships;
    for (std::string_view name : {"CapitalShipTechBattleship", "FrigateTechLight", "FrigateTechLight"})
        ships.PushBack(&CreateOwned(name, 1));
    // The ships are flushed in before a formation is made of them, and the formation before its
    // owner is defeated, so that each step works on entities the galaxy already holds.
    GetGalaxy().FlushAddedEntities();
    Entity* formation = CreateFormation(ships, ships.Front());
    ASSERT_NE(formation, nullptr);
    GetGalaxy().FlushAddedEntities();

    // The link has two ends, the formation named by each ship and the ship list of the formation.
    // Both are checked, as clearing just one would leave the other pointing at something that no
    // longer agrees.
    GetPlayer(1).SetDefeated();
    for (Entity* ship : ships)
        EXPECT_EQ(ship->GetIFormationMember()->GetFormation(), nullptr) << ship->GetID();
    EXPECT_TRUE(formation->GetIFormation()->GetShips().IsEmpty());
}

TEST_F(PlayerSystemShipsTest, AShipThatDiesLeavesItsMissionAsItDetachesWhileItsWreckStays)
{
    // Only the id is kept, so the lookups below also prove that the entity can still be found
    // under it.
    const int shipID = CreateOwned("FrigateTechLight", 0).GetID();
    GetGalaxy().FlushAddedEntities();
    const EntityDefName& name = EntitySystem::Get().GetConstDefNames().Get(ConstDefName::MissionExplore);
    Entity& mission = *GetPlayer(0).GetAI().GetMissionManagement().CreateMissionEntity(name, nullptr, 0, 1.0f);
    mission.GetIMission()->Begin();
    Entity& ship = *GetGalaxy().FindEntityById(shipID);
    AssignShipToMission(ship, *mission.GetIMission());
    ASSERT_EQ(mission.GetIMission()->GetRoster().GetCount(), 1);

    ship.GetIDamage()->Kill();
    // One tick must be enough for the ship to leave its mission, well before the entity itself
    // goes. The assertion that follows makes sure the wreck is still there, or the checks on it
    // would mean nothing.
    RunTicks(1);
    ASSERT_EQ(GetGalaxy().FindEntityById(shipID), &ship) << "the wreck still plays its death";
    EXPECT_TRUE(mission.GetIMission()->GetRoster().IsEmpty());
    EXPECT_EQ(ship.GetIMissionRosterMember()->GetMission(), nullptr);
}

TEST_F(PlayerSystemShipsTest, AtTheEndOfTheGalaxyThePlayersLetGoOfEveryEntityAtOnce)
{
    Entity& frigate = CreateOwned("FrigateTechLight", 0);
    Entity& battleship = CreateOwned("CapitalShipTechBattleship", 0);
    Entity& enemy = CreateOwned("FrigateTechLight", 1);
    GetGalaxy().FlushAddedEntities();
    const EntityDefName& name = EntitySystem::Get().GetConstDefNames().Get(ConstDefName::MissionExplore);
    // The enemy ship is the target, which gives the mission a reference to an entity besides those
    // in its roster.
    Entity& mission = *GetPlayer(0).GetAI().GetMissionManagement().CreateMissionEntity(name, &enemy, 0, 1.0f);
    mission.GetIMission()->Begin();
    AssignShipToMission(frigate, *mission.GetIMission());
    AssignShipToMission(battleship, *mission.GetIMission());
    ASSERT_EQ(mission.GetIMission()->GetRoster().GetCount(), 2);
    ASSERT_EQ(GetPlayer(0).GetOwnedFrigates().GetCount(), 1);

    // Called directly, and not through Clear, so that the links can be inspected while the ships
    // and the mission still exist.
    GetGalaxy().GetPlayerSystem().LetGoOfAllEntities();
    EXPECT_TRUE(mission.GetIMission()->GetRoster().IsEmpty());
    EXPECT_EQ(mission.GetIMission()->GetTarget(), nullptr);
    EXPECT_EQ(frigate.GetIMissionRosterMember()->GetMission(), nullptr);
    EXPECT_EQ(battleship.GetIMissionRosterMember()->GetMission(), nullptr);
    // Player 1 is included because its only ship was the target of a mission that belongs to
    // player 0.
    for (int index : {0, 1})
        EXPECT_TRUE(GetPlayer(index).GetOwnedFrigates().IsEmpty() && GetPlayer(index).GetOwnedCapitalShips().IsEmpty());

    // The ships leave before the missions, which then name none of them.
    GetGalaxy().Clear();
    for (EntityType type : {EntityType::Player, EntityType::Frigate, EntityType::CapitalShip})
        EXPECT_TRUE(GetGalaxy().GetEntities(type).IsEmpty()) << EnumName(type);
}

TEST_F(PlayerSystemTest, AResetRemovesEveryPlayerAndKeepsTheSetups)
{
    GetPlayers().SetActivePlayerFromSetup(MakeSetup({Human, AI}));
    // Players, factions, an active player and an owned ship all exist before the reset, so every
    // empty result below is the work of Reset.
    AddPlayers(3);
    Entity& ship = CreateOwned("CapitalShipTechBattleship", 0);

    GetPlayers().Reset(false);
    EXPECT_EQ(listener.resets, 1);
    EXPECT_THAT(GetPlayers().GetAllPlayers(), IsEmpty());
    EXPECT_TRUE(GetPlayers().GetNpcPlayers().IsEmpty());
    for (int index = 0; index < normalPlayerCount; ++index)
        EXPECT_EQ(GetPlayers().GetNormalPlayer(index), nullptr);
    EXPECT_EQ(GetPlayers().GetActivePlayer(), nullptr);
    EXPECT_EQ(GetPlayers().GetActivePlayerIndex(), -1);
    EXPECT_TRUE(GetGalaxy().GetEntities(EntityType::Player).IsEmpty());
    EXPECT_EQ(GetPlayers().GetCurrentSetup().slots[1].status, AI);
    EXPECT_EQ(GetPlayers().GetStartingSetup().slots[0].status, Human);
    // The ship outlives its owner. Code that asks for the owner after a reset has to expect null.
    EXPECT_EQ(GetOwnerPlayer(&ship), nullptr);
}

std::string Padded(std::string text)
{
    // Taking the larger size keeps resize from cutting a long text. "Metal" gets 25 blanks, while
    // a text of 34 characters stays as it is.
    text.resize(std::max<std::size_t>(text.size(), 30), ' ');
    return text;
}

/// A line of the economy summary: a name, then three cells.
std::string SummaryLine(const std::string& name, const std::string& credits, const std::string& metal,
                        const std::string& crystal, const char* separator = " : ")
{
    // Both separators in use are three characters wide, so the cells of a heading stand above the
    // columns of the lines below it.
    return Padded(name) + separator + Padded(credits) + " " + Padded(metal) + " " + Padded(crystal) + "\n";
}

TEST_F(PlayerSystemTest, TheEconomySummaryAddsUpTheSeatedPlayersAndThenShowsEachOfThem)
{
    GetPlayers().SetActivePlayerFromSetup(MakeSetup({Human, AI, Available}));
    AddPlayers(1);
    const auto record = [&](int index, ResourceType resource, ResourceChangeContext context, float amount) {
        GetPlayer(index).GetStats().GetResourceChangeTotals().AddResourceChange(resource, context, amount);
    };
    using enum ResourceChangeContext;
    record(0, ResourceType::Credits, GainedFromPlanetIncome, 300.0f);
    record(0, ResourceType::Metal, GainedFromCargoShip, 100.0f);
    // A loss is recorded as a negative amount, but the summary prints it without the sign, as 50.
    record(0, ResourceType::Credits, LostToShipPurchase, -50.0f);
    record(1, ResourceType::Credits, GainedFromPlanetIncome, 100.0f);
    record(2, ResourceType::Credits, GainedFromDebug, 1000.0f);
    GetPlayer(0).SetName(u"Ada");
    GetPlayer(1).SetName(u"Bea");

    const std::filesystem::path folder = FilePath(Directories::Get().GetDirectory(Directory::Stats)).ToNative();
    // The call itself must look at the setting, which has not been switched on at this point.
    GetPlayers().WriteEconomySummary();
    EXPECT_TRUE(std::filesystem::is_empty(folder)) << "only when the setting asks for it";

    Settings::Get().SetBool(SettingKey::SavePlayerEconomyDetails, true);
    // With true, Reset writes the summary. It has to do so before it drops the players, since the
    // file holds their names and totals.
    GetPlayers().Reset(true);
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.push_back(entry.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_THAT(files[0].filename().string(), testing::MatchesRegex("PlayerEconomy-[0-9]{8}\\.stats"));

    const std::string separator = "------------------\n";
    // A UTF-8 text file. The unseated player's debug credits count nowhere; all 400 credits gained came from planets.
    const std::string allPlayers = "\xEF\xBB\xBF" +
                                   SummaryLine("Summary for All Players", "Credits", "Metal", "Crystal", "   ") + "\n" +
                                   SummaryLine("GainedFromPlanetIncome", "400        (100%)", "-", "-") +
                                   SummaryLine("GainedFromCargoShip", "-", "100        (100%)", "-") + separator +
                                   SummaryLine("Total Gained", "400", "100", "0") + "\n" +
                                   SummaryLine("LostToShipPurchase", "50         (100%)", "-", "-") + separator +
                                   SummaryLine("Total Lost", "50", "0", "0") + "\n\n\n\n";
    // A section lists only contexts that have an amount in it. Bea lost nothing, so a separator
    // and a total of zeros follow at once. An empty cell is "-" in a context line but "0" in a
    // total.
    const std::string bea = SummaryLine("Summary for Bea", "Credits", "Metal", "Crystal", "   ") + "\n" +
                            SummaryLine("GainedFromPlanetIncome", "100        (100%)", "-", "-") + separator +
                            SummaryLine("Total Gained", "100", "0", "0") + "\n" + separator +
                            SummaryLine("Total Lost", "0", "0", "0") + "\n\n\n\n";
    const std::string written = ReadWholeFile(files[0]);
    EXPECT_EQ(written.substr(0, allPlayers.size()), allPlayers);
    EXPECT_NE(written.find("Summary for Ada"), std::string::npos);
    // Without this check a shorter file would make the unsigned subtraction below wrap around.
    ASSERT_GE(written.size(), bea.size());
    EXPECT_EQ(written.substr(written.size() - bea.size()), bea) << "the seated players follow in slot order";
    EXPECT_EQ(written.find("GainedFromDebug"), std::string::npos);
}

TEST_F(PlayerSystemTest, APlayerThatLeavesEarlyLeavesItsIndexEmpty)
{
    AddPlayers(2);
    Entity& leaving = *GetPlayers().FindPlayer(10);
    Entity& normal = *GetPlayers().FindPlayer(3);
    GetGalaxy().RemoveEntity(leaving);
    GetGalaxy().RemoveEntity(normal);
    // Removal is carried out by the flush, so the lookups must come after it.
    GetGalaxy().FlushRemovedEntities();

    EXPECT_EQ(GetPlayers().FindPlayer(10), nullptr);
    EXPECT_EQ(GetPlayers().FindPlayer(3), nullptr);
    EXPECT_EQ(GetPlayers().GetNormalPlayer(3), nullptr);
    // Indices don't move up when a player goes: 11 stays 11 with 10 gone. The list of factions, in
    // contrast, closes the gap and holds one entry.
    EXPECT_EQ(GetPlayers().FindPlayer(11)->GetIPlayer()->GetIndex(), 11);
    EXPECT_EQ(GetPlayers().GetNpcPlayers().GetCount(), 1);
}

} // namespace
} // namespace Velk
