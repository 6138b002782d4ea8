#pragma once

#include "game/entitytypes/modules/PlanetModuleOrbit.h"
#include "game/entitytypes/modules/PlanetModuleOrbit_TradePortDef.h"
#include "game/units/cargo/ITradePort.h"

namespace Velk
{

/// A port that earns trade income and sends cargo ships to its trade partners.
class PlanetModuleOrbit_TradePort final : public PlanetModuleOrbit, public ITradePort
{
public:
    using Definition = PlanetModuleOrbit_TradePortDef;
    using Answers = PlanetModuleOrbit::Answers::With<ITradePort>;

    explicit PlanetModuleOrbit_TradePort(const PlanetModuleOrbit_TradePortDef& definition)
        : PlanetModuleOrbit(definition), ITradePort(AsEntity(), definition.tradePort)
    {}

    /// The module state, then the cargo ships and their respawn time, all summed.
    void DescribeState(Fields& fields) override;
    std::uint32_t GetCheckSum() override { return SumState(); }
    void WriteSyncDump(File& file) override;

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }
};

} // namespace Velk
