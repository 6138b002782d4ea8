#pragma once

#include "game/entitytypes/modules/PlanetModuleOrbit.h"
#include "game/entitytypes/modules/PlanetModuleOrbit_RefineryDef.h"
#include "game/planets/modules/IRefinery.h"

namespace Velk
{

/// A refinery that serves the extractors on its planet's resource asteroids with cargo ships.
class PlanetModuleOrbit_Refinery final : public PlanetModuleOrbit, public IRefinery
{
public:
    using Definition = PlanetModuleOrbit_RefineryDef;
    using Answers = PlanetModuleOrbit::Answers::With<IRefinery>;

    explicit PlanetModuleOrbit_Refinery(const PlanetModuleOrbit_RefineryDef& definition)
        : PlanetModuleOrbit(definition), IRefinery(AsEntity(), definition.refinery)
    {}

    /// The module state, then the refinery's ships, respawn time and extractors, all summed.
    void DescribeState(Fields& fields) override;
    std::uint32_t GetCheckSum() override { return SumState(); }
    void WriteSyncDump(File& file) override;

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }
};

} // namespace Velk
