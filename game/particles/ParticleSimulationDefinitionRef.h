#pragma once

#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"

namespace Velk
{

/// A particle effect by the name of its definition. An empty name is no effect.
class ParticleSimulationDefinitionRef : public SingleLineRecord
{
public:
    ParticleSimulationDefinitionRef() = default;
    explicit ParticleSimulationDefinitionRef(StringView name) : name(name) {}

    void Describe(Label label, Fields& fields) override;

    StringView GetName() const { return name; }
    bool IsSet() const { return !name.IsEmpty(); }

private:
    FixedString<256> name;
};

} // namespace Velk
