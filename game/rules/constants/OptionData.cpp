#include "game/rules/constants/OptionData.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void BuildSpeedData::Describe(Fields& fields)
{
    fields("shipBuildRateGameSpeedScalar", shipBuildRateGameSpeedScalar);
    fields("moduleBuildRateGameSpeedScalar", moduleBuildRateGameSpeedScalar);
}

void CultureSpeedData::Describe(Fields& fields)
{
    fields("cultureConnectionReferenceLength", cultureConnectionReferenceLength);
    fields("allegianceShiftRateScalar", allegianceShiftRateScalar);
}

void ResearchSpeedData::Describe(Fields& fields)
{
    fields("researchRateGameSpeedScalar", researchRateGameSpeedScalar);
}

void IncomeSpeedData::Describe(Fields& fields)
{
    fields("incomeRateGameSpeedScalar", incomeRateGameSpeedScalar);
}

void FleetSupplyData::Describe(Fields& fields)
{
    fields("fleetSupplyScalar", fleetSupplyScalar);
}

void ShipPhysicsSpeedData::Describe(Fields& fields)
{
    fields("shipLinearMaxSpeedGameSpeedScalar", shipLinearMaxSpeedGameSpeedScalar);
    fields("shipLinearAccelerationGameSpeedScalar", shipLinearAccelerationGameSpeedScalar);
    fields("shipLinearDecelerationGameSpeedScalar", shipLinearDecelerationGameSpeedScalar);
}

} // namespace Velk
