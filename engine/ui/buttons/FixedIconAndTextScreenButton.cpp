#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void FixedIconAndTextScreenButton::Describe(Fields& fields)
{
    ScreenButton::Describe(fields);
    fields("icon", icon);
    fields("text", text);
}

} // namespace Velk
