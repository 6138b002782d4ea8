#include "engine/ui/buttons/ButtonPressAmount.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void ButtonPressAmount::Describe(Fields& fields)
{
    fields("smallAmount", smallAmount);
    fields("largeAmount", largeAmount);
}

} // namespace Velk
