#pragma once

#include "engine/foundation/files/FileDigest.h"
#include "engine/foundation/files/FilePath.h"
#include "engine/foundation/text/DynamicString.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace Velk
{

/// Writes whole files on a thread of its own, one after another in the order asked, so that whoever asks waits only
/// while putting the bytes into memory. A file replaces the old one only once it is whole, as one written in
/// FileMode::Write does. Nothing is reported from the writing thread: the asking thread hears how each write ended
/// when it collects the ends.
class BackgroundFileWriter
{
public:
    /// Called on the collecting thread with an empty failure when the file is written, or with the operating
    /// system's words for what went wrong, and with the bytes that were written, a sealed file's trailer among them:
    /// whoever writes such files often may take them back, and write the next file into their room.
    using Done = std::function<void(StringView failure, std::string& bytes)>;

    BackgroundFileWriter() = default;
    BackgroundFileWriter(const BackgroundFileWriter&) = delete;
    BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

    /// Waits for every write that was asked for; the ends not yet collected are dropped.
    ~BackgroundFileWriter();

    /// A sealed file's digest is made and appended on the writing thread.
    void Write(const FilePath& path, std::string bytes, Done done, FileSeal seal = FileSeal::None);

    /// Calls `done` for each write that has ended since the last call, in the order they were asked for.
    void Collect();

    /// Waits until every write asked for has ended, then collects.
    void Finish();

    /// A write has been asked for whose end has not been collected.
    bool IsBusy() const;

private:
    struct Job
    {
        std::string path; ///< Native.
        std::string bytes;
        FileSeal seal = FileSeal::None;
        Done done;
        DynamicString failure;
    };

    void Run();
    static DynamicString WriteWhole(const std::string& path, const std::string& bytes);
    void WaitForAll(std::unique_lock<std::mutex>& lock);

    mutable std::mutex mutex;
    std::condition_variable jobsChanged;
    std::deque<Job> waiting;
    std::deque<Job> ended;
    int writing = 0; ///< Taken by the thread and not yet ended.
    bool isStopping = false;
    std::thread thread;
};

} // namespace Velk
