/*
 * Lists the record's fields by name, in one fixed order, for whichever Fields object is passed in.
 */
#include "game/rules/records/SyncErrorInfo.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void SyncErrorInfo::Describe(Fields& fields)
{
    fields("isDetected", isDetected);
    fields("playerIndexA", playerIndexA);
    fields("playerIndexB", playerIndexB);
    fields("tick", tick);
}

} // namespace Velk
