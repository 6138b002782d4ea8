#include "game/rules/constants/OptionData.h"

#include "engine/foundation/records/Fields.h"
#include "game/rules/records/PercentModifier.h"

namespace Velk
{
namespace
{

/// A game's fleet supply is the researched supply times this: a game of no supply builds no ship, and a thousand times
/// the normal supply is far beyond any fleet that a game can field.
constexpr ValueBounds fleetSupplyScalarBounds = PositiveUpTo(1000.0);

} // namespace

void BuildSpeedData::Describe(Fields& fields)
{
    fields("shipBuildRateGameSpeedScalar", shipBuildRateGameSpeedScalar, percentModifierBounds);
    fields("moduleBuildRateGameSpeedScalar", moduleBuildRateGameSpeedScalar, percentModifierBounds);
}

void CultureSpeedData::Describe(Fields& fields)
{
    fields("cultureConnectionReferenceLength", cultureConnectionReferenceLength, notNegative);
    fields("allegianceShiftRateScalar", allegianceShiftRateScalar, finite);
}

void ResearchSpeedData::Describe(Fields& fields)
{
    fields("researchRateGameSpeedScalar", researchRateGameSpeedScalar, percentModifierBounds);
}

void IncomeSpeedData::Describe(Fields& fields)
{
    fields("incomeRateGameSpeedScalar", incomeRateGameSpeedScalar, percentModifierBounds);
}

void FleetSupplyData::Describe(Fields& fields)
{
    fields("fleetSupplyScalar", fleetSupplyScalar, fleetSupplyScalarBounds);
}

void ShipPhysicsSpeedData::Describe(Fields& fields)
{
    fields("shipLinearMaxSpeedGameSpeedScalar", shipLinearMaxSpeedGameSpeedScalar, percentModifierBounds);
    fields("shipLinearAccelerationGameSpeedScalar", shipLinearAccelerationGameSpeedScalar, percentModifierBounds);
    fields("shipLinearDecelerationGameSpeedScalar", shipLinearDecelerationGameSpeedScalar, percentModifierBounds);
}

} // namespace Velk
