/*
 * Decides which statistics a player's report carries and lays the report out at a fixed size. The
 * choice is made at compile time, as all of GameStat less a list of exclusions, and
 * GetReportedStat tells which statistic a place holds. Describe writes or reads the fields in wire
 * order, sending both type lists with their unused places.
 */
#include "game/net/transport/lobby/records/GameReport.h"

#include "game/net/transport/wire/WireFields.h"

#include <algorithm>

namespace Velk
{
namespace
{

using enum GameStat;

constexpr int reservedByteCount = 4;

/// Mostly rates, stocks and other states of the moment, which say little about a whole game.
constexpr std::array unreportedStats = {CreditIncomeRate,
                                        MetalIncomeRate,
                                        MetalLostToStockMarketBucket,
                                        CrystalIncomeRate,
                                        CrystalLostToStockMarketBucket,
                                        CreditsAvailable,
                                        MetalAvailable,
                                        CrystalAvailable,
                                        PlanetsOwned,
                                        PlanetPopulation,
                                        HighestCapitalShipLevel,
                                        MaxShipSlots,
                                        UsedShipSlots,
                                        MaxCapitalShipSlots,
                                        BountyOnHead,
                                        OverallCulturePercentage,
                                        QuestsReceived,
                                        QuestsFailed};

// The 114 reported and 18 unreported statistics must make up the whole enum, 132 values.
static_assert(enumCount<GameStat> == GameReport::statisticCount + unreportedStats.size(),
              "The report has a fixed size, so a new statistic must go unreported.");

// set_difference needs both ranges sorted alike, so unreportedStats must keep the order of the
// enum. The result keeps that order too, so reordering GameStat changes what each place on the
// wire means.
constexpr auto reportedStats = [] {
    std::array<GameStat, GameReport::statisticCount> stats = {};
    std::ranges::set_difference(EnumValues<GameStat>(), unreportedStats, stats.begin());
    return stats;
}();

/// The count, then every place of the list, used or not.
template<int Capacity>
void DescribeTypes(WireFields& wire, FixedVector<int, Capacity>& types)
{
    int count = types.GetCount();
    // Unused places go out as zeros: three ships in a list of 15 give the count 3, three indexes
    // and twelve zeros.
    std::array<int, Capacity> places = {};
    std::ranges::copy(types, places.begin());

    wire(count);
    wire(places);

    // After a read this takes over what arrived; after a write it rebuilds the same list. The
    // count may come from the wire, so it is capped: 40 for a list of 20 yields 20 entries, and a
    // negative count yields none.
    types.Clear();
    for (int i = 0; i < std::min(count, Capacity); ++i)
        types.PushBack(places[i]);
}

} // namespace

GameStat GameReport::GetReportedStat(int index)
{
    return index >= 0 && index < statisticCount ? reportedStats[index] : Invalid;
}

void GameReport::Describe(WireFields& wire)
{
    wire(isFilled);
    wire(hasWon);
    wire(hasLost);
    wire.Align();
    wire(playerDefName);
    wire(isRaceRandom);
    wire.Align();
    wire(gameTime);
    wire.Padding(reservedByteCount);
    wire(statistics);
    wire.Padding(reservedByteCount);
    DescribeTypes(wire, capitalShipTypes);
    wire.Padding(reservedByteCount);
    DescribeTypes(wire, abilityTypes);
    wire.Padding(reservedByteCount);
}

} // namespace Velk
