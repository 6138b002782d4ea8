#pragma once

#include "engine/foundation/files/FileSystem.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"

namespace Velk
{

class SoundData;

/// A sound by its name. An empty name is no sound.
class SoundID : public SingleLineRecord
{
public:
    SoundID() = default;
    explicit SoundID(StringView name) : name(name) {}

    void Describe(Label label, Fields& fields) override;

    StringView GetName() const { return name; }
    bool IsSet() const { return !name.IsEmpty(); }

    /// Null for an unknown sound, and for no sound, which is never reported.
    SoundData* FindSoundData(IfMissing ifMissing = IfMissing::Report) const;

private:
    FixedString<256> name;
};

} // namespace Velk
