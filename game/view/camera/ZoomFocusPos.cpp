/*
 * Names the focus's fields for its record, passing both entities through DescribeEntityRef with
 * the kind of entity that each may refer to.
 */
#include "game/view/camera/ZoomFocusPos.h"

#include "game/entity/ArchivableEntityPtr.h"

namespace Velk
{

void ZoomFocusPos::Describe(Fields& fields)
{
    fields("isValid", isValid);
    fields("pos", pos);
    DescribeEntityRef(fields, "orbitBody", orbitBody, EntityKinds::orbitBodyOrNone);
    DescribeEntityRef(fields, "zoomTarget", zoomTarget, EntityKinds::spatial);
    fields("screenDistance", screenDistance);
    fields("type", type);
}

} // namespace Velk
