/*
 * Adds the cloud's and its body's identifiers, unsigned so overflow wraps: 7 and 5 give 12 before
 * the members.
 */
#include "game/entitytypes/interface/PipCloud.h"

#include "game/entity/EntityList.h"

namespace Velk
{

std::uint32_t PipCloud::GetCheckSum()
{
    std::uint32_t sum = std::uint32_t(GetID());
    if (Entity* orbitBody = GetOrbitBody())
        sum += std::uint32_t(orbitBody->GetID());
    return sum + CalculateCheckSumOfEntityList(GetEntities());
}

} // namespace Velk
