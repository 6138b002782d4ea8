#include "engine/foundation/files/FileDigest.h"
#include "engine/foundation/files/FilePath.h"
#include "engine/foundation/text/Utf.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "game/galaxy/Galaxy.h"
#include "game/rules/GameClock.h"
#include "game/rules/GameMode.h"
#include "game/session/Game.h"
#include "game/session/SavedGames.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameStarts.h"
#include "tests/support/KeptGameNotices.h"
#include "tests/support/TestFiles.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Velk
{
namespace
{

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Long enough for both players to have built fleets, research and trade that their save holds.
constexpr int playedTicks = 1500;

/// A damaged file may only be refused with one report, before anything of its game runs; no file may crash the game.
class DamagedSavesTest : public EngineTest
{
protected:
    DamagedSavesTest()
    {
        CopyData("data");
        MakeGame();
    }

    ~DamagedSavesTest() override
    {
        game->EndGame(false);
        game->Shutdown();
    }

    /// As the program's start-up does.
    void MakeGame()
    {
        StringSystem::Get().Load();
        BrushSystem::Get().LoadBrushSets();
        Settings& settings = Settings::Get();
        settings.SetInt(SettingKey::CalculateCheckSumDetail, 3);
        settings.SetInt(SettingKey::SavedGameFileFormat, 1);
        settings.SetInt(SettingKey::RecordedGameFileFormat, 1);
        game = std::make_unique<Game>(nullptr, &notices);
        EXPECT_TRUE(game->Initialize());
        game->GetSaves().SetMismatchRefused(true);
    }

    /// A game of two computer players, saved and recorded as "Played", by a run of the program before this one.
    void PlayAndKeep()
    {
        ASSERT_TRUE(game->StartGame(MakeComputersOnCrossingStart(3)));
        for (int tick = 0; tick < playedTicks; ++tick)
            game->Update();
        ASSERT_TRUE(game->GetSaves().SaveGame(SavedGameKind::SaveSinglePlayer, u"Played", false));
        ASSERT_TRUE(game->GetSaves().SaveGame(SavedGameKind::RecordSinglePlayer, u"Played", false));
        game->EndGame(false);
        EXPECT_THAT(TakeErrors(), IsEmpty());
        game->Shutdown();
        game.reset();
        Restart();
        MakeGame();
    }

    static std::filesystem::path GetPath(SavedGameKind kind, const char16_t* name)
    {
        return FilePath(GetSavedGamePath(kind, name)).ToNative();
    }

    /// As the game names the file in its messages.
    static std::string GetName(SavedGameKind kind, const char16_t* name)
    {
        return ToUtf8(GetSavedGamePath(kind, name));
    }

    /// Loads the bytes as "Damaged" of the kind: true when the game starts, and then plays `ticks` ticks without a
    /// report. A refusal must leave no game running and say once which file it refused.
    bool LoadDamaged(SavedGameKind kind, const std::string& bytes, int ticks = 20)
    {
        const std::filesystem::path path = GetPath(kind, u"Damaged");
        WriteWholeFile(path, bytes);
        const bool isStarted = game->StartGame({.savedGameKind = kind, .savedGameName = DynamicString(u"Damaged")});
        const std::vector<std::string> reports = TakeErrors();
        if (isStarted)
        {
            EXPECT_THAT(reports, IsEmpty());
            for (int tick = 0; tick < ticks; ++tick)
                game->Update();
            game->EndGame(false);
            EXPECT_THAT(TakeErrors(), IsEmpty());
            return true;
        }
        EXPECT_FALSE(game->IsGameRunning());
        EXPECT_FALSE(GameModeSystem::Get().IsPlayback());
        EXPECT_THAT(reports, ElementsAre(HasSubstr(GetName(kind, u"Damaged") + " is refused")));
        game->EndGame(false);
        return false;
    }

    /// The text save that PlayAndKeep leaves, without the seal that a hand edit drops.
    std::string KeepUnsealedTextSave()
    {
        Settings::Get().SetInt(SettingKey::SavedGameFileFormat, 0);
        PlayAndKeep();
        std::string whole = ReadWholeFile(GetPath(SavedGameKind::SaveSinglePlayer, u"Played"));
        whole.resize(whole.size() - FileDigest::trailerSize);
        return whole;
    }

    /// The edited save is refused in one line that holds the report, before its game runs.
    void ExpectRefused(const std::string& edited, const std::string& report)
    {
        WriteWholeFile(GetPath(SavedGameKind::SaveSinglePlayer, u"Damaged"), edited);
        EXPECT_FALSE(game->StartGame({.savedGameKind = SavedGameKind::SaveSinglePlayer, .savedGameName = u"Damaged"}));
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(" is refused"), HasSubstr(report))));
        EXPECT_FALSE(game->IsGameRunning());
        game->EndGame(false);
    }

    /// One value of a save edited.
    struct Case
    {
        const char* place;
        std::string from; ///< The first place of the save that holds it: its last line is replaced from there on.
        std::string to;
        std::string report; ///< Empty where the game plays.
        bool isEveryLine = false;
    };

    /// Each edit of the whole save is refused in one line that holds its report, or, where it has none, plays.
    void ExpectEachEdit(const std::string& whole, std::span<const Case> cases)
    {
        for (const Case& test : cases)
        {
            SCOPED_TRACE(test.place);
            std::string edited = whole;
            for (std::size_t at = edited.find(test.from); at != std::string::npos; at = edited.find(test.from, at + 1))
            {
                at += test.from.rfind('\n') + 1;
                edited.replace(at, edited.find('\n', at) - at, test.to);
                if (!test.isEveryLine)
                    break;
            }
            ASSERT_NE(edited, whole);
            if (test.report.empty())
                EXPECT_TRUE(LoadDamaged(SavedGameKind::SaveSinglePlayer, edited, 500));
            else
                ExpectRefused(edited, test.report);
        }
    }

    KeptGameNotices notices;
    std::unique_ptr<Game> game;
};

TEST_F(DamagedSavesTest, ACutSaveOrRecordingIsRefusedAndSaysWhereItEnds)
{
    PlayAndKeep();
    constexpr SavedGameKind kinds[] = {SavedGameKind::SaveSinglePlayer, SavedGameKind::RecordSinglePlayer};
    for (const SavedGameKind kind : kinds)
        EXPECT_TRUE(LoadDamaged(kind, ReadWholeFile(GetPath(kind, u"Played")))) << "the whole file";
    for (const SavedGameKind kind : kinds)
    {
        const std::string whole = ReadWholeFile(GetPath(kind, u"Played"));
        ASSERT_GT(whole.size(), 4000U);
        const std::size_t cuts[] = {0,
                                    3,
                                    4,
                                    40,
                                    whole.size() / 100,
                                    whole.size() / 3,
                                    whole.size() / 2,
                                    whole.size() * 9 / 10,
                                    whole.size() - 100,
                                    whole.size() - 1};
        for (const std::size_t cut : cuts)
        {
            SCOPED_TRACE(std::to_string(int(kind)) + " cut at " + std::to_string(cut));
            EXPECT_FALSE(LoadDamaged(kind, whole.substr(0, cut)));
        }
        // A refused file leaves nothing behind that the next game would find.
        EXPECT_TRUE(LoadDamaged(kind, whole)) << "the whole file after the cut ones";
    }
}

TEST_F(DamagedSavesTest, ACutIsRefusedAtTheByteWhereTheFileEnds)
{
    PlayAndKeep();
    const std::string whole = ReadWholeFile(GetPath(SavedGameKind::SaveSinglePlayer, u"Played"));
    const std::size_t cut = whole.size() / 2;
    WriteWholeFile(GetPath(SavedGameKind::SaveSinglePlayer, u"Damaged"), whole.substr(0, cut));
    EXPECT_FALSE(game->StartGame({.savedGameKind = SavedGameKind::SaveSinglePlayer, .savedGameName = u"Damaged"}));
    const std::vector<std::string> reports = TakeErrors();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_THAT(reports[0], HasSubstr("refused at byte "));
    EXPECT_THAT(reports[0], HasSubstr("the file ends early"));
    // The read that fails starts before the end, at the latest at the frame of the record that holds it.
    const std::size_t at = reports[0].find("byte ") + 5;
    EXPECT_LE(std::stoul(reports[0].substr(at)), cut);
}

// The files end with the digest of their bytes, so every byte flipped in the first and the last stretch of each file
// refuses it with one report, whether or not the byte held anything that the game sums or checks; so does every cut.
TEST_F(DamagedSavesTest, EveryFlippedByteAndEveryCutOfTheFirstAndLastStretchIsRefused)
{
    PlayAndKeep();
    constexpr std::size_t stretch = 100 * 1024;
    // Strides prime to each other and to the stretch: the flips sweep every kind of place, and the cuts, which read
    // the file up to where it ends, stay few.
    constexpr std::size_t flipStride = 127;
    constexpr std::size_t cutStride = 4099;
    for (const SavedGameKind kind : {SavedGameKind::SaveSinglePlayer, SavedGameKind::RecordSinglePlayer})
    {
        const std::string whole = ReadWholeFile(GetPath(kind, u"Played"));
        const std::size_t reach = std::min(stretch, whole.size());
        for (std::size_t offset = 0; offset < reach; offset += flipStride)
        {
            for (const std::size_t at : {offset, whole.size() - 1 - offset})
            {
                std::string damaged = whole;
                damaged[at] = char(damaged[at] ^ (1 << (at % 8)));
                SCOPED_TRACE(std::to_string(int(kind)) + " flipped at " + std::to_string(at));
                ASSERT_FALSE(LoadDamaged(kind, damaged));
            }
        }
        for (std::size_t offset = 1; offset < reach; offset += cutStride)
        {
            for (const std::size_t cut : {offset, whole.size() - offset})
            {
                SCOPED_TRACE(std::to_string(int(kind)) + " cut at " + std::to_string(cut));
                ASSERT_FALSE(LoadDamaged(kind, whole.substr(0, cut)));
            }
        }
        // The one cut that leaves the whole game: without its digest the file is one written before the seal.
        EXPECT_TRUE(LoadDamaged(kind, whole.substr(0, whole.size() - FileDigest::trailerSize)));
    }
}

TEST_F(DamagedSavesTest, AMismatchedStateIsRefusedUnlessAccepted)
{
    PlayAndKeep();
    std::string bytes = ReadWholeFile(GetPath(SavedGameKind::SaveSinglePlayer, u"Played"));
    // Without its digest, which refuses any change, the file loads as one written before the seal.
    bytes.resize(bytes.size() - FileDigest::trailerSize);
    // The stored checksum is the int just before the flag that says whether the statistics follow; with a companion
    // file they do not, so the flag is the last byte.
    ASSERT_EQ(bytes.back(), '\0');
    bytes[bytes.size() - 2] = char(bytes[bytes.size() - 2] ^ 0x40);
    const std::filesystem::path path = GetPath(SavedGameKind::SaveSinglePlayer, u"Damaged");
    WriteWholeFile(path, bytes);
    const GameStart start{.savedGameKind = SavedGameKind::SaveSinglePlayer, .savedGameName = u"Damaged"};

    EXPECT_FALSE(game->StartGame(start));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(GetName(SavedGameKind::SaveSinglePlayer, u"Damaged") +
                                                    " is refused: the state of the game loaded in")));
    game->EndGame(false);

    game->GetSaves().SetMismatchRefused(false);
    EXPECT_TRUE(game->StartGame(start));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("isn't the same as the state of the game saved out")));
}

/// The value of the first line of the label, and where that value stands; npos for none.
std::pair<std::size_t, std::string> FindReference(const std::string& text, const std::string& label)
{
    const std::string start = "\t" + label + " ";
    const std::size_t at = text.find(start);
    if (at == std::string::npos)
        return {std::string::npos, {}};
    const std::size_t value = at + start.size();
    return {value, text.substr(value, text.find('\n', value) - value)};
}

/// The text with the value of the first line, from `from` on, that starts with `line` made `value`; unchanged where
/// there is none.
std::string WithValue(const std::string& text, std::size_t from, const std::string& line, const std::string& value)
{
    const std::size_t at = from == std::string::npos ? from : text.find(line, from);
    if (at == std::string::npos)
        return text;
    const std::size_t valueAt = at + line.size();
    return text.substr(0, valueAt) + value + text.substr(text.find('\n', valueAt));
}

/// Where the first list of the label from `from` on that holds an item starts; npos for none.
std::size_t FindFilledList(const std::string& text, const std::string& label, std::size_t from = 0)
{
    std::size_t at = text.find(label, from);
    while (at != std::string::npos && text.compare(at, label.size() + 2, label + "0\n") == 0)
        at = text.find(label, at + 1);
    return at;
}

/// The text with the first item of the list whose count's line starts at `at` left out, and the count one less.
std::string WithoutFirstItem(const std::string& text, std::size_t at)
{
    const std::size_t countAt = text.find(' ', at) + 1;
    const std::size_t countEnd = text.find('\n', countAt);
    const int count = std::stoi(text.substr(countAt, countEnd - countAt));
    return text.substr(0, countAt) + std::to_string(count - 1) + text.substr(text.find('\n', countEnd + 1));
}

/// The text with the first item of the list whose count's line starts at `at` listed twice, and the count one more.
std::string WithFirstItemTwice(const std::string& text, std::size_t at)
{
    const std::size_t countAt = text.find(' ', at) + 1;
    const std::size_t countEnd = text.find('\n', countAt);
    const int count = std::stoi(text.substr(countAt, countEnd - countAt));
    const std::size_t itemEnd = text.find('\n', countEnd + 1);
    const std::string item = text.substr(countEnd, itemEnd - countEnd);
    return text.substr(0, countAt) + std::to_string(count + 1) + item + text.substr(countEnd);
}

// A text save edited by hand so that its references lie, as a forger or a bug of another version would make it, is
// refused with the label of the reference and the line where it was read, before the game runs a tick; many of these
// crashed the game or freed an entity twice as it played, the others played on a state that contradicts itself. A
// reference names an entity of another kind than its holder
// follows it to, or none where the game needs one; an entity is listed by a parent that it does not name or names one
// that does not list it, two entities share an identifier or the next one made would share one, a player's index lies
// beyond the players, an owner beyond them, a buff, a pip cloud or an owned entity names a holder that
// does not hold it, or is held twice, or the player system's players are not the galaxy's.
TEST_F(DamagedSavesTest, AReferenceOfTheWrongKindOrPlaceIsRefusedWithItsLabel)
{
    Settings::Get().SetInt(SettingKey::SavedGameFileFormat, 0);
    PlayAndKeep();
    std::string whole = ReadWholeFile(GetPath(SavedGameKind::SaveSinglePlayer, u"Played"));
    whole.resize(whole.size() - FileDigest::trailerSize);
    ASSERT_TRUE(LoadDamaged(SavedGameKind::SaveSinglePlayer, whole)) << "the unsealed save itself";
    const std::string playerId = FindReference(whole, "player").second;
    const std::string bodyId = FindReference(whole, "orbitBody").second;
    for (const std::string& id : {playerId, bodyId})
        ASSERT_TRUE(!id.empty() && id != "-1") << id;
    // The first id of the second body with children, and the identifier of the second entity saved.
    const std::size_t secondParent = whole.find("\tnumChildren ", whole.find("\tnumChildren ") + 1);
    const std::string othersChild = FindReference(whole.substr(secondParent), "id").second;
    const std::size_t firstEntity = whole.find("\tentityDefName ");
    const std::string firstId = FindReference(whole.substr(firstEntity), "entityID").second;
    const std::size_t secondEntity = whole.find("\tentityDefName ", firstEntity + 1);
    // The first carrier's list that holds a buff, the pip clouds of the first two holders and the first cloud's own.
    const std::size_t buffs = FindFilledList(whole, "\tbuffs ");
    const std::size_t firstClouds = whole.find("\t\tpipCloud ");
    const std::size_t secondClouds = whole.find("\t\tpipCloud ", whole.find("\tentityDefName ", firstClouds));
    ASSERT_NE(secondClouds, std::string::npos);
    const std::string othersCloud = FindReference(whole.substr(secondClouds), "pipCloud").second;
    const std::size_t firstCloud = whole.find("\tentityDefName \"PipCloud");
    // The frigates of the first two players that own some, and the first of them as it is saved.
    const std::size_t firstFrigates = FindFilledList(whole, "\townedFrigates ");
    const std::size_t secondFrigates = FindFilledList(whole, "\townedFrigates ", firstFrigates + 1);
    ASSERT_NE(secondFrigates, std::string::npos);
    const std::string othersFrigate = FindReference(whole.substr(secondFrigates), "id").second;
    const std::string ownFrigate = FindReference(whole.substr(firstFrigates), "id").second;
    const std::size_t ownFrigateAt = whole.find("\n\tentityID " + ownFrigate + "\n");
    const std::string othersOwner =
        FindReference(whole.substr(whole.find("\n\tentityID " + othersFrigate + "\n")), "playerIndex").second;
    // The first buff.
    const std::size_t firstBuff = whole.find("\tentityDefName \"Buff");
    const std::string secondPlayer = FindReference(whole, "Player2").second;

    struct Case
    {
        const char* place;
        std::string edited;
        std::string report;
    };
    const Case cases[] = {
        {"a ship's formation, a player", WithValue(whole, 0, "\tformation ", playerId),
         "of \"formation\" names no formation"},
        {"the player of a body's knowledge, a body", WithValue(whole, 0, "\tplayer ", bodyId),
         "Entity Ref " + bodyId + " of \"player\" names no player"},
        {"the body of a player's knowledge, a player", WithValue(whole, 0, "\torbitBody ", playerId),
         "of \"orbitBody\" names no orbit body"},
        {"the target of a leg of a move, a player",
         WithValue(whole, whole.find("\tmoveSegment\n"), "\t\ttarget\n\t\t\tentityID ", playerId),
         "Entity Ref " + playerId + " of \"target\" names no entity in space"},
        {"a pip cloud of a planet, a player", WithValue(whole, 0, "\t\tpipCloud ", playerId),
         "Entity Ref " + playerId + " of \"pipCloud\" names no pip cloud"},
        {"a ship's fleet, a body", WithValue(whole, 0, "\tfleet ", bodyId),
         "Entity Ref " + bodyId + " of \"fleet\" names no fleet"},
        {"the owner of a leg of a move, none",
         WithValue(whole, whole.find("\tmoveSegment\n"), "\t\towner\n\t\t\tentityID ", "-1"),
         "Entity Ref -1 of \"owner\" names no entity that moves"},
        {"the owner of a weapon, none",
         WithValue(whole, whole.find("\tentityDefName \"Weapon\""), "\towner\n\t\tentityID ", "-1"),
         "Entity Ref -1 of \"owner\" names no owner of weapons"},
        {"a child of a body, none", WithValue(whole, whole.find("\tnumChildren "), "\tid ", "-1"),
         "Entity Ref -1 of \"numChildren\" names no child"},
        {"a child of a body, another's", WithValue(whole, whole.find("\tnumChildren "), "\tid ", othersChild),
         "Entity Ref " + othersChild + " of \"numChildren\" names a child of another entity"},
        {"the parent of a child, one that does not list it", WithValue(whole, 0, "\tparent\n\t\tentityID ", bodyId),
         "is a child of the entity " + bodyId + ", which does not list it"},
        {"the identifier of the second entity, the first's", WithValue(whole, secondEntity, "\tentityID ", firstId),
         "Two entities have the Entity ID " + firstId},
        {"the index of a player, beyond the players",
         WithValue(whole, whole.find("\tindex 1\n"), "\tindex ", "1073741824"), "Player 1 of the galaxy's "},
        {"the owner of an entity, beyond the players", WithValue(whole, 0, "\tplayerIndex ", "99"),
         "has the playerIndex 99, where the galaxy has "},
        {"the owner of an entity, below none", WithValue(whole, 0, "\tplayerIndex ", "-5"),
         "has the playerIndex -5, where the galaxy has "},
        {"a buff of a carrier, none", WithValue(whole, buffs, "\tid ", "-1"),
         "Entity Ref -1 of \"buffs\" names no buff"},
        {"a buff of a carrier, left out of its list", WithoutFirstItem(whole, buffs), "is a buff of the entity "},
        {"a pip cloud of a holder, another's", WithValue(whole, 0, "\t\tpipCloud ", othersCloud),
         "Entity Ref " + othersCloud + " of \"pipCloud\" names a pip cloud "},
        {"a pip cloud of a holder, none", WithValue(whole, 0, "\t\tpipCloud ", "-1"), "is a pip cloud of the entity "},
        {"the holder of a pip cloud, a player", WithValue(whole, firstCloud, "\torbitBody ", playerId),
         "Entity Ref " + playerId + " of \"orbitBody\" names no holder of pip clouds"},
        {"the owner of a frigate, another player than the one listing it",
         WithValue(whole, ownFrigateAt, "\tplayerIndex ", othersOwner),
         "Entity Ref " + ownFrigate + " of \"ownedFrigates\" names a frigate of another entity"},
        {"a frigate that a player owns, another's", WithValue(whole, firstFrigates, "\tid ", othersFrigate),
         "Entity Ref " + othersFrigate + " of \"ownedFrigates\" names a frigate of another entity"},
        {"a frigate that a player owns, listed twice", WithFirstItemTwice(whole, firstFrigates),
         "Entity Ref " + ownFrigate + " of \"ownedFrigates\" names a frigate that is listed twice"},
        {"the target of a buff, a player", WithValue(whole, firstBuff, "\ttarget ", playerId),
         "Entity Ref " + playerId + " of \"target\" names no entity in space"},
        {"the player system's table of all players, another player in a place",
         WithValue(whole, 0, "\t\tPlayer1 ", secondPlayer),
         "Player1 of the player system is the entity " + secondPlayer + ", where the galaxy's player 1 is the entity "},
        {"the player system's normal player, another player in its place",
         WithValue(whole, 0, "\t\tNormalPlayer1 ", secondPlayer),
         "NormalPlayer1 of the player system is the entity " + secondPlayer + ", where the galaxy's player 1 "},
        {"the next identifier, one in use", WithValue(whole, 0, "\tnextEntityID ", firstId),
         "nextEntityID is " + firstId + ", which the game cannot take; it must be above "},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.place);
        ASSERT_NE(test.edited, whole);
        WriteWholeFile(GetPath(SavedGameKind::SaveSinglePlayer, u"Damaged"), test.edited);
        EXPECT_FALSE(game->StartGame({.savedGameKind = SavedGameKind::SaveSinglePlayer, .savedGameName = u"Damaged"}));
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(" is refused"), HasSubstr(test.report))));
        EXPECT_FALSE(game->IsGameRunning());
        game->EndGame(false);
    }
}

// A text save edited by hand to values that crashed the game in play after its load, that made points no hit wears
// down, that a pass switches on beyond its states, or that name a player beyond the players: each is refused before the
// game runs where the game cannot hold it, naming the place, and the game plays on where it can, as it does for a value
// that is only compared or shown. The digest and the stored checksum are left out, so that the edit reaches the checks
// of the load rather than the seals of the file.
TEST_F(DamagedSavesTest, AnEditedValueIsRefusedWhereThePlayCannotHoldItAndPlaysWhereItCan)
{
    Settings::Get().SetInt(SettingKey::SavedGameFileFormat, 0);
    PlayAndKeep();
    std::string whole = ReadWholeFile(GetPath(SavedGameKind::SaveSinglePlayer, u"Played"));
    whole.resize(whole.size() - FileDigest::trailerSize);
    const std::size_t sum = whole.rfind("\ncheckSum ");
    ASSERT_NE(sum, std::string::npos);
    whole.replace(sum, whole.find('\n', sum + 1) - sum, "\ncheckSum 0");
    ASSERT_TRUE(LoadDamaged(SavedGameKind::SaveSinglePlayer, whole)) << "the unsealed save itself";

    const std::string frigateId =
        FindReference(whole.substr(whole.find("entityDefName \"FrigateTechLight\"")), "entityID").second;
    ASSERT_FALSE(frigateId.empty());
    const std::string planetId = FindReference(whole.substr(whole.find("entityDefName \"Planet")), "entityID").second;
    ASSERT_FALSE(planetId.empty());
    const int tradePortPlanetsLine =
        int(std::ranges::count(whole.substr(0, whole.find("ownedTradePortPlanets 0")), '\n')) + 1;
    const Case cases[] = {
        {"the dying that the damage pass updates, a living frigate among them", "deadEntities 0",
         "deadEntities 1\n\t\tid " + frigateId,
         "Entity Ref " + frigateId + " of \"deadEntities\" names no dying entity"},
        {"the visits that a staggered pass owes, a carry of 1e30", "fastUpdateEntityCount ",
         "fastUpdateEntityCount 0.00 Bits=1900671690", "'fastUpdateEntityCount' lies outside 0 to 1"},
        {"the children that a body's collisions walk, a million of them", "numChildren ", "numChildren 1000000",
         "'numChildren' is 1000000, more items than the input holds"},
        {"the player of every body's knowledge, which ships leaving hyperspace refresh, none", "\tplayer ",
         "\tplayer -1", "", true},
        {"the frame of the last sensor pass, far ahead", "lastUpdateFrame ", "lastUpdateFrame 1000000", ""},
        {"the hull of a ship, 1e30, which no hit wears down", "CurrentHullPoints ",
         "CurrentHullPoints 1e30 Bits=1900671690", "CurrentHullPoints is 1e+30, which the game cannot take"},
        {"the shields of a ship, not a number", "CurrentShieldPoints ", "CurrentShieldPoints nan Bits=2143289344",
         "CurrentShieldPoints is nan, which the game cannot take"},
        {"the antimatter of a ship, below none", "CurrentAntiMatter ", "CurrentAntiMatter -5.00 Bits=-1063256064",
         "CurrentAntiMatter is -5, which the game cannot take"},
        {"the place of an entity in its sector, infinite", "\n\t\t\tSectorPosition [",
         "\t\t\tSectorPosition [ inf 0.00 0.00 ] Bits=[ 2139095040 , 0 , 0 ]",
         "SectorPosition holds inf, which the game cannot take"},
        {"the turn of an entity's basis, not a number", "\n\t\tRot\n\t\t\t [",
         "\t\t\t [ nan 0.00 0.00 ] Bits=[ 2143289344 , 0 , 0 ]", "Rot holds nan, which the game cannot take"},
        {"the velocity of a ship, not a number", "linearVelocity ",
         "linearVelocity [ 0.00 nan 0.00 ] Bits=[ 0 , 2143289344 , 0 ]",
         "linearVelocity holds nan, which the game cannot take"},
        {"the start of a buff, infinite", "startTime ", "startTime inf Bits=2139095040",
         "startTime is inf, which the game cannot take"},
        {"the range of a buff, below every number", "\trange ", "\trange -inf Bits=-8388608",
         "range is -inf, which the game cannot take"},
        {"the expiry of a ship's shield bonus, not a number", "ExpiryTime ", "ExpiryTime nan Bits=2143289344",
         "ExpiryTime is nan, which the game cannot take"},
        {"the shield bonus of a ship, not a number", "shieldBonus ", "shieldBonus nan Bits=2143289344",
         "shieldBonus is nan, which the game cannot take"},
        {"the damage that a ship has still to take, infinite", "totalPendingDamage ",
         "totalPendingDamage inf Bits=2139095040", "totalPendingDamage is inf, which the game cannot take"},
        {"the game's time, not a number", "gameSeconds ", "gameSeconds nan Bits=9221120237041090560",
         "gameSeconds is nan, which the game cannot take"},
        {"the game's time, far beyond its tick's, which the times of the next save are taken from", "gameSeconds ",
         "gameSeconds 1e30 Bits=5055640609639927018",
         "gameSeconds is 1e+30, which the game cannot take; it must be from 14.9999996647239"},
        {"the game's time, the start's at a later tick, which puts the moments that the state took in the future",
         "gameSeconds ", "gameSeconds 0.00 Bits=0",
         "gameSeconds is 0, which the game cannot take; it must be from 14.9999996647239 to 15.0099996645004"},
        {"a density of the random scenario that a setup of a galaxy file carries unplayed, not a number",
         "planetArtifactDensity ", "planetArtifactDensity nan Bits=2143289344",
         "planetArtifactDensity is nan, which the game cannot take; it must be a finite number"},
        {"the scale of that scenario, not a number, where its unplayed 0 is no bound's", "metersPerGalaxyUnit ",
         "metersPerGalaxyUnit nan Bits=2143289344", "metersPerGalaxyUnit is nan, which the game cannot take"},
        {"the jumps from a planet's owner's home, below none, which took the allegiance of no path",
         "\thomePlanetDistance ", "\thomePlanetDistance -5",
         "homePlanetDistance is -5, which the game cannot take; it must be -1 or more"},
        {"the jumps from a planet's owner's home, more than the galaxy's bodies make", "\thomePlanetDistance ",
         "\thomePlanetDistance 2147483647", "homePlanetDistance is 2147483647, more jumps than the galaxy's "},
        {"the tick of the game, the last that its count holds, which the next tick passes", "gameTick ",
         "gameTick 2147483647", "gameTick is 2147483647, which the game cannot take"},
        {"the tick of the game, before its start", "gameTick ", "gameTick -5",
         "gameTick is -5, which the game cannot take"},
        {"the state of a jump, which its pass switches on, beyond the states", "\n\tstate 0", "\tstate 99",
         "state is 99, which the game cannot take; it must be from -1 to 4"},
        {"the state of the pirates' raids, which their pass tells apart, beyond the states", "\t\tstate ",
         "\t\tstate 99", "state is 99, which the game cannot take; it must be from 0 to 2"},
        {"the state of a bombing run, beyond the states", "\tState ", "\tState 99",
         "State is 99, which the game cannot take; it must be from -1 to 1"},
        {"the colonist of a planet, which becomes its owner, beyond the players", "colonizingPlayerIndex ",
         "colonizingPlayerIndex 99", "has the colonizingPlayerIndex 99, where the galaxy has "},
        {"the last bomber of a planet, whom its bounty pays, beyond the players", "lastBomberPlayerIndex ",
         "lastBomberPlayerIndex 1073741824", "has the lastBomberPlayerIndex 1073741824, where the galaxy has "},
        {"the kind of a jump's arrival, which is only compared, far beyond the kinds", "\tspawnType ",
         "\tspawnType 1073741824", ""},
        {"the players of the header, which the save browser alone shows, far more than play", "\tplayerCount ",
         "\tplayerCount 99", ""},
        {"the velocity of a ship, 1e30, which flies it to a place that is no number", "linearVelocity ",
         "linearVelocity [ 1e30 0.00 0.00 ] Bits=[ 1900671690 , 0 , 0 ]",
         "linearVelocity holds 1e+30, which the game cannot take; each of its numbers must be from -10000000 to "
         "10000000"},
        {"the velocity of a ship, three times the fastest of the data", "linearVelocity ",
         "linearVelocity [ 5000.00 0.00 0.00 ] Bits=[ 1167867904 , 0 , 0 ]", ""},
        {"the force on a ship, 1e30", "\tforce ", "\tforce [ 0.00 0.00 1e30 ] Bits=[ 0 , 0 , 1900671690 ]",
         "force holds 1e+30, which the game cannot take"},
        {"the momentum of a ship, 1e30", "linearMomentum ",
         "linearMomentum [ 0.00 -1e30 0.00 ] Bits=[ 0 , -246811958 , 0 ]",
         "linearMomentum holds -1e+30, which the game cannot take"},
        {"the axes of an offset, which its use tells apart, beyond the spaces", "\tSpace ", "\tSpace 7",
         "Space is 7, which the game cannot take; it must be from -1 to 1"},
        {"the goal of a ship's steering, beyond the goals", "\tgoal ", "\tgoal 99",
         "goal is 99, which the game cannot take; it must be from -1 to 4"},
        {"the order of a unit, beyond the orders", "\tm_order ", "\tm_order 99",
         "m_order is 99, which the game cannot take; it must be from -1 to 16"},
        {"the level of a research subject, beyond the data's levels", "\tCurrentLevel ", "\tCurrentLevel 99",
         "CurrentLevel is 99, which the game cannot take; it must be from 0 to "},
        {"the sector of a planet, the last that its count holds",
         "\tentityID " + planetId + "\n\tBasis\n\t\tPos\n\t\t\tSectorIndexX ", "\t\t\tSectorIndexX 2147483647",
         "SectorIndexX is 2147483647, which the game cannot take; it must be from -5000 to 5000"},
        {"the dead children of a body, an empty list counted below none", "numDeadChildren 0", "numDeadChildren -5",
         "'numDeadChildren' is -5, and no list holds fewer than no items"},
        {"the dead children of a body, more than it lists", "numDeadChildren 0", "numDeadChildren 5", "id is missing"},
        {"the credits of a player, 1e30, which its income no longer adds to", "\tcredits ",
         "\tcredits 1e30 Bits=1900671690",
         "credits is 1e+30, which the game cannot take; it must be from -4294967296 to 4294967296"},
        {"the metal of a player, 1e30", "\tmetal ", "\tmetal 1e30 Bits=1900671690",
         "metal is 1e+30, which the game cannot take"},
        {"the crystal of a player, 1e30", "\tcrystal ", "\tcrystal 1e30 Bits=1900671690",
         "crystal is 1e+30, which the game cannot take"},
        {"the highest price that a player has paid, below none", "highestPurchasePrice\n\t\tcredits ",
         "\t\tcredits -5.00 Bits=-1063256064", "credits is -5, which the game cannot take"},
        {"the bounty on a player, 1e30", "amountOnPlayers\n\t\t\tplayerCount 10\n\t\t\tvalue ",
         "\t\t\tvalue 1e30 Bits=1900671690", "value is 1e+30, which the game cannot take"},
        {"the metal that a player holds at the market, 1e30",
         "metalResourceBucket\n\t\t\tpricePerc 0.50 Bits=1056964608\n\t\t\tamount ",
         "\t\t\tamount 1e30 Bits=1900671690", "amount is 1e+30, which the game cannot take"},
        {"the credits that a player has gained, 1e30, which its statistics show", "\ttotalGained ",
         "\ttotalGained 1e30 Bits=1900671690", "totalGained is 1e+30, which the game cannot take"},
        {"the supply of the capital ships that a planet builds, other than its requests use",
         "slotsUsedByCapitalShips ", "slotsUsedByCapitalShips 1e30 Bits=1900671690",
         "slotsUsedByCapitalShips is 1e+30, where the requests use 0 slots for capital ships"},
        {"the supply of the frigates that a planet builds, other than its requests use", "slotsUsedByFrigates ",
         "slotsUsedByFrigates 2.00 Bits=1073741824",
         "slotsUsedByFrigates is 2, where the requests use 0 slots for frigates"},
        {"the population of a player, 1e30", "\tpopulation ", "\tpopulation 1e30 Bits=1900671690",
         "population is 1e+30, which the game cannot take"},
        {"the allegiance of a planet, 1e30, which its income is taxed by", "\tallegiance ",
         "\tallegiance 1e30 Bits=1900671690",
         "allegiance is 1e+30, which the game cannot take; it must be from -1 to 3"},
        {"the extraction of a resource asteroid, 1e30", "\textractionRate ", "\textractionRate 1e30 Bits=1900671690",
         "extractionRate is 1e+30, which the game cannot take"},
        {"the shield bonus of a ship, a mitigation beyond the whole", "shieldBonus ",
         "shieldBonus 1e30 Bits=1900671690",
         "shieldBonus is 1e+30, which the game cannot take; it must be from 0 to 1"},
        {"the market's shift at the start of its change, 1e30", "shiftAtLerpStart ",
         "shiftAtLerpStart 1e30 Bits=1900671690", "shiftAtLerpStart is 1e+30, which the game cannot take"},
        {"the market's shift at the end of its change, 1e30", "shiftAtLerpEnd ", "shiftAtLerpEnd 1e30 Bits=1900671690",
         "shiftAtLerpEnd is 1e+30, which the game cannot take"},
        {"the turn of an entity's basis, a row far from a direction", "\n\t\tRot\n\t\t\t [",
         "\t\t\t [ 1e30 0.00 0.00 ] Bits=[ 1900671690 , 0 , 0 ]",
         "Rot holds the row [ 1e+30 0 0 ], which the game cannot take"},
        {"the way that a formation faces, far from a direction", "formationDirection ",
         "formationDirection [ 1e30 0.00 0.00 ] Bits=[ 1900671690 , 0 , 0 ]",
         "formationDirection is [ 1e+30 0 0 ], which the game cannot take"},
        {"the planets of a player's trade ports, one without a trade port", "ownedTradePortPlanets 0",
         "ownedTradePortPlanets 1\n\tid " + planetId,
         "Entity Ref " + planetId + " of \"ownedTradePortPlanets\" names a planet where its player owns no trade port"},
        {"the planets of a player's trade ports, refused at the line of the list", "ownedTradePortPlanets 0",
         "ownedTradePortPlanets 1\n\tid " + planetId,
         "refused at line " + std::to_string(tradePortPlanetsLine + 1) + ": the galaxy it holds cannot be played"},
        {"the level of a buff, the last that its count holds", "\tlevel ", "\tlevel 2147483647",
         "level is 2147483647, which the game cannot take; it must be from -1 to 100"},
        {"the weapon level of a frigate, below the data's levels", "Bits=[ 0 , 0 , 1065353216 ]\n\tlevel ",
         "\tlevel -5", "level is -5, which the game cannot take; it must be from 0 to 2"},
        {"the level of a planet's artifact, beyond the stages of its path", "\tartifactLevel ",
         "\tartifactLevel 2147483647",
         "artifactLevel is 2147483647, which the game cannot take; it must be from -1 to 9"},
        {"the planets of a player's trade ports, refused at the line of the element", "ownedTradePortPlanets 0",
         "ownedTradePortPlanets 2\n\tid " + planetId + "\n\tid " + planetId,
         "refused at line " + std::to_string(tradePortPlanetsLine + 1) + ": the galaxy it holds cannot be played"},
        {"the market's units bought less sold, 1e30, which starts a boom at once", "netChange ",
         "netChange 1e30 Bits=1900671690",
         "netChange is 1e+30, which the game cannot take; it must be from -4294967296 to 4294967296"},
        {"the asking price of a player's metal at the market, below the sell price", "\t\t\tpricePerc ",
         "\t\t\tpricePerc -5.00 Bits=-1063256064",
         "pricePerc is -5, which the game cannot take; it must be from 0 to 1"},
        {"the random generator's state, which no draw leaves", "randomStream\n\tSeed ", "\tSeed 0",
         "Seed is 0, which the game cannot take; it must be from 1 to 2147483646"},
    };
    std::vector<Case> allCases(std::begin(cases), std::end(cases));
    // Counts kept beside what they count, or of what the player last saw, that no list reads: none is below none.
    for (const std::string count :
         {"bidCount", "ownedPlanetCount", "starShipCount", "maxOwnedPlanetsCount", "queuedStageCount", "numRequested",
          "builtModuleCount", "builtAndQueuedModuleCount", "artifactOwnershipCount", "highestArtifactOwnershipCount",
          "refineryCount", "maxRefineryCount", "playerCount"})
        allCases.push_back({"a count below none", "\t" + count + " ", "\t" + count + " -5",
                            count + " is -5, which the game cannot take; it must be 0 or more"});
    ExpectEachEdit(whole, allCases);

    // The latest tick that a game is played to, at its time.
    const std::string latest =
        WithValue(WithValue(whole, 0, "\ngameTick ", std::to_string(GameClock::longestGameTicks)), 0, "\ngameSeconds ",
                  GetSavedDoubleText(GameClock::longestGameTicks * GameClock::secondsPerTick));
    EXPECT_TRUE(LoadDamaged(SavedGameKind::SaveSinglePlayer, latest, 500));
}

/// A hit on its way that deals `damageDealt`, written as a ship's first applier is, where its damage carries
/// `damageAmount` before the factors of its dealer and target.
std::string AnApplierDealing(const std::string& damageDealt, const std::string& damageAmount = "40.00 Bits=1109393408")
{
    return "\tNumDamageAppliers 1\n\tDamageApplier\n\t\tDamageDealer\n\t\t\tentityID -1\n\t\tdamageDealt " +
           damageDealt +
           "\n\t\tignoresShields FALSE\n\t\tDamageInfo\n\t\t\tm_enums\n\t\t\t\tAttackType \"ANTIMEDIUM\"\n"
           "\t\t\t\tDamageAffectType \"AFFECTS_SHIELDS_AND_HULL\"\n\t\t\t\tDamageApplyType \"BACKLOADED\"\n"
           "\t\t\t\tDamageType \"ENERGY\"\n\t\t\t\tWeaponClassType \"ION\"\n\t\t\tm_damageAmount " +
           damageAmount +
           "\n\t\tTimeToDamage 0.00 Bits=0\n\t\tTimeToDamageTimer\n\t\t\tIsValid TRUE\n\t\t\tStartTime 10.00 "
           "Bits=1092616192\n\t\tDamageDuration 1.00 Bits=1065353216\n\t\tDamageDurationTimer\n\t\t\tIsValid "
           "TRUE\n\t\t\tStartTime 10.00 Bits=1092616192\n\t\tcanDamagePropagate TRUE";
}

/// A point of a mesh that a ship keeps, turned by `firstRow` and the unit rows that follow it, at `position`.
std::string APointTurnedBy(const std::string& label, const std::string& firstRow,
                           const std::string& position = "[ 0.00 -10.00 40.00 ] Bits=[ 0 , -1054867456 , 1109393408 ]")
{
    return "\t" + label + "\n\t\trot\n\t\t\t " + firstRow +
           "\n\t\t\t [ 0.00 1.00 0.00 ] Bits=[ 0 , 1065353216 , 0 ]\n\t\t\t [ 0.00 0.00 1.00 ] Bits=[ 0 , 0 , "
           "1065353216 ]\n\t\tpos " +
           position;
}

// What a hit deals, the supply that a player's ships use, and the turns, angles and directions of ships and bodies
// each mean a range that the play keeps them in: beyond it, 1e30 damage wore down the hull and the statistics of its
// dealer, the supply was shown once before the next recount, a bank of 1e30 turned its ship and never unwound, and
// a rotation of 1e30 was kept as read. The rows of a rotation that a long game leaves keep within the rounding of
// their turns, some 1e-7 of length 1, and play.
TEST_F(DamagedSavesTest, AnAmountOrATurnBeyondWhatItMeansIsRefusedAtItsLine)
{
    std::string whole = KeepUnsealedTextSave();
    const std::size_t sum = whole.rfind("\ncheckSum ");
    ASSERT_NE(sum, std::string::npos);
    whole.replace(sum, whole.find('\n', sum + 1) - sum, "\ncheckSum 0");
    const std::string farRow = "[ 1e30 0.00 0.00 ] Bits=[ 1900671690 , 0 , 0 ]";
    const Case cases[] = {
        {"a hit on its way to a ship, of the most that its weapons deal", "\tNumDamageAppliers 0",
         AnApplierDealing("58.80 Bits=1114321715"), ""},
        {"a hit on its way to a ship, of 1e30", "\tNumDamageAppliers 0", AnApplierDealing("1e30 Bits=1900671690"),
         "damageDealt is 1e+30, which the game cannot take; it must be from 0 to 16777216"},
        {"a hit on its way to a ship, below none", "\tNumDamageAppliers 0", AnApplierDealing("-5.00 Bits=-1063256064"),
         "damageDealt is -5, which the game cannot take"},
        {"the damage that a hit on its way carries, 1e30", "\tNumDamageAppliers 0",
         AnApplierDealing("58.80 Bits=1114321715", "1e30 Bits=1900671690"),
         "m_damageAmount is 1e+30, which the game cannot take; it must be from -1 to 16777216"},
        {"the damage that a ship has still to take, 1e30, which makes it doomed", "\ttotalPendingDamage ",
         "\ttotalPendingDamage 1e30 Bits=1900671690",
         "totalPendingDamage is 1e+30, which the game cannot take; it must be from -16777216 to 16777216"},
        {"the supply that a player's capital ships use, 1e30", "\t\tsupplySlotsUsedByCapitalShips ",
         "\t\tsupplySlotsUsedByCapitalShips 1e30 Bits=1900671690",
         "supplySlotsUsedByCapitalShips is 1e+30, which the game cannot take; it must be from 0 to 16777216"},
        {"the supply that a player's frigates use, below none", "\t\tsupplySlotsUsedByFrigates ",
         "\t\tsupplySlotsUsedByFrigates -5.00 Bits=-1063256064",
         "supplySlotsUsedByFrigates is -5, which the game cannot take"},
        {"the supply that a player's research allows, 1e30", "\t\tmaxSupplySlots ",
         "\t\tmaxSupplySlots 1e30 Bits=1900671690", "maxSupplySlots is 1e+30, which the game cannot take"},
        {"the supply that the largest frigate of a player costs, 1e30", "\thighestFrigateSlotCost ",
         "\thighestFrigateSlotCost 1e30 Bits=1900671690",
         "highestFrigateSlotCost is 1e+30, which the game cannot take; it must be from 0 to 16777216"},
        {"the credits that a player's planets pay a second, 1e30", "\tplanetTaxIncomeRate ",
         "\tplanetTaxIncomeRate 1e30 Bits=1900671690",
         "planetTaxIncomeRate is 1e+30, which the game cannot take; it must be from 0 to 4294967296"},
        {"the bank of a ship, 1e30, which no step unwinds", "\tRoll ", "\tRoll 1e30 Bits=1900671690",
         "Roll is 1e+30, which the game cannot take; it must be from -12.5663706143592 to 12.5663706143592"},
        {"the bank of a ship, as steep as its steering banks", "\tRoll ", "\tRoll 0.60 Bits=1058642330", ""},
        {"the cone within which a ship's facing counts as reached, below none", "\tangleTolerance ",
         "\tangleTolerance -5.00 Bits=-1063256064",
         "angleTolerance is -5, which the game cannot take; it must be from 0 to 12.5663706143592"},
        {"the way that a ship's steering faces, far from a direction", "\t\tforward ", "\t\tforward " + farRow,
         "forward is [ 1e+30 0 0 ], which the game cannot take; it must be of length 1 or 0"},
        {"the way that a move faces, far from a direction", "\t\tdirection ", "\t\tdirection " + farRow,
         "direction is [ 1e+30 0 0 ], which the game cannot take"},
        {"the way that a unit's formation last faced, far from a direction", "\tlastKnownFormationDirection ",
         "\tlastKnownFormationDirection " + farRow, "lastKnownFormationDirection is [ 1e+30 0 0 ]"},
        {"the first turn of an orbit body, a row far from a direction", "\tinitialRot\n\t\t [", "\t\t " + farRow,
         "initialRot holds the row [ 1e+30 0 0 ], which the game cannot take; each of its rows must be of length 1"},
        {"the first turn of an orbit body, a row that strayed from length 1 by a ten-thousandth",
         "\tinitialRot\n\t\t [", "\t\t [ 1.00 0.00 0.00 ] Bits=[ 1065354055 , 0 , 0 ]", ""},
        {"the turn of a ship's point that its bombs fall from, a row far from a direction",
         "\tbombEffectPoint\n\t\trot\n\t\t\t [", "\t\t\t " + farRow, "rot holds the row [ 1e+30 0 0 ]"},
        {"the turn of a ship's point that its fighters leave from, a row far from a direction", "\tnumHangarPoints 0",
         "\tnumHangarPoints 1\n" + APointTurnedBy("hangarPoint", farRow), "rot holds the row [ 1e+30 0 0 ]"},
        {"the place of a ship's point that its fighters leave from, 1e30 away", "\tnumHangarPoints 0",
         "\tnumHangarPoints 1\n" +
             APointTurnedBy("hangarPoint", "[ 1.00 0.00 0.00 ] Bits=[ 1065353216 , 0 , 0 ]", farRow),
         "pos holds 1e+30, which the game cannot take"},
        {"the velocity of an orbiting module, 1e30", "\tOrbitVelocity ", "\tOrbitVelocity " + farRow,
         "OrbitVelocity holds 1e+30, which the game cannot take"},
        {"the turn of a ship's point that its fighters leave from, a direction", "\tnumHangarPoints 0",
         "\tnumHangarPoints 1\n" + APointTurnedBy("hangarPoint", "[ 1.00 0.00 0.00 ] Bits=[ 1065353216 , 0 , 0 ]"), ""},
    };
    ExpectEachEdit(whole, cases);
}

// A recording starts from a state of the game as a save holds it, and its load holds that state to the rules of a
// save's: a clock that no game reaches, a market that no trade makes or a generator that no draw moves is refused
// before the playback runs, where the playback once ran on it to the end.
TEST_F(DamagedSavesTest, TheFirstStateOfARecordingIsHeldToTheRulesOfASave)
{
    Settings::Get().SetInt(SettingKey::RecordedGameFileFormat, 0);
    PlayAndKeep();
    std::string whole = ReadWholeFile(GetPath(SavedGameKind::RecordSinglePlayer, u"Played"));
    whole.resize(whole.size() - FileDigest::trailerSize);
    whole = WithValue(whole, 0, "\ncheckSum ", "0");
    ASSERT_TRUE(LoadDamaged(SavedGameKind::RecordSinglePlayer, whole)) << "the unsealed recording itself";
    struct Case
    {
        const char* line;
        const char* value;
        const char* report;
    };
    const Case cases[] = {
        {"\ngameSeconds ", "nan Bits=9221120237041090560", "gameSeconds is nan, which the game cannot take"},
        {"\ngameSeconds ", "1e30 Bits=5055640609639927018",
         "gameSeconds is 1e+30, which the game cannot take; it must be from 0 to 0.00999999977648258"},
        {"\tnetChange ", "1e30 Bits=1900671690", "netChange is 1e+30, which the game cannot take"},
        {"\tpricePerc ", "1e30 Bits=1900671690", "pricePerc is 1e+30, which the game cannot take"},
        {"randomStream\n\tSeed ", "0", "Seed is 0, which the game cannot take"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.line + std::string(test.value));
        const std::string edited = WithValue(whole, 0, test.line, test.value);
        ASSERT_NE(edited, whole);
        WriteWholeFile(GetPath(SavedGameKind::RecordSinglePlayer, u"Damaged"), edited);
        EXPECT_FALSE(
            game->StartGame({.savedGameKind = SavedGameKind::RecordSinglePlayer, .savedGameName = u"Damaged"}));
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(" is refused"), HasSubstr(test.report))));
        EXPECT_FALSE(GameModeSystem::Get().IsPlayback());
        game->EndGame(false);
    }
}

/// The line of the file, as an editor counts, at which the text reaches `at`.
int LineAt(const std::string& text, std::size_t at)
{
    return int(std::count(text.begin(), text.begin() + std::ptrdiff_t(at), '\n')) + 1;
}

// A count that the state keeps beside what it counts, edited so that the two disagree, is refused at the count's line
// once the whole save is read: the game played on with a lie that it showed and built on, such as -2147483648 frigates
// or stages queued that nobody paid for.
TEST_F(DamagedSavesTest, ACountThatDisagreesWithWhatItCountsIsRefusedAtItsLine)
{
    const std::string whole = KeepUnsealedTextSave();
    ASSERT_TRUE(LoadDamaged(SavedGameKind::SaveSinglePlayer, whole)) << "the unsealed save itself";
    const std::size_t firstUnits = whole.find("\tplayerEntityCounts\n");
    const std::size_t firstModules = whole.find("\t\tplayerModuleCount\n");
    ASSERT_NE(firstUnits, std::string::npos);
    ASSERT_NE(firstModules, std::string::npos);
    // The first player's units by heading built, lost and killed, after those it has now.
    const std::size_t firstNow = whole.find("\t\tentityCountTypeCount ", firstUnits);
    const std::size_t firstBuilt = whole.find("\t\tentityCountTypeCount ", firstNow + 1);
    const std::size_t firstLost = whole.find("\t\tentityCountTypeCount ", firstBuilt + 1);
    const std::size_t firstKilled = whole.find("\t\tentityCountTypeCount ", firstLost + 1);
    ASSERT_NE(firstKilled, std::string::npos);
    // The value that an edit of the first line from `from` on that starts with `line` makes `value`, and its report.
    struct Case
    {
        const char* place;
        std::size_t from;
        std::string line;
        std::string value;
        std::string report;
    };
    const Case cases[] = {
        {"the squads that a player has now, the last that its count holds", firstUnits, "\t\tentityTypeCount ",
         "2147483647", "entityTypeCount of AllSquads is 2147483647, where "},
        {"the squads that a player has now, below none", firstUnits, "\t\tentityTypeCount ", "-5",
         "entityTypeCount of AllSquads is -5, where "},
        {"the squads that a player has built, beyond those it has and lost", firstBuilt, "\t\tentityTypeCount ",
         "2147483647", "entityTypeCount of AllSquads built is 2147483647, where the "},
        {"the squads that a player has lost, beyond those it built and has", firstLost, "\t\tentityTypeCount ",
         "2147483647", "entityTypeCount of AllSquads lost is 2147483647, where the "},
        {"the squads that a player has destroyed, beyond all that were lost", firstKilled, "\t\tentityTypeCount ",
         "2147483647", "entityTypeCount of AllSquads killed is 2147483647, more than the "},
        {"the squads that a player has built, below none", firstBuilt, "\t\tentityTypeCount ", "-5",
         "entityTypeCount of AllSquads is -5, which the game cannot take; it must be 0 or more"},
        {"the labs of a field that a player has built", 0, "\tbuiltModuleCount ", "2147483647",
         "builtModuleCount of Combat is 2147483647, more than the "},
        {"the labs of a field that a player has built and queued", 0, "\tbuiltAndQueuedModuleCount ", "2147483647",
         "builtAndQueuedModuleCount of Combat is 2147483647, where the player owns "},
        {"the modules that the first player keeps at a planet", firstModules, "\t\t\tvalue ", "2147483647",
         "playerModuleCount of player 0 is 2147483647, where the planet holds "},
        {"the stages queued on a planet's path, past its last", 0, "\tqueuedStageCount ", "2147483647",
         "queuedStageCount is 2147483647, which queues past the last stage of the path"},
        {"the stage of a planet's path, past its last", 0, "\tcurrentStage ", "2147483647",
         "currentStage is 2147483647, which the game cannot take; it must be from 0 to "},
        {"the stage of a planet's path, the least that its count holds", 0, "\tcurrentStage ", "-2147483648",
         "currentStage is -2147483648, which the game cannot take; it must be from 0 to "},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.place);
        const std::string edited = WithValue(whole, test.from, test.line, test.value);
        ASSERT_NE(edited, whole);
        const int line = LineAt(whole, whole.find(test.line, test.from) + 1);
        ExpectRefused(edited, "refused at line " + std::to_string(line) +
                                  ": the galaxy it holds cannot be played: " + test.report);
    }
}

/// The line of the owner field of the entity of the identifier.
int OwnerLineOf(const std::string& text, const std::string& id)
{
    const std::size_t entity = text.find("\n\tentityID " + id + "\n");
    return entity == std::string::npos ? 0
                                       : LineAt(text, entity + FindReference(text.substr(entity), "playerIndex").first);
}

// An entity that names its owner but that its owner's lists lack, as a forger or a bug of another version leaves it,
// is refused at its owner field: the game played on without it in its owner's trade, economy and plans, and kept it
// in the next save.
TEST_F(DamagedSavesTest, AnOwnedEntityThatItsOwnersListsLackIsRefusedWithItsField)
{
    const std::string whole = KeepUnsealedTextSave();
    for (const std::string list : {"ownedPlanets", "ownedFrigates", "ownedPlanetModules"})
    {
        SCOPED_TRACE(list);
        const std::size_t at = FindFilledList(whole, "\t" + list + " ");
        ASSERT_NE(at, std::string::npos);
        const std::string dropped = FindReference(whole.substr(at), "id").second;
        const std::string edited = WithoutFirstItem(whole, at);
        ExpectRefused(edited, "refused at line " + std::to_string(OwnerLineOf(edited, dropped)) +
                                  ": the galaxy it holds cannot be played: Entity " + dropped +
                                  " has the playerIndex 0, whose player does not list it in \"" + list + "\"");
    }
}

// A number that names a player, a state of its enumeration, a tier of research or an identifier still to be given,
// edited beyond what it can name, is refused at its own line: each played another game, lost a player at once or
// wrapped the counter of identifiers, and the game's next save was refused. Each value that the game can reach loads
// and plays.
TEST_F(DamagedSavesTest, ANumberBeyondWhatItNamesIsRefusedAtItsLine)
{
    std::string whole = KeepUnsealedTextSave();
    const std::size_t sum = whole.rfind("\ncheckSum ");
    ASSERT_NE(sum, std::string::npos);
    whole.replace(sum, whole.find('\n', sum + 1) - sum, "\ncheckSum 0");
    ASSERT_TRUE(LoadDamaged(SavedGameKind::SaveSinglePlayer, whole)) << "the unsealed save itself";
    const std::string unplayable = "the galaxy it holds cannot be played: ";
    std::size_t firstOwner = whole.find("\tmaxOwnedPlanetsCount ");
    while (firstOwner != std::string::npos && whole.compare(firstOwner, 24, "\tmaxOwnedPlanetsCount 0\n") == 0)
        firstOwner = whole.find("\tmaxOwnedPlanetsCount ", firstOwner + 1);
    ASSERT_NE(firstOwner, std::string::npos);
    // The first line from `from` on that starts with `line` made `value`.
    struct Case
    {
        const char* place;
        std::size_t from;
        std::string line;
        std::string value;
        std::string report; ///< Empty where the game plays.
    };
    const Case cases[] = {
        {"the next identifier, at the counter's end", 0, "\tnextEntityID ", std::to_string(Galaxy::entityIDEnd),
         "nextEntityID is 2147483647, which the game cannot take; it must be above "},
        {"the next identifier, the latest that a save may hold", 0, "\tnextEntityID ",
         std::to_string(Galaxy::mostSavedNextEntityID), ""},
        {"the status of a slot, beyond the statuses", 0, "\tstatus ", "2147483647",
         "status is 2147483647, which the game cannot take; it must be from 0 to 4"},
        {"the status of a slot, below them", 0, "\tstatus ", "-5", "status is -5, which the game cannot take"},
        {"the difficulty of a slot's computer, beyond the difficulties", 0, "\taiDifficulty ", "99",
         "aiDifficulty is 99, which the game cannot take; it must be from 0 to 3"},
        {"the style of a slot's computer, below the styles", 0, "\taiStyle ", "-5",
         "aiStyle is -5, which the game cannot take; it must be from 0 to 4"},
        {"the result of a player, beyond the results", 0, "\tvictoryStatus ", "99",
         "victoryStatus is 99, which the game cannot take; it must be from -1 to 2"},
        {"the player that a mission works for, below the players", 0, "\tplayerOwnerIndex ", "-5",
         " has the playerOwnerIndex -5, where the galaxy has "},
        {"the player that a mission works for, beyond them", 0, "\tplayerOwnerIndex ", "2147483647",
         " has the playerOwnerIndex 2147483647, where the galaxy has "},
        {"the player that asked for a mission, beyond them", 0, "\tsourcePlayerIndex ", "99",
         " has the sourcePlayerIndex 99, where the galaxy has "},
        {"the tier of a field with its labs under construction, below the tiers", 0, "\tfutureTier ", "-5",
         unplayable + "futureTier of Combat is -5, where its "},
        {"the tier of a field, beyond the tiers", 0, "\tcurrentTier ", "2147483647",
         unplayable + "currentTier of Combat is 2147483647, where its "},
        {"the most planets that a player has owned, beyond the galaxy's", 0, "\tmaxOwnedPlanetsCount ", "2147483647",
         unplayable + "maxOwnedPlanetsCount is 2147483647, where the player owns "},
        {"the most planets that a player has owned, none where it owns some", firstOwner, "\tmaxOwnedPlanetsCount ",
         "0", unplayable + "maxOwnedPlanetsCount is 0, where the player owns "},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.place);
        const std::string edited = WithValue(whole, test.from, test.line, test.value);
        ASSERT_NE(edited, whole);
        if (test.report.empty())
        {
            EXPECT_TRUE(LoadDamaged(SavedGameKind::SaveSinglePlayer, edited));
            continue;
        }
        const int line = LineAt(whole, whole.find(test.line, test.from) + 1);
        WriteWholeFile(GetPath(SavedGameKind::SaveSinglePlayer, u"Damaged"), edited);
        EXPECT_FALSE(game->StartGame({.savedGameKind = SavedGameKind::SaveSinglePlayer, .savedGameName = u"Damaged"}));
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(" is refused at line " + std::to_string(line) + ": "),
                                                    HasSubstr(test.report))));
        EXPECT_FALSE(game->IsGameRunning());
        game->EndGame(false);
    }
}

// A market's lerp that a saved state begins later than now, from a shift of none, holds the shift at its start until
// the lerp's time comes: the shift ran backwards past none, and the game refused its own next save.
TEST_F(DamagedSavesTest, AMarketLerpBegunInTheFutureKeepsItsShiftForTheNextSave)
{
    std::string whole = WithValue(KeepUnsealedTextSave(), 0, "\ncheckSum ", "0");
    const std::size_t metal = whole.find("\tmetalState\n");
    ASSERT_NE(metal, std::string::npos);
    // 40 s lies after the save's 15 s and before the first lerp's end, which is 45 s at the earliest.
    whole = WithValue(whole, metal, "\tshiftAtLerpStart ", "0.00 Bits=0");
    whole = WithValue(whole, metal, "\ttimeOfLerpStart ", "40.00 Bits=1109393408");
    WriteWholeFile(GetPath(SavedGameKind::SaveSinglePlayer, u"Damaged"), whole);
    ASSERT_TRUE(game->StartGame({.savedGameKind = SavedGameKind::SaveSinglePlayer, .savedGameName = u"Damaged"}));
    for (int tick = 0; tick < 100; ++tick)
        game->Update();
    ASSERT_TRUE(game->GetSaves().SaveGame(SavedGameKind::SaveSinglePlayer, u"Resaved", false));
    game->EndGame(false);
    EXPECT_THAT(TakeErrors(), IsEmpty());

    EXPECT_TRUE(game->StartGame({.savedGameKind = SavedGameKind::SaveSinglePlayer, .savedGameName = u"Resaved"}));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// A text save that lost a line, as a careless edit leaves it, is refused in one line that names the place, whatever
// the archive reported there: the report's own account of the place is not repeated.
TEST_F(DamagedSavesTest, ATextSaveMissingALineIsRefusedInOneLine)
{
    Settings::Get().SetInt(SettingKey::SavedGameFileFormat, 0);
    PlayAndKeep();
    std::string whole = ReadWholeFile(GetPath(SavedGameKind::SaveSinglePlayer, u"Played"));
    whole.resize(whole.size() - FileDigest::trailerSize);
    std::vector<std::size_t> lineStarts;
    for (std::size_t at = whole.find('\n'); at + 1 < whole.size(); at = whole.find('\n', at + 1))
        lineStarts.push_back(at + 1);
    ASSERT_GT(lineStarts.size(), 1000U);
    // A stride prime to the nesting of the records, so that the lines left out are of every kind.
    constexpr std::size_t stride = 389;
    int refusedCount = 0;
    for (std::size_t line = 1; line + 1 < lineStarts.size(); line += stride)
    {
        SCOPED_TRACE("without line " + std::to_string(line + 2));
        std::string damaged = whole;
        damaged.erase(lineStarts[line], lineStarts[line + 1] - lineStarts[line]);
        WriteWholeFile(GetPath(SavedGameKind::SaveSinglePlayer, u"Damaged"), damaged);
        if (game->StartGame({.savedGameKind = SavedGameKind::SaveSinglePlayer, .savedGameName = u"Damaged"}))
        {
            game->EndGame(false);
            TakeErrors();
            continue;
        }
        ++refusedCount;
        const std::vector<std::string> reports = TakeErrors();
        ASSERT_EQ(reports.size(), 1U);
        EXPECT_THAT(reports[0], HasSubstr(" is refused at line "));
        EXPECT_EQ(std::ranges::count(reports[0], '\n'), 1) << reports[0];
        game->EndGame(false);
    }
    EXPECT_GT(refusedCount, 0);
}

// A text save that an editor or a copy between machines gave CR LF line ends is still the same save.
TEST_F(DamagedSavesTest, ATextSaveWithCarriageReturnsIsRead)
{
    Settings::Get().SetInt(SettingKey::SavedGameFileFormat, 0);
    PlayAndKeep();
    std::string text;
    for (const char c : ReadWholeFile(GetPath(SavedGameKind::SaveSinglePlayer, u"Played")))
        text += c == '\n' ? std::string("\r\n") : std::string(1, c);
    ASSERT_THAT(text, testing::StartsWith("\xEF\xBB\xBFTXT\r\n"));
    EXPECT_TRUE(LoadDamaged(SavedGameKind::SaveSinglePlayer, text));
}

// A figure that the play only adds to, shows or compares, edited beyond what it means, is refused at its line: the
// game played on and its next save kept the lie, which a statistics screen, a planet's card or a later tick showed or
// used, such as 1e30 hull damage dealt, a planet that no bombing could wear down or a taunt that never comes.
TEST_F(DamagedSavesTest, AFigureOfThePlayBeyondWhatItMeansIsRefusedAtItsLine)
{
    const std::string whole = KeepUnsealedTextSave();
    constexpr const char* far = "1e30 Bits=1900671690";
    constexpr const char* belowNone = "-5.00 Bits=-1063256064";
    struct Case
    {
        const char* place;
        std::string from; ///< The first place of the save from which `line` is looked for.
        std::string line;
        std::string value;
        std::string report;
    };
    const Case cases[] = {
        {"the hull damage that a unit has dealt, which its statistics show", "", "\tHullDamageDone ", far,
         "HullDamageDone is 1e+30, which the game cannot take; it must be from 0 to 1.8014398509482e+16"},
        {"the frigates that a unit has killed, below none", "", "\tNumFrigatesKilled ", belowNone,
         "NumFrigatesKilled is -5, which the game cannot take"},
        {"the damage that a unit dealt of late", "", "\trecentDamageDoneBackBuffer ", far,
         "recentDamageDoneBackBuffer is 1e+30, which the game cannot take"},
        {"a statistic of a player", "", "\tmiscStat ", far, "miscStat is 1e+30, which the game cannot take"},
        {"what a computer player has spent", "", "\tspending ", belowNone,
         "spending is -5, which the game cannot take"},
        {"the figure of a player's ranking", "rankingInfo\n", "\tvalue ", far,
         "value is 1e+30, which the game cannot take"},
        {"the health of a planet, below none", "", "\thealth ", belowNone, "health is -5, which the game cannot take"},
        {"the health of a planet, beyond what its upgrades and bonuses give", "", "\thealth ", far,
         "health is 1e+30, more than the planet's greatest health, "},
        {"the change of a planet's allegiance, beyond what the constants move it", "", "\tallegianceRate ", far,
         "allegianceRate is 1e+30, which the game cannot take; it must be from -"},
        {"a computer player's happiness with another, more than whole", "", "\thappiness ", "1.50 Bits=1069547520",
         "happiness is 1.5, which the game cannot take; it must be from 0 to 1"},
        {"when a computer player taunted", "", "\ttauntTime ", far, "tauntTime is 1e+30, which the game cannot take"},
        {"when a body last told of an event", "", "\tlastGameEventTime ", far,
         "lastGameEventTime is 1e+30, which the game cannot take"},
        {"when a planet's upgrade was queued", "", "\tqueuedTime ", far,
         "queuedTime is 1e+30, which the game cannot take"},
        {"when a ship's scuttling began", "ScuttleTimer\n", "\tStartTime ", far,
         "StartTime is 1e+30, which the game cannot take"},
        {"when a computer player sent a quest", "sentQuestTimes\n", "\tvalue ", far,
         "value is 1e+30, which the game cannot take"},
        {"the damage a second that a player last saw at a body", "", "\tANTIVERYLIGHT-dps ", belowNone,
         "ANTIVERYLIGHT-dps is -5, which the game cannot take"},
        {"the population that a player last saw at a planet", "", "\tlastDetectedMaxPopulation ", far,
         "lastDetectedMaxPopulation is 1e+30, which the game cannot take"},
        {"the speed of a computer player's ships", "", "\taverageShipSpeed ", far,
         "averageShipSpeed is 1e+30, which the game cannot take"},
        {"the priority of a mission, beyond those that the computer players give", "", "\tpriority ", far,
         "priority is 1e+30, which the game cannot take; it must be from -1 to 16"},
        {"a sample of a market's shift", "", "\tmarketStat ", far, "marketStat is 1e+30, which the game cannot take"},
        {"the reach of the galaxy", "", "\tspatialRadius ", far, "spatialRadius is 1e+30, which the game cannot take"},
        {"the reach of a star's planets", "", "\tplanetExtentsRadius ", belowNone,
         "planetExtentsRadius is -5, which the game cannot take"},
        {"the length of a phase lane, which its culture is spread by", "", "\tlength ", far,
         "length is 1e+30, which the game cannot take"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.place);
        const std::size_t from = whole.find(test.from);
        ASSERT_NE(from, std::string::npos);
        const std::string edited = WithValue(whole, from, test.line, test.value);
        ASSERT_NE(edited, whole);
        const int line = LineAt(whole, whole.find(test.line, from) + 1);
        ExpectRefused(edited, "refused at line " + std::to_string(line) +
                                  ": the galaxy it holds cannot be played: " + test.report);
    }
}

} // namespace
} // namespace Velk
