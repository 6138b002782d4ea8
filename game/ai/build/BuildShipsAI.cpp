/*
 * Decides which ships a computer player builds and requests them at its planets. Refresh fills the
 * priority list with urgent needs, and Begin fills the extra list only while the priority list is
 * empty. Both lists hold prototypes, which may repeat, and may include ships whose research is
 * still missing: FindMissingResearch and IsShortOfSupply describe what the front ship waits for,
 * and the research planner reads both. Fleet ships are drawn against the known enemies of one
 * attack mission until the fleet should win. Update works through the lists with ProcessBuildList,
 * and RequestShip places the order. All random choices use the simulation stream, so their number
 * and order matter.
 */
#include "game/ai/build/BuildShipsAI.h"

#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"
#include "game/ai/build/BuildAI.h"
#include "game/ai/player/AIListOperations.h"
#include "game/ai/player/AttackCapableShip.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/EntitySystemHelpers.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/player/FleetInfo.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/player/race/IPlayerDef.h"
#include "game/player/research/IResearchSubject.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/missions/IMission.h"
#include "game/units/missions/IMissionAttackPlanet.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/units/ships/IFrigate.h"
#include "game/units/ships/ShipDefinition.h"

#include <cmath>

namespace Velk
{
namespace
{

/// The share of the fleet supply below which the fleet of a waiting mission has priority.
constexpr double prioritySupplyShare = 0.75;

/// The experience level that every capital ship must reach before a further one is wanted.
constexpr int seasonedCapitalShipLevel = 2;

/// Siege frigates wanted for each attack mission that counts.
constexpr int siegeFrigatesPerMission = 5;

/// Combat ships for each support frigate wanted.
constexpr int combatShipsPerSupportFrigate = 5;

/// The fleet is strong enough once the defenders would need this many times longer to destroy it than it needs to
/// destroy them, and it can clear the rest within the time below.
constexpr double winningTimeRatio = 1.5;
constexpr float longestClearingTime = 300.0f; ///< Game seconds.

/// How much a frigate of the role counters an enemy unit of the type.
int GetCounterWeight(FrigateRoleType role, FleetUnitType enemy)
{
    using enum FleetUnitType;
    // Each role below lists the enemy types it is strong against. They weigh 2, and the rest weigh
    // 1 or, for AntiFighter, 0.
    auto countersAny = [enemy](std::initializer_list<FleetUnitType> types) {
        for (FleetUnitType type : types)
            if (type == enemy)
                return true;
        return false;
    };
    switch (role)
    {
    case FrigateRoleType::Light:
        return countersAny({AntiFighter, Support, Siege}) ? 2 : 1;
    case FrigateRoleType::Lrm:
        return countersAny({Light, AntiFighter, Carrier, Defense}) ? 2 : 1;
    case FrigateRoleType::AntiFighter:
        // The only weight of 0 in the table. Such a frigate is never drawn against a fleet without
        // fighter or bomber squads as long as another candidate counters something.
        return countersAny({FighterSquad, BomberSquad}) ? 2 : 0;
    case FrigateRoleType::Carrier:
        return countersAny({Lrm, FighterSquad, BomberSquad, Defense, Heavy}) ? 2 : 1;
    case FrigateRoleType::Heavy:
        return countersAny({Light, Lrm, Siege}) ? 2 : 1;
    default:
        return 1;
    }
}

FrigateRoleType GetRoleOf(const Entity& prototype)
{
    // A prototype that is no frigate gets the role Invalid and so the default weight of 1. The
    // cast is needed because GetIFrigate is called on a non-const entity.
    const IFrigate* frigate = const_cast<Entity&>(prototype).GetIFrigate();
    return frigate ? frigate->GetRoleType() : FrigateRoleType::Invalid;
}

bool IsCapitalShipPrototype(const Entity& prototype)
{
    return prototype.GetDefinition().GetEntityType() == EntityType::CapitalShip;
}

const ShipDefinition* FindShipDefinitionOf(const Entity& prototype)
{
    return FindShipDefinition(prototype.GetDefinition().GetName(), IsCapitalShipPrototype(prototype));
}

RandomStream& GetStream()
{
    // Peers must draw the same numbers in the same order, so an added, dropped or reordered draw
    // changes what follows in the simulation.
    return RandomStreams::Get().simulation;
}

/// The prototype of a name drawn uniformly from the group, owned by the player; null for an empty group.
template<class Names>
Entity* PickPrototype(const Names& names, int playerIndex)
{
    const int index = GetRandomIndex(names.GetCount(), GetStream());
    return index < 0 ? nullptr : EntitySystem::Get().ResolveDefName(names[index], playerIndex);
}

/// What the player knows of the fleets of its enemies at the mission's target; null when it knows nothing.
const FleetInfo* FindKnownEnemies(const IMission& mission)
{
    Entity* target = mission.GetTarget();
    const IOrbitBody* body = target ? target->GetIOrbitBody() : nullptr;
    const PlayerOrbitBodyInfo* knowledge = body ? body->GetPlayerInfo(mission.GetPlayerOwnerIndex()) : nullptr;
    return knowledge ? &knowledge->lastDetectedFleetInfoOfEnemyEntities : nullptr;
}

} // namespace

const EntityList& BuildShipsAI::GetList(BuildList list) const
{
    return list == BuildList::Priority ? priorityBuildList : extraBuildList;
}

void BuildShipsAI::Refresh()
{
    // The front is noted before the list is cleared. Prototypes are drawn anew on each refresh, so
    // the front can change although the needs are the same, and that also clears the flag.
    Entity* const firstBefore = priorityBuildList.IsEmpty() ? nullptr : priorityBuildList.Front();
    priorityBuildList.Clear();

    if (ShouldBuildCapitalShip())
        if (Entity* capitalShip = PickCapitalShip())
            priorityBuildList.PushBack(capitalShip);
    // The order of these steps is the order of building: a capital ship, then scouts, colony and
    // siege frigates, and the fleet last.
    AddFrigatesOfRole(priorityBuildList, CountMissingScouts(true), FrigateRoleType::Scout);
    AddFrigatesOfRole(priorityBuildList, CountMissingColonyFrigates(true), FrigateRoleType::Colony);
    AddFrigatesOfRole(priorityBuildList, CountMissingSiegeFrigates(true), FrigateRoleType::Siege);

    const PlayerEconomyShipSlots& slots = GetPlayer().GetEconomy().GetShipSlots();
    // With a maximum of 200 supply slots, 149 used ones still give the fleet priority and 150 do
    // not. Above that, fleet ships come only through the extra list.
    if (double(slots.GetUsedSupplySlots(false)) < prioritySupplyShare * slots.maxSupplySlots)
        AddFleetShips(priorityBuildList);

    Entity* const firstNow = priorityBuildList.IsEmpty() ? nullptr : priorityBuildList.Front();
    if (firstNow != firstBefore)
        stateSkipped = false;
}

void BuildShipsAI::Begin()
{
    if (priorityBuildList.IsEmpty())
        RefillExtraBuildList();
}

void BuildShipsAI::RefillExtraBuildList()
{
    extraBuildList.Clear();
    AddFrigatesOfRole(extraBuildList, CountMissingScouts(false), FrigateRoleType::Scout);
    AddFrigatesOfRole(extraBuildList, CountMissingColonyFrigates(false), FrigateRoleType::Colony);
    AddFrigatesOfRole(extraBuildList, CountMissingSiegeFrigates(false), FrigateRoleType::Siege);
    AddFrigatesOfRole(extraBuildList, CountMissingSupportFrigates(), FrigateRoleType::Support);
    AddFleetShips(extraBuildList);
}

bool BuildShipsAI::Update()
{
    return UpdateFromBuildLists(priorityBuildList, extraBuildList,
                                [this](EntityList& list) { return ProcessBuildList(list); });
}

bool BuildShipsAI::ShouldBuildCapitalShip() const
{
    const IPlayer& player = GetPlayer();
    const int owned = player.GetOwnedCapitalShips().GetCount();
    const int queued = player.CountQueuedCapitalShips();
    // The first capital ship is wanted without regard to slots, supply or experience.
    if (owned == 0 && queued == 0)
        return true;
    // One capital ship is built at a time, so a queued one blocks the next.
    if (queued > 0)
        return false;
    const PlayerEconomyShipSlots& slots = player.GetEconomy().GetShipSlots();
    if (slots.maxCapitalShipSlots - slots.GetUsedCapitalShipSlots(false) <= 0)
        return false;
    if (!GetBuildAI().IsFrigateSupplyHeavy())
        return false;
    // A single ship below the required level is enough to hold back a further one.
    for (Entity* ship : player.GetOwnedCapitalShips())
    {
        const ICapitalShip* capitalShip = ship->GetICapitalShip();
        if (capitalShip && capitalShip->GetExperienceLevel() < seasonedCapitalShipLevel)
            return false;
    }
    return true;
}

int BuildShipsAI::CountMissingFrigatesOfRole(int wanted, FrigateRoleType role) const
{
    EntityList owned;
    GetPlayer().CollectOwnedFrigatesOfType(owned, role);
    // The result can be negative: 2 wanted with 3 owned and 1 queued gives -2. AddFrigatesOfRole
    // then adds nothing, so callers need not clamp it.
    return wanted - owned.GetCount() - GetPlayer().CountQueuedFrigatesOfGroup(role);
}

int BuildShipsAI::CountMissingScouts(bool forPriority) const
{
    const MissionManagement& missions = GetPlayer().GetAI().GetMissionManagement();
    int wanted = 0;
    EntityList candidates;
    if (forPriority)
    {
        missions.CollectMissionsOfType(candidates, MissionType::Explore);
        // For priority, each exploring mission without any ship wants one scout.
        for (Entity* mission : candidates)
            wanted += mission->GetIMission()->GetRoster().IsEmpty() ? 1 : 0;
    }
    else
    {
        missions.CollectMissionsOfType(candidates, MissionType::AttackPlanet);
        for (Entity* mission : candidates)
        {
            const IMissionAttackPlanet* attack = mission->GetIMissionAttackPlanet();
            // For the extra list, each attack mission that needs scouting and has no scout in its
            // roster wants one.
            wanted += attack && attack->NeedsScouting() && !attack->FindScoutInRoster() ? 1 : 0;
        }
    }
    return CountMissingFrigatesOfRole(wanted, FrigateRoleType::Scout);
}

int BuildShipsAI::CountMissingColonyFrigates(bool forPriority) const
{
    const int planets = GetPlayer().GetOwnedPlanets().GetCount();
    // Below 4 planets the priority list wants 1 and from 4 on 2. The root gives the same numbers
    // from 1 planet up, since 3 planets give 1 and 4 give 2; without a planet the priority list
    // still wants 1 and the extra list none.
    const int wanted = forPriority ? (planets < 4 ? 1 : 2) : Min(2, int(std::sqrt(double(planets))));
    return CountMissingFrigatesOfRole(wanted, FrigateRoleType::Colony);
}

int BuildShipsAI::CountMissingSiegeFrigates(bool forPriority) const
{
    const MissionManagement& missions = GetPlayer().GetAI().GetMissionManagement();
    EntityList attacks;
    missions.CollectAttackMissionsOfKind(attacks, MissionAttackType::AttackPlanet);
    missions.CollectAttackMissionsOfKind(attacks, MissionAttackType::AllyRequestAttackPlanet);

    const PlayerSystem& players = GetPlayerEntity().GetGalaxy()->GetPlayerSystem();
    int counted = 0;
    for (Entity* mission : attacks)
    {
        const IMission& base = *mission->GetIMission();
        const IMissionAttackPlanet& attack = *mission->GetIMissionAttackPlanet();
        const bool isRosterComplete = attack.IsRosterCompleteFlagSet();
        // A mission counts only against an enemy target, and only once it has ships or its roster
        // is marked complete.
        if (!attack.IsTargetEnemy() || !(isRosterComplete || !base.GetRoster().IsEmpty()))
            continue;
        // The first mission counts easily unless its target belongs to a pirate raider. Every
        // further one, and any against raiders, must have a complete roster or be launched. If the
        // first is against another player, the second launched and the third neither, 2 are
        // counted, so the extra list wants 10 siege frigates.
        if (counted == 0 && !players.IsPirateRaider(GetOwnerPlayerIndex(base.GetTarget())))
            counted = 1;
        else if (isRosterComplete || attack.IsLaunched())
            ++counted;
        // The priority list stops at one mission and so never wants more than 5 siege frigates.
        if (forPriority && counted == 1)
            break;
    }
    return CountMissingFrigatesOfRole(siegeFrigatesPerMission * counted, FrigateRoleType::Siege);
}

int BuildShipsAI::CountMissingSupportFrigates() const
{
    const IPlayer& player = GetPlayer();
    EntityList combatFrigates;
    player.CollectCombatRelevantFrigates(combatFrigates);
    // Whole-number division rounds down: 22 combat frigates and 2 capital ships make 24, which
    // wants 4 support frigates. With 1 owned, 3 are missing.
    const int wanted =
        (combatFrigates.GetCount() + player.GetOwnedCapitalShips().GetCount()) / combatShipsPerSupportFrigate;
    EntityList support;
    player.CollectOwnedFrigatesOfType(support, FrigateRoleType::Support);
    const int owned = support.GetCount();
    // Only a player that has built one of its own is given more.
    return owned > 0 && wanted - owned > 0 ? wanted - owned : 0;
}

void BuildShipsAI::AddFrigatesOfRole(EntityList& list, int count, FrigateRoleType role)
{
    for (int added = 0; added < count; ++added)
    {
        // Each step draws its own prototype, so one role can give different frigates. A draw that
        // cannot be built is dropped without another try, and the list may get fewer than count.
        Entity* prototype = PickFrigateOfRole(role);
        if (prototype && IsBuildable(*prototype))
            list.PushBack(prototype);
    }
}

Entity* BuildShipsAI::PickFrigateOfRole(FrigateRoleType role) const
{
    return PickPrototype(GetPlayer().GetRace().entities.frigateInfo.frigatesByRole[role], GetPlayerIndex());
}

Entity* BuildShipsAI::PickCapitalShip() const
{
    return PickPrototype(GetPlayer().GetRace().entities.capitalShipInfo.pages[0], GetPlayerIndex());
}

// A ship counts as buildable when nothing is missing, or when the first missing subject is within
// reach. In the second case it enters the list and waits there while the research planner picks up
// the subject through FindMissingResearch.
bool BuildShipsAI::IsBuildable(Entity& prototype) const
{
    const ResearchPrerequisites* prerequisites = FindResearchPrerequisites(prototype);
    Entity* unmet = prerequisites ? GetPlayer().GetResearch().FindFirstUnmetPrerequisite(*prerequisites) : nullptr;
    if (!unmet)
        return true;
    const IResearchSubject& subject = *unmet->GetIResearchSubject();
    return subject.IsTierAvailable(true) || subject.GetEffectiveLevel() > 0;
}

void BuildShipsAI::AddFleetShips(EntityList& list)
{
    EntityList missions;
    GetPlayer().GetAI().GetMissionManagement().CollectMissionsOfType(missions, MissionType::AttackPlanet);
    EntityList fleet;
    for (Entity* mission : missions)
    {
        IMission& part = *mission->GetIMission();
        // Only the first mission with an incomplete roster is served, so ships are not spread over
        // several fleets at once.
        if (part.IsRosterComplete())
            continue;
        FillFleetForMission(part, fleet);
        break;
    }
    // The limit below may cut the fleet short. Shuffling first lets any of the chosen ships make
    // the cut, not just those drawn earliest.
    ShuffleEntityList(GetStream(), fleet);

    const PlayerAISharedDef::StyleTable& style =
        GameplayConstantsSystem::Get().playerAISharedDef.tables[GetPlayer().GetAI().GetAIStyle()];
    int remaining = style[PlayerAISharedDef::BuildKind::BuildShip];
    for (Entity* ship : fleet)
    {
        // With a limit of 3 and a fleet of 8, three ships are added. A limit of 0 adds none,
        // though the draws above have been made.
        if (remaining-- <= 0)
            break;
        list.PushBack(ship);
    }
}

void BuildShipsAI::FillFleetForMission(IMission& mission, EntityList& out)
{
    // Without a target there is nothing to measure the fleet against.
    if (!mission.GetTarget())
        return;
    // If nothing is known of the enemies, an empty FleetInfo takes their place and the fleet is
    // measured against that.
    const FleetInfo* known = FindKnownEnemies(mission);
    const FleetInfo enemies = known ? *known : FleetInfo();
    FleetInfo fleet;
    fleet.AddEntitiesOfList(mission.GetRoster());

    // Gathered when first needed, once: what may be built does not change while the fleet is filled.
    EntityList candidates;
    // A separate flag is needed, because an empty candidate list is also a valid result of
    // gathering.
    bool isGathered = false;
    for (;;)
    {
        const FleetInfo::HitPoints* lacking = nullptr;
        bool mustShorten = true;
        const float toDestroyEnemies = FleetInfo::GetTimeToKill(enemies.combatHitPoints, fleet);
        const float toDestroyFleet = FleetInfo::GetTimeToKill(fleet.combatHitPoints, enemies);
        // If the fleet needs 100 seconds and the defenders need 140, the ratio is 1.4 and another
        // ship is wanted; at 160 it is 1.6 and this test is passed. The check for zero comes first
        // to avoid dividing by it.
        if (toDestroyEnemies > 0.0f && double(toDestroyFleet) / toDestroyEnemies <= winningTimeRatio)
        {
            // Every ship makes the fleet harder to destroy, so only a fleet that cannot harm the defenders at all
            // must be able to change that.
            lacking = &enemies.combatHitPoints;
            mustShorten = toDestroyEnemies == maxFloat;
        }
        else if (FleetInfo::GetTimeToKill(enemies.otherHitPoints, fleet) > longestClearingTime)
            lacking = &enemies.otherHitPoints;
        if (!lacking)
            return;

        if (!isGathered)
            CollectFleetCandidates(candidates);
        isGathered = true;
        // Without this test the loop could add ships forever that never bring the time down. It
        // looks at the candidates without drawing, so it leaves the random stream alone.
        if (mustShorten && !CanAnyCandidateShorten(candidates, enemies, *lacking, fleet))
            return;
        Entity* ship = PickFromCandidates(candidates, enemies);
        if (!ship)
            return;
        // The drawn ship joins the measured fleet at once, so the next round judges the fleet with
        // it included.
        fleet.AddEntity(*ship, false);
        out.PushBack(ship);
    }
}

void BuildShipsAI::CollectFleetCandidates(EntityList& out) const
{
    for (const EntityDefName& name : GetPlayer().GetRace().entities.frigateInfo.frigatesOnPages)
    {
        Entity* prototype = EntitySystem::Get().ResolveDefName(name, GetPlayerIndex());
        // IsBuildable lets in frigates whose missing research is within reach, so the fleet may
        // contain ships that still have to wait for it.
        if (prototype && IsAttackCapableShip(*prototype, false, false) && IsBuildable(*prototype))
            out.PushBack(prototype);
    }
}

Entity* BuildShipsAI::PickFleetFrigate(const FleetInfo& enemies)
{
    EntityList candidates;
    CollectFleetCandidates(candidates);
    return PickFromCandidates(candidates, enemies);
}

// The candidate's share in the draw of PickFromCandidates. Against 3 Lrm and 2 Siege units a Light
// frigate gets 1 * 3 + 2 * 2 = 7.
int BuildShipsAI::GetCounterCount(const Entity& candidate, const FleetInfo& enemies)
{
    int count = 0;
    for (FleetUnitType type : EnumValues<FleetUnitType>())
        if (enemies.unitCounts[type] > 0)
            count += GetCounterWeight(GetRoleOf(candidate), type) * enemies.unitCounts[type];
    return count;
}

Entity* BuildShipsAI::PickFromCandidates(const EntityList& candidates, const FleetInfo& enemies)
{
    // The counter list holds, for each enemy type present in turn, every candidate its weight times the count of
    // that type. It is walked rather than built, since the counts can be large.
    int counterCount = 0;
    for (const Entity* candidate : candidates)
        counterCount += GetCounterCount(*candidate, enemies);
    // Nothing to counter, as with no known enemies, means an even draw among the candidates. An
    // empty candidate list also ends here and gives null.
    if (counterCount == 0)
    {
        const int index = GetRandomIndex(candidates.GetCount(), GetStream());
        return index < 0 ? nullptr : *std::next(candidates.begin(), index);
    }

    const int index = GetRandomIndex(counterCount, GetStream());
    int position = 0;
    for (FleetUnitType type : EnumValues<FleetUnitType>())
        if (enemies.unitCounts[type] > 0)
            for (Entity* candidate : candidates)
            {
                // The weights must be the same as in GetCounterCount, so that the position ends
                // exactly at counterCount. Against 3 fighter squads and 1 support unit, Light
                // covers 3 + 2 = 5 places and AntiFighter 6 + 0 = 6, so they are drawn 5 and 6
                // times out of 11.
                position += GetCounterWeight(GetRoleOf(*candidate), type) * enemies.unitCounts[type];
                if (index < position)
                    return candidate;
            }
    return nullptr;
}

bool BuildShipsAI::CanAnyCandidateShorten(const EntityList& candidates, const FleetInfo& enemies,
                                          const FleetInfo::HitPoints& hitPoints, const FleetInfo& fleet)
{
    const float now = FleetInfo::GetTimeToKill(hitPoints, fleet);
    // If no candidate counters anything, PickFromCandidates draws evenly, so every candidate has
    // to be considered below.
    bool anyCountered = false;
    for (const Entity* candidate : candidates)
        anyCountered = anyCountered || GetCounterCount(*candidate, enemies) > 0;
    for (Entity* candidate : candidates)
    {
        // A candidate that the counter list leaves out is never drawn.
        if (anyCountered && GetCounterCount(*candidate, enemies) == 0)
            continue;
        // Each candidate is tried alone on a copy of the fleet. One that brings the time down is
        // enough; which one is then drawn is left to chance.
        FleetInfo reinforced = fleet;
        reinforced.AddEntity(*candidate, false);
        if (FleetInfo::GetTimeToKill(hitPoints, reinforced) < now)
            return true;
    }
    return false;
}

// Only the front entry is looked at. Its answer both holds back ProcessBuildList and tells the
// research planner what to add.
Entity* BuildShipsAI::FindMissingResearch(BuildList list) const
{
    const EntityList& entries = GetList(list);
    const ResearchPrerequisites* prerequisites =
        entries.IsEmpty() ? nullptr : FindResearchPrerequisites(*entries.Front());
    return prerequisites ? GetPlayer().GetResearch().FindFirstUnmetPrerequisite(*prerequisites) : nullptr;
}

bool BuildShipsAI::IsShortOfSupply(BuildList list) const
{
    const EntityList& entries = GetList(list);
    const ShipDefinition* ship = entries.IsEmpty() ? nullptr : FindShipDefinitionOf(*entries.Front());
    if (!ship)
        return false;
    const PlayerEconomyShipSlots& slots = GetPlayer().GetEconomy().GetShipSlots();
    // With 100 slots, 50 used by capital ships and 45 by frigates, 5 are free: a ship of 5 slots
    // fits and one of 6 is short. The subtraction is done in double, so it may go below zero, and
    // then any ship that takes slots is short.
    const double free = double(slots.maxSupplySlots) - slots.supplySlotsUsedByCapitalShips.Get(false) -
                        slots.supplySlotsUsedByFrigates.Get(false);
    return ship->slotCount > free;
}

bool BuildShipsAI::ProcessBuildList(EntityList& list)
{
    // The list is recognised by its address, so callers must pass one of the two members; a copy
    // would be taken for the extra list.
    const BuildList which = &list == &priorityBuildList ? BuildList::Priority : BuildList::Extra;
    // While research or supply is missing for the front ship, the turn passes on with the list
    // unchanged, so the research planner still finds that ship at the front.
    if (FindMissingResearch(which) || IsShortOfSupply(which))
        return true;

    bool finished = true;
    for (auto entry = list.begin(); entry != list.end();)
    {
        Entity& prototype = **entry;
        Entity* planet = PickBuildPlanet(IsCapitalShipPrototype(prototype));
        // A ship that no owned planet can build is dropped, so it does not block the entries
        // behind it.
        if (!planet)
        {
            entry = list.Erase(entry);
            continue;
        }
        const CanRequestShipStatus status = RequestShip(*planet, prototype);
        if (status == CanRequestShipStatus::CanRequest)
        {
            entry = list.Erase(entry);
            continue;
        }
        // Only a lack of credits, metal or crystal leaves the turn unfinished. Any other refusal
        // ends the turn, and the refused ship stays at the front.
        finished = status != CanRequestShipStatus::NotEnoughCredits && status != CanRequestShipStatus::NotEnoughMetal &&
                   status != CanRequestShipStatus::NotEnoughCrystal;
        break;
    }
    return list.IsEmpty() || finished;
}

// The planet is drawn anew for each ship, which spreads orders over the planets with a matching
// factory. Null means that there is none.
Entity* BuildShipsAI::PickBuildPlanet(bool isCapitalShip) const
{
    EntityList planets;
    for (Entity* planet : GetPlayer().GetOwnedPlanets())
        if (planet->GetIPlanet()->GetShipManagement().HasShipFactory(isCapitalShip, true, nullptr))
            planets.PushBack(planet);
    const int index = GetRandomIndex(planets.GetCount(), GetStream());
    return index < 0 ? nullptr : *std::next(planets.begin(), index);
}

CanRequestShipStatus BuildShipsAI::RequestShip(Entity& planet, Entity& prototype)
{
    const EntityDefName& name = prototype.GetDefinition().GetName();
    const bool isCapitalShip = IsCapitalShipPrototype(prototype);
    // The shipyard takes two names, of which exactly one is filled; the other stays empty to show
    // which kind of ship is meant.
    const EntityDefName capitalShipType = isCapitalShip ? name : EntityDefName();
    const EntityDefName frigateType = isCapitalShip ? EntityDefName() : name;
    PlanetCapitalShipManagement& shipyard = planet.GetIPlanet()->GetShipManagement();

    const Price price = shipyard.GetShipPrice(capitalShipType, frigateType, GetPlayerIndex(), false, false);
    // The market is used before the status is asked for, so that the check counts what it brings
    // in.
    GetBuildAI().PayWithMarket(price);
    const CanRequestShipStatus status = shipyard.GetCanRequestShipStatus(capitalShipType, frigateType);
    if (status != CanRequestShipStatus::CanRequest)
        return status;
    shipyard.AddShipRequest(capitalShipType, frigateType);
    // Spending is recorded only after the request is placed, and only its credits; metal and
    // crystal are not counted.
    GetBuildAI().AddSpending(isCapitalShip ? BuildSpendingKind::CapitalShip : BuildSpendingKind::Frigate,
                             price.credits);
    return CanRequestShipStatus::CanRequest;
}

void BuildShipsAI::Describe(Fields& fields)
{
    fields("stateSkipped", stateSkipped);
    fields("priorityBuildList", ArchivableDummyEntityPtrList(priorityBuildList));
    fields("extraBuildList", ArchivableDummyEntityPtrList(extraBuildList));
    if (fields.IsReading())
    {
        // A name that no definition has reads as an empty entry, which could be built nowhere.
        priorityBuildList.RemoveIf([](const Entity* prototype) { return !prototype; });
        extraBuildList.RemoveIf([](const Entity* prototype) { return !prototype; });
    }
}

std::uint32_t BuildShipsAI::GetCheckSum() const
{
    return CalculateCheckSumOfEntityList(priorityBuildList) + CalculateCheckSumOfEntityList(extraBuildList) +
           std::uint32_t(stateSkipped);
}

} // namespace Velk
