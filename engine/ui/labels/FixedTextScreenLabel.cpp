#include "engine/ui/labels/FixedTextScreenLabel.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

FixedTextScreenLabel::FixedTextScreenLabel(StringView name) : ScreenLabel(name, [this] { return text.GetText(); }) {}

void FixedTextScreenLabel::Describe(Fields& fields)
{
    ScreenLabel::Describe(fields);
    fields("text", text);
}

} // namespace Velk
