#pragma once

#include "game/entitytypes/modules/PlanetModuleOrbit.h"
#include "game/entitytypes/modules/PlanetModuleOrbit_HangarDefenseDef.h"

namespace Velk
{

/// A defence platform that builds and launches squads of fighters and bombers.
class PlanetModuleOrbit_HangarDefense final : public PlanetModuleOrbit
{
public:
    using Definition = PlanetModuleOrbit_HangarDefenseDef;

    explicit PlanetModuleOrbit_HangarDefense(const PlanetModuleOrbit_HangarDefenseDef& definition)
        : PlanetModuleOrbit(definition)
    {}

    /// The module state alone.
    void DescribeState(Fields& fields) override { DescribeModuleState(fields); }
    std::uint32_t GetCheckSum() override { return SumState(); }
    void WriteSyncDump(File& file) override;
};

} // namespace Velk
