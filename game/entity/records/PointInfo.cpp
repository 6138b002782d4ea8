#include "game/entity/records/PointInfo.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void PointInfo::Describe(Fields& fields)
{
    fields("rot", rotation);
    fields("pos", position);
}

} // namespace Velk
