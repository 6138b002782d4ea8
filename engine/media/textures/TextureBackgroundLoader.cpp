/*
 * Reads texture files on a second thread and hands the images to their textures on the main
 * thread. Queue adds a job, ReadFiles moves it from queued to loaded once its file is read, and
 * Service or CompleteNow passes the image to Finish. Both threads share the lists under one mutex,
 * which is free while a file is read and while Finish runs.
 */
#include "engine/media/textures/TextureBackgroundLoader.h"

#include "engine/media/textures/FileTexture.h"
#include "engine/services/Settings.h"
#include "platform/devices/graphics/images/ImageFile.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace Velk
{
namespace
{

bool IsBackgroundLoadingOn()
{
    return Settings::Get().GetBool(SettingKey::IsTextureBackgroundLoadingOn);
}

template<class Job>
void SortByMisses(DynamicVector<Job>& jobs)
{
    // Equal counts keep their order. The counts are plain integers that the main thread changes,
    // so the reader must not sort.
    std::ranges::stable_sort(jobs, std::greater(), [](const Job& job) { return job.texture->GetMisses(); });
}

template<class Job>
std::optional<Job> TakeAt(DynamicVector<Job>& jobs, int index)
{
    if (!jobs.IsValidIndex(index))
        return std::nullopt;

    Job job = std::move(jobs[index]);
    jobs.RemoveAt(index);
    return job;
}

} // namespace

TextureBackgroundLoader::~TextureBackgroundLoader()
{
    if (!reader.joinable())
        return;

    {
        const std::lock_guard lock(mutex);
        // Set under the mutex, so that the reader cannot miss the wake-up between testing the flag
        // and going to sleep.
        isStopping = true;
    }
    wakeReader.notify_one();
    // Waits for a file that is being read, but not for the rest of the queue.
    reader.join();
}

bool TextureBackgroundLoader::AcceptsNewTextures() const
{
    return allowNew && IsBackgroundLoadingOn();
}

void TextureBackgroundLoader::Queue(FileTexture& texture)
{
    if (!reader.joinable())
        reader = std::thread(&TextureBackgroundLoader::ReadFiles, this);

    const std::lock_guard lock(mutex);
    // The job carries the path, so the reader need not ask the texture for it.
    queued.PushBack({&texture, texture.GetPath(), std::nullopt});
    wakeReader.notify_one();
}

void TextureBackgroundLoader::Cancel(const FileTexture& texture)
{
    Withdraw(texture);
}

void TextureBackgroundLoader::Service()
{
    if (!IsBackgroundLoadingOn())
        return;

    // One texture per call spreads the cost of creating device textures.
    if (std::optional<Job> job = TakeMostMissed())
        job->texture->Finish(std::move(job->image));
}

void TextureBackgroundLoader::CompleteNow(FileTexture& texture)
{
    if (!texture.IsWaiting())
        return;

    std::optional<Job> job = Withdraw(texture);
    // Without a loaded job the file is read here; Withdraw has already made the reader drop its
    // own result.
    texture.Finish(job ? std::move(job->image) : LoadImageFile(texture.GetPath()));
}

TextureBackgroundLoader::Backlog TextureBackgroundLoader::GetBacklog() const
{
    const std::lock_guard lock(mutex);
    return {queued.GetCount(), loaded.GetCount()};
}

std::optional<TextureBackgroundLoader::Job> TextureBackgroundLoader::Withdraw(const FileTexture& texture)
{
    const std::lock_guard lock(mutex);
    if (beingRead == &texture)
        beingRead = nullptr;
    queued.Remove(&texture);
    return TakeAt(loaded, loaded.IndexOf(&texture));
}

std::optional<TextureBackgroundLoader::Job> TextureBackgroundLoader::TakeMostMissed()
{
    const std::lock_guard lock(mutex);
    SortByMisses(queued);
    SortByMisses(loaded);
    return TakeAt(loaded, 0);
}

void TextureBackgroundLoader::ReadFiles()
{
    std::unique_lock lock(mutex);
    while (true)
    {
        wakeReader.wait(lock, [this] { return isStopping || !queued.IsEmpty(); });
        if (isStopping)
            return;

        // This is a copy because the main thread may sort the queue or remove the job while the
        // mutex is free.
        Job job = queued.Front();
        beingRead = job.texture;
        lock.unlock();
        job.image = LoadImageFile(job.path);
        lock.lock();

        // Null means that the texture was withdrawn during the reading, and it may no longer
        // exist. The image is then dropped, and a job queued anew for the same texture stays in
        // the queue.
        if (std::exchange(beingRead, nullptr))
        {
            queued.Remove(job.texture);
            loaded.PushBack(std::move(job));
        }
    }
}

} // namespace Velk
