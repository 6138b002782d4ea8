#include "game/entitytypes/modules/PlanetModuleOrbit_ShipFactory.h"

#include "engine/foundation/files/File.h"

namespace Velk
{

PlanetModuleOrbit_ShipFactory::PlanetModuleOrbit_ShipFactory(const PlanetModuleOrbit_ShipFactoryDef& definition)
    : PlanetModuleOrbit(definition), IBuildEffectHolder(AsEntity(), definition.buildEffectPoints)
{
    SetupBuildEffectPoints();
}

Mesh* PlanetModuleOrbit_ShipFactory::GetMeshForRender()
{
    Mesh* shown = PlanetModuleOrbit::GetMeshForRender();
    if (shown)
        UpdateBuildEffects();
    return shown;
}

void PlanetModuleOrbit_ShipFactory::WriteSyncDump(File& file)
{
    WriteModuleSyncDump(file);
    // A factory's build effects are only seen: they add nothing to the sum.
    file.Printf("IBuildEffectHolder:%d\n", 0);
}

} // namespace Velk
