#include "game/entitytypes/modules/PlanetModuleOrbit_HangarDefense.h"

namespace Velk
{

void PlanetModuleOrbit_HangarDefense::WriteSyncDump(File& file)
{
    WriteModuleSyncDump(file);
}

} // namespace Velk
