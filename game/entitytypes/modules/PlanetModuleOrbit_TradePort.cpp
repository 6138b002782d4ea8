/*
 * Puts the trade port's state after the module's, while the sync dump uses the shared module
 * writer alone.
 */
#include "game/entitytypes/modules/PlanetModuleOrbit_TradePort.h"

namespace Velk
{

void PlanetModuleOrbit_TradePort::DescribeState(Fields& fields)
{
    DescribeModuleState(fields);
    ITradePort::DescribeState(fields);
}

void PlanetModuleOrbit_TradePort::WriteSyncDump(File& file)
{
    WriteModuleSyncDump(file);
}

} // namespace Velk
