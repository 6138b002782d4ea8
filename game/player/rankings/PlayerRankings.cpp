/*
 * Measures the ranked players in each category, orders them and writes values and rank numbers
 * into each player's own PlayerRanking. Measured categories come first, since the composites are
 * sums over the rank numbers these produce. Research is gathered beforehand into a cache by player
 * index, which the value lookup then reads. The player list is shared by all steps and is sorted
 * again for each category, so its order means nothing between steps.
 */
#include "game/player/rankings/PlayerRankings.h"

#include "game/entity/Entity.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/IPlanetModuleDefinition.h"
#include "game/player/IPlayer.h"
#include "game/player/research/IResearchSubject.h"
#include "game/player/research/IResearchSubjectDefinition.h"
#include "game/units/ships/ICapitalShip.h"

namespace Velk
{

namespace
{

/// What an artifact subject counts for, possible and achieved, once it has a level.
constexpr int artifactResearchWeight = 10;

// Returns a reference into the player's own record, which is why the results outlast the pass
// object.
PlayerRanking& GetRanking(Entity& player)
{
    return player.GetIPlayer()->GetRanking();
}

float SumCapitalShipLevels(const IPlayer& player)
{
    int levels = 0;
    for (Entity* ship : player.GetOwnedCapitalShips())
        if (const ICapitalShip* capitalShip = ship->GetICapitalShip())
            levels += capitalShip->GetExperienceLevel();
    return float(levels);
}

// Adds up the slots that the modules take, not the number of modules: two tactical modules of 4
// and 6 slots give 10. Modules of other slot types add nothing.
float SumTacticalModuleSlots(const IPlayer& player)
{
    double slots = 0.0;
    for (Entity* module : player.GetOwnedPlanetModules())
        if (const IPlanetModule* planetModule = module->GetIPlanetModule())
        {
            const IPlanetModuleDefinition& definition = planetModule->GetDefinition();
            if (definition.slotType == PlanetUpgradeSlotType::Tactical)
                slots += definition.slotCount;
        }
    return float(slots);
}

} // namespace

// A slot needs both a player entity and an occupant to take part. The list is settled here for the
// whole pass, and its length later sets the scale of the composite sums.
PlayerRankings::PlayerRankings(const PlayerSystem& playerSystem)
{
    for (int index = 0; index < normalPlayerCount; ++index)
        if (Entity* player = playerSystem.GetNormalPlayer(index); player && playerSystem.IsSlotOccupied(index))
            players.PushBack(player);
}

// The order of the steps matters: the Research category reads the caches, and the composites read
// the rank numbers of the measured categories.
void PlayerRankings::Update()
{
    for (Entity* player : players)
        CollectResearchValues(*player);
    // Relies on the order of the enumeration: every measured category lies from CapitalShip up to
    // Count, and the composites lie before it. A new composite placed after CapitalShip would be
    // treated as a measured one.
    for (int c = int(PlayerRankingType::CapitalShip); c < int(PlayerRankingType::Count); ++c)
    {
        const PlayerRankingType category = PlayerRankingType(c);
        // All players need their new value before any are ranked, because ranking compares them
        // with each other.
        for (Entity* player : players)
            GetRanking(*player).GetInfo(category).value = GetCategoryValue(category, *player);
        AssignRankNumbers(category);
    }
    constexpr PlayerRankingType composites[] = {PlayerRankingType::Military, PlayerRankingType::Civilian,
                                                PlayerRankingType::Economy};
    for (Entity* player : players)
        for (PlayerRankingType composite : composites)
            CalculateCompositeValue(*player, composite);
    for (PlayerRankingType composite : composites)
        AssignRankNumbers(composite);
}

void PlayerRankings::CollectResearchValues(Entity& entity)
{
    const IPlayer& player = *entity.GetIPlayer();
    PlayerRankingValueCache& cache = caches[player.GetIndex()];
    // Clearing comes before the early return, so a player who has lost has nothing possible and
    // gets a research value of 0.
    cache = {};
    if (player.HasLost())
        return;
    for (Entity* subjectEntity : player.GetResearch().GetSubjects())
    {
        const IResearchSubject* subject = subjectEntity->GetIResearchSubject();
        if (!subject)
            continue;
        const IResearchSubjectDefinition& definition = subject->GetDefinition();
        // An artifact weighs the same whatever its number of levels. A subject at level 2 of 3 and
        // an artifact without a level give 2 of 13; once the artifact has a level, it is 12 of 13.
        if (definition.researchField == ResearchField::Artifact)
        {
            cache.possible += artifactResearchWeight;
            if (subject->GetCurrentLevel() > 0)
                cache.achieved += artifactResearchWeight;
        }
        else
        {
            cache.possible += definition.maxNumResearchLevels;
            cache.achieved += subject->GetEffectiveLevel();
        }
    }
}

float PlayerRankings::GetCategoryValue(PlayerRankingType category, Entity& entity) const
{
    const IPlayer& player = *entity.GetIPlayer();
    switch (category)
    {
    case PlayerRankingType::CapitalShip:
        return SumCapitalShipLevels(player);
    case PlayerRankingType::Fleet:
        return player.GetEconomy().GetShipSlots().GetUsedSupplySlots(false);
    case PlayerRankingType::TacticalModule:
        return SumTacticalModuleSlots(player);
    case PlayerRankingType::Culture:
        return player.GetStats().GetMiscStats().Get(PlayerMiscStat::OverallCulturePercentage);
    case PlayerRankingType::PlanetsOwned:
        return float(player.GetOwnedPlanets().GetCount());
    case PlayerRankingType::Research:
    {
        const PlayerRankingValueCache& cache = caches[player.GetIndex()];
        // The test avoids dividing zero by zero for a player who has lost or has no subjects.
        return cache.possible > 0 ? float(cache.achieved) / float(cache.possible) : 0.0f;
    }
    case PlayerRankingType::CreditIncome:
        return player.GetEconomyRates().GetIncomeRate(ResourceType::Credits, true);
    case PlayerRankingType::MetalIncome:
        return player.GetEconomyRates().GetIncomeRate(ResourceType::Metal, true);
    case PlayerRankingType::CrystalIncome:
        return player.GetEconomyRates().GetIncomeRate(ResourceType::Crystal, true);
    default:
        return 0.0f;
    }
}

// Equal values share a rank, and the next lower value takes the next number without a gap: 50, 50
// and 30 get ranks 1, 1 and 2, with 2 as the lowest number. Values must be set for all players
// before the call.
void PlayerRankings::AssignRankNumbers(PlayerRankingType category)
{
    auto value = [category](Entity* player) { return GetRanking(*player).GetInfo(category).value; };
    players.Sort([&](Entity* a, Entity* b) { return value(a) > value(b); });

    int rank = 1;
    // Front needs at least one player, so an empty list gets a placeholder that is never compared.
    float previous = players.IsEmpty() ? 0.0f : value(players.Front());
    for (Entity* player : players)
    {
        // Sorted from high to low, a value is either equal to the previous one and keeps its rank,
        // or lower and starts the next.
        if (value(player) < previous)
        {
            ++rank;
            previous = value(player);
        }
        GetRanking(*player).GetInfo(category).number = rank;
    }
    // The lowest rank is known only after the last player has been numbered, hence a second loop.
    for (Entity* player : players)
        GetRanking(*player).GetInfo(category).lowestNumber = rank;
}

// Each part adds the number of players less the rank in it, so better ranks give larger sums.
// Among 4 players, ranks 1, 2 and 4 add 3, 2 and 0, which makes 5. No part goes below zero, as a
// rank cannot exceed the number of players.
void PlayerRankings::CalculateCompositeValue(Entity& player, PlayerRankingType category)
{
    PlayerRanking& ranking = GetRanking(player);
    const float count = float(players.GetCount());
    float sum = 0.0f;
    for (PlayerRankingType part : PlayerRanking::GetCategoriesOfGroup(category))
        sum += count - float(ranking.GetInfo(part).number);
    ranking.GetInfo(category).value = sum;
}

} // namespace Velk
