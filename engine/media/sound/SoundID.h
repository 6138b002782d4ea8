#pragma once

#include "engine/foundation/files/FileSystem.h"
#include "engine/foundation/records/NameRef.h"

namespace Velk
{

class SoundData;

/// A sound by its name. An empty name is no sound.
class SoundID : public NameRef
{
public:
    using NameRef::NameRef;

    /// Null for an unknown sound, and for no sound, which is never reported.
    SoundData* FindSoundData(IfMissing ifMissing = IfMissing::Report) const;
};

} // namespace Velk
