#pragma once

#include "game/entitytypes/modules/PlanetModuleOrbit.h"
#include "game/entitytypes/modules/PlanetModuleOrbit_TradePortDef.h"

namespace Velk
{

/// A port that earns trade income and sends cargo ships to its trade partners.
class PlanetModuleOrbit_TradePort final : public PlanetModuleOrbit
{
public:
    using Definition = PlanetModuleOrbit_TradePortDef;

    explicit PlanetModuleOrbit_TradePort(const PlanetModuleOrbit_TradePortDef& definition)
        : PlanetModuleOrbit(definition)
    {}

    /// The module state alone.
    void DescribeState(Fields& fields) override { DescribeModuleState(fields); }
    std::uint32_t GetCheckSum() override { return SumState(); }
    void WriteSyncDump(File& file) override;
};

} // namespace Velk
