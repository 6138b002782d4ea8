#include "game/rules/records/GameOptions.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{
namespace
{

/// A pace that the archive lacks is Invalid, whatever it was before.
template<class Pace>
void DescribePace(Fields& fields, Label label, Pace& pace)
{
    if (fields.IsReading())
        pace = Pace::Invalid;
    fields.Number(label, pace);
}

} // namespace

void GameOptions::Describe(Fields& fields)
{
    fields("arePiratesActive", arePiratesActive);
    fields("areTeamsLocked", areTeamsLocked);
    DescribePace(fields, "buildSpeed", buildSpeed);
    DescribePace(fields, "cultureSpeed", cultureSpeed);
    DescribePace(fields, "researchSpeed", researchSpeed);
    DescribePace(fields, "incomeSpeed", incomeSpeed);
    DescribePace(fields, "shipPhysicsSpeed", shipPhysicsSpeed);
    DescribePace(fields, "fleetSupplyScalar", fleetSupplyScalar);
}

} // namespace Velk
