/*
 * Reads the shape of exhaust trails from its data file, with Describe tying each label to a value.
 * WatchFile sends every reload through Load on the global instance, whichever object it was called
 * on, so trails use the new values from their next step.
 */
#include "game/effects/ExhaustTrailDef.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/records/Fields.h"
#include "engine/services/Directories.h"
#include "engine/services/WatchedFiles.h"

#include <optional>
#include <utility>

namespace Velk
{
namespace
{

} // namespace

void ExhaustTrailDef::Describe(Fields& fields)
{
    fields("segmentLifeTime", segmentLifeTime);
    fields("segmentMaxLength", segmentMaxLength);
    fields("segmentMaxAngle", segmentMaxAngle);
}

void ExhaustTrailDef::Load()
{
    if (const auto path = FindDataFile(Directory::GameInfo, fileName))
        LoadRecord(*path, *this);
}

void ExhaustTrailDef::WatchFile(Announce announce)
{
    WatchDataFile(Directory::GameInfo, fileName, ReloadAlways([](StringView) { ExhaustTrailDef::Get().Load(); }),
                  "ExhaustTrailDef Reloaded: %s", std::move(announce));
}

} // namespace Velk
