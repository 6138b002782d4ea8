#pragma once

#include "game/ai/build/BuildAIUpdater.h"
#include "game/ai/records/BuildPlanetModulesType.h"
#include "game/entity/EntityList.h"

#include <cstdint>

namespace Velk
{

class Entity;

/// One of the computer player's three planners of planet modules, by its build type: the module prototypes that it
/// wants first and those it builds when nothing has priority, and the planet where a wanted module was refused.
class BuildPlanetModulesAI final : public BuildAIUpdater
{
public:
    BuildPlanetModulesAI(Entity& player, BuildPlanetModulesType type) : BuildAIUpdater(player), buildType(type) {}

    // The planner plans nothing yet: it never asks for the turn and passes it on at once.
    void Refresh() override {}
    bool WantsTurn() const override { return false; }
    bool Update() override { return true; }
    void Begin() override {}
    void DrawDebugText(DebugTextRender& text, const Color& color) const override
    {
        DrawBuildListsDebugText(text, color, priorityBuildList, extraBuildList);
    }

    BuildPlanetModulesType GetBuildType() const { return buildType; }
    const EntityList& GetPriorityBuildList() const { return priorityBuildList; }
    const EntityList& GetExtraBuildList() const { return extraBuildList; }
    Entity* GetPlanetToUpgrade() const { return planetToUpgrade; }

    /// "stateSkipped", "priorityBuildList" and "extraBuildList" (by definition name), "planetToUpgrade" and
    /// "buildType" (by name).
    void Describe(Fields& fields) override;

    /// The identifiers of the two lists' entries and of the planet, the flag and the build type.
    std::uint32_t GetCheckSum() const;

private:
    EntityList priorityBuildList;
    EntityList extraBuildList;
    Entity* planetToUpgrade = nullptr;
    BuildPlanetModulesType buildType = BuildPlanetModulesType::Invalid;
};

} // namespace Velk
