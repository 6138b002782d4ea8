/*
 * Lets reading through first, so the flag decides only for writing.
 */
#include "game/rules/LocalStateSwitch.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

bool LocalStateSwitch::Describes(const Fields& fields)
{
    return fields.IsReading() || Get().writeLocalState;
}

} // namespace Velk
