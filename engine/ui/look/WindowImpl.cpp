#include "engine/ui/look/WindowImpl.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void ScreenButtonDef::Describe(Fields& fields)
{
    fields("offsetWhenPressed", offsetWhenPressed);
    fields("textColorWhenDisabled", textColorWhenDisabled);
}

} // namespace Velk
