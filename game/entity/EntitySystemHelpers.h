#pragma once

// What the entity system derives from its definitions once they are loaded: the definitions that the game makes by a
// fixed name, the names of definitions by kind, the spare empire-window nodes, the colonize abilities, the pip-cloud
// kinds, the races' build lists and the research links. Each helper is built in the order of this file.

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/records/Enum.h"
#include "game/entity/EntityDefName.h"
#include "game/planets/records/PipCloudType.h"

#include <deque>
#include <memory>

namespace Velk
{

class Entity;
class EntityDef;
class EntitySystem;
class Galaxy;
struct IAbilityContainerDefinition;
struct IAbilityDefinition;
struct ResearchPrerequisites;

/// The abilities that a definition of a capital ship, frigate, planet module, planet or star gives; null for others.
const IAbilityContainerDefinition* FindAbilityContainerDefinition(const EntityDef& definition);

/// What an ability prototype's definition holds; null for an entity that is no ability.
const IAbilityDefinition* FindAbilityDefinition(Entity* prototype);

/// The research that the prototype's definition needs before it is researched, built or used, by the first of its
/// features that has any: research subject, frigate, capital ship, planet module, ability. Null for none.
const ResearchPrerequisites* FindResearchPrerequisites(Entity& prototype);

/// The definitions that the game makes without a definition naming them, by their fixed names.
enum class ConstDefName
{
    Invalid = -1,
    Weapon,
    Debris,
    MissionAttackPlanet,
    MissionColonize,
    MissionExplore,
    MissionRaid,
    EmpireWindowNode,
    None, ///< Resolves to nothing.
    ResourceAsteroidMetal,
    ResourceAsteroidCrystal,
    TechOrbitalMetalExtractor,
    TechOrbitalCrystalExtractor,
    BuffNeutralCapturableEntity,
    Fleet,
    Formation,
    PlanetBonusSpacePony,
    Count
};

constexpr EnumNames<ConstDefName> NamesOf(ConstDefName)
{
    return {"Weapon",
            "Debris",
            "MissionAttackPlanet",
            "MissionColonize",
            "MissionExplore",
            "MissionRaid",
            "EmpireWindowNode",
            "None",
            "ResourceAsteroidMetal",
            "ResourceAsteroidCrystal",
            "TechOrbitalMetalExtractor",
            "TechOrbitalCrystalExtractor",
            "BuffNeutralCapturableEntity",
            "Fleet",
            "Formation",
            "PlanetBonusSpacePony"};
}

class ConstDefNameEntitySystemHelper
{
public:
    ConstDefNameEntitySystemHelper();

    const EntityDefName& Get(ConstDefName slot) const { return names[slot]; }

    /// Finds every name but the two that are resolved on first use.
    void ResolveNames(const EntitySystem& system) const;
    void Clear();

    /// Reports each name found at load that no definition of the folder gives: the game makes entities of it
    /// itself, such as a ship's weapons, so data without it cannot be played.
    void ReportMissing(const EntitySystem& system) const;

private:
    static bool IsResolvedAtLoad(ConstDefName slot);

    EnumArray<ConstDefName, EntityDefName> names;
};

/// The names of the definitions of each kind, in manifest order unless said otherwise.
class AllDefNameEntitySystemHelper
{
public:
    void Build(const EntitySystem& system);
    void Clear();

    /// The lobby's race button. From the wrapped state a step goes to the first race (forward) or the last; a step
    /// past either end enters the wrapped state and keeps the race.
    void StepSelectableRace(bool& isWrapped, EntityDefName& race, bool isForward) const;

    DynamicVector<EntityDefName> stars;
    DynamicVector<EntityDefName> planets;
    DynamicVector<EntityDefName> capitalShips;
    DynamicVector<EntityDefName> frigates;
    DynamicVector<EntityDefName> buffs;
    DynamicVector<EntityDefName> researchSubjects;
    DynamicVector<EntityDefName> artifactResearchSubjects;
    DynamicVector<EntityDefName> planetBonuses;
    DynamicVector<EntityDefName> players;
    DynamicVector<EntityDefName> selectableRaces; ///< The highest "selectablePriorty" first.
    DynamicVector<EntityDefName> quests;
};

/// The entities behind the empire window's rows, made once and handed out again, since the window needs many and
/// changes them often. A node is no live entity of the galaxy: it is made like a prototype and has no identifier.
class EmpireWindowNodeEntitySystemHelper
{
public:
    static constexpr int initialNodeCount = 100;

    void Build(EntitySystem& system);

    /// Null when the game has no definition of the nodes.
    Entity* AcquireNode(Galaxy* galaxy);

    /// A node that was not handed out is left alone.
    void ReleaseNode(Entity& node);

    /// Deletes the spare nodes. Those in use stay with whoever holds them.
    void Clear();

    int GetFreeCount() const { return int(freeNodes.size()); }
    int GetInUseCount() const { return nodesInUse.GetCount(); }

private:
    /// Null when the game has no definition of the nodes.
    std::unique_ptr<Entity> MakeNode() const;

    EntitySystem* system = nullptr;
    /// Handed out from the front, taken back at the end: the window rows take and give back nodes every frame.
    std::deque<std::unique_ptr<Entity>> freeNodes;
    DynamicVector<std::unique_ptr<Entity>> nodesInUse;
};

/// The abilities with which the computer players' ships colonise, one per race and kind of ship.
class ColonizeEntitySystemHelper
{
public:
    void Build();
    void Clear() { names.Clear(); }

    /// The first colonize ability that the entity's definition gives it; the empty name when there is none.
    EntityDefName FindColonizeAbilityName(Entity& entity) const;

    const DynamicVector<EntityDefName>& GetNames() const { return names; }

private:
    DynamicVector<EntityDefName> names;
};

/// The definition of each kind of pip cloud: the last that the manifest gives.
class PipCloudEntitySystemHelper
{
public:
    void Build(const EntitySystem& system);
    void Clear();

    /// The empty name for a kind that no definition has.
    const EntityDefName& Get(PipCloudType type) const { return names[type]; }

private:
    EnumArray<PipCloudType, EntityDefName> names;
};

/// Lets each race's build pages derive their lists from the loaded definitions.
class PlayerEntitySystemHelper
{
public:
    static void Build(EntitySystem& system);
};

/// Tells each research subject what it unlocks.
class ResearchEntitySystemHelper
{
public:
    static void Build(EntitySystem& system);
};

} // namespace Velk
