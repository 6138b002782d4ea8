/*
 * Turns the name of an effect into its definition and keeps the pointer for later calls. The
 * pointer counts only while the cache's generation is the one stored with it, since releasing the
 * definitions leaves it dangling.
 */
#include "game/particles/ParticleSimulationDefinitionRef.h"

#include "engine/foundation/records/Fields.h"
#include "game/particles/ParticleSystem.h"

namespace Velk
{

void ParticleSimulationDefinitionRef::Describe(Label label, Fields& fields)
{
    NameRef::Describe(label, fields);
    // The name just read may be a different one, so the next call must look it up afresh.
    if (fields.IsReading())
        definition = nullptr;
}

ParticleSimulationDefinition* ParticleSimulationDefinitionRef::GetDefinition() const
{
    if (!IsSet())
        return nullptr;

    ParticleSystem& system = ParticleSystem::Get();
    const int currentGeneration = system.GetDefinitions().GetGeneration();
    if (!definition || generation != currentGeneration)
    {
        definition = system.FindOrLoadDefinition(GetName());
        generation = currentGeneration;
    }
    return definition;
}

} // namespace Velk
