#include "engine/ui/brushes/BrushRef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void BrushRef::Describe(Label label, Fields& fields)
{
    fields(label, name);
}

} // namespace Velk
