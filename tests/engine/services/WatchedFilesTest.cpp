/*
 * Checks that changes to watched files are found, kept waiting and delivered to their callbacks.
 * Add registers a path with a callback that the watcher owns, the worker or a direct call of
 * CheckFiles finds changes, and ProcessChangedFiles hands them out on the calling thread. The
 * fixture creates the files a and b and turns the setting on before Start.
 */
#include "engine/services/Settings.h"
#include "engine/services/WatchedFiles.h"
#include "tests/support/EngineTest.h"

#include <chrono>
#include <functional>
#include <thread>

namespace Velk
{
namespace
{

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

class Callback final : public WatchedFileChangedCallback
{
public:
    using Action = std::function<void(const std::string& path)>;

    explicit Callback(Action action) : action(std::move(action)) {}
    void OnFileChanged(const WatchedFiles::WatchedFileInfo& file) override { action(ToUtf8(file.path)); }

private:
    Action action;
};

class WatchedFilesTest : public EngineTest
{
protected:
    WatchedFilesTest()
    {
        WriteWholeFile("a", "");
        WriteWholeFile("b", "");
        Settings::Get().SetBool(SettingKey::IsWatchedFilesOn, true);
        watcher.Start();
    }

    void Watch(StringView path)
    {
        watcher.Add(path, std::make_unique<Callback>([this](const std::string& changed) { heard.push_back(changed); }));
    }

    static void Change(const char* path)
    {
        // The time moves backwards, so a change is any different time and not only a later one.
        fs::last_write_time(path, fs::last_write_time(path) - std::chrono::hours(1));
    }

    WatchedFiles& watcher = WatchedFiles::Get();
    std::vector<std::string> heard;
};

TEST_F(WatchedFilesTest, AChangeFoundByTheWorkerReachesItsCallbackOnTheMainThread)
{
    std::optional<std::thread::id> callbackThread;
    Watch(u"a");
    // This path differs from the "b" changed below in prefix and case, but on Windows both name
    // the same file.
    watcher.Add(u".\\B", std::make_unique<Callback>([&](const auto&) { callbackThread = std::this_thread::get_id(); }));
    Change("b");

    // The worker runs at its own pace, so the loop polls for its result. If nothing arrives within
    // 30 seconds, callbackThread stays empty and the comparison below fails instead of the test
    // hanging.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!callbackThread && std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::yield();
        watcher.ProcessChangedFiles();
    }
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(WatchedFilesTest, EachChangeGoesOnceToTheHandlerAndThenTheCallback)
{
    Watch(u"a");
    // Removing the file is the first change and its return under the same name is the second. Both
    // wait until they are processed.
    fs::remove("a");
    watcher.CheckFiles();

    // Having changed once, it is checked in the next pass whichever file's turn that is.
    Watch(u"missing");
    fs::rename("b", "a");
    watcher.CheckFiles();

    Callback handler([this](const std::string& path) { heard.push_back("handler " + path); });
    watcher.ProcessChangedFiles(&handler);
    watcher.ProcessChangedFiles(&handler);
    // Two changes give two pairs, each with the handler first. The second call of
    // ProcessChangedFiles adds nothing, because the first has used up both.
    EXPECT_THAT(heard, ElementsAre("handler a", "a", "handler a", "a"));
}

TEST_F(WatchedFilesTest, ClearingDropsTheChangesThatWait)
{
    Watch(u"a");
    Change("a");
    watcher.CheckFiles();
    watcher.Clear();
    watcher.ProcessChangedFiles();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(WatchedFilesTest, EntriesOutliveAClearDuringTheirProcessing)
{
    Watch(u"a");
    for (int change = 0; change < 2; ++change)
    {
        Change("a");
        watcher.CheckFiles();
    }

    // The handler clears the watcher while the first of two changes is being handed out. Both
    // still reach the callback, so the entry and its callback must live until processing ends.
    Callback handler([this](const auto&) { watcher.Clear(); });
    watcher.ProcessChangedFiles(&handler);
    EXPECT_THAT(heard, ElementsAre("a", "a"));
}

TEST_F(WatchedFilesTest, TheListIsSavedInTheOrderOfRegistration)
{
    Watch(u".\\B");
    Watch(u"a");
    EXPECT_TRUE(watcher.SaveList(u"list"));
    // Paths are saved as they were given to Add, with prefix and case kept, and are not sorted.
    EXPECT_THAT(ReadWholeFile("list"), testing::EndsWith("2 Files...\n\n\n.\\B\na\n"));
}

TEST_F(WatchedFilesTest, WithTheSettingOffNothingIsWatchedOrSaved)
{
    // The fixture has already started the watcher, so it is stopped and started again around the
    // change of the setting.
    watcher.Stop();
    Settings::Get().SetBool(SettingKey::IsWatchedFilesOn, false);
    watcher.Start();

    Watch(u"a");
    Change("a");
    watcher.CheckFiles();
    watcher.ProcessChangedFiles();
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(watcher.SaveList(u"list"));
    EXPECT_FALSE(fs::exists("list"));
}

} // namespace
} // namespace Velk
