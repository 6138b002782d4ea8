#include "engine/ui/definitions/ScreenWindow.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void ScreenWindow::Describe(Fields& fields)
{
    fields("area", definedArea);
}

void ScreenWindow::UpdateLayout()
{
    if (placeFromDefinition)
        PlaceInParent(definedArea);
}

} // namespace Velk
