/*
 * Checks which brush a name finds when several set files define it, and how references keep up
 * when sets are loaded, reloaded, cleared or edited on disk. Each test writes small files into the
 * working folder, loads them through the one shared BrushSystem and compares widths. Files must be
 * written, and data roots set, before LoadBrushSets reads them.
 */
#include "engine/foundation/files/FileSystem.h"
#include "engine/foundation/text/Utf.h"
#include "engine/media/textures/TextureSystem.h"
#include "engine/services/Settings.h"
#include "engine/services/WatchedFiles.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

/// The width tells brushes of one name apart.
struct NamedBrush
{
    std::string_view name;
    int width = 0;
};

class BrushSystemTest : public EngineTest
{
protected:
    void WriteSet(std::string_view path, std::initializer_list<NamedBrush> brushes, bool onlyLoadOnDemand = false)
    {
        DynamicString text =
            Format("TXT\nonlyLoadOnDemand %s\nbrushCount %d\n", onlyLoadOnDemand ? "TRUE" : "FALSE", brushes.size());
        for (const NamedBrush& brush : brushes)
        {
            // The box starts at 0, so its third number is the width: {"Frame", 3} gives [ 0 , 0 ,
            // 3 , 1 ], and GetWidth returns 3.
            text.AppendFormat(
                "brush\nname \"%s\"\ncontent \"Simple\"\nfileName \"Skin\"\npixelBox [ 0 , 0 , %d , 1 ]\n", brush.name,
                brush.width);
        }
        WriteWholeFile(workingFolder / path, ToUtf8(text));
    }

    // A missing brush gives nullopt, which equals no number, so a failed lookup fails the
    // expectation instead of dereferencing null.
    static std::optional<int> GetWidth(const Brush* brush)
    {
        return brush ? std::optional(brush->GetSize().width) : std::nullopt;
    }

    BrushSystem& system = BrushSystem::Get();
};

TEST_F(BrushSystemTest, TheFirstBrushOfTheLastSetWins)
{
    WriteSet("Window/A.brushes", {{"Frame", 1}, {"Arrow", 2}});
    WriteSet("Window/B.brushes", {{"Frame", 3}, {"Frame", 4}});
    system.LoadBrushSets();

    EXPECT_EQ(system.GetBrushSetCount(), 2);
    // Frame has the widths 1, 3 and 4: set B beats A, and within B the first entry beats the
    // second. Arrow, which B lacks, still comes from A.
    EXPECT_EQ(GetWidth(system.FindBrush(u"Frame")), 3);
    EXPECT_EQ(GetWidth(system.FindBrush(u"Arrow")), 2);
    EXPECT_EQ(system.FindBrush(u"frame"), nullptr);
    EXPECT_EQ(system.FindBrushSet(u"B"), &system.GetBrushSet(1));
    EXPECT_EQ(system.FindBrushSet(u"b"), nullptr);
}

TEST_F(BrushSystemTest, ThePrimaryRootOverridesFilesAndBrushes)
{
    WriteSet("Game/Window/Hud.brushes", {{"Dropped", 1}});
    WriteSet("Game/Window/Screens.brushes", {{"Frame", 2}, {"Arrow", 3}});
    // This replaces Hud.brushes although the case differs, so Dropped goes with its whole file.
    // Screens.brushes has no counterpart and stays, but its Frame yields to the one of the primary
    // root.
    WriteSet("Mod/Window/HUD.brushes", {{"Frame", 4}});
    FileSystem::Get().SetDataRoots(u"Mod\\", u"Game\\");
    system.LoadBrushSets();

    EXPECT_EQ(system.FindBrush(u"Dropped"), nullptr);
    EXPECT_EQ(GetWidth(system.FindBrush(u"Frame")), 4);
    EXPECT_EQ(GetWidth(system.FindBrush(u"Arrow")), 3);
}

TEST_F(BrushSystemTest, ReferencesFollowAReloadAndReportOnceForEach)
{
    WriteSet("Window/Hud.brushes", {{"Frame", 1}});
    system.LoadBrushSets();
    const BrushRef frame(u"Frame");
    const BrushRef missing(u"Missing");

    // The second pass sees the file written at the end of the first. A missing name is reported
    // once for two lookups, and once more after the reload; an empty reference reports nothing.
    for (const int width : {1, 2})
    {
        EXPECT_EQ(GetWidth(frame.GetBrush()), width);
        EXPECT_EQ(BrushRef().GetBrush(), nullptr);
        EXPECT_EQ(missing.GetBrush(), nullptr);
        EXPECT_EQ(missing.GetBrush(), nullptr);
        EXPECT_THAT(TakeErrors(), ElementsAre("Failed to find brush: Missing\n"));

        // Frame moves from first to second place, so a reference that remembered its place would
        // give 9.
        WriteSet("Window/Hud.brushes", {{"Arrow", 9}, {"Frame", 2}});
        system.ReloadBrushSet(0);
    }
}

TEST_F(BrushSystemTest, AReferenceThatIsReadAgainFindsItsNewBrush)
{
    WriteSet("Window/Hud.brushes", {{"Frame", 1}, {"Arrow", 2}});
    system.LoadBrushSets();
    BrushRef reference(u"Frame");
    EXPECT_EQ(GetWidth(reference.GetBrush()), 1);

    // The reference has already found Frame, so reading a new name into it must drop that result.
    ReadFromText("icon \"Arrow\"\n", [&](Fields& fields) { fields("icon", reference); });
    EXPECT_EQ(GetWidth(reference.GetBrush()), 2);
}

TEST_F(BrushSystemTest, AnOnDemandSetComesAndGoesUnnoticedByOtherReferences)
{
    WriteSet("Window/LoadScreen.brushes", {{"Picture", 1}}, true);
    system.LoadBrushSets();
    EXPECT_THAT(TextureSystem::Get().GetTextures(), IsEmpty());

    const LoadOnDemandBrushRef picture(u"Picture");
    const BrushRef other(u"Missing");
    EXPECT_EQ(picture.GetBrush(), nullptr);
    EXPECT_EQ(other.GetBrush(), nullptr);
    // Drops the reports so far, so that the last check lists just what loading and clearing cause.
    TakeErrors();

    system.LoadOnDemandSet(u"LoadScreen");
    system.LoadOnDemandSet(u"Unknown");
    EXPECT_EQ(GetWidth(picture.GetBrush()), 1);

    system.ClearOnDemandSet(u"LoadScreen");
    EXPECT_THAT(TextureSystem::Get().GetTextures(), IsEmpty());
    EXPECT_EQ(picture.GetBrush(), nullptr);
    // Missing was reported before the set came and is not reported again, unlike after
    // ReloadBrushSet. Picture, which had been found meanwhile, is.
    EXPECT_EQ(other.GetBrush(), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to find brush: Picture\n"));
}

TEST_F(BrushSystemTest, AnOrdinaryReferenceDoesNotOutliveABrushOfAnOnDemandSet)
{
    WriteSet("Window/A.brushes", {{"Frame", 1}});
    WriteSet("Window/GameOver.brushes", {{"Frame", 2}}, true);
    system.LoadBrushSets();
    system.LoadOnDemandSet(u"GameOver");
    const BrushRef frame(u"Frame");
    EXPECT_EQ(GetWidth(frame.GetBrush()), 2);

    // While it is loaded, GameOver wins as the later set. After the clearing the reference must
    // look again, or it would keep a brush that is gone.
    system.ClearOnDemandSet(u"GameOver");
    EXPECT_EQ(GetWidth(frame.GetBrush()), 1);
}

TEST_F(BrushSystemTest, AWatchedSetIsReloadedWhenItsFileChanges)
{
    WriteSet("Window/A.brushes", {{"Frame", 1}});
    WriteSet("Window/B.brushes", {{"Arrow", 2}});
    system.LoadBrushSets();
    Settings::Get().SetBool(SettingKey::IsWatchedFilesOn, true);
    WatchedFiles& watchedFiles = WatchedFiles::Get();
    watchedFiles.Start();
    std::vector<std::string> announcements;
    system.WatchFiles([&](StringView message) { announcements.push_back(ToUtf8(message)); });
    const BrushRef arrow(u"Arrow");
    EXPECT_EQ(GetWidth(arrow.GetBrush()), 2);

    // The watcher's own thread checks files too, so the edit lands whole, with its time, in one rename.
    const auto editB = [&](int width, std::chrono::hours later) {
        WriteSet("Window/B.edit", {{"Arrow", width}});
        // A time well ahead shows the change even if the clock's steps are coarse. The second edit
        // takes two hours, so that its time differs from the first one's too.
        std::filesystem::last_write_time(workingFolder / "Window/B.edit",
                                         std::filesystem::file_time_type::clock::now() + later);
        std::filesystem::rename(workingFolder / "Window/B.edit", workingFolder / "Window/B.brushes");
        watchedFiles.CheckFiles();
        watchedFiles.CheckFiles();
        watchedFiles.ProcessChangedFiles();
    };

    editB(3, std::chrono::hours(1));
    EXPECT_EQ(GetWidth(arrow.GetBrush()), 3);
    EXPECT_EQ(GetWidth(system.FindBrush(u"Frame")), 1);
    EXPECT_THAT(announcements, ElementsAre(MatchesRegex("Brushes Reloaded: .*B.brushes")));

    // Now B is the first set, and neither old registration names it by its place.
    std::filesystem::remove(workingFolder / "Window/A.brushes");
    system.LoadBrushSets();
    editB(4, std::chrono::hours(2));
    // The file says 4, but the reference keeps the 3 that the second LoadBrushSets read: loading
    // all sets anew ends the effect of the earlier WatchFiles.
    EXPECT_EQ(GetWidth(arrow.GetBrush()), 3);
    EXPECT_THAT(announcements, ElementsAre(MatchesRegex("Brushes Reloaded: .*B.brushes")));
}

} // namespace
} // namespace Velk
