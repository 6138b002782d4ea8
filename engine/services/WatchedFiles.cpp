/*
 * Polls the write times of registered files on a worker thread and hands the changes to the main
 * thread. The worker puts changed entries in a queue, and ProcessChangedFiles empties it and runs
 * the callbacks. One recursive mutex guards the lists that both threads use. The free functions at
 * the end register a callback that reloads a file and then announces it.
 */
#include "engine/services/WatchedFiles.h"

#include "engine/foundation/files/File.h"
#include "engine/foundation/text/Format.h"
#include "engine/services/Settings.h"

#include <chrono>
#include <utility>

namespace Velk
{
namespace
{

// Each round checks one file of the full list besides the active ones, so with 500 files an
// unchanged one waits at least half a second for its turn.
constexpr std::chrono::milliseconds pauseBetweenChecks(1);

} // namespace

void WatchedFiles::Start()
{
    if (!IsRunning() && Settings::Get().GetBool(SettingKey::IsWatchedFilesOn))
        worker = std::jthread([this](std::stop_token stop) { ThreadProc(stop); });
}

void WatchedFiles::Stop()
{
    if (!IsRunning())
        return;
    // Clear has released the mutex by the time join waits. Holding it across the join would block
    // a worker that is about to enter CheckFiles, and neither thread could go on.
    Clear();
    worker.request_stop();
    worker.join();
}

void WatchedFiles::Add(StringView path, std::unique_ptr<WatchedFileChangedCallback> callback)
{
    if (!IsRunning())
        return;

    // The disk is read before the lock is taken, so the worker is not held up. The time found here
    // is the one that later checks compare with. Adding a path twice makes two entries, each with
    // its own callback.
    const FilePath location = FilePath::Native(FilePath(path).ToNative());
    WatchedFileInfo file = {path, location, FileSystem::GetLastWriteTime(location), std::move(callback)};

    const std::lock_guard lock(mutex);
    all.PushBack(std::make_shared<WatchedFileInfo>(std::move(file)));
}

void WatchedFiles::Clear()
{
    const std::lock_guard lock(mutex);
    all.Clear();
    changed.Clear();
    active.Clear();
}

void WatchedFiles::ProcessChangedFiles(WatchedFileChangedCallback* handler)
{
    const std::lock_guard lock(mutex);
    // The queue is taken out first because a callback may call Clear or Add while the loop runs.
    // Changes already taken are still delivered after such a Clear, and their shared pointers keep
    // the entries alive.
    for (const Entry& entry : std::exchange(changed, {}))
    {
        if (handler)
            handler->OnFileChanged(*entry);
        entry->callback->OnFileChanged(*entry);
    }
}

bool WatchedFiles::SaveList(const FilePath& path) const
{
    if (!IsRunning())
        return false;
    File file = File::Open(path, FileMode::Write, FileType::Text);
    if (!file)
        return false;

    const std::lock_guard lock(mutex);
    file.Printf("%d Files...\n\n\n", all.GetCount());
    for (const Entry& entry : all)
        file.Printf("%s\n", entry->path);
    return file.Close();
}

void WatchedFiles::ThreadProc(std::stop_token stop)
{
    while (!stop.stop_requested())
    {
        CheckFiles();
        // Sleeps without the mutex, which gives the main thread its chance to take it.
        std::this_thread::sleep_for(pauseBetweenChecks);
    }
}

void WatchedFiles::CheckFiles()
{
    const std::lock_guard lock(mutex);
    // CheckFile does not add to this list during the loop, since each entry passed is already in
    // it.
    for (const Entry& entry : active)
        CheckFile(entry);

    if (all.IsEmpty())
        return;
    // Wraps here rather than after the increment because the list may have shrunk since: an index
    // of 7 with 3 files continues at 1.
    nextIndex %= all.GetCount();
    CheckFile(all[nextIndex++]);
}

void WatchedFiles::CheckFile(const Entry& entry)
{
    // Any difference counts, so a file replaced by an older copy is noticed too.
    const FileTime time = FileSystem::GetLastWriteTime(entry->location);
    if (time == entry->lastWriteTime)
        return;

    // Stored at once, so that one write is queued once, even if the entry is checked again in the
    // same round as the next of all.
    entry->lastWriteTime = time;
    changed.PushBack(entry);
    if (!active.Contains(entry))
        active.PushBack(entry);
}

void AnnouncedReload::OnFileChanged(const WatchedFiles::WatchedFileInfo& file)
{
    if (reload(file.path))
        announce(Format(messageFormat, file.path));
}

// The format is kept as a pointer, so its text must live as long as the watch; a string literal
// does.
void WatchForReload(StringView path, AnnouncedReload::Reload reload, const char* messageFormat,
                    AnnouncedReload::Announce announce)
{
    WatchedFiles::Get().Add(path,
                            std::make_unique<AnnouncedReload>(std::move(reload), messageFormat, std::move(announce)));
}

void WatchDataFile(Directory directory, StringView fileName, AnnouncedReload::Reload reload, const char* messageFormat,
                   AnnouncedReload::Announce announce)
{
    // The path is resolved once, at this call. A file that appears only later is therefore not
    // watched.
    if (const std::optional<DynamicString> path = FindDataFile(directory, fileName, IfMissing::StaySilent))
        WatchForReload(*path, std::move(reload), messageFormat, std::move(announce));
}

} // namespace Velk
