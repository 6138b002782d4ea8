#pragma once

#include "game/ai/build/BuildAIUpdater.h"
#include "game/ai/records/BuildPlanetModulesType.h"
#include "game/entity/EntityList.h"
#include "game/planets/CanBuildPlanetModuleStatus.h"
#include "game/planets/records/PlanetModuleRoleType.h"
#include "game/planets/records/PlanetUpgradeSlotType.h"
#include "game/player/records/ResourceType.h"
#include "game/player/research/records/ResearchField.h"

#include <cstdint>

namespace Velk
{

class Entity;

/// One of the computer player's three planners of planet modules, by its build type (Research: labs; Civilian:
/// factories, extractors, trade ports, refineries, culture modules and phase gates; Defense: tactical modules). It
/// keeps the module prototypes that the player lacks most, rebuilt at every spending pass, and those it builds by its
/// style when nothing has priority; it buys them on the planets that the planet choice names, and names the planet
/// whose slots should be raised when a module is refused for want of them.
class BuildPlanetModulesAI final : public BuildAIUpdater
{
public:
    BuildPlanetModulesAI(Entity& player, BuildPlanetModulesType type) : BuildAIUpdater(player), buildType(type) {}

    BuildPlanetModulesType GetBuildType() const { return buildType; }
    const EntityList& GetPriorityBuildList() const { return priorityBuildList; }
    const EntityList& GetExtraBuildList() const { return extraBuildList; }
    Entity* GetPlanetToUpgrade() const { return planetToUpgrade; }

    // The turn, as the build AI hands it round.

    /// The priority list anew; the flag is cleared when its first entry changes.
    void Refresh() override;

    /// Something has priority, and the last update did not pass the turn on with it.
    bool WantsTurn() const override { return WantsTurnForPriorityList(priorityBuildList); }

    /// One step with the turn: true when the planner passes it on.
    bool Update() override;

    /// The turn begins: with nothing of priority, the extra list is chosen anew.
    void Begin() override;

    void DrawDebugText(DebugTextRender& text, const Color& color) const override
    {
        DrawBuildListsDebugText(text, color, priorityBuildList, extraBuildList);
    }

    // What the other planners ask.

    /// The player's first unmet research prerequisite of the first module of the list; null for none or an empty
    /// list.
    Entity* GetResearchNeededByFirstModule(bool isPriority) const;

    /// The first module of the list has that slot type and finds no free slot: at the planet to upgrade when there is
    /// one, else at any owned planet.
    bool FirstModuleLacksSlot(PlanetUpgradeSlotType slotType, bool isPriority) const;

    /// "stateSkipped", "priorityBuildList" and "extraBuildList" (by definition name), "planetToUpgrade" and
    /// "buildType" (by name).
    void Describe(Fields& fields) override;

    /// The identifiers of the two lists' entries and of the planet, the flag and the build type.
    std::uint32_t GetCheckSum() const;

private:
    const EntityList& GetList(bool isPriority) const { return isPriority ? priorityBuildList : extraBuildList; }

    void RebuildList(bool isPriority);
    void RebuildCivilian(EntityList& target, bool isPriority);
    void RebuildResearch(EntityList& target, bool isPriority);
    void RebuildDefense(EntityList& target, bool isPriority);
    void AddResearchLab(EntityList& candidates, ResearchField field, bool isPriority);

    /// Appends the module when there is one and a planet can take it.
    void AddIfPlaceable(EntityList& list, Entity* module) const;
    void AppendShuffled(EntityList& target, EntityList& candidates, int count) const;

    Entity* ChooseModuleOfType(PlanetModuleRoleType role, bool isPriority) const;
    Entity* ChooseDefenseModule(bool isPriority) const;
    bool IsModuleWithinReach(Entity& prototype) const;

    bool NeedsFactory(PlanetModuleRoleType role, bool isPriority) const;
    bool HasFreeResourceAsteroid(ResourceType resource) const;
    bool NeedsTradePort(bool isPriority) const;
    bool NeedsRefinery(bool isPriority) const;
    bool NeedsCultureModule() const;
    bool IsAnyOwnedPlanetThreatened() const;
    int GetStyleCount(bool isPriority) const;

    bool TryBuildFromList(EntityList& list);
    CanBuildPlanetModuleStatus TryBuildModule(Entity& planet, Entity& module);

    EntityList priorityBuildList;
    EntityList extraBuildList;
    Entity* planetToUpgrade = nullptr;
    BuildPlanetModulesType buildType = BuildPlanetModulesType::Invalid;
};

} // namespace Velk
