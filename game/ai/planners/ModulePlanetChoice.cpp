/*
 * Picks the planet for a new module in two passes: planets with a free slot first, then also those
 * whose slots an upgrade can raise. FindPlanetForModule checks the parts that the rest relies on
 * and hands over to a short-lived PlanetChoice. Each pass collects the owned planets that could
 * build the module, shuffles them, drops unsuitable ones and applies a rule chosen by the module's
 * role. Because the list is shuffled, rules that take the first match still choose at random among
 * equals. The draws come from the shared simulation stream, so their number and order are part of
 * the result.
 */
#include "game/ai/planners/ModulePlanetChoice.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/math/RandomStreams.h"
#include "game/ai/player/AIListOperations.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/PlanetFilters.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/IPlanetModuleDefinition.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/planets/upgrades/PlanetUpgrade.h"
#include "game/player/FleetInfo.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/units/missions/IMission.h"
#include "game/units/missions/records/MissionType.h"

#include <cfloat>
#include <climits>

namespace Velk
{
namespace
{

using enum PlanetModuleRoleType;

/// The player's strength at a planet over the enemy's, in kill times, above which a module may go there.
constexpr float tacticalSafety = 0.5f;
// Stricter than the tactical threshold: a ratio of 0.8 lets a tactical module through but keeps a
// civilian one away.
constexpr float civilianSafety = 1.25f;

/// Weapon defenses take at most this share of a planet's tactical slots.
constexpr double weaponDefenseSlotShare = 0.5;

/// Another tactical module goes only where weapon and hangar defenses together number more than this, and where
/// fewer than this many of its own role stand.
constexpr int leastDefensesForSupport = 3;
constexpr int mostSupportOfRole = 2;

// Every draw of this planner goes through here. An extra, missing or reordered draw shifts the
// results of all later users of the stream.
RandomStream& Random()
{
    return RandomStreams::Get().simulation;
}

const IPlanetModuleDefinition& DefinitionOf(Entity& module)
{
    return module.GetIPlanetModule()->GetDefinition();
}

const EntityDefName& NameOf(Entity& module)
{
    return module.GetDefinition().GetName();
}

int CountOfRole(Entity& planet, PlanetModuleRoleType role)
{
    return CountModulesOfRole(planet.GetIPlanet()->GetModules().GetAllModules(), role, false);
}

// An entity without a spatial part yields a default position. It is static because the function
// returns a reference, which must outlive the call.
const GalaxyPosition& PositionOf(Entity& entity)
{
    static const GalaxyPosition none;
    const ISpatial* spatial = entity.GetISpatial();
    return spatial ? spatial->GetBasis().position : none;
}

// An empty list gives null without a draw, so the stream does not advance.
Entity* PickAtRandom(const EntityList& planets)
{
    return planets.IsEmpty() ? nullptr : *planets.GetIteratorAtIndex(GetRandomIndex(planets.GetCount(), Random()));
}

/// The choice for one module of one player.
class PlanetChoice
{
public:
    // Dereferences the module and player parts unchecked; FindPlanetForModule tests them first.
    // The object keeps references only, so it must not outlive the two entities.
    PlanetChoice(Entity& player, Entity& module)
        : player(player), module(module), definition(DefinitionOf(module)), playerIndex(player.GetIPlayer()->GetIndex())
    {}

    // The second pass does not only add upgradable planets: it tests those with a free slot again,
    // with fresh draws. It runs whenever the first found nothing, be it for lack of slots, safety
    // or a role match.
    Entity* Find() const
    {
        // A cannon is sent down the civilian path, whose role switch has no case for it. It gets
        // null, though both passes may have shuffled their candidates and so advanced the stream.
        if (definition.slotType == PlanetUpgradeSlotType::Tactical && definition.roleType != Cannon)
        {
            Entity* planet = ChooseTacticalPlanet(false);
            return planet ? planet : ChooseTacticalPlanet(true);
        }
        Entity* planet = ChooseCivilianPlanet(false);
        return planet ? planet : ChooseCivilianPlanet(true);
    }

private:
    // Appends in the order of the player's owned planets, which gives the shuffle the same
    // starting order for the same list.
    void CollectPlanetsForModule(EntityList& out, bool allowSlotUpgrade) const
    {
        for (Entity* planet : player.GetIPlayer()->GetOwnedPlanets())
        {
            const PlanetModules& modules = planet->GetIPlanet()->GetModules();
            // Slots are judged by the first test alone, hence ignoreSlots in the status query:
            // without it a full planet could be refused there, even when an upgrade would make
            // room. Research and price do not count against a planet, but one without module
            // constructors is left out.
            if ((HasFreeSlotForModule(*planet, module) || (allowSlotUpgrade && CanUpgradeSlotsForModule(*planet))) &&
                !modules.GetModuleConstructors().IsEmpty() &&
                modules.GetCanBuildModuleStatus(NameOf(module),
                                                {.ignoreResearchAndPrice = true, .ignoreSlots = true}) ==
                    CanBuildPlanetModuleStatus::CanBuild)
                out.PushBack(planet);
        }
    }

    /// A path whose last stage is only queued, or whose next stage the player cannot pay yet, still counts.
    bool CanUpgradeSlotsForModule(Entity& planet) const
    {
        const PlanetUpgradePathType type = definition.slotType == PlanetUpgradeSlotType::Civilian
                                               ? PlanetUpgradePathType::CivilianModules
                                               : PlanetUpgradePathType::TacticalModules;
        return planet.GetIPlanet()->GetUpgrade().GetPath(type).GetCanQueueNextStageStatus(false, nullptr) !=
               CanQueueNextStageStatus::LastStageUpgraded;
    }

    // Compares the enemy fleet last detected at the planet, which may be out of date, with the
    // player's attackable entities there. A planet for which the player has no record counts as
    // safe.
    bool IsPlanetSafe(Entity& planet, float threshold) const
    {
        const PlayerOrbitBodyInfo* knowledge = planet.GetIOrbitBody()->GetPlayerInfo(playerIndex);
        if (!knowledge)
            return true;
        FleetInfo friendly;
        friendly.AddEntitiesOfList(knowledge->attackableFriendlyChildren);
        return knowledge->lastDetectedFleetInfoOfEnemyEntities.IsKillTimeRatioAbove(friendly, threshold);
    }

    // Keeps the shuffled candidates that have a threatening neighbour, are safe enough and pass
    // the role test, then draws one of them. With four candidates of which two are kept, there are
    // four picks for the shuffle and one for the choice; with none kept, the last is skipped.
    Entity* ChooseTacticalPlanet(bool allowSlotUpgrade) const
    {
        EntityList candidates;
        CollectPlanetsForModule(candidates, allowSlotUpgrade);
        ShuffleEntityList(Random(), candidates);
        EntityList kept;
        for (Entity* planet : candidates)
            if (HasThreateningNeighbour(*planet, playerIndex) && IsPlanetSafe(*planet, tacticalSafety) &&
                PassesTacticalRoleTest(*planet))
                kept.PushBack(planet);
        return PickAtRandom(kept);
    }

    // Decides by what already stands on the planet. Hangar defenses have no limit of their own.
    bool PassesTacticalRoleTest(Entity& planet) const
    {
        switch (definition.roleType)
        {
        case WeaponDefense:
            return CountOfRole(planet, WeaponDefense) < GetWeaponDefenseLimit(planet);
        case HangarDefense:
            return true;
        default:
            // The first comparison is strict: two weapon and two hangar defenses make 4 and pass,
            // while three in total do not. The planet may then hold none or one of the module's
            // own role.
            return CountOfRole(planet, WeaponDefense) + CountOfRole(planet, HangarDefense) > leastDefensesForSupport &&
                   CountOfRole(planet, definition.roleType) < mostSupportOfRole;
        }
    }

    /// Unlimited while weapon defenses take less than half of the planet's tactical slots, then none.
    static int GetWeaponDefenseLimit(Entity& planet)
    {
        const PlanetModules& modules = planet.GetIPlanet()->GetModules();
        EntityList defenses;
        CollectModulesOfRole(modules.GetAllModules(), defenses, WeaponDefense, false);
        double used = 0.0;
        for (Entity* defense : defenses)
            used += DefinitionOf(*defense).slotCount;
        // Sums slots, not modules, since one defense can take several.
        const float capacity =
            planet.GetIPlanet()->GetUpgrade().GetMaxModuleSlotCount(PlanetUpgradeSlotType::Tactical, true);
        // With a capacity of 10 the bound is 5: at 4 used slots the limit is INT_MAX, at 5 it is
        // 0, which no count is below. The size of the new module is not considered, so one of 3
        // slots may take the total from 4 to 7.
        return double(capacity) * weaponDefenseSlotShare > used ? INT_MAX : 0;
    }

    // The role rules see only the safe planets, in shuffled order, and may get an empty list; each
    // of them then returns null.
    Entity* ChooseCivilianPlanet(bool allowSlotUpgrade) const
    {
        EntityList candidates;
        CollectPlanetsForModule(candidates, allowSlotUpgrade);
        if (candidates.IsEmpty())
            return nullptr;
        // The shuffle comes before the safety filter, so the number of draws depends on all
        // collected planets, not on how many are safe. Swapping the two steps would change the
        // stream.
        ShuffleEntityList(Random(), candidates);
        candidates.RemoveIf([&](Entity* planet) { return !IsPlanetSafe(*planet, civilianSafety); });

        switch (definition.roleType)
        {
        case MetalExtractor:
        case CrystalExtractor:
        case CapitalShipFactory:
        case ResearchCombat:
        case ResearchNonCombat:
            return ChooseRandomPlanet(candidates);
        case FrigateFactory:
            return ChooseFrigateFactoryPlanet(candidates);
        case TradePort:
            return ChooseTradePortPlanet(candidates);
        case Refinery:
            return ChooseRefineryPlanet(candidates);
        case Culture:
            return ChooseCulturePlanet(candidates);
        case PhaseGate:
            return ChoosePhaseGatePlanet(candidates);
        default:
            // No rule places a cannon, nor any other role that has no civilian preference.
            return nullptr;
        }
    }

    static Entity* ChooseRandomPlanet(const EntityList& candidates) { return PickAtRandom(candidates); }

    // Null when every candidate already has a trade port; Find then widens the search to
    // upgradable planets.
    static Entity* ChooseTradePortPlanet(const EntityList& candidates)
    {
        return FindFirst(candidates, [](Entity& planet) { return CountOfRole(planet, TradePort) == 0; });
    }

    // Needs a planet with resource asteroids of its own and no refinery yet, and has no random
    // fallback.
    static Entity* ChooseRefineryPlanet(const EntityList& candidates)
    {
        return FindFirst(candidates, [](Entity& planet) {
            return CountOfRole(planet, Refinery) == 0 &&
                   !planet.GetIPlanet()->GetResources().GetResourceAsteroids().IsEmpty();
        });
    }

    /// The first without a phase gate that has a frigate factory, else any.
    static Entity* ChoosePhaseGatePlanet(const EntityList& candidates)
    {
        // The fallback drops both conditions, so it can return a planet that already has a phase
        // gate.
        Entity* planet = FindFirst(candidates, [](Entity& planet) {
            return CountOfRole(planet, PhaseGate) == 0 && CountOfRole(planet, FrigateFactory) > 0;
        });
        return planet ? planet : PickAtRandom(candidates);
    }

    // Returns the first planet that passes, or null. The caller's shuffle is what keeps this from
    // favouring planets early in the owned list.
    template<class Test>
    static Entity* FindFirst(const EntityList& planets, Test test)
    {
        for (Entity* planet : planets)
            if (test(*planet))
                return planet;
        return nullptr;
    }

    /// Near the target of the first attack mission that aims at an enemy, else at random.
    Entity* ChooseFrigateFactoryPlanet(const EntityList& candidates) const
    {
        EntityList missions;
        // The missions come in the order of the player's mission list, which
        // MissionManagement::Update sorts by priority, so the first match is the foremost attack
        // as of the last sort, with newer missions behind it.
        player.GetIPlayer()->GetAI().GetMissionManagement().CollectMissionsOfType(missions, MissionType::AttackPlanet);
        Entity* target = nullptr;
        for (Entity* mission : missions)
        {
            Entity* aim = mission->GetIMission()->GetTarget();
            if (aim && player.GetIPlayer()->GetAlliance().IsEnemyEntity(*aim))
            {
                target = aim;
                break;
            }
        }
        // Only this branch draws. Once a target is known the choice is by distance and leaves the
        // stream alone.
        if (!target)
            return PickAtRandom(candidates);

        Entity* nearest = nullptr;
        float nearestDistance = FLT_MAX;
        for (Entity* planet : candidates)
        {
            const float distance =
                planet == target
                    ? 0.0f
                    : GalaxyPosition::GetVectorToAbsolute(PositionOf(*planet), PositionOf(*target)).GetLength();
            // The strict comparison keeps the earlier of two equally near planets, which the
            // shuffle has made a random one.
            if (distance < nearestDistance)
            {
                nearest = planet;
                nearestDistance = distance;
            }
        }
        // An empty candidate list leaves nearest null, and PickAtRandom then returns null as well.
        return nearest ? nearest : PickAtRandom(candidates);
    }

    /// Where the player's culture is weakest; the first of equal planets wins.
    Entity* ChooseCulturePlanet(const EntityList& candidates) const
    {
        const PlayerRelations& relations = player.GetGalaxy()->GetPlayerSystem();
        Entity* weakest = nullptr;
        float lowest = FLT_MAX;
        // Averages of 0.3, 0.1 and 0.1 give the second planet. An empty list gives null.
        for (Entity* planet : candidates)
        {
            const float culture = planet->GetIOrbitBody()->GetAverageCulturePerc(playerIndex, relations);
            if (culture < lowest)
            {
                weakest = planet;
                lowest = culture;
            }
        }
        return weakest;
    }

    Entity& player;
    Entity& module;
    const IPlanetModuleDefinition& definition;
    int playerIndex;
};

} // namespace

// These checks cover the whole search: the constructor dereferences the module and player parts,
// and the culture rule dereferences the galaxy, none of them testing again.
Entity* FindPlanetForModule(Entity& player, Entity& module)
{
    if (!module.GetIPlanetModule() || !player.GetIPlayer() || !player.GetGalaxy())
        return nullptr;
    return PlanetChoice(player, module).Find();
}

// An entity that is no planet has no room, so it gives false instead of failing.
bool HasFreeSlotForModule(Entity& planet, Entity& module)
{
    const IPlanet* part = planet.GetIPlanet();
    return part &&
           part->GetModules().HasFreeModuleSlot(NameOf(module), {.countNewModule = true, .useQueuedStage = true});
}

// Gives false for an entity without an orbit body or outside a galaxy. ChooseTacticalPlanet drops
// such a planet.
bool HasThreateningNeighbour(Entity& planet, int playerIndex)
{
    const IOrbitBody* body = planet.GetIOrbitBody();
    const Galaxy* galaxy = planet.GetGalaxy();
    if (!body || !galaxy)
        return false;
    EntityList threats;
    body->GetNeighbourPlanets(threats, nullptr, IsPlanetAThreat(playerIndex, galaxy->GetPlayerSystem()));
    return !threats.IsEmpty();
}

} // namespace Velk
