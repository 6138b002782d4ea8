#pragma once

#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"

namespace Velk
{

class ParticleSimulationDefinition;

/// A particle effect by the name of its definition. An empty name is no effect.
class ParticleSimulationDefinitionRef : public SingleLineRecord
{
public:
    ParticleSimulationDefinitionRef() = default;
    explicit ParticleSimulationDefinitionRef(StringView name) : name(name) {}

    void Describe(Label label, Fields& fields) override;

    StringView GetName() const { return name; }
    bool IsSet() const { return !name.IsEmpty(); }

    /// Loads the file on first use. Null for an empty name, and for a missing file, which is reported at each call.
    ParticleSimulationDefinition* GetDefinition() const;

private:
    FixedString<256> name;
    mutable ParticleSimulationDefinition* definition = nullptr;
    mutable int generation = -1; ///< Of the cache that the definition lies in.
};

} // namespace Velk
