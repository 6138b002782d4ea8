#pragma once

#include "game/entitytypes/modules/PlanetModuleOrbit.h"
#include "game/entitytypes/modules/PlanetModuleOrbit_StandardDef.h"

namespace Velk
{

/// A plain structure in a planet's orbit, whose worth lies in its role and its abilities.
class PlanetModuleOrbit_Standard final : public PlanetModuleOrbit
{
public:
    using Definition = PlanetModuleOrbit_StandardDef;

    explicit PlanetModuleOrbit_Standard(const PlanetModuleOrbit_StandardDef& definition) : PlanetModuleOrbit(definition)
    {}

    /// The module state alone.
    void DescribeState(Fields& fields) override { DescribeModuleState(fields); }
    std::uint32_t GetCheckSum() override { return SumState(); }
    void WriteSyncDump(File& file) override;
};

} // namespace Velk
