#pragma once

#include "game/entitytypes/modules/PlanetModuleOrbit.h"
#include "game/entitytypes/modules/PlanetModuleOrbit_RefineryDef.h"

namespace Velk
{

/// A refinery that serves the extractors on its planet's resource asteroids with cargo ships.
class PlanetModuleOrbit_Refinery final : public PlanetModuleOrbit
{
public:
    using Definition = PlanetModuleOrbit_RefineryDef;

    explicit PlanetModuleOrbit_Refinery(const PlanetModuleOrbit_RefineryDef& definition) : PlanetModuleOrbit(definition)
    {}

    /// The module state alone.
    void DescribeState(Fields& fields) override { DescribeModuleState(fields); }
    std::uint32_t GetCheckSum() override { return SumState(); }
    void WriteSyncDump(File& file) override;
};

} // namespace Velk
