#pragma once

#include "engine/foundation/records/NameRef.h"

namespace Velk
{

class ParticleSimulationDefinition;

/// A particle effect by the name of its definition. An empty name is no effect.
class ParticleSimulationDefinitionRef : public NameRef
{
public:
    using NameRef::NameRef;

    void Describe(Label label, Fields& fields) override;

    /// Loads the file on first use. Null for an empty name, and for a missing file, which is reported at each call.
    ParticleSimulationDefinition* GetDefinition() const;

private:
    mutable ParticleSimulationDefinition* definition = nullptr;
    mutable int generation = -1; ///< Of the cache that the definition lies in.
};

} // namespace Velk
