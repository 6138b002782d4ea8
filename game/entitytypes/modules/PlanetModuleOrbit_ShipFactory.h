#pragma once

#include "game/entitytypes/modules/PlanetModuleOrbit.h"
#include "game/entitytypes/modules/PlanetModuleOrbit_ShipFactoryDef.h"

namespace Velk
{

/// A yard in a planet's orbit where capital ships and frigates are built.
class PlanetModuleOrbit_ShipFactory final : public PlanetModuleOrbit
{
public:
    using Definition = PlanetModuleOrbit_ShipFactoryDef;

    explicit PlanetModuleOrbit_ShipFactory(const PlanetModuleOrbit_ShipFactoryDef& definition)
        : PlanetModuleOrbit(definition)
    {}

    /// The module state alone.
    void DescribeState(Fields& fields) override { DescribeModuleState(fields); }
    std::uint32_t GetCheckSum() override { return SumState(); }
    void WriteSyncDump(File& file) override;
};

} // namespace Velk
