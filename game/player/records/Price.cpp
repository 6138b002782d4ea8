/*
 * Handles the three amounts of a price separately, each resource on its own, for records, lookup,
 * maximum and checksum.
 */
#include "game/player/records/Price.h"

#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"

namespace Velk
{

void Price::Describe(Fields& fields)
{
    fields("credits", credits, resourceAmount);
    fields("metal", metal, resourceAmount);
    fields("crystal", crystal, resourceAmount);
}

float Price::GetAmount(ResourceType resource) const
{
    switch (resource)
    {
    case ResourceType::Credits:
        return credits;
    case ResourceType::Metal:
        return metal;
    case ResourceType::Crystal:
        return crystal;
    default:
        return 0.0f;
    }
}

// The result can mix both prices: 100, 50, 0 raised to 80, 70, 0 becomes 100, 70, 0. The other
// price is left unchanged.
void Price::SetToMax(const Price& other)
{
    credits = Max(other.credits, credits);
    metal = Max(other.metal, metal);
    crystal = Max(other.crystal, crystal);
}

std::uint32_t Price::GetCheckSum() const
{
    return CalculateCheckSumOfFloat(credits) + CalculateCheckSumOfFloat(metal) + CalculateCheckSumOfFloat(crystal);
}

} // namespace Velk
