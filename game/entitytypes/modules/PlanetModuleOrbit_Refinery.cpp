/*
 * Puts the refinery's state after the module's, while the sync dump uses the shared module writer
 * alone.
 */
#include "game/entitytypes/modules/PlanetModuleOrbit_Refinery.h"

namespace Velk
{

void PlanetModuleOrbit_Refinery::DescribeState(Fields& fields)
{
    DescribeModuleState(fields);
    IRefinery::DescribeState(fields);
}

void PlanetModuleOrbit_Refinery::WriteSyncDump(File& file)
{
    WriteModuleSyncDump(file);
}

} // namespace Velk
