/*
 * Jobs pass from `waiting` through the writing thread to `ended`, with one mutex guarding both
 * queues, and their callbacks run later on the thread that calls Collect. The first Write starts
 * the thread, which sleeps on `jobsChanged`; the same condition wakes those who wait for the
 * writes to end. Sealing and disk work happen with the mutex released, so Write and IsBusy need
 * not wait for them.
 */
#include "engine/foundation/files/BackgroundFileWriter.h"

#include "engine/foundation/text/Utf.h"
#include "platform/os/OutputFile.h"

#include <system_error>
#include <utility>

namespace Velk
{

BackgroundFileWriter::~BackgroundFileWriter()
{
    std::unique_lock lock(mutex);
    WaitForAll(lock);
    isStopping = true;
    lock.unlock();
    jobsChanged.notify_all();
    if (thread.joinable())
        thread.join();
}

void BackgroundFileWriter::Write(const FilePath& path, std::string bytes, Done done, FileSeal seal)
{
    {
        const std::lock_guard lock(mutex);
        waiting.push_back({path.ToNative(), std::move(bytes), seal, std::move(done), {}});
        if (!thread.joinable())
            thread = std::thread(&BackgroundFileWriter::Run, this);
    }
    jobsChanged.notify_all();
}

void BackgroundFileWriter::Collect()
{
    // Swapped out under the lock and called without it, so a callback may itself call Write
    // without deadlock.
    std::deque<Job> collected;
    {
        const std::lock_guard lock(mutex);
        collected.swap(ended);
    }
    for (Job& job : collected)
        if (job.done)
            job.done(job.failure, job.bytes);
}

void BackgroundFileWriter::Finish()
{
    {
        std::unique_lock lock(mutex);
        WaitForAll(lock);
    }
    Collect();
}

bool BackgroundFileWriter::IsBusy() const
{
    const std::lock_guard lock(mutex);
    return !waiting.empty() || writing > 0 || !ended.empty();
}

void BackgroundFileWriter::WaitForAll(std::unique_lock<std::mutex>& lock)
{
    // A job being written is in neither queue, so an empty `waiting` alone would not mean that all
    // is done.
    jobsChanged.wait(lock, [&] { return waiting.empty() && writing == 0; });
}

void BackgroundFileWriter::Run()
{
    std::unique_lock lock(mutex);
    for (;;)
    {
        jobsChanged.wait(lock, [&] { return isStopping || !waiting.empty(); });
        // Reached only when stopping; jobs still waiting would be written first.
        if (waiting.empty())
            return;
        Job job = std::move(waiting.front());
        waiting.pop_front();
        ++writing;
        lock.unlock();
        if (job.seal == FileSeal::Digest)
            FileDigest::Seal(job.bytes);
        job.failure = WriteWhole(job.path, job.bytes);
        lock.lock();
        ended.push_back(std::move(job));
        // Lowered under the same lock that fills `ended`, so IsBusy never misses the job in
        // between.
        --writing;
        jobsChanged.notify_all();
    }
}

DynamicString BackgroundFileWriter::WriteWhole(const std::string& path, const std::string& bytes)
{
    Os::OutputFile file;
    std::error_code error = file.OpenReplacement(path);
    if (!error)
        error = file.Write(bytes);
    if (!error)
        error = file.Commit();
    return error ? DynamicString(ToUtf16(error.message())) : DynamicString();
}

} // namespace Velk
