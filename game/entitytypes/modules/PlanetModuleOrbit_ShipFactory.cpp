#include "game/entitytypes/modules/PlanetModuleOrbit_ShipFactory.h"

#include "engine/foundation/files/File.h"

namespace Velk
{

void PlanetModuleOrbit_ShipFactory::WriteSyncDump(File& file)
{
    WriteModuleSyncDump(file);
    // A factory's build effects are only seen: they add nothing to the sum.
    file.Printf("IBuildEffectHolder:%d\n", 0);
}

} // namespace Velk
