#include "game/rules/constants/OptionData.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void BuildSpeedData::Describe(Fields& fields)
{
    fields("shipBuildRateGameSpeedScalar", shipBuildRateGameSpeedScalar, finite);
    fields("moduleBuildRateGameSpeedScalar", moduleBuildRateGameSpeedScalar, finite);
}

void CultureSpeedData::Describe(Fields& fields)
{
    fields("cultureConnectionReferenceLength", cultureConnectionReferenceLength, notNegative);
    fields("allegianceShiftRateScalar", allegianceShiftRateScalar, finite);
}

void ResearchSpeedData::Describe(Fields& fields)
{
    fields("researchRateGameSpeedScalar", researchRateGameSpeedScalar, finite);
}

void IncomeSpeedData::Describe(Fields& fields)
{
    fields("incomeRateGameSpeedScalar", incomeRateGameSpeedScalar, finite);
}

void FleetSupplyData::Describe(Fields& fields)
{
    fields("fleetSupplyScalar", fleetSupplyScalar, notNegative);
}

void ShipPhysicsSpeedData::Describe(Fields& fields)
{
    fields("shipLinearMaxSpeedGameSpeedScalar", shipLinearMaxSpeedGameSpeedScalar, finite);
    fields("shipLinearAccelerationGameSpeedScalar", shipLinearAccelerationGameSpeedScalar, finite);
    fields("shipLinearDecelerationGameSpeedScalar", shipLinearDecelerationGameSpeedScalar, finite);
}

} // namespace Velk
