#include "game/view/camera/ZoomFocusPos.h"

#include "game/entity/ArchivableEntityPtr.h"

namespace Velk
{

void ZoomFocusPos::Describe(Fields& fields)
{
    fields("isValid", isValid);
    fields("pos", pos);
    fields.Nested("orbitBody", [&] { fields("entityID", ArchivableEntityPtr(orbitBody)); });
    fields.Nested("zoomTarget", [&] { fields("entityID", ArchivableEntityPtr(zoomTarget)); });
    fields("screenDistance", screenDistance);
    fields("type", type);
}

} // namespace Velk
