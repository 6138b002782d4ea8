/*
 * Plans and buys planet upgrades for a computer player. Two lists of upgrade paths are held
 * between turns: needs, rebuilt at each Refresh, and options, rebuilt at Begin when no need is
 * listed. Both hold path types without planets; SelectPlanet names the planet when a list is built
 * and again when Update buys, so the purchase follows the state of the game at that moment. Buying
 * works from the head of a list until it is empty or a stage cannot be queued. Slot upgrades also
 * depend on the lists and the planet kept by the module planners.
 */
#include "game/ai/build/BuildPlanetUpgradesAI.h"

#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/records/Fields.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "game/ai/PlayerAISharedDef.h"
#include "game/ai/build/BuildAI.h"
#include "game/ai/planners/ModulePlanetChoice.h"
#include "game/ai/player/AIListOperations.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/market/Market.h"
#include "game/galaxy/systems/OrbitSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/resources/PlanetResources.h"
#include "game/planets/resources/PlanetTaxIncomeInfo.h"
#include "game/planets/upgrades/PlanetUpgrade.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/combat/IBombPlanet.h"
#include "game/units/combat/IBombPlanetDefinition.h"

#include <cfloat>

namespace Velk
{
namespace
{

using enum PlanetUpgradePathType;
using BuildKind = PlayerAISharedDef::BuildKind;

/// The draw above which an artifact level found for the list is left out of it.
constexpr float artifactLevelChance = 0.5f;

RandomStream& Random()
{
    // Shuffles, picks and chance draws here share this one stream, so adding, removing or
    // reordering a draw changes the results of those that follow, even when it happens in a const
    // method.
    return RandomStreams::Get().simulation;
}

PlanetUpgradePath& PathOf(Entity& planet, PlanetUpgradePathType type)
{
    // The entity must be a planet, as its planet interface is used unchecked. The path is returned
    // by reference, so queueing a stage through it changes the planet itself.
    return planet.GetIPlanet()->GetUpgrade().GetPath(type);
}

Entity* PickAtRandom(const EntityList& planets)
{
    // An empty list has no valid index to draw, so it is answered with null first.
    return planets.IsEmpty() ? nullptr : *planets.GetIteratorAtIndex(GetRandomIndex(planets.GetCount(), Random()));
}

bool Holds(const BuildPlanetUpgradesAI::PathTypeList& list, PlanetUpgradePathType type)
{
    for (PlanetUpgradePathType held : list)
        if (held == type)
            return true;
    return false;
}

void RemoveFirst(BuildPlanetUpgradesAI::PathTypeList& list)
{
    list.RemoveAt(0);
}

std::uint32_t SumList(const BuildPlanetUpgradesAI::PathTypeList& list)
{
    std::uint32_t sum = 0;
    for (PlanetUpgradePathType type : list)
        sum += std::uint32_t(type);
    return sum;
}

} // namespace

void BuildPlanetUpgradesAI::Refresh()
{
    // Read before the rebuild, which clears the list. The head is steady enough to compare because
    // the priority list is not shuffled: it keeps the order of the enumeration, except that Home
    // displaces whatever came before it.
    const PlanetUpgradePathType first = priorityList.IsEmpty() ? Population : priorityList[0];
    RebuildList(priorityList, true);
    if ((priorityList.IsEmpty() ? Population : priorityList[0]) != first)
        stateSkipped = false;
}

void BuildPlanetUpgradesAI::Begin()
{
    if (priorityList.IsEmpty())
        RebuildList(optionalList, false);
}

bool BuildPlanetUpgradesAI::Update()
{
    if (!priorityList.IsEmpty())
    {
        // When the purchases empty the priority list, this result is dropped and the same step
        // goes on to the optional list.
        const bool passed = TryBuyFromList(priorityList, true);
        if (!priorityList.IsEmpty())
            return passed;
    }
    // Options wait until no planner has a need. Begin leaves the optional list alone while
    // something has priority, so the entries bought from here may date from an earlier turn;
    // TryBuyFromList chooses their planets afresh.
    if (GetBuildAI().AnyPlannerWantsTurn())
        return true;
    return TryBuyFromList(optionalList, false);
}

void BuildPlanetUpgradesAI::RebuildList(PathTypeList& list, bool isPriority)
{
    list.Clear();
    for (PlanetUpgradePathType type : EnumValues<PlanetUpgradePathType>())
    {
        // Zero attempts leave a path out of the list. More attempts do not list it twice, but give
        // a path whose selection involves chance more opportunities to enter.
        const int attempts = GetAttempts(type, isPriority);
        for (int attempt = 0; attempt < attempts; ++attempt)
        {
            if (!SelectPlanet(type, isPriority))
                continue;
            if (type == Home)
            {
                // A player without a home wants one before anything else.
                list.Clear();
                list.PushBack(Home);
                // This ends the attempts for Home alone. The outer loop goes on, so path types
                // enumerated later still join the list behind it.
                break;
            }
            // Each attempt draws anew, so the style's weight raises the odds. With draws spread
            // evenly from 0 to 1, one attempt lists the path half the time, and three do so with a
            // chance of 1 - 0.5 x 0.5 x 0.5 = 0.875.
            if (type == ArtifactLevel && Random().GetFloat() > artifactLevelChance)
                continue;
            if (!list.IsFull() && !Holds(list, type))
                list.PushBack(type);
        }
    }
    // The priority list must keep its order, since Refresh compares its head and buying starts
    // there. Only the optional list is shuffled below, by way of plain numbers.
    if (isPriority)
        return;

    FixedVector<int, 6> order;
    for (PlanetUpgradePathType type : list)
        order.PushBack(int(type));
    list.Clear();
    for (int type : GetRandomPermutation(Random(), order))
        list.PushBack(PlanetUpgradePathType(type));
}

int BuildPlanetUpgradesAI::GetAttempts(PlanetUpgradePathType type, bool isPriority) const
{
    // Needs do not depend on style: a path is either due or not, and one attempt settles it.
    if (isPriority)
        return 1;
    const PlayerAISharedDef::StyleTable& weights =
        GameplayConstantsSystem::Get().playerAISharedDef.tables[GetPlayer().GetAI().GetAIStyle()];
    switch (type)
    {
    case Population:
        return weights[BuildKind::UpgradePlanetPopulation];
    case ArtifactLevel:
        return weights[BuildKind::UpgradePlanetArtifactLevel];
    case Infrastructure:
        return weights[BuildKind::UpgradePlanetInfrastructure];
    default:
        return 1;
    }
}

bool BuildPlanetUpgradesAI::TryBuyFromList(PathTypeList& list, bool isPriority)
{
    while (!list.IsEmpty())
    {
        const PlanetUpgradePathType type = list[0];
        // The planet found while the list was built is not remembered, and it may since have
        // changed hands or gained a queued stage. A path that no longer finds a planet is dropped
        // and the next one tried.
        Entity* planet = SelectPlanet(type, isPriority);
        if (!planet)
        {
            RemoveFirst(list);
            continue;
        }
        PlanetUpgradePath& path = PathOf(*planet, type);
        const Price price = path.GetNextStagePrice(false);
        // This comes before the status is read, so that the check below sees the player's
        // resources as the market payment leaves them.
        GetBuildAI().PayWithMarket(price);
        switch (path.GetCanQueueNextStageStatus(false, nullptr))
        {
        case CanQueueNextStageStatus::CanQueue:
            GetBuildAI().AddSpending(BuildSpendingKind::PlanetUpgrade, price.credits);
            path.QueueNextStage();
            // One entry buys one stage on one planet. The loop then goes on to the next path
            // within the same step.
            RemoveFirst(list);
            continue;
        case CanQueueNextStageStatus::NotEnoughCredits:
        case CanQueueNextStageStatus::NotEnoughMetal:
        case CanQueueNextStageStatus::NotEnoughCrystal:
            // The turn is kept and the path stays at the head, so the next update tries the same
            // path again, though perhaps on another planet.
            return false;
        default:
            // Waiting for resources would not help against another refusal, so the turn is passed
            // on. The entry stays in the list.
            return true;
        }
    }
    return true;
}

// Choosing the planet.

Entity* BuildPlanetUpgradesAI::SelectPlanet(PlanetUpgradePathType type, bool isPriority) const
{
    EntityList candidates;
    CollectCandidates(candidates, type);
    // The order decides ties for the cheapest planet and which indebted planet comes last, so
    // shuffling keeps those choices from following the order of ownership.
    ShuffleEntityList(Random(), candidates);
    if (candidates.IsEmpty())
        return nullptr;

    switch (type)
    {
    case Population:
        return isPriority ? FindLastCandidateWithTaxDebt(candidates) : FindCheapestCandidate(candidates, type);
    case CivilianModules:
    case TacticalModules:
        return SelectForModuleSlots(candidates, type, isPriority);
    case Home:
        // Home is chosen solely as a need, and solely while the player has no home planet; the
        // optional list therefore cannot contain it.
        return isPriority && !GetPlayer().GetHomePlanet() ? FindCheapestCandidate(candidates, type) : nullptr;
    case ArtifactLevel:
        return !isPriority && GetPlayer().GetAI().WantsArtifactLevelUpgrade() ? FindCheapestCandidate(candidates, type)
                                                                              : nullptr;
    case Infrastructure:
        // As a need, infrastructure answers bombing that has already happened. As an option it
        // prepares for it, once a bombing frigate is known, on a planet with a threatening
        // neighbour.
        if (isPriority)
            return PickRecentlyBombedCandidate(candidates);
        return KnowsOfBombingFrigate() ? PickFrontierCandidate(candidates) : nullptr;
    default:
        return nullptr;
    }
}

/// The owned planets whose path has a stage left and none queued.
void BuildPlanetUpgradesAI::CollectCandidates(EntityList& out, PlanetUpgradePathType type) const
{
    for (Entity* planet : GetPlayer().GetOwnedPlanets())
    {
        const PlanetUpgradePath& path = PathOf(*planet, type);
        // Requiring an empty queue takes a planet out as soon as a stage is bought for it, so
        // stages on one path are not stacked up.
        if (path.GetCurrentStage() < path.GetLastStage() && path.GetQueuedStageCount(false) == 0)
            out.PushBack(planet);
    }
}

/// By the next stage's price in credits, metal and crystal at the player's market prices; the first of equal ones.
Entity* BuildPlanetUpgradesAI::FindCheapestCandidate(const EntityList& candidates, PlanetUpgradePathType type) const
{
    const Galaxy& galaxy = *GetPlayerEntity().GetGalaxy();
    const Market& market = galaxy.GetMarket();
    const auto buyPrice = [&](ResourceType resource) {
        const Market::ResourceState* state = market.FindState(resource);
        // A resource without a market state counts as costing nothing, so planets are then
        // compared by the remaining parts of the price.
        return state ? double(ApplyPercentModifier(state->GetBuyPrice(galaxy, GetPlayerIndex()))) : 0.0;
    };
    const double metalPrice = buyPrice(ResourceType::Metal);
    const double crystalPrice = buyPrice(ResourceType::Crystal);

    Entity* cheapest = nullptr;
    float lowest = FLT_MAX;
    for (Entity* planet : candidates)
    {
        const PlanetUpgradePath& path = PathOf(*planet, type);
        // For a planet at stage 1 of 4 with nothing queued this gives stage 2. The cap keeps the
        // index within the path's stages.
        const int stage = std::min(path.GetCurrentStage() + path.GetQueuedStageCount(false) + 1, path.GetLastStage());
        const Price price = path.GetStagePrice(stage);
        // With metal at 2 and crystal at 3, a stage of 400 credits, 100 metal and 50 crystal is
        // valued at 400 + 200 + 150 = 750, and beats one of 800 credits alone.
        const float value = float(price.credits + price.metal * metalPrice + price.crystal * crystalPrice);
        if (!cheapest || value < lowest)
        {
            cheapest = planet;
            lowest = value;
        }
    }
    return cheapest;
}

Entity* BuildPlanetUpgradesAI::PickFrontierCandidate(const EntityList& candidates) const
{
    EntityList frontier;
    for (Entity* planet : candidates)
        if (HasThreateningNeighbour(*planet, GetPlayerIndex()))
            frontier.PushBack(planet);
    // Null when no candidate borders a threat, even if there are candidates elsewhere.
    return PickAtRandom(frontier);
}

Entity* BuildPlanetUpgradesAI::PickRecentlyBombedCandidate(const EntityList& candidates) const
{
    EntityList bombed;
    for (Entity* planet : candidates)
        if (planet->GetIPlanet()->WasRecentlyBombed(false))
            bombed.PushBack(planet);
    return PickAtRandom(bombed);
}

Entity* BuildPlanetUpgradesAI::FindLastCandidateWithTaxDebt(const EntityList& candidates) const
{
    const PlayerSystem& players = GetPlayerEntity().GetGalaxy()->GetPlayerSystem();
    Entity* last = nullptr;
    for (Entity* planet : candidates)
    {
        const PlanetTaxIncomeInfo income =
            planet->GetIPlanet()->GetResources().GetTaxIncomeInfo(players, players.GetGameOptions().incomeSpeed);
        // An income of exactly zero is no debt. As the caller has shuffled the candidates, taking
        // the last match is a random pick without a further draw.
        if (income.GetTaxIncome() < 0.0f)
            last = planet;
    }
    return last;
}

Entity* BuildPlanetUpgradesAI::SelectForModuleSlots(const EntityList& candidates, PlanetUpgradePathType type,
                                                    bool isPriority) const
{
    const bool civilian = type == CivilianModules;
    const PlanetUpgradeSlotType slotType = civilian ? PlanetUpgradeSlotType::Civilian : PlanetUpgradeSlotType::Tactical;
    BuildAI& buildAI = GetBuildAI();
    for (BuildPlanetModulesType planner :
         {BuildPlanetModulesType::Research, BuildPlanetModulesType::Civilian, BuildPlanetModulesType::Defense})
    {
        const BuildPlanetModulesAI& modules = buildAI.GetModulePlanner(planner);
        // The same priority flag is passed on, so a needed upgrade answers a planner's needed
        // module and an optional one its optional module.
        if (!modules.FirstModuleLacksSlot(slotType, isPriority))
            continue;
        Entity* target = modules.GetPlanetToUpgrade();
        // The planner's own planet may be missing from the candidates, for instance because it has
        // a stage queued or is at its last one. The fallback then applies, as it does when no
        // planet is named.
        Entity* proposal = target && candidates.Contains(target) ? target
                           : civilian                            ? FindCheapestCandidate(candidates, type)
                                                                 : PickFrontierCandidate(candidates);
        // The first planner with a proposal wins, in the order research, civilian, defense. A
        // tactical fallback can come back empty when no candidate lies on the frontier, and the
        // next planner is then asked.
        if (proposal)
            return proposal;
    }
    return nullptr;
}

/// Some player's frigate that can bomb is among the enemies that the player knows at an orbit body.
bool BuildPlanetUpgradesAI::KnowsOfBombingFrigate() const
{
    const int index = GetPlayerIndex();
    for (Entity* body : GetPlayerEntity().GetGalaxy()->GetOrbitSystem().GetOrbitBodies())
    {
        const PlayerOrbitBodyInfo* knowledge = body->GetIOrbitBody()->GetPlayerInfo(index);
        if (!knowledge)
            continue;
        for (Entity* entity : knowledge->attackableEnemyChildren)
        {
            const IBombPlanet* bomber = entity->GetIBombPlanet();
            const int owner = GetOwnerPlayerIndex(entity);
            // The owner must be one of the normal players, with an index from 0 to
            // normalPlayerCount - 1; frigates of other owners do not count.
            if (bomber && bomber->GetBombPlanetDefinition().canBomb && entity->GetIFrigate() && owner >= 0 &&
                owner < normalPlayerCount)
                return true;
        }
    }
    return false;
}

void BuildPlanetUpgradesAI::DrawDebugText(DebugTextRender& text, const Color& color) const
{
    const Color dimmed = {color.red * 0.5f, color.green * 0.5f, color.blue * 0.5f, color.alpha};
    for (PlanetUpgradePathType type : priorityList)
        text.PrintColored(color, "%s", EnumName(type));
    for (PlanetUpgradePathType type : optionalList)
        text.PrintColored(dimmed, "%s", EnumName(type));
}

void BuildPlanetUpgradesAI::Describe(Fields& fields)
{
    fields("stateSkipped", stateSkipped);
    // Both lists are written under the same field names, so their order alone tells them apart:
    // priority first, then optional, in reading as in writing.
    DescribePathTypeList(fields, priorityList);
    DescribePathTypeList(fields, optionalList);
}

std::uint32_t BuildPlanetUpgradesAI::GetCheckSum() const
{
    // Being a sum, this does not depend on the order of entries or on which of the two lists holds
    // them.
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
    // The surviving entries keep their order, so the head of the list stays the next path to buy
    // unless it was itself dropped.
    list = valid;
}

} // namespace Velk
