/*
 * Leaves the sync dump to the shared module writer and adds nothing.
 */
#include "game/entitytypes/modules/PlanetModuleOrbit_Standard.h"

namespace Velk
{

void PlanetModuleOrbit_Standard::WriteSyncDump(File& file)
{
    WriteModuleSyncDump(file);
}

} // namespace Velk
