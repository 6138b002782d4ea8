/*
 * Reads and writes definition names as text and finds their manifest places on demand, caching
 * each place for later lookups and comparisons.
 */
#include "game/entity/EntityDefName.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/records/KnownNames.h"

namespace Velk
{

void EntityDefName::Describe(Label label, Fields& fields)
{
    fields(label, name);
    if (fields.IsWriting())
        return;

    if (name == u"Invalid")
        name.Clear();
    // The text is new, so a place remembered for the old one would make ResolveIndex and the
    // comparison answer for the wrong definition.
    index = unresolved;
    if (const KnownNames* known = fields.GetArchive().GetKnownNames(); known && IsSet() && !known->Contains(name))
        ReportError("Entity Ref not found: %s\n", name);
}

int EntityDefName::ResolveIndex(const EntityDefLookup& lookup) const
{
    if (index == unresolved)
        index = lookup.FindManifestIndex(name);
    return index;
}

bool EntityDefName::operator==(const EntityDefName& other) const
{
    const bool areBothResolved = index != unresolved && other.index != unresolved;
    return areBothResolved ? index == other.index : name == other.name;
}

void EntityDefNameDynamicVector::Describe(Fields& fields)
{
    DynamicVector<EntityDefName> addedNames;
    // A read fills the temporary list, which is then appended; otherwise this list is described
    // directly and the loop below has nothing to add.
    fields.List("count", "entityDefName", fields.IsReading() ? addedNames : *this);
    for (const EntityDefName& name : addedNames)
        PushBack(name);
}

} // namespace Velk
