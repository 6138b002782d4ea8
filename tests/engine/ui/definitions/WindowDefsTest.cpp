/*
 * Checks when the definitions in window files are read into the objects registered for them: on
 * registration, on a reload by name and after a watched file changes. A window's own definitions
 * wait until it has a parent. CountingDef counts the reads and can run code in the middle of one,
 * which lets tests destroy objects during a reload.
 */
#include "engine/foundation/text/Utf.h"
#include "engine/services/Settings.h"
#include "engine/services/WatchedFiles.h"
#include "engine/ui/definitions/WindowDefs.h"
#include "tests/engine/ui/FleetPanel.h"
#include "tests/support/InterfaceTest.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

struct CountingDef : WindowDef
{
    void Describe(Fields&) override
    {
        // Counted before the callback runs, so the callback already sees the new number.
        ++readCount;
        if (onRead)
            onRead();
    }

    int readCount = 0;
    std::function<void()> onRead;
};

/// A window that uses two definitions, and notes how often each was read when it heard that they were.
class TwoDefinitionWindow final : public Window
{
public:
    TwoDefinitionWindow() : Window(u"TwoDefinitionWindow")
    {
        // The order of these calls is the order of reading: panel, then tab.
        UseDefinition(panel, u"FleetPanel");
        UseDefinition(tab, u"FleetTab");
    }

    CountingDef panel;
    CountingDef tab;
    std::vector<std::pair<int, int>> readCountsHeard;

private:
    // A pair of (1, 1) proves that both definitions were read before the window heard of it; (1,
    // 0) would mean that it heard too early.
    void OnDefinitionsRead() override { readCountsHeard.emplace_back(panel.readCount, tab.readCount); }
};

class WindowDefsTest : public InterfaceTest
{
protected:
    void StartWatching()
    {
        Settings::Get().SetBool(SettingKey::IsWatchedFilesOn, true);
        WatchedFiles::Get().Start();
        defs.WatchFiles([this](StringView message) { announcements.push_back(ToUtf8(message)); });
    }

    /// Replaces the file in one step, as an editor does, and lets the watcher see all of its files.
    static void Edit(const std::filesystem::path& path, std::string_view from, std::string_view to)
    {
        std::string text = ReadWholeFile(path);
        // `from` must occur in the file, or find returns npos and replace throws. Just its first
        // occurrence is replaced.
        WriteWholeFile("draft", text.replace(text.find(from), from.size(), to));
        // Dated an hour after the old file, so that the change shows however quickly the edit
        // follows.
        std::filesystem::last_write_time("draft", std::filesystem::last_write_time(path) + std::chrono::hours(1));
        std::filesystem::rename("draft", path);

        // Must be no less than the number of files under watch, or the edited one may go
        // unchecked.
        constexpr int mostFiles = 8;
        for (int i = 0; i < mostFiles; ++i)
            WatchedFiles::Get().CheckFiles();
        WatchedFiles::Get().ProcessChangedFiles();
    }

    WindowDefs& defs = WindowDefs::Get();
    std::vector<std::string> announcements;
};

TEST_F(WindowDefsTest, EditingAFileMovesEveryWindowOfItsNameAfterOthersAreGone)
{
    auto earlier = std::make_unique<CountingDef>();
    earlier->RegisterDef(u"FleetTab");
    FleetPanel first;
    StartWatching();
    FleetPanel second;
    // Removes the oldest registration, after which the reload must still find both panels.
    earlier.reset();
    GetRoot().AddChild(first);
    first.AddChild(second);
    EXPECT_EQ(first.launchButton.GetArea(), (Rectangle{120, 150, 240, 180}));

    Edit("Window/FleetPanel.window", "area [ 100 , 50", "area [ 10 , 5");

    EXPECT_EQ(first.launchButton.GetArea(), (Rectangle{30, 105, 150, 135}));
    // The button lies (20, 100) inside its panel, and the second panel lies inside the first: 10 +
    // 10 + 20 = 40 and 5 + 5 + 100 = 110. Both panels move, but the file is announced once.
    EXPECT_EQ(second.launchButton.GetArea(), (Rectangle{40, 110, 160, 140}));
    EXPECT_THAT(announcements, ElementsAre(MatchesRegex("Window Reloaded: .*FleetPanel.window")));
}

TEST_F(WindowDefsTest, AWindowThatComesLaterIsWatchedAndShowsItsNewBrushAndText)
{
    StartWatching();
    FleetPanel panel;
    GetRoot().AddChild(panel);
    RunFrame();

    Edit("Window/FleetPanel.window", "IconShip\"\n\ttext \"IDS_LAUNCH", "IconList\"\n\ttext \"IDS_OK");
    RunFrame();

    EXPECT_THAT(GetDrawnTexts(), ElementsAre("Fleet status", "3 ships", "OK", "Close"));
    EXPECT_TRUE(FindDrawnBrush("IconList"));
}

TEST_F(WindowDefsTest, EachRegistrationIsReadUntilItIsRemoved)
{
    CountingDef def;
    def.RegisterDef(u"FleetTab");
    def.RegisterDef(u"FleetTab");
    defs.ReloadWindowDef(u"FleetTab");
    // Each registration reads once at once and once on the reload: 2 + 2 = 4. Removing takes away
    // one of the two, so the next reload adds 1, and the name in the wrong case adds nothing.
    EXPECT_EQ(def.readCount, 4);

    defs.RemoveWindowDef(def);
    defs.ReloadWindowDef(u"FleetTab");
    defs.ReloadWindowDef(u"fleettab");
    EXPECT_EQ(def.readCount, 5);
}

TEST_F(WindowDefsTest, AReloadSkipsWhatItDestroysOnTheWay)
{
    CountingDef owner;
    auto owned = std::make_unique<CountingDef>();
    auto window = std::make_unique<Window>(u"window");
    defs.AddWindowDef(owner, window.get(), u"FleetTab");
    owned->RegisterDef(u"FleetTab");
    // Set after RegisterDef, which reads at once and would trip the failure.
    owned->onRead = [] { ADD_FAILURE() << "A destroyed record was read."; };
    // Destroys a record still waiting its turn in this reload, and the window that was registered
    // with the record being read. The reload may touch neither afterwards.
    owner.onRead = [&] {
        owned.reset();
        window.reset();
    };

    defs.ReloadWindowDef(u"FleetTab");

    EXPECT_EQ(owner.readCount, 2);
}

TEST_F(WindowDefsTest, AMissingFileIsReportedAndChangesNothing)
{
    FleetPanel panel;
    GetRoot().AddChild(panel);
    std::filesystem::remove("Window/FleetPanel.window");

    defs.ReloadWindowDef(u"FleetPanel");

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to find file 'FleetPanel.window'")));
    EXPECT_EQ(panel.GetDefinedArea(), (Rectangle{100, 50, 500, 350}));
}

TEST_F(WindowDefsTest, AWindowReadsTheDefinitionsThatItUsesOnceItHasAParent)
{
    std::vector<std::string> order;
    TwoDefinitionWindow window;
    window.panel.onRead = [&] { order.push_back("panel"); };
    window.tab.onRead = [&] { order.push_back("tab"); };
    Window holder(u"holder");
    EXPECT_EQ(window.panel.readCount, 0) << "no parent yet";

    // Any parent will do: the holder itself is not in the root's tree.
    holder.AddChild(window);
    EXPECT_THAT(order, ElementsAre("panel", "tab"));
    EXPECT_THAT(window.readCountsHeard, ElementsAre(std::pair(1, 1)));

    GetRoot().AddChild(window);
    defs.ReloadWindowDef(u"FleetTab");
    EXPECT_THAT(order, ElementsAre("panel", "tab", "tab")) << "a move reads nothing, a change of the file does";
    // Reloading one file does not call OnDefinitionsRead again.
    EXPECT_THAT(window.readCountsHeard, ElementsAre(std::pair(1, 1)));

    CountingDef later;
    window.UseDefinition(later, u"FleetTab");
    EXPECT_EQ(later.readCount, 1) << "a window with a parent reads at once";
}

} // namespace

} // namespace Velk
