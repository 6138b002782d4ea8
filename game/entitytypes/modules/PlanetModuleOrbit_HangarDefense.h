#pragma once

#include "game/entitytypes/modules/PlanetModuleOrbit.h"
#include "game/entitytypes/modules/PlanetModuleOrbit_HangarDefenseDef.h"
#include "game/units/squads/ISquadOwner.h"

namespace Velk
{

/// A defence platform that builds and launches squads of fighters and bombers, once it is built and while its buffs
/// let it work.
class PlanetModuleOrbit_HangarDefense final : public PlanetModuleOrbit, public ISquadOwner
{
public:
    using Definition = PlanetModuleOrbit_HangarDefenseDef;
    using Answers = PlanetModuleOrbit::Answers::With<ISquadOwner>;

    explicit PlanetModuleOrbit_HangarDefense(const PlanetModuleOrbit_HangarDefenseDef& definition);

    /// The module state, then the squads.
    void DescribeState(Fields& fields) override;
    std::uint32_t GetCheckSum() override { return SumState(); }
    void WriteSyncDump(File& file) override;

    // ISquadOwner
    bool CanHaveSquads() const override { return true; }
    bool CanProduceSquads() override;
    int GetMaxSquadCount() const override { return definition.baseCommandPoints; }
    float GetFightersPerSquadBonus() const override;

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }

private:
    const PlanetModuleOrbit_HangarDefenseDef& definition;
};

} // namespace Velk
