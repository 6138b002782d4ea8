/*
 * Cuts a name to its capacity and passes it to one string field, whichever way data move.
 */
#include "engine/foundation/records/NameRef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

NameRef::NameRef(StringView name, int capacity) : name(name.substr(0, capacity - 1)), capacity(capacity) {}

void NameRef::Describe(Label label, Fields& fields)
{
    fields.String(label, name, capacity);
}

} // namespace Velk
