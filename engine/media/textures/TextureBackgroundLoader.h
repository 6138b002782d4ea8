#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/text/DynamicString.h"
#include "platform/devices/graphics/images/Image.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace Velk
{

class FileTexture;

/// Lets the textures of meshes arrive over time, those that were missed most first. A thread, started by the first
/// texture, reads the files; it never touches a texture. Only the main thread calls these operations.
class TextureBackgroundLoader
{
public:
    struct Backlog
    {
        bool operator==(const Backlog&) const = default;

        int queued = 0;
        int loaded = 0; ///< Read, and waiting for Service.
    };

    ~TextureBackgroundLoader();

    /// Whether textures that are made from now on may load in the background.
    void SetAllowNew(bool isAllowed) { allowNew = isAllowed; }

    /// As allowed, and while the user's setting is on.
    bool AcceptsNewTextures() const;

    void Queue(FileTexture& texture);

    /// Forgets the texture and whatever was read for it.
    void Cancel(const FileTexture& texture);

    /// Hands one loaded texture to the device, and puts the queue in order. Nothing while the user's setting is off.
    void Service();

    /// Gives a waiting texture its device texture before it returns, reading the file itself if need be.
    void CompleteNow(FileTexture& texture);

    Backlog GetBacklog() const;

private:
    struct Job
    {
        bool operator==(const FileTexture* other) const { return texture == other; }

        FileTexture* texture = nullptr;
        DynamicString path;
        std::optional<Image> image;
    };

    /// Takes the texture out of both lists; gives its job if that was loaded.
    std::optional<Job> Withdraw(const FileTexture& texture);

    std::optional<Job> TakeMostMissed();
    void ReadFiles();

    bool allowNew = false;
    std::thread reader;

    mutable std::mutex mutex; ///< Guards all that follows.
    std::condition_variable wakeReader;
    DynamicVector<Job> queued; ///< A job stays here while its file is read.
    DynamicVector<Job> loaded;
    const FileTexture* beingRead = nullptr; ///< Cleared to have the reader drop its result.
    bool isStopping = false;
};

} // namespace Velk
