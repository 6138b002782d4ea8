#include "engine/media/sound/SoundIDVector.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void SoundIDVector::Describe(Fields& fields)
{
    fields.List("soundCount", "sound", *this);
}

SoundID SoundIDVector::GetNextSoundID() const
{
    if (IsEmpty())
        return SoundID();

    cursor = (cursor + 1) % GetCount();
    return (*this)[cursor];
}

} // namespace Velk
