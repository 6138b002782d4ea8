#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/StringView.h"

#include <functional>

namespace Velk
{

/// The shape of the fading ribbons that fighters and entry vehicles leave behind their engines, from
/// "ExhaustTrailDef.exhaustTrailDef".
class ExhaustTrailDef : public GlobalSystem<ExhaustTrailDef>, public Record
{
public:
    static constexpr StringView fileName = u"ExhaustTrailDef.exhaustTrailDef";

    void Describe(Fields& fields) override;

    /// Reads the file over the values; a missing file is reported and leaves them as they were.
    void Load();

    using Announce = std::function<void(StringView message)>;

    /// Has WatchedFiles load the file again whenever it changes, and announce it. Call it again after clearing
    /// WatchedFiles.
    void WatchFile(Announce announce);

    float segmentLifeTime = 0.0f;  ///< Seconds, after which a segment is removed.
    float segmentMaxLength = 0.0f; ///< An engine adds a segment once it is farther than this from the newest.
    float segmentMaxAngle = 0.0f;  ///< Read and kept, though nothing depends on it.
};

} // namespace Velk
