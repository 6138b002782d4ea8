#pragma once

#include "engine/foundation/records/Record.h"
#include "game/ai/records/BuildPlanetModulesType.h"
#include "game/entity/EntityList.h"

#include <cstdint>

namespace Velk
{

class Entity;

/// One of the computer player's three planners of planet modules, by its build type: the module prototypes that it
/// wants first and those it builds when nothing has priority, and the planet where a wanted module was refused.
class BuildPlanetModulesAI final : public Record
{
public:
    BuildPlanetModulesType GetBuildType() const { return buildType; }
    void SetBuildType(BuildPlanetModulesType type) { buildType = type; }
    const EntityList& GetPriorityBuildList() const { return priorityBuildList; }
    const EntityList& GetExtraBuildList() const { return extraBuildList; }
    Entity* GetPlanetToUpgrade() const { return planetToUpgrade; }
    bool IsStateSkipped() const { return stateSkipped; }

    /// "stateSkipped", "priorityBuildList" and "extraBuildList" (by definition name), "planetToUpgrade" and
    /// "buildType" (by name).
    void Describe(Fields& fields) override;

    /// The identifiers of the two lists' entries and of the planet, the flag and the build type.
    std::uint32_t GetCheckSum() const;

private:
    bool stateSkipped = false;
    EntityList priorityBuildList;
    EntityList extraBuildList;
    Entity* planetToUpgrade = nullptr;
    BuildPlanetModulesType buildType = BuildPlanetModulesType::Invalid;
};

} // namespace Velk
