#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/records/Record.h"
#include "engine/media/sound/SoundID.h"

namespace Velk
{

/// Sounds that take turns, so that a repeated event does not always sound the same.
class SoundIDVector : public DynamicVector<SoundID>, public Record
{
public:
    using DynamicVector::DynamicVector;

    void Describe(Fields& fields) override;

    /// The next sound in turn, beginning with the second; no sound when the list is empty.
    const SoundID& GetNextSoundID() const;

private:
    mutable int cursor = 0; ///< Only ever heard, so it may move inside a shared definition.
};

} // namespace Velk
