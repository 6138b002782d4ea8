#include "game/ai/build/BuildPlanetUpgradesAI.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{
namespace
{

std::uint32_t SumList(const BuildPlanetUpgradesAI::PathTypeList& list)
{
    std::uint32_t sum = 0;
    for (PlanetUpgradePathType type : list)
        sum += std::uint32_t(type);
    return sum;
}

} // namespace

void BuildPlanetUpgradesAI::Describe(Fields& fields)
{
    fields("stateSkipped", stateSkipped);
    DescribePathTypeList(fields, priorityList);
    DescribePathTypeList(fields, optionalList);
}

std::uint32_t BuildPlanetUpgradesAI::GetCheckSum() const
{
    return std::uint32_t(stateSkipped) + SumList(priorityList) + SumList(optionalList);
}

void BuildPlanetUpgradesAI::DescribePathTypeList(Fields& fields, PathTypeList& list)
{
    fields.List("NumPlanetUpgradePathTypes", "PlanetUpgradePathType", list);
    if (!fields.IsReading())
        return;
    // An entry that names no path type would index the planner's tables: it is left out.
    PathTypeList valid;
    for (PlanetUpgradePathType type : list)
        if (IsValid(type))
            valid.PushBack(type);
    list = valid;
}

} // namespace Velk
