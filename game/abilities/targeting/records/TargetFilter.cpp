/*
 * Passes a target filter's three lists through the record fields, each with a label for its count
 * and one for its entries.
 */
#include "game/abilities/targeting/records/TargetFilter.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void TargetFilter::Describe(Fields& fields)
{
    // Writing leaves the flag alone, so it tells of reading only.
    if (fields.IsReading())
        isRead = true;

    fields.List("numOwnerships", "ownership", ownerships);
    fields.List("numObjects", "object", objects);
    fields.List("numConstraints", "constraint", constraints);
}

} // namespace Velk
