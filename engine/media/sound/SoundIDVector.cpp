/*
 * Describes a list of sounds and hands them out in turn.
 */
#include "engine/media/sound/SoundIDVector.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void SoundIDVector::Describe(Fields& fields)
{
    fields.List("soundCount", "sound", *this);
}

const SoundID& SoundIDVector::GetNextSoundID() const
{
    static const SoundID noSound;
    if (IsEmpty())
        return noSound;

    // Of three sounds, 2 is followed by 0. An empty list never gets here, where it would divide by
    // zero.
    cursor = (cursor + 1) % GetCount();
    return (*this)[cursor];
}

} // namespace Velk
