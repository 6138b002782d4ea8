/*
 * Writes small brush layout files, loads them through the shared PipCloudBrushes and checks the
 * segment brushes and offsets cut from them. The text helpers serve twice: they make the file that
 * Load writes, and they give the text expected back when a cloud's info is written out. The
 * fixture takes its reference to the enemy ships' info before the first load, so the tests rely on
 * that object staying in place through loading, releasing and reloading.
 */
#include "engine/foundation/text/Utf.h"
#include "engine/services/Settings.h"
#include "engine/services/WatchedFiles.h"
#include "game/planets/pipclouds/PipCloudBrushes.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

/// Cells of 8 by 4 pixels, two to a row. Segment i lies at (i, 7).
std::string SegmentsText(int count)
{
    // The fields stand in the order, indentation and number format in which WriteToText gives
    // them, since the tests compare the two as whole strings.
    std::string text = "segmentCount " + std::to_string(count) +
                       "\nsegmentLayout\n\ttextureName \"Pips\"\n\tstartTopLeft [ 0 , 0 ]\n\twidth 8\n\theight 4\n"
                       "\trowItemCount 2\n\thorizontalStride 10\n\tverticalStride 5\n";
    for (int i = 0; i < count; ++i)
        text += "segmentOffset [ " + std::to_string(i) + " , 7 ]\n";
    return text;
}

std::string CloudText(const std::string& type, int segmentCount)
{
    std::string text = "pipCloud(" + type + ")\n";
    std::istringstream lines(SegmentsText(segmentCount));
    for (std::string line; std::getline(lines, line);)
        text += "\t" + line + "\n";
    return text;
}

class PipCloudBrushesTest : public EngineTest
{
protected:
    void Load(int modules, int friendlyShips, int enemyShips)
    {
        WriteWholeFile("Window/PipCloudBrush.brushlayout", "TXT\n" + CloudText("Modules", modules) +
                                                               CloudText("FriendlyShips", friendlyShips) +
                                                               CloudText("EnemyShips", enemyShips));
        brushes.LoadBrushLayout();
    }

    PipCloudBrushes& brushes = PipCloudBrushes::Get();
    // Found before a layout is loaded, so FindInfo must already give an info for this type by
    // then; a null would be dereferenced here.
    const PipCloudBrushInfo& enemies = *brushes.FindInfo(PipCloudType::EnemyShips);
};

TEST_F(PipCloudBrushesTest, EveryTypeButPlanetsIsCutFromItsLayout)
{
    Load(1, 2, 4);

    EXPECT_EQ(brushes.FindInfo(PipCloudType::Invalid), nullptr);
    EXPECT_EQ(brushes.FindInfo(PipCloudType::Planets)->GetSegmentCount(), 0);
    EXPECT_EQ(brushes.FindInfo(PipCloudType::Modules)->GetSegmentCount(), 1);
    EXPECT_EQ(brushes.FindInfo(PipCloudType::FriendlyShips)->GetSegmentCount(), 2);
    ASSERT_EQ(WriteToText(enemies), SegmentsText(4));
    EXPECT_EQ(enemies.GetSegmentOffset(3), (Size{3, 7}));
    // Segment 3 is column 3 % 2 = 1 and row 3 / 2 = 1: left 1 x 10, top 1 x 5, and a cell of 8 by
    // 4 ends at (18, 9).
    EXPECT_EQ(enemies.GetSegmentBrush(3).GetStateInfo(Brush::State::Normal).pixelBox, (Rectangle{10, 5, 18, 9}));
}

TEST_F(PipCloudBrushesTest, ReleasingBlanksTheSegmentsAndLoadingAgainReplacesThem)
{
    Load(1, 2, 4);
    brushes.Release();
    // The count outlives the release: the four segments stay, with their offsets and textures
    // emptied.
    ASSERT_EQ(enemies.GetSegmentCount(), 4);
    EXPECT_EQ(enemies.GetSegmentOffset(1), Size());
    EXPECT_TRUE(enemies.GetSegmentBrush(1).GetStateInfo(Brush::State::Normal).GetTextureName().empty());

    Load(1, 2, 2);
    ASSERT_EQ(WriteToText(enemies), SegmentsText(2));
    EXPECT_FALSE(enemies.GetSegmentBrush(1).GetStateInfo(Brush::State::Normal).GetTextureName().empty());
}

TEST_F(PipCloudBrushesTest, AMissingFileOrAnImpossibleCountIsReportedAndGivesNoSegments)
{
    brushes.LoadBrushLayout();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to find file 'PipCloudBrush.brushlayout'")));
    EXPECT_EQ(enemies.GetSegmentCount(), 0);

    std::string text = SegmentsText(0);
    // The first 0 in the text is the count itself, so it becomes 2000000000. That still fits a
    // signed 32-bit integer, so the number is refused for its size and not as unreadable.
    text.insert(text.find('0'), "200000000");
    PipCloudBrushInfo info;
    EXPECT_FALSE(ReadFromText(text, info));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'segmentCount' is 2000000000")));
    EXPECT_EQ(info.GetSegmentCount(), 0);
}

TEST_F(PipCloudBrushesTest, AWatchedLayoutIsCutAnewAndAnnouncedWhenItChanges)
{
    Load(1, 2, 4);
    Settings::Get().SetBool(SettingKey::IsWatchedFilesOn, true);
    WatchedFiles::Get().Start();
    std::vector<std::string> announcements;
    brushes.WatchFile([&](StringView message) { announcements.push_back(ToUtf8(message)); });

    // Replaced in one step, as an editor does, so that the watcher sees one change.
    const std::filesystem::path path = "Window/PipCloudBrush.brushlayout";
    WriteWholeFile("draft", "TXT\n" + CloudText("Modules", 3) + CloudText("FriendlyShips", 1) +
                                CloudText("EnemyShips", 5) + CloudText("Planets", 2));
    // An hour past the old file's time, so that the two differ even if both were written within
    // one step of a coarse file system clock.
    std::filesystem::last_write_time("draft", std::filesystem::last_write_time(path) + std::chrono::hours(1));
    std::filesystem::rename("draft", path);
    WatchedFiles::Get().CheckFiles();
    WatchedFiles::Get().ProcessChangedFiles();

    EXPECT_THAT(announcements,
                ElementsAre(testing::MatchesRegex("PipCloudBrushes Reloaded: .*PipCloudBrush.brushlayout")));
    EXPECT_EQ(brushes.FindInfo(PipCloudType::Modules)->GetSegmentCount(), 3);
    EXPECT_EQ(enemies.GetSegmentCount(), 5);
    // The new file does give Planets a block of 2 segments, yet the type keeps none.
    EXPECT_EQ(brushes.FindInfo(PipCloudType::Planets)->GetSegmentCount(), 0);
    WatchedFiles::Get().Stop();
}

} // namespace
} // namespace Velk
