/*
 * Samples the players' statistics at a steady period, keeps the samples as a history for graphs,
 * and saves or exports them. Tables built at compile time tie statistics to their sources:
 * resource totals, entity counts and misc values. Update asks the game clock, and TakeSample then
 * reads each player through those tables, folds the values into one minimum and maximum shared by
 * all players, and pushes the sample. The getters read the history by sample, player and
 * statistic. Reset sets the starting scale, which Fold only ever widens.
 */
#include "game/session/stats/GameStats.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/Utf.h"
#include "engine/foundation/time/Clock.h"
#include "engine/services/Directories.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/records/PlayerMiscStat.h"
#include "game/player/records/ResourceChangeContext.h"
#include "game/player/records/ResourceType.h"
#include "game/player/records/StatCountType.h"
#include "game/rules/GameClock.h"

#include <algorithm>

namespace Velk
{
namespace
{

using enum GameStat;
using Context = ResourceChangeContext;

/// A statistic that is one total of the player's resource changes.
struct ResourceStatSource
{
    GameStat stat;
    ResourceType resource;
    ResourceChangeContext context;
};

// One row names one cell of the totals. The resource is needed beside the context, as one context
// can serve several rows: GainedFromCargoShip with Credits is what trade ships bring, with Metal
// or Crystal what refinery ships bring. The three GainedFromOther statistics have no row, because
// each is a sum of several cells.
constexpr ResourceStatSource resourceStatSources[] = {
    {CreditsGainedFromPlanetIncome, ResourceType::Credits, Context::GainedFromPlanetIncome},
    {CreditsGainedFromTradeShips, ResourceType::Credits, Context::GainedFromCargoShip},
    {CreditsGainedFromPlayerTransfer, ResourceType::Credits, Context::GainedFromPlayerTransfer},
    {CreditsGainedFromStockMarket, ResourceType::Credits, Context::GainedFromStockMarketPurchase},
    {CreditsGainedFromStockMarketBucket, ResourceType::Credits, Context::GainedFromStockMarketBucketPurchase},
    {CreditsLostToPlanetIncome, ResourceType::Credits, Context::LostToPlanetIncome},
    {CreditsLostToPlayerTransfer, ResourceType::Credits, Context::LostToPlayerTransfer},
    {CreditsLostToBountyIncrease, ResourceType::Credits, Context::LostToBountyIncrease},
    {CreditsLostToStockMarket, ResourceType::Credits, Context::LostToStockMarketPurchase},
    {CreditsLostToShipPurchase, ResourceType::Credits, Context::LostToShipPurchase},
    {CreditsLostToModulePurchase, ResourceType::Credits, Context::LostToModulePurchase},
    {CreditsLostToPlanetUpgradePurchase, ResourceType::Credits, Context::LostToPlanetUpgradePurchase},
    {CreditsLostToResearchSubjectPurchase, ResourceType::Credits, Context::LostToResearchSubjectPurchase},
    {CreditsLostToCapitalShipLevelPurchase, ResourceType::Credits, Context::LostToCapitalShipLevelPurchase},
    {CreditsLostToOther, ResourceType::Credits, Context::LostToStealing},
    {MetalGainedFromResourceAsteroid, ResourceType::Metal, Context::GainedFromResourceAsteroid},
    {MetalGainedFromRefineryShips, ResourceType::Metal, Context::GainedFromCargoShip},
    {MetalGainedFromPlayerTransfer, ResourceType::Metal, Context::GainedFromPlayerTransfer},
    {MetalGainedFromStockMarket, ResourceType::Metal, Context::GainedFromStockMarketPurchase},
    {MetalLostToPlayerTransfer, ResourceType::Metal, Context::LostToPlayerTransfer},
    {MetalLostToStockMarket, ResourceType::Metal, Context::LostToStockMarketPurchase},
    {MetalLostToStockMarketBucket, ResourceType::Metal, Context::LostToStockMarketBucket},
    {MetalLostToShipPurchase, ResourceType::Metal, Context::LostToShipPurchase},
    {MetalLostToModulePurchase, ResourceType::Metal, Context::LostToModulePurchase},
    {MetalLostToPlanetUpgradePurchase, ResourceType::Metal, Context::LostToPlanetUpgradePurchase},
    {MetalLostToResearchSubjectPurchase, ResourceType::Metal, Context::LostToResearchSubjectPurchase},
    {MetalLostToOther, ResourceType::Metal, Context::LostToStealing},
    {CrystalGainedFromResourceAsteroid, ResourceType::Crystal, Context::GainedFromResourceAsteroid},
    {CrystalGainedFromRefineryShips, ResourceType::Crystal, Context::GainedFromCargoShip},
    {CrystalGainedFromPlayerTransfer, ResourceType::Crystal, Context::GainedFromPlayerTransfer},
    {CrystalGainedFromStockMarket, ResourceType::Crystal, Context::GainedFromStockMarketPurchase},
    {CrystalLostToPlayerTransfer, ResourceType::Crystal, Context::LostToPlayerTransfer},
    {CrystalLostToStockMarket, ResourceType::Crystal, Context::LostToStockMarketPurchase},
    {CrystalLostToStockMarketBucket, ResourceType::Crystal, Context::LostToStockMarketBucket},
    {CrystalLostToShipPurchase, ResourceType::Crystal, Context::LostToShipPurchase},
    {CrystalLostToModulePurchase, ResourceType::Crystal, Context::LostToModulePurchase},
    {CrystalLostToPlanetUpgradePurchase, ResourceType::Crystal, Context::LostToPlanetUpgradePurchase},
    {CrystalLostToResearchSubjectPurchase, ResourceType::Crystal, Context::LostToResearchSubjectPurchase},
    {CrystalLostToOther, ResourceType::Crystal, Context::LostToStealing},
};

/// The gains that count as "other" for credits; metal and crystal leave out the killing of cargo ships.
constexpr ResourceChangeContext otherCreditGains[] = {Context::GainedFromStealing,
                                                      Context::GainedFromBuff,
                                                      Context::GainedFromBountyRewarded,
                                                      Context::GainedFromRefund,
                                                      Context::GainedFromCargoShipKilling,
                                                      Context::GainedFromSalvage,
                                                      Context::GainedFromCreditTransferDerivatives};
constexpr ResourceChangeContext otherResourceGains[] = {
    Context::GainedFromStealing, Context::GainedFromBuff,    Context::GainedFromBountyRewarded,
    Context::GainedFromRefund,   Context::GainedFromSalvage, Context::GainedFromCreditTransferDerivatives};

/// Which of a category's four counts a statistic takes.
enum class CountKind
{
    Current,
    Lost,
    Killed
};

/// A statistic that is one of the player's entity counts: its name is the category's and the kind's suffix, and a
/// "Built" statistic holds what the player has now.
struct CountStatSource
{
    // The defaults are Invalid, so that a search without a match can be told by its category.
    GameStat stat = GameStat::Invalid;
    StatCountType category = StatCountType::Invalid;
    CountKind kind = CountKind::Current;
};

// Tried in turn against the end of a statistic's name. None of the three endings is the tail of
// another, so their order does not affect the result.
constexpr std::pair<std::string_view, CountKind> countSuffixes[] = {
    {"Built", CountKind::Current}, {"Lost", CountKind::Lost}, {"Killed", CountKind::Killed}};

// Derives the source from the spelling of the enumerator. AllSquadsBuilt has 14 characters; it
// ends in the 5 of "Built", which gives CountKind::Current, and the 9 before them, "AllSquads",
// are compared with the name of each category. A name without a known ending, or with no such
// category, gives the default source.
constexpr CountStatSource FindCountSource(GameStat stat)
{
    const std::string_view name = EnumName(stat);
    for (const auto& [suffix, kind] : countSuffixes)
    {
        if (!name.ends_with(suffix))
            continue;
        const std::string_view categoryName = name.substr(0, name.size() - suffix.size());
        // The search through all categories costs nothing while the game runs, since its only use
        // is in the constant table below.
        for (const StatCountType category : EnumValues<StatCountType>())
        {
            if (EnumName(category) == categoryName)
                return {stat, category, kind};
        }
    }
    return {};
}

// The count statistics must form one unbroken run of enumerators between these two, because the
// table is filled by adding to the first one's number. A new statistic placed inside the run needs
// a name that FindCountSource can split; one placed outside it is not read from the entity counts.
constexpr GameStat firstCountStat = AllSquadsBuilt;
constexpr GameStat lastCountStat = ModuleUtilityBuilt;
// Both ends belong to the run, hence the added one: enumerators 10 to 14 would make 5.
constexpr int countStatCount = int(lastCountStat) - int(firstCountStat) + 1;

constexpr std::array<CountStatSource, countStatCount> countStatSources = [] {
    std::array<CountStatSource, countStatCount> sources = {};
    // Entry k belongs to the statistic k places after the first. Each entry also carries its
    // statistic, so a reader of the table needs no arithmetic.
    for (int k = 0; k < countStatCount; ++k)
        sources[k] = FindCountSource(GameStat(int(firstCountStat) + k));
    return sources;
}();
// FindCountSource answers a renamed or misspelt enumerator with an Invalid category. This stops
// the build then, before GetCount could use that category as an index.
static_assert(std::ranges::none_of(countStatSources,
                                   [](const CountStatSource& source) {
                                       return source.category == StatCountType::Invalid;
                                   }),
              "every statistic from AllSquadsBuilt to ModuleUtilityBuilt names a category and a count");

/// The statistic that samples each misc value: the one whose string identifier names the value, none for
/// PlanetsAcquired.
constexpr std::string_view statStringPrefix = "IDS_GameStat_";

// Matches by name, like the count table, but is indexed by the misc value. For UserActions the
// name is "IDS_GameStat_UserActions"; without the 13 characters of the prefix, "UserActions" is
// left, and the statistic of that name becomes the target.
constexpr EnumArray<PlayerMiscStat, GameStat> miscStatTargets = [] {
    EnumArray<PlayerMiscStat, GameStat> targets = {};
    for (const PlayerMiscStat misc : EnumValues<PlayerMiscStat>())
    {
        // Set explicitly, so that a misc value without a statistic does not depend on what the
        // empty initialiser gives.
        targets[misc] = GameStat::Invalid;
        const std::string_view miscName = EnumName(misc);
        if (!miscName.starts_with(statStringPrefix))
            continue;
        for (const GameStat stat : EnumValues<GameStat>())
        {
            if (miscName.substr(statStringPrefix.size()) == EnumName(stat))
                targets[misc] = stat;
        }
    }
    return targets;
}();
// One check for each outcome, no target and a target. The second also fails if EnumName stops
// giving misc values their string identifiers; without it, every target would then become Invalid
// unnoticed.
static_assert(miscStatTargets[PlayerMiscStat::PlanetsAcquired] == GameStat::Invalid);
static_assert(miscStatTargets[PlayerMiscStat::UserActions] == UserActions);

// A page fixes which statistics GetGroupStats hands out for a group and in what order; whether a
// statistic is sampled does not depend on it. CreditIncomeRate and CreditsAvailable have no row
// among the resource totals and no counted ending, so only the misc values can supply them.
constexpr GameStat page0[] = {CreditIncomeRate,
                              CreditsAvailable,
                              CreditsGainedFromPlanetIncome,
                              CreditsGainedFromTradeShips,
                              CreditsGainedFromStockMarket,
                              CreditsGainedFromStockMarketBucket,
                              CreditsGainedFromOther,
                              CreditsLostToPlanetIncome,
                              CreditsLostToBountyIncrease,
                              CreditsLostToStockMarket,
                              CreditsLostToShipPurchase,
                              CreditsLostToModulePurchase,
                              CreditsLostToPlanetUpgradePurchase,
                              CreditsLostToResearchSubjectPurchase,
                              CreditsLostToCapitalShipLevelPurchase,
                              CreditsLostToOther,
                              CreditsGainedFromPlayerTransfer,
                              CreditsLostToPlayerTransfer};
// This page and the next hold the same fifteen statistics in the same order, once for metal and
// once for crystal. A change to one is likely to belong in the other.
constexpr GameStat page1[] = {MetalIncomeRate,
                              MetalAvailable,
                              MetalGainedFromResourceAsteroid,
                              MetalGainedFromRefineryShips,
                              MetalGainedFromStockMarket,
                              MetalGainedFromOther,
                              MetalLostToStockMarket,
                              MetalLostToStockMarketBucket,
                              MetalLostToShipPurchase,
                              MetalLostToModulePurchase,
                              MetalLostToPlanetUpgradePurchase,
                              MetalLostToResearchSubjectPurchase,
                              MetalLostToOther,
                              MetalGainedFromPlayerTransfer,
                              MetalLostToPlayerTransfer};
constexpr GameStat page2[] = {CrystalIncomeRate,
                              CrystalAvailable,
                              CrystalGainedFromResourceAsteroid,
                              CrystalGainedFromRefineryShips,
                              CrystalGainedFromStockMarket,
                              CrystalGainedFromOther,
                              CrystalLostToStockMarket,
                              CrystalLostToStockMarketBucket,
                              CrystalLostToShipPurchase,
                              CrystalLostToModulePurchase,
                              CrystalLostToPlanetUpgradePurchase,
                              CrystalLostToResearchSubjectPurchase,
                              CrystalLostToOther,
                              CrystalGainedFromPlayerTransfer,
                              CrystalLostToPlayerTransfer};
// As a "Built" statistic holds the present number, these values can fall as well as rise between
// two samples.
constexpr GameStat page3[] = {MaxShipSlots,
                              UsedShipSlots,
                              AllFrigatesBuilt,
                              FrigateColonyBuilt,
                              FrigateAntiFighterBuilt,
                              FrigateCarrierBuilt,
                              FrigateHeavyBuilt,
                              FrigateLightBuilt,
                              FrigateLongRangeBuilt,
                              FrigateTradeShipBuilt,
                              FrigateRefineryShipBuilt,
                              FrigateScoutBuilt,
                              FrigateSiegeBuilt,
                              FrigateUtility0Built,
                              FrigateUtility1Built,
                              AllSquadsBuilt,
                              SquadCombatBuilt,
                              SquadBomberBuilt,
                              AllFightersBuilt};
// The first four have neither a resource row nor a counted ending and so rely on the misc values;
// the other six are named as counts.
constexpr GameStat page4[] = {MaxCapitalShipSlots,        HighestCapitalShipLevel,  CapitalShipExperience,
                              CapitalShipLevelsPurchased, AllCapitalShipsBuilt,     CapitalShipBattleshipBuilt,
                              CapitalShipCarrierBuilt,    CapitalShipUtility0Built, CapitalShipUtility1Built,
                              CapitalShipUtility2Built};
constexpr GameStat page5[] = {AllModulesBuilt,           ModuleMetalExtractorBuilt,     ModuleCrystalExtractorBuilt,
                              ModuleFrigateFactoryBuilt, ModuleCapitalShipFactoryBuilt, ModuleCombatLabBuilt,
                              ModuleNonCombatLabBuilt,   ModuleTradePortBuilt,          ModuleRefineryBuilt,
                              ModuleCultureCenterBuilt,  ModuleHangarDefenseBuilt,      ModulePointDefenseBuilt,
                              ModuleRepairBuilt,         ModuleJumpBlockerBuilt,        ModuleUtilityBuilt,
                              ModuleCannonBuilt};
// None of these names has a counted ending or a resource row, so the whole page rests on the misc
// values.
constexpr GameStat page6[] = {PlanetsOwned,
                              PlanetsAcquiredWithColonization,
                              PlanetsDestroyed,
                              PlanetsExplored,
                              PlanetPopulation,
                              PopulationPlanetUpgradesDone,
                              CivilianModulesPlanetUpgradesDone,
                              TacticalModulesPlanetUpgradesDone,
                              HomePlanetUpgradesDone,
                              ArtifactLevelPlanetUpgradesDone,
                              InfrastructurePlanetUpgradesDone};
constexpr GameStat page7[] = {AllSquadsKilled,         AllFightersKilled, AllFrigatesKilled, AllCapitalShipsKilled,
                              AllModulesKilled,        PiratesKilled,     ShieldDamageDone,  HullDamageDone,
                              PlanetBombingDamageDone, ShieldDamageTaken, HullDamageTaken,   PlanetBombingDamageTaken};
constexpr GameStat page8[] = {OverallCulturePercentage,
                              CombatResearchUpgradesDone,
                              NonCombatResearchUpgradesDone,
                              ArtifactResearchUpgradesDone,
                              FleetResearchUpgradesDone,
                              BountyOnHead,
                              ChosenAsPirateAttackTarget,
                              QuestsReceived,
                              QuestsCompleted,
                              QuestsFailed,
                              UserActions};
// Pages differ in length, so each is kept as a span. The arrays behind them last as long as the
// program, and so a span given out by GetGroupStats never dangles. An array listed beyond
// pageCount would not compile.
constexpr std::span<const GameStat> pages[GameStats::pageCount] = {page0, page1, page2, page3, page4,
                                                                   page5, page6, page7, page8};

/// Culture is a share of the galaxy: its graph is always scaled to at least 100 percent.
constexpr float cultureScale = 100.0f;

float SumContexts(const ResourceChangeTotals& totals, ResourceType resource,
                  std::span<const ResourceChangeContext> contexts)
{
    // The sum is kept in double and narrowed once at the end. In float, 20,000,000 plus 1 stays
    // 20,000,000, so adding 1 twice would be lost, while double reaches 20,000,002.
    double sum = 0.0;
    for (const ResourceChangeContext context : contexts)
        sum += totals.GetCell(resource, context);
    return float(sum);
}

int GetCount(const PlayerEntityCounts& counts, const CountStatSource& source)
{
    switch (source.kind)
    {
    case CountKind::Current:
        return counts.current[source.category];
    case CountKind::Lost:
        return counts.lost[source.category];
    case CountKind::Killed:
        return counts.killed[source.category];
    }
    // Reached only by a kind outside the three enumerators; each case above returns.
    return 0;
}

/// The player's values of the moment, its misc values refreshed from its state.
GameStats::StatValues ReadPlayerValues(PlayerStats& stats)
{
    // Filled in three passes: resource totals with their sums, entity counts, then misc values. A
    // statistic that no pass names keeps what a fresh StatValues holds.
    GameStats::StatValues values;
    const ResourceChangeTotals& totals = stats.GetResourceChangeTotals();
    for (const ResourceStatSource& source : resourceStatSources)
        values[source.stat] = totals.GetCell(source.resource, source.context);
    // These three are sums over several contexts. Credits use the longer list, which also counts
    // the killing of cargo ships.
    values[CreditsGainedFromOther] = SumContexts(totals, ResourceType::Credits, otherCreditGains);
    values[MetalGainedFromOther] = SumContexts(totals, ResourceType::Metal, otherResourceGains);
    values[CrystalGainedFromOther] = SumContexts(totals, ResourceType::Crystal, otherResourceGains);

    for (const CountStatSource& source : countStatSources)
        values[source.stat] = float(GetCount(stats.GetEntityCounts(), source));

    // Must come before the loop that reads the misc values, which would otherwise copy those of an
    // earlier refresh. It changes the player's statistics, which is why they are not taken as
    // const.
    stats.RefreshSampledMiscStats();
    for (const PlayerMiscStat misc : EnumValues<PlayerMiscStat>())
    {
        // Misc values without a statistic are passed over, since Invalid must not be used as an
        // index.
        if (IsValid(miscStatTargets[misc]))
            values[miscStatTargets[misc]] = stats.GetMiscStats().Get(misc);
    }
    return values;
}

} // namespace

// Each value is stored under its enumerator's name, so renaming a statistic also changes the label
// under which it is written and looked for.
void GameStats::StatValues::Describe(Fields& fields)
{
    for (const GameStat stat : EnumValues<GameStat>())
        fields(EnumName(stat), values[stat]);
}

void GameStats::StatValuesForPlayers::Describe(Fields& fields)
{
    // The labels run from P0 upwards by player index, and players that are not sampled are
    // described too, so an index keeps its meaning.
    for (int index = 0; index < normalPlayerCount; ++index)
        fields(FormattedLabel("P%d", index), players[index]);
}

GameStats::GameStats(Galaxy& galaxy) : galaxy(galaxy) {}

std::string_view GameStats::GetStatName(GameStat stat)
{
    return IsValid(stat) ? EnumName(stat) : std::string_view();
}

DynamicString GameStats::GetStatStringId(GameStat stat)
{
    // Joins the same prefix that the misc table strips: UserActions becomes
    // "IDS_GameStat_UserActions". An invalid statistic gives an empty string.
    return IsValid(stat) ? Format("%s%s", statStringPrefix, EnumName(stat)) : DynamicString();
}

std::span<const GameStat> GameStats::GetGroupStats(int group)
{
    // Any group outside 0 to pageCount - 1 gives an empty span, so a caller that loops over the
    // result simply does nothing.
    return group >= 0 && group < pageCount ? pages[group] : std::span<const GameStat>();
}

void GameStats::Reset()
{
    firstSampleTime = 0.0f;
    // Fold widens the range from these starting values and not from the first sample, so they are
    // always part of the scale.
    minSampledStats = {};
    maxSampledStats = {};
    sampledStats->Clear();
    // Has to follow the clearing of the maxima, which would wipe it out. A sampled culture of 35
    // then leaves the top of the scale at 100.
    maxSampledStats[OverallCulturePercentage] = cultureScale;
}

void GameStats::Update()
{
    // Meant to be called steadily: a call takes at most one sample, and none when the clock says
    // that the period is not due.
    if (GameClock::Get().IsDue(samplePeriodTicks))
        TakeSample();
}

void GameStats::TakeSample()
{
    // Done once for the whole galaxy before any player is read, so that all players in a sample
    // are measured at the same state of culture.
    PlayerStats::RefreshCulturePercentages(galaxy);
    // One entry for each player index. A player skipped below keeps the default values in its
    // place, so the others do not move up.
    StatValuesForPlayers sample;
    const PlayerSystem& players = galaxy.GetPlayerSystem();
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        Entity* player = players.GetNormalPlayer(index);
        // Either test skips the player before it is read or folded, so an absent or unsampled slot
        // has no effect on the minima and maxima.
        if (!player || !IsSampledSlot(index))
            continue;
        sample.players[index] = ReadPlayerValues(player->GetIPlayer()->GetStats());
        Fold(sample.players[index]);
    }
    // firstSampleTime belongs to the sample at index 0. When Push answers true, it moves on by one
    // interval; otherwise the history has merely grown at its end.
    if (sampledStats->Push(sample))
        firstSampleTime += sampleInterval;
}

bool GameStats::IsSampledSlot(int playerIndex) const
{
    // Looks at the current setup, not at the player's entity. The index is not checked here; both
    // callers loop from 0 to normalPlayerCount - 1.
    const PlayerSetupSlotStatus status = galaxy.GetPlayerSystem().GetCurrentSetup().slots[playerIndex].status;
    return status == PlayerSetupSlotStatus::Human || status == PlayerSetupSlotStatus::AI;
}

void GameStats::Fold(const StatValues& values)
{
    for (const GameStat stat : EnumValues<GameStat>())
    {
        // The range only widens: with a minimum of 2 and a maximum of 8, a value of 11 leaves 2
        // and 11. It is shared by all players, so their graphs can use one scale, and it still
        // covers samples that the history no longer holds.
        minSampledStats[stat] = std::min(minSampledStats[stat], values[stat]);
        maxSampledStats[stat] = std::max(maxSampledStats[stat], values[stat]);
    }
}

const GameStats::StatValuesForPlayers* GameStats::GetNewestSample() const
{
    const History& history = *sampledStats;
    // The newest sample has the highest index. The pointer leads into the history itself, so it
    // should not be kept past the next sample, Reset or TakeFrom; null means that nothing has been
    // sampled.
    return history.IsEmpty() ? nullptr : &history[history.GetCount() - 1];
}

float GameStats::GetSampledValue(int sample, int playerIndex, GameStat stat) const
{
    const History& history = *sampledStats;
    // A bad sample, player or statistic gives 0, which a caller cannot tell from a sampled 0.
    // Sample 0 is the oldest one held.
    if (!history.IsValidIndex(sample) || playerIndex < 0 || playerIndex >= normalPlayerCount || !IsValid(stat))
        return 0.0f;
    return history[sample].players[playerIndex][stat];
}

float GameStats::GetMostRecentValue(int playerIndex, GameStat stat) const
{
    const History& history = *sampledStats;
    // An empty history is answered here, as its newest index would be -1. The player and the
    // statistic are checked by GetSampledValue.
    return history.IsEmpty() ? 0.0f : GetSampledValue(history.GetCount() - 1, playerIndex, stat);
}

void GameStats::DescribeSavedGamePart(Fields& fields)
{
    if (fields.IsReading())
    {
        // Comes before the fields are read, because it also sets firstSampleTime back and would
        // discard the value just loaded.
        Reset();
        fields("firstSampleTime", firstSampleTime);
        // The saved game carries one sample, not the history. It is folded into the scale but not
        // pushed, so after loading the history is empty and GetMostRecentValue gives 0 until the
        // next sample.
        StatValuesForPlayers mostRecent;
        fields("mostRecentStats", mostRecent);
        for (const StatValues& values : mostRecent.players)
            Fold(values);
        return;
    }

    float heldTime = float(sampledStats->GetCount()) * sampleInterval;
    fields("firstSampleTime", heldTime);
    const StatValuesForPlayers* newest = GetNewestSample();
    // With no sample yet, a default one is written, so the field is present in either case. It is
    // a copy because Describe is not const and the stored sample is.
    StatValuesForPlayers mostRecent = newest ? *newest : StatValuesForPlayers();
    fields("mostRecentStats", mostRecent);
}

void GameStats::Describe(Fields& fields)
{
    // Unlike the saved game part, this covers the whole state: the full history and both ends of
    // the scale, which are stored and not worked out again.
    fields("firstSampleTime", firstSampleTime);
    fields("minSampledStats", minSampledStats);
    fields("maxSampledStats", maxSampledStats);
    fields("sampledStats", *sampledStats);
}

void GameStats::TakeFrom(GameStats&& other)
{
    // The galaxy is not taken over; each object keeps the one it was built with. Only the history
    // changes hands by pointer, so its samples are not copied.
    firstSampleTime = other.firstSampleTime;
    sampledStats = std::move(other.sampledStats);
    // The other object gets an empty history at once, since the methods use the pointer without a
    // test for null. It must be a different object from this one, or the samples just taken would
    // be replaced as well.
    other.sampledStats = std::make_unique<History>();
    minSampledStats = other.minSampledStats;
    maxSampledStats = other.maxSampledStats;
}

bool GameStats::WritePlayerStatsFile() const
{
    const LocalTime now = Clock::Get().GetLocalSystemTime();
    // Month, day, hour and minute take two digits each: month 3, day 7 at 9:05 gives
    // "PlayerStats-03070905.stats". Two calls within the same minute build the same name.
    const DynamicString name =
        Format("%s%s%02d%02d%02d%02d%s", "PlayerStats", "-", now.month, now.day, now.hour, now.minute, ".stats");
    const FilePath path(Directories::Get().GetFilePath(Directory::Stats, name));
    std::unique_ptr<FileArchive> archive = FileArchiveSystem::OpenWriteArchive(path, ArchiveType::Text);
    // Without an archive there is nothing to close, so the method ends here with false.
    if (!archive)
        return false;

    Fields fields = Fields::Writing(*archive);
    const PlayerSystem& players = galaxy.GetPlayerSystem();
    // With no sample taken, the archive is still closed properly and the result is that of closing
    // it, only without any player in it.
    if (const StatValuesForPlayers* newest = GetNewestSample())
    {
        for (int index = 0; index < normalPlayerCount; ++index)
        {
            Entity* player = players.GetNormalPlayer(index);
            // The slots are judged by the setup of this moment, and a player must still exist
            // because its name becomes the label.
            if (!player || !IsSampledSlot(index))
                continue;
            // A copy, since the newest sample is const and describing the values needs them not to
            // be.
            StatValues values = newest->players[index];
            fields(ToUtf8(player->GetIPlayer()->GetName()), values);
        }
    }
    // Closing takes ownership of the archive, so fields must not be used after this. Its outcome
    // is the method's result, so a failure at this last step is also reported as false.
    return bool(FileArchiveSystem::CloseArchive(std::move(archive)));
}

} // namespace Velk
