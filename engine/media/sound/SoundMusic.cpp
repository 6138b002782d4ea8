/*
 * Reads the track's position from the audio device, and passes the stored start time on in the
 * channel settings.
 */
#include "engine/media/sound/SoundMusic.h"

namespace Velk
{

float SoundMusic::GetPlayPosition() const
{
    const AudioDevice* device = FindDevice();
    return device ? float(device->GetPlayPosition(GetChannel())) : 0.0f;
}

ChannelSettings SoundMusic::GetChannelSettings() const
{
    ChannelSettings settings;
    settings.startTime = startTime;
    return settings;
}

} // namespace Velk
