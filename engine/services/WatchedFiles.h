#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/files/FilePath.h"
#include "engine/foundation/files/FileSystem.h"
#include "engine/services/Directories.h"

#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <utility>

namespace Velk
{

class WatchedFileChangedCallback;

/// Notices data files that change while the game runs, so that they can be reloaded. A worker thread compares write
/// times; the callbacks run on the main thread, which makes every call. Until it has started, it ignores all of them.
class WatchedFiles : public GlobalSystem<WatchedFiles>
{
public:
    struct WatchedFileInfo
    {
        DynamicString path; ///< As it was registered.
        FilePath location;  ///< The path as the disk spells it, which spares the worker the search.
        FileTime lastWriteTime = 0;
        std::unique_ptr<WatchedFileChangedCallback> callback;
    };

    ~WatchedFiles() { Stop(); }

    /// Starts only when the setting "IsWatchedFilesOn" is on.
    void Start();

    /// Forgets every file and waits for the worker to end. Not for a callback to call.
    void Stop();

    bool IsRunning() const { return worker.joinable(); }

    /// A file that vanishes or appears has changed too.
    void Add(StringView path, std::unique_ptr<WatchedFileChangedCallback> callback);

    /// Forgets every file, and the changes that wait.
    void Clear();

    /// Tells the handler, if any, and then the file's own callback of each change since the last call.
    void ProcessChangedFiles(WatchedFileChangedCallback* handler = nullptr);

    /// What the worker does every millisecond: checks the files that have changed before, and the next of all in turn.
    void CheckFiles();

    /// Writes the paths into a text file; false when it did not.
    bool SaveList(const FilePath& path) const;

private:
    /// Shared, so that an entry outlives a Clear by its own callback.
    using Entry = std::shared_ptr<WatchedFileInfo>;

    void ThreadProc(std::stop_token stop);
    void CheckFile(const Entry& entry);

    /// Guards the lists, nextIndex and the entries' times. Callbacks run under it and may call back in.
    mutable std::recursive_mutex mutex;
    DynamicVector<Entry> all;
    DynamicVector<Entry> changed; ///< One element for each change that waits to be processed.
    DynamicVector<Entry> active;  ///< Have changed before, and so are likely to change again.
    int nextIndex = 0;
    std::jthread worker;
};

/// Reloads one kind of data file.
class WatchedFileChangedCallback
{
public:
    virtual ~WatchedFileChangedCallback() = default;
    virtual void OnFileChanged(const WatchedFiles::WatchedFileInfo& file) = 0;
};

/// Reads what a watched file holds again, then tells the user which file it was, as a message such as
/// "Window Reloaded: %s" with the file's path.
class AnnouncedReload final : public WatchedFileChangedCallback
{
public:
    /// False when nothing could be reloaded, which announces nothing.
    using Reload = std::function<bool(StringView path)>;
    using Announce = std::function<void(StringView message)>;

    AnnouncedReload(Reload reload, const char* messageFormat, Announce announce)
        : reload(std::move(reload)), messageFormat(messageFormat), announce(std::move(announce))
    {}

    void OnFileChanged(const WatchedFiles::WatchedFileInfo& file) override;

private:
    Reload reload;
    const char* messageFormat = "";
    Announce announce;
};

/// A reload that always succeeds.
template<class Action>
AnnouncedReload::Reload ReloadAlways(Action action)
{
    return [action = std::move(action)](StringView path) {
        action(path);
        return true;
    };
}

/// Watches the file with an announced reload.
void WatchForReload(StringView path, AnnouncedReload::Reload reload, const char* messageFormat,
                    AnnouncedReload::Announce announce);

/// The same for the file of the data folder, if either data root has it; none is no error.
void WatchDataFile(Directory directory, StringView fileName, AnnouncedReload::Reload reload, const char* messageFormat,
                   AnnouncedReload::Announce announce);

} // namespace Velk
