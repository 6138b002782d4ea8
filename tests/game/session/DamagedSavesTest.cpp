#include "engine/foundation/files/FilePath.h"
#include "engine/foundation/text/Utf.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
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
#include <string>
#include <vector>

namespace Velk
{
namespace
{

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

    /// Loads the bytes as "Damaged" of the kind: true when the game starts. A refusal must leave no game running and
    /// say once which file it refused.
    bool LoadDamaged(SavedGameKind kind, const std::string& bytes)
    {
        const std::filesystem::path path = GetPath(kind, u"Damaged");
        WriteWholeFile(path, bytes);
        const bool isStarted = game->StartGame({.savedGameKind = kind, .savedGameName = DynamicString(u"Damaged")});
        const std::vector<std::string> reports = TakeErrors();
        if (isStarted)
        {
            EXPECT_THAT(reports, IsEmpty());
            for (int tick = 0; tick < 20; ++tick)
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

// Bytes flipped at places spread over the first and the last stretch of each file: each file is either refused, with
// one report, or, where the byte held nothing that the game sums or checks, played without any.
TEST_F(DamagedSavesTest, AFlippedByteIsRefusedOrLoadsAGameThatPlaysWithoutAReport)
{
    PlayAndKeep();
    constexpr std::size_t stretch = 100 * 1024;
    constexpr int flipsPerStretch = 24;
    for (const SavedGameKind kind : {SavedGameKind::SaveSinglePlayer, SavedGameKind::RecordSinglePlayer})
    {
        const std::string whole = ReadWholeFile(GetPath(kind, u"Played"));
        const std::size_t reach = std::min(stretch, whole.size());
        int refusals = 0;
        int loads = 0;
        for (int flip = 0; flip < 2 * flipsPerStretch; ++flip)
        {
            // A stride prime to the stretch visits places all over it, and the mask changes from flip to flip.
            const std::size_t offset = (std::size_t(flip % flipsPerStretch) * 7919 + 5) % reach;
            const std::size_t at = flip < flipsPerStretch ? offset : whole.size() - 1 - offset;
            std::string damaged = whole;
            damaged[at] = char(damaged[at] ^ (1 << (flip % 8) | 0x11));
            SCOPED_TRACE(std::to_string(int(kind)) + " flipped at " + std::to_string(at));
            (LoadDamaged(kind, damaged) ? loads : refusals) += 1;
        }
        // Most bytes are values that the checksum covers, counts or identifiers.
        EXPECT_GT(refusals, 3 * loads);
    }
}

TEST_F(DamagedSavesTest, AMismatchedStateIsRefusedUnlessAccepted)
{
    PlayAndKeep();
    std::string bytes = ReadWholeFile(GetPath(SavedGameKind::SaveSinglePlayer, u"Played"));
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

} // namespace
} // namespace Velk
