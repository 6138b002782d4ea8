/*
 * Describes a group reference as its bare name under the given label.
 */
#include "game/effects/ExplosionEffectDefGroupRef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void ExplosionEffectDefGroupRef::Describe(Label label, Fields& fields)
{
    fields(label, name);
}

} // namespace Velk
