#include "game/effects/ExhaustTrailDef.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/records/Fields.h"
#include "engine/services/Directories.h"

namespace Velk
{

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

} // namespace Velk
