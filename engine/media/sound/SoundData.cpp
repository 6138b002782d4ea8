/*
 * Limits the starts of one sound and keeps its clip loaded while channels use it. AcquireChannel
 * counts the channel, loads the clip if there is none and plays it; ReleaseChannel takes the count
 * back and drops the clip at 0 unless it is resident.
 */
#include "engine/media/sound/SoundData.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/time/GameTime.h"
#include "engine/services/Directories.h"

#include <cassert>

namespace Velk
{

bool SoundData::CanStart() const
{
    // A maximum of 0, the default, refuses every start.
    if (playingCount >= maxNumPlayingSimultaneously)
        return false;
    return !respawnTimer.IsStarted() || respawnTimer.GetElapsedTime() >= minRespawnTime;
}

AudioChannel SoundData::AcquireChannel(AudioDevice& device, ChannelSettings settings)
{
    // Counted before the attempt, so that a failure can go through ReleaseChannel, which also
    // frees a clip that nothing plays.
    ++playingCount;
    if (!clip)
        LoadClip(device);

    settings.priority = priority;
    settings.isLooping = isLooping;
    settings.is3D = is3D;
    settings.minAttenuationDistance = minAttenuationDist;
    const AudioChannel channel = clip ? device.Play(*clip, settings) : AudioChannel::None;
    if (channel == AudioChannel::None)
        ReleaseChannel();
    return channel;
}

void SoundData::ReleaseChannel()
{
    assert(playingCount > 0);
    if (--playingCount == 0 && !isResident)
        clip.reset();
}

void SoundData::MarkStarted()
{
    StampStartTime();
    // Only stamped, since alternates list each other and calling MarkStarted on them could recurse
    // without end.
    for (SoundData* alternate : alternates)
        alternate->StampStartTime();
}

void SoundData::LoadClip(AudioDevice& device)
{
    if (!path)
        path = FindDataFile(Directory::Sound, fileName, IfMissing::StaySilent);
    if (path)
        clip = isStream ? device.OpenStream(*path) : device.LoadSample(*path);

    // A stream that does not open stays silent.
    if (!clip && !isStream)
        ReportLoadFailure(path ? device.GetErrorText() : u"File not found");
}

void SoundData::ReportLoadFailure(StringView reason) const
{
    ReportError("AudioSystem: LoadSample Failure: %s : %s\n", reason.empty() ? u"Unknown error" : reason,
                path ? path->View() : fileName.View());
}

void SoundData::StampStartTime()
{
    lastStartTime = GameTime::Get().GetSeconds();
    respawnTimer.Start();
}

} // namespace Velk
