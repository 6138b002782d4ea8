#include "game/particles/ParticleSimulationDefinitionRef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void ParticleSimulationDefinitionRef::Describe(Label label, Fields& fields)
{
    fields(label, name);
}

} // namespace Velk
