/*
 * Drives the lobby in which a host and its clients settle the slots of a new network game, and
 * checks the rules for joining, leaving, changing slots and matching the host's program. The lobby
 * works on the fixture's PlayerSetup, sends commands through the shared command system and asks
 * its game for options, statistics and saved games. A recording game stands behind it and keeps
 * what it was asked, so a test reads outcomes from three places: the setup, the counts of sent
 * commands and the recorded calls. Refusals are checked by comparing the whole setup as text
 * before and after.
 */
#include "engine/services/Settings.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/net/commands/lobby/ChangePlayerSetupSlotCommand.h"
#include "game/net/commands/lobby/PlayerSetupLobby.h"
#include "game/net/commands/lobby/RequestChangePlayerSetupSlotCommand.h"
#include "game/net/commands/records/ExeStats.h"
#include "game/rules/records/GameOptions.h"
#include "tests/game/net/commands/CommandsTest.h"
#include "tests/support/ArchiveHelpers.h"

#include <set>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using Status = PlayerSetupSlotStatus;
using testing::ElementsAre;
using testing::IsEmpty;

/// What the lobby asked of its game: the summaries it sent and the messages with which it left.
class RecordingLobbyGame final : public LobbyGame, public CommandSession
{
public:
    GameOptions GetGameOptions() const override { return options; }
    void SetGameOptions(const GameOptions& newOptions) override { options = newOptions; }
    ExeStats GetExeStats() const override { return exeStats; }
    // Matches the name exactly as it was inserted, with no regard for folders, so a refusal of a
    // path has to come from the lobby.
    bool DoesSavedGameExist(StringView name) const override { return savedGames.contains(ToUtf8(name)); }
    void LeaveSession(StringView title, StringView message) override
    {
        // Title and message become one string, so a single comparison covers both, and the length
        // of the list tells how often the lobby left.
        leaves.push_back(ToUtf8(title) + "|" + ToUtf8(message));
    }
    void SendCustomGameSettings(const PlayerSetupSummary& summary) override { summaries.push_back(summary); }

    // The host plays slot 0.
    int GetHostSlot() const override { return 0; }

    GameOptions options;
    ExeStats exeStats;
    std::set<std::string> savedGames;
    std::vector<std::string> leaves;
    std::vector<PlayerSetupSummary> summaries;
};

/// A host's lobby of a new network game, whose host sits in slot 0 under network id 1.
class PlayerSetupLobbyTest : public CommandsTest
{
protected:
    PlayerSetupLobbyTest()
    {
        // Opens the slots first; the host is then written into slot 0, which a later reset would
        // wipe.
        setup.Reset(Status::Available);
        setup.type = int(PlayerSetupType::MultiPlayerHost);
        setup.slots[0].status = Status::Human;
        setup.slots[0].name = u"Host";
        setup.slots[0].networkPlayerID = 1;
        // The command system gets pointers to members of this fixture, and the destructor clears
        // them before those members are gone.
        commands.SetSession(&game);
        commands.SetLobby(&lobby);
    }

    ~PlayerSetupLobbyTest() override
    {
        commands.SetSession(nullptr);
        commands.SetLobby(nullptr);
    }

    // Counts slot commands since the start of the test, so later expectations add to earlier ones.
    int SentSlots() const { return commands.GetSentCount(CommandId::ChangePlayerSetupSlot); }
    // Two equal texts mean that no written field of the setup has changed, which spares the tests
    // a comparison field by field.
    std::string Snapshot() { return WriteToText(setup); }

    RecordingLobbyGame game;
    PlayerSetup setup;
    // Declared last because members are constructed in order of declaration, and the lobby is
    // given the setup and the game.
    PlayerSetupLobby lobby{setup, commands, game};
};

TEST_F(PlayerSetupLobbyTest, JoinersTakeTheEmptiestTeamsAndUniqueNamesAndALeaverReclaimsItsSlotByName)
{
    // Asks for the host's own colour, a wish that must not be granted.
    lobby.AddJoiningPlayer(u"Ada", false, 2, 3, 1, setup.slots[0].colorIndex);
    lobby.AddJoiningPlayer(u"ada", false, 3, 0, 0, 0);
    lobby.AddJoiningPlayer(u"ADA", false, 4, 0, 0, 0);

    // Every team but the host's has one free slot, so each joiner takes the lowest such team.
    EXPECT_EQ(setup.slots[1].name, u"Ada");
    // Names are compared without regard to case, and a clash is settled by a number at the end:
    // ada meets Ada and becomes ada0.
    EXPECT_EQ(setup.slots[2].name, u"ada0");
    // ADA meets Ada, and ADA0 would meet ada0, so the next number is taken.
    EXPECT_EQ(setup.slots[3].name, u"ADA1");
    EXPECT_EQ(setup.slots[3].networkPlayerID, 4u);
    EXPECT_EQ(setup.slots[1].themeIndex, 3);
    EXPECT_NE(setup.slots[1].colorIndex, setup.slots[0].colorIndex) << "a human's colour is never taken";
    // Three joins send thirty slot commands, ten for a join, as a newcomer has to learn the whole
    // table.
    EXPECT_EQ(SentSlots(), 30);
    EXPECT_EQ(commands.GetSentCount(CommandId::ChangeClientPlayerSetupType), 3);
    EXPECT_EQ(commands.GetSentCount(CommandId::SetGalaxyCreationInfo), 3);
    ASSERT_FALSE(game.summaries.empty());
    // The host and three joiners.
    EXPECT_EQ(game.summaries.back().humanCount, 4);

    // Set by hand so that the check below can show that leaving clears it.
    setup.slots[1].isReadyToStart = true;
    // The argument is a network id, not a slot index: id 2 sits in slot 1.
    lobby.RemoveLeavingPlayer(2);
    EXPECT_EQ(setup.slots[1].status, Status::Available);
    EXPECT_EQ(setup.slots[1].networkPlayerID, 0u);
    EXPECT_FALSE(setup.slots[1].isReadyToStart);
    // The name stays in the freed slot, as that is how a returning player is matched to it.
    EXPECT_EQ(setup.slots[1].name, u"Ada");
    // Leaving changes one slot and sends that one alone: 30 + 1.
    EXPECT_EQ(SentSlots(), 31);

    // The player returns under a new network id, so the name is all that ties it to the slot. The
    // name left in the slot does not count as taken, or Ada would come back with a number.
    lobby.AddJoiningPlayer(u"Ada", false, 5, 0, 0, 0);
    EXPECT_EQ(setup.slots[1].status, Status::Human);
    EXPECT_EQ(setup.slots[1].name, u"Ada");
    EXPECT_EQ(setup.slots[1].networkPlayerID, 5u);
}

TEST_F(PlayerSetupLobbyTest, AFullLobbyRefusesAJoinerAndALongNameKeepsTwentyCharacters)
{
    setup.slots[0].name = u"ABCDEFGHIJKLMNOPQRST";
    // The name already fills twenty characters, so the number takes the place of the last one:
    // nineteen letters and a 0.
    EXPECT_EQ(setup.MakeUniqueHumanName(u"abcdefghijklmnopqrst"), u"abcdefghijklmnopqrs0");
    EXPECT_EQ(setup.MakeUniqueHumanName(u"Someone"), u"Someone");
    // The space and the line break at the ends are trimmed before the length and the clash are
    // looked at, so the result is the same as above.
    EXPECT_EQ(setup.MakeUniqueHumanName(u" abcdefghijklmnopqrst\n"), u"abcdefghijklmnopqrs0");

    // Odd slots go to the computer and even ones are closed; with the human in slot 0, none is
    // left to join.
    for (int k = 1; k < normalPlayerCount; ++k)
        setup.slots[k].status = k % 2 ? Status::AI : Status::Closed;
    const std::string before = Snapshot();
    lobby.AddJoiningPlayer(u"Ada", false, 2, 0, 0, 0);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(SentSlots(), 0);

    // A slot kept for the host's friends takes a friend only.
    setup.slots[4].status = Status::AvailableForFriend;
    // This call and the next differ just in the flag that marks the joiner as a friend.
    lobby.AddJoiningPlayer(u"Ada", false, 2, 0, 0, 0);
    EXPECT_EQ(setup.slots[4].status, Status::AvailableForFriend);
    lobby.AddJoiningPlayer(u"Ada", true, 2, 0, 0, 0);
    EXPECT_EQ(setup.slots[4].status, Status::Human);
}

TEST_F(PlayerSetupLobbyTest, RefusedSlotChangesChangeNothing)
{
    lobby.AddJoiningPlayer(u"Ada", false, 2, 0, 0, 0);
    const std::string before = Snapshot();

    PlayerSetupSlot invalid = setup.slots[1];
    struct Case
    {
        const char* what;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*spoil)(PlayerSetupSlot&);
    };
    const Case cases[] = {
        {"status", [](PlayerSetupSlot& slot) { slot.status = Status(7); }},
        {"default status", [](PlayerSetupSlot& slot) { slot.defaultAvailableStatus = Status(-3); }},
        {"team", [](PlayerSetupSlot& slot) { slot.teamIndex = 10; }},
        {"difficulty", [](PlayerSetupSlot& slot) { slot.aiDifficulty = PlayerAIDifficulty(4); }},
        {"style", [](PlayerSetupSlot& slot) { slot.aiStyle = PlayerAIStyle(-2); }},
        {"race", [](PlayerSetupSlot& slot) { slot.actualRace = EntityDefName(u"FrigateTechLight"); }},
        {"chosen race", [](PlayerSetupSlot& slot) { slot.raceIfNotRandom = EntityDefName(u"NoSuchRace"); }},
    };
    for (const Case& test : cases)
    {
        // A fresh copy for each row, so that a row has one wrong value and the refusal can be laid
        // to it.
        PlayerSetupSlot spoilt = setup.slots[1];
        test.spoil(spoilt);
        ChangePlayerSetupSlotCommand change;
        change.Set(1, spoilt);
        // Sent as the host, who may change slots, so the refusal must come from the value and not
        // from the sender.
        ExecuteAs(change, 0);
        EXPECT_EQ(Snapshot(), before) << test.what;
    }

    // The joiner asks for its own slot: a new team passes; what the host decides of the slot does not, nor does a
    // request for another's slot.
    PlayerSetupSlot request = setup.slots[1];
    // This change of team is allowed and is carried by the spoilt requests below too. A request
    // must be refused as a whole: if just the forbidden field were ignored, the team would change
    // and the text would differ.
    request.teamIndex = 5;
    RequestChangePlayerSetupSlotCommand ask;
    const Case hostsChoices[] = {
        {"status", [](PlayerSetupSlot& slot) { slot.status = Status::AI; }},
        {"network id", [](PlayerSetupSlot& slot) { slot.networkPlayerID = 9; }},
        {"status on leaving", [](PlayerSetupSlot& slot) { slot.defaultAvailableStatus = Status::Human; }},
        {"hidden", [](PlayerSetupSlot& slot) { slot.canBeAvailable = false; }},
    };
    for (const Case& test : hostsChoices)
    {
        PlayerSetupSlot spoilt = request;
        test.spoil(spoilt);
        ask.Set(1, spoilt);
        // Player 1 is the joiner who holds slot 1, so the slot is its own and the spoilt field
        // alone is at fault.
        ExecuteAs(ask, 1);
        EXPECT_EQ(Snapshot(), before) << test.what;
    }
    // The same unspoilt request, aimed at the host's slot.
    ask.Set(0, request);
    ExecuteAs(ask, 1);
    EXPECT_EQ(Snapshot(), before);

    ask.Set(1, request);
    // The request that failed for slot 0 passes for the sender's own slot, which shows that its
    // values were acceptable.
    ExecuteAs(ask, 1);
    EXPECT_EQ(setup.slots[1].teamIndex, 5);

    // The host may change the status of any slot.
    request.status = Status::AI;
    // This is the change of status that was refused to the joiner in the first row above; now the
    // host sends it.
    ask.Set(1, request);
    ExecuteAs(ask, 0);
    EXPECT_EQ(setup.slots[1].status, Status::AI);
}

TEST_F(PlayerSetupLobbyTest, AClientAsksForItsOwnSlotOnlyAndNeverInTheHostsName)
{
    lobby.AddJoiningPlayer(u"Ada", false, 2, 0, 0, 0);
    commands.SetGalaxy(nullptr); // before the game, nobody checks the sender that a header names
    const std::string before = Snapshot();

    // The joiner's connection holds slot 1; asking as the host (sender 0) for a new status is refused.
    PlayerSetupSlot request = setup.slots[1];
    request.status = Status::AI;
    RequestChangePlayerSetupSlotCommand ask;
    ask.Set(1, request);
    // The header claims sender 0, while the origin says that the data came over the connection of
    // client 1. The origin has to decide, or a client could take on the host's rights by writing a
    // 0.
    commands.ReceiveCommandData(Encode(ask, 0), CommandOrigin::FromClient(1));
    EXPECT_EQ(Snapshot(), before);

    // Asking in its own name for a new team is granted.
    request.status = Status::Human;
    request.teamIndex = 6;
    ask.Set(1, request);
    // The header names no player here, and the origin alone tells whose slot may be changed.
    commands.ReceiveCommandData(Encode(ask, -1), CommandOrigin::FromClient(1));
    EXPECT_EQ(setup.slots[1].teamIndex, 6);
    EXPECT_EQ(setup.slots[1].status, Status::Human);
}

TEST_F(PlayerSetupLobbyTest, AChangedSlotGetsItsColourBySwappingAndASavedGameHasOneHuman)
{
    const int hostColor = setup.slots[0].colorIndex;
    const int otherColor = setup.slots[5].colorIndex;
    PlayerSetupSlot change = setup.slots[2];
    change.colorIndex = hostColor;
    // The change as a whole succeeds even though its colour is refused: the human in slot 0 keeps
    // the colour and slot 2 gets another.
    EXPECT_TRUE(setup.ApplySlotChange(change, 2));
    EXPECT_EQ(setup.slots[0].colorIndex, hostColor);
    EXPECT_NE(setup.slots[2].colorIndex, hostColor);

    // Read after the first change, as this is the colour that slot 5 should receive in the swap.
    const int ownColor = setup.slots[2].colorIndex;
    change.colorIndex = otherColor;
    change.status = Status::AI;
    // Drops earlier summaries so that the count below belongs to this one change.
    game.summaries.clear();
    lobby.ChangePlayerSetupSlot(2, change);
    EXPECT_EQ(setup.slots[2].colorIndex, otherColor);
    // Slot 5 has no human in it, so its colour can be taken, and it gets the old colour of slot 2
    // in return. No colour is then held twice.
    EXPECT_EQ(setup.slots[5].colorIndex, ownColor);
    EXPECT_EQ(game.summaries.size(), 1u) << "the status changed";

    setup.type = int(PlayerSetupType::SinglePlayerSavedGame);
    // A closed slot that has to stay closed while the others turn to the computer.
    setup.slots[7].status = Status::Closed;
    change = setup.slots[4];
    change.status = Status::Human;
    // In a saved game of a single player, choosing a slot moves the human there: slot 4 becomes
    // human, slot 0 passes to the computer and slot 7 remains closed.
    setup.ApplySlotChange(change, 4);
    for (int k = 0; k < normalPlayerCount; ++k)
        EXPECT_EQ(setup.slots[k].status, k == 4 ? Status::Human : k == 7 ? Status::Closed : Status::AI) << k;
}

TEST_F(PlayerSetupLobbyTest, AComputerSlotInTheHostsLobbyOffersItsButtonsToTheHost)
{
    setup.slots[3].status = Status::AI;
    // The 1 is the network id that the fixture gave the host, so the options are those that the
    // host sees for the computer's slot.
    const PlayerSetupSlotEditOptions computer = setup.GetSlotEditOptions(3, {1u, false});
    EXPECT_TRUE(computer.isSlotShown);
    EXPECT_TRUE(computer.areSlotDetailsShown);
    EXPECT_TRUE(computer.canChangeStatus);
    EXPECT_TRUE(computer.canChangeRace && computer.canChangeTeam && computer.canChangeTheme);
    EXPECT_TRUE(computer.canChangeAIDifficulty && computer.canChangeAIStyle);
    EXPECT_FALSE(computer.isReadyShown);
    // The order counts too, since ElementsAre compares position by position.
    EXPECT_THAT(computer.statuses, ElementsAre(Status::AI, Status::Closed, Status::Available));
    EXPECT_EQ(computer.colors.GetCount(), 9) << "every colour but the host's";

    const PlayerSetupSlotEditOptions host = setup.GetSlotEditOptions(0, {1u, true});
    EXPECT_TRUE(host.isReadyShown && host.canChangeReady && host.isPlayerInfoShown);
    // The host cannot give up its own slot, so there is no status to choose and the list is empty.
    EXPECT_FALSE(host.canChangeStatus);
    EXPECT_TRUE(host.statuses.IsEmpty());

    setup.slots[0].isReadyToStart = true;
    EXPECT_FALSE(setup.GetSlotEditOptions(0, {1u, false}).canChangeRace) << "a ready player's choices stand";

    // An online game adds the status for friends at the end of the list; the network game above
    // did not offer it.
    setup.type = int(PlayerSetupType::OnlineHost);
    EXPECT_THAT(setup.GetSlotEditOptions(3, {1u, false}).statuses,
                ElementsAre(Status::AI, Status::Closed, Status::Available, Status::AvailableForFriend));
    // Hides the slot although a computer player still sits in it.
    setup.slots[3].canBeAvailable = false;
    EXPECT_FALSE(setup.GetSlotEditOptions(3, {1u, false}).isSlotShown);
    // An index outside the table is answered with a slot that is not shown.
    EXPECT_FALSE(setup.GetSlotEditOptions(-1, {}).isSlotShown);
}

TEST_F(PlayerSetupLobbyTest, AClientChecksItsProgramAgainstTheHostsAndTakesTheHostsSettings)
{
    // A client that has not yet heard from the host; the host's command gives it its type.
    setup.type = int(PlayerSetupType::None);
    HostExeInfo host;
    host.calculateCheckSumDetail = 2;
    host.isAutoSaveOn = true;
    host.autoSaveTickFrequency = 6000;

    // The host sends its own type, and the client takes the client type that goes with it.
    lobby.CheckCompatibilityWithHost(int(PlayerSetupType::MultiPlayerHost), host);
    EXPECT_EQ(setup.type, int(PlayerSetupType::MultiPlayerClient));
    EXPECT_THAT(game.leaves, IsEmpty());
    EXPECT_EQ(Settings::Get().GetInt(SettingKey::CalculateCheckSumDetail), 2);
    EXPECT_EQ(Settings::Get().GetInt(SettingKey::AutoSaveTickFrequency), 6000);
    EXPECT_TRUE(Settings::Get().GetBool(SettingKey::IsAutoSaveOn));

    struct Case
    {
        // Changes one or both sides of a pair that starts out equal, so the row decides which
        // difference is found.
        void (*differ)(ExeStats& local, ExeStats& host);
        std::string expected;
    };
    const Case cases[] = {
        {[](ExeStats& local, ExeStats&) { local.gameVersionString = u"2.0"; },
         "Network Error|Your version of the game differs from the host's."},
        {[](ExeStats&, ExeStats& host) { host.modName = u"Stars"; },
         "Network Error|The host is running the mod Stars."},
        {[](ExeStats& local, ExeStats&) { local.modName = u"Mine"; },
         "Network Error|The host is not running your mod Mine."},
        {[](ExeStats& local, ExeStats& host) {
             // Both sides run a mod and the checksums differ, so the message names both mods; the
             // two rows above have a mod on one side alone.
             local.modName = u"Mine";
             host.modName = u"Stars";
             local.modCheckSum = 5;
         },
         "Network Error|Your mod Mine differs from the host's mod Stars."},
        {[](ExeStats& local, ExeStats&) { local.meshCheckSum = 3; },
         "Network Error|Your meshes differ from the host's."},
        {[](ExeStats& local, ExeStats&) { local.gameInfoCheckSum = 4; },
         "Network Error|Your game data differ from the host's."},
    };
    for (const Case& test : cases)
    {
        // Resets the local side, and the next line copies the host's, so that no difference
        // carries over from the row before.
        game.exeStats = {};
        HostExeInfo different = host;
        test.differ(game.exeStats, different.exeStats);
        game.leaves.clear();
        // The client's type is already the host's client type: the host's type differs from it, so it checks again.
        lobby.CheckCompatibilityWithHost(int(PlayerSetupType::MultiPlayerHost), different);
        // Exactly one message: a difference must make the client leave once and no more.
        EXPECT_THAT(game.leaves, ElementsAre(test.expected));
    }

    game.exeStats = {};
    game.leaves.clear();
    host.savedGameFileName = u"Siege";
    lobby.CheckCompatibilityWithHost(int(PlayerSetupType::MultiPlayerSavedGameHost), host);
    // The type is taken over even though the client then leaves for want of the saved game.
    EXPECT_EQ(setup.type, int(PlayerSetupType::MultiPlayerSavedGameClient));
    EXPECT_THAT(game.leaves, ElementsAre("Network Error|The host's saved game Siege was not found."));

    game.leaves.clear();
    game.savedGames.insert("Siege");
    // The setup now has the very type that the command carries, which is how a host knows its own
    // command.
    setup.type = int(PlayerSetupType::MultiPlayerHost);
    lobby.CheckCompatibilityWithHost(int(PlayerSetupType::MultiPlayerHost), host);
    EXPECT_EQ(setup.type, int(PlayerSetupType::MultiPlayerHost)) << "the host ignores its own command";
    // This type differs from the setup's, so the check runs, and it passes now that the saved game
    // is there.
    lobby.CheckCompatibilityWithHost(int(PlayerSetupType::MultiPlayerSavedGameHost), host);
    EXPECT_THAT(game.leaves, IsEmpty());

    // A name that leads out of the saves folder is found nowhere, even where a file of that name exists.
    game.savedGames.insert("..\\Siege");
    host.savedGameFileName = u"..\\Siege";
    setup.type = int(PlayerSetupType::MultiPlayerHost);
    lobby.CheckCompatibilityWithHost(int(PlayerSetupType::MultiPlayerSavedGameHost), host);
    EXPECT_THAT(game.leaves, ElementsAre("Network Error|The host's saved game ..\\Siege was not found."));
}

} // namespace

} // namespace Velk
