/*
 * Lists by name the record's fields that are read; a member left out here keeps its default.
 */
#include "game/planets/IOrbitBodyDefinition.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void IOrbitBodyDefinition::Describe(Fields& fields)
{
    fields("moveAreaRadius", moveAreaRadius);
    fields("hyperspaceExitRadius", hyperspaceExitRadius);
    fields("isWormhole", isWormhole);
}

} // namespace Velk
