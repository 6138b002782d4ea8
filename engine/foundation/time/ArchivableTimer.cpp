#include "engine/foundation/time/ArchivableTimer.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void ArchivableTimer::Describe(Fields& fields)
{
    fields("IsValid", isValid);
    fields("StartTime", startTime);
}

} // namespace Velk
