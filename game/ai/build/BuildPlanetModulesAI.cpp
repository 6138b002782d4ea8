#include "game/ai/build/BuildPlanetModulesAI.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"

namespace Velk
{

void BuildPlanetModulesAI::Describe(Fields& fields)
{
    fields("stateSkipped", stateSkipped);
    fields("priorityBuildList", ArchivableDummyEntityPtrList(priorityBuildList));
    fields("extraBuildList", ArchivableDummyEntityPtrList(extraBuildList));
    fields("planetToUpgrade", ArchivableEntityPtr(planetToUpgrade));
    fields("buildType", buildType);
    if (fields.IsReading())
    {
        // A name that no definition has reads as an empty entry, which the planner cannot build.
        priorityBuildList.RemoveIf([](const Entity* prototype) { return !prototype; });
        extraBuildList.RemoveIf([](const Entity* prototype) { return !prototype; });
    }
}

std::uint32_t BuildPlanetModulesAI::GetCheckSum() const
{
    return CalculateCheckSumOfEntityList(priorityBuildList) + CalculateCheckSumOfEntityList(extraBuildList) +
           std::uint32_t(stateSkipped) + std::uint32_t(planetToUpgrade ? planetToUpgrade->GetID() : 0) +
           std::uint32_t(buildType);
}

} // namespace Velk
