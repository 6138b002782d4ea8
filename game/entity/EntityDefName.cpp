#include "game/entity/EntityDefName.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void EntityDefName::Describe(Label label, Fields& fields)
{
    fields(label, name);
    if (fields.IsWriting())
        return;

    if (name == u"Invalid")
        name.Clear();
    index = unresolved;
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
    fields.List("count", "entityDefName", fields.IsReading() ? addedNames : *this);
    for (const EntityDefName& name : addedNames)
        PushBack(name);
}

} // namespace Velk
