#pragma once

#include "game/entitytypes/modules/PlanetModuleOrbit.h"
#include "game/entitytypes/modules/PlanetModuleOrbit_ShipFactoryDef.h"
#include "game/planets/shipyard/IBuildEffectHolder.h"

namespace Velk
{

/// A yard in a planet's orbit where capital ships and frigates are built, showing its build effects while it works.
class PlanetModuleOrbit_ShipFactory final : public PlanetModuleOrbit, public IBuildEffectHolder
{
public:
    using Definition = PlanetModuleOrbit_ShipFactoryDef;
    using Answers = PlanetModuleOrbit::Answers::With<IBuildEffectHolder>;

    explicit PlanetModuleOrbit_ShipFactory(const PlanetModuleOrbit_ShipFactoryDef& definition);

    /// The module state alone.
    void DescribeState(Fields& fields) override { DescribeModuleState(fields); }
    std::uint32_t GetCheckSum() override { return SumState(); }
    void WriteSyncDump(File& file) override;

    /// Brings the build effects up to date while the mesh is drawn.
    Mesh* GetMeshForRender() override;

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }
};

} // namespace Velk
