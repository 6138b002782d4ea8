/*
 * Runs a computer player's spending by passing a turn among seven planners for ships, research,
 * modules, planet upgrades and bounties. Update is the driver: at an interval set by difficulty it
 * refreshes all planners, lets two of them claim the turn early, and steps the one that holds it
 * until it reports that it has finished. Apart from that, PayWithMarket trades metal and crystal
 * to bring a price within reach. The spending totals and the time of the last update are recorded
 * and enter the checksum, while the holder of the turn is not recorded.
 */
#include "game/ai/build/BuildAI.h"

#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/math/Point.h"
#include "engine/foundation/records/Fields.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "game/ai/records/PlayerAIStyle.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/market/Market.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/rules/GameClock.h"
#include "game/rules/StatisticBounds.h"

#include <cmath>

namespace Velk
{
namespace
{

/// The longest wait, in game seconds, for income to cover a price before the market is used.
constexpr double longestIncomeWait = 45.0;

/// A surplus this many times the dearest price in the resource is sold whatever the credit income.
constexpr double largeSurplusFactor = 3.0;

/// Of the fleet supply in use, the share above which frigates make the supply heavy.
constexpr double frigateHeavyShare = 2.0 / 3.0;

/// The debug page's columns: the first at a fifteenth of the screen width, the others this many pixels apart.
constexpr int debugColumnDivisor = 15;
constexpr int debugColumnWidth = 300;

constexpr ResourceType marketResources[] = {ResourceType::Metal, ResourceType::Crystal};

} // namespace

// The order of the three module planners matters beyond this point: the turn order and the record
// both address them by index.
BuildAI::BuildAI(Entity& player)
    : player(player), buildShipsAI(player),
      buildResearchAI(player), modulePlanners{BuildPlanetModulesAI(player, BuildPlanetModulesType::Research),
                                              BuildPlanetModulesAI(player, BuildPlanetModulesType::Civilian),
                                              BuildPlanetModulesAI(player, BuildPlanetModulesType::Defense)},
      buildPlanetUpgradesAI(player), buildBountyAI(player)
{}

IPlayer& BuildAI::GetPlayer() const
{
    return *player.GetIPlayer();
}

BuildAI::PlannerList BuildAI::GetPlannersInTurnOrder() const
{
    // The cast lets const methods walk the same list that Update uses to change the planners.
    auto& self = const_cast<BuildAI&>(*this);
    return {&self.buildShipsAI,      &self.buildResearchAI,       &self.modulePlanners[0], &self.modulePlanners[1],
            &self.modulePlanners[2], &self.buildPlanetUpgradesAI, &self.buildBountyAI};
}

// Null, as after loading, matches no entry and gives the first planner; so does the last planner,
// which closes the circle.
BuildAIUpdater* BuildAI::GetNextPlanner(const BuildAIUpdater* planner) const
{
    const PlannerList planners = GetPlannersInTurnOrder();
    for (int index = 0; index + 1 < plannerCount; ++index)
        if (planners[index] == planner)
            return planners[index + 1];
    return planners[0];
}

void BuildAI::GiveTurnTo(BuildAIUpdater& planner)
{
    current = &planner;
    planner.SetStateSkipped(false);
    planner.Begin();
}

// In game seconds. With 0 the strict comparison in Update still asks that the clock has moved
// since the last pass.
float BuildAI::GetUpdateInterval() const
{
    const Galaxy* galaxy = player.GetGalaxy();
    const PlayerSetupSlot* slot =
        galaxy ? galaxy->GetPlayerSystem().GetCurrentSetup().FindSlot(GetPlayer().GetIndex()) : nullptr;
    if (!slot)
        return 0.0f;
    switch (slot->aiDifficulty)
    {
    case PlayerAIDifficulty::Easy:
        return 50.0f;
    case PlayerAIDifficulty::Medium:
        return 25.0f;
    default:
        return 0.0f;
    }
}

void BuildAI::Update()
{
    const double now = GameClock::Get().GetGameTime();
    // An exact match still waits: on Easy, after an update at 100, a pass at 150 returns and one
    // just after it runs.
    if (!(now - lastTimeUpdated > GetUpdateInterval()))
        return;
    lastTimeUpdated = float(now);

    // Planners without the turn are refreshed too, before any of them is asked whether it wants
    // the turn.
    for (BuildAIUpdater* planner : GetPlannersInTurnOrder())
        planner->Refresh();

    // Without a home planet the upgrade planner takes the turn from whoever holds it. The bounty
    // check follows, so bounties win when both apply.
    if (current != &buildPlanetUpgradesAI && !GetPlayer().GetHomePlanet())
        GiveTurnTo(buildPlanetUpgradesAI);
    if (current != &buildBountyAI && buildBountyAI.WantsTurn())
        GiveTurnTo(buildBountyAI);

    if (current)
    {
        // An unfinished planner keeps the turn for the next pass; a finished one is marked as
        // skipped until it is given the turn again.
        const bool finished = current->Update();
        current->SetStateSkipped(finished);
        if (!finished)
            return;
    }
    // The planner that receives the turn takes its first step on the next pass.
    GiveTurnTo(*GetNextPlanner(current));
}

bool BuildAI::AnyPlannerWantsTurn() const
{
    for (const BuildAIUpdater* planner : GetPlannersInTurnOrder())
        if (planner->WantsTurn())
            return true;
    return false;
}

// Buying comes first, so that the credit need is measured on what the purchases have left.
void BuildAI::PayWithMarket(const Price& price)
{
    for (ResourceType resource : marketResources)
        BuyMissingResource(price, resource);
    SellSurplusForCredits(price);
}

void BuildAI::BuyMissingResource(const Price& price, ResourceType resource)
{
    IPlayer& owner = GetPlayer();
    // Negative when the player lacks the resource. With 100 in stock and a price of 400 it is
    // -300: at an income of 5 a second the wait is 60 seconds and 300 are bought, at 10 it is 30
    // seconds and nothing is.
    const double shortfall = double(owner.GetEconomy().GetResource(resource)) - price.GetAmount(resource);
    if (!(shortfall < 0.0))
        return;
    const PlayerEconomyRates& rates = owner.GetEconomyRates();
    const double rate =
        double(rates.GetExtractionIncomeRate(resource, true)) + rates.GetRefineryIncomeRate(resource, true);
    // No income at all makes the wait endless, which buys.
    const double wait = rate > 0.0 ? -shortfall / rate : INFINITY;
    if (wait > longestIncomeWait)
        player.GetGalaxy()->GetMarket().ExecuteBuy(owner.GetIndex(), resource, float(-shortfall));
}

// Gives the resource with the larger surplus, or Invalid with a surplus of 0 when neither has one.
// On a tie Metal stays, as it is looked at first.
ResourceType BuildAI::PickSurplusResource(const Price& price, float& surplus) const
{
    const PlayerEconomy& economy = GetPlayer().GetEconomy();
    ResourceType best = ResourceType::Invalid;
    surplus = 0.0f;
    for (ResourceType resource : marketResources)
    {
        // The larger of this price and the dearest known one stays untouched: of 1000 held, with a
        // price of 400 and a dearest price of 600, 400 may be sold.
        const float reserve = Max(price.GetAmount(resource), economy.GetHighestPurchasePrice().GetAmount(resource));
        const float available = float(double(economy.GetResource(resource)) - reserve);
        if (available > surplus)
        {
            best = resource;
            surplus = available;
        }
    }
    return best;
}

void BuildAI::SellSurplusForCredits(const Price& price)
{
    IPlayer& owner = GetPlayer();
    PlayerEconomy& economy = owner.GetEconomy();
    Market& market = player.GetGalaxy()->GetMarket();
    // Each round measures credits, surplus and unit price afresh, so a sale that leaves a need is
    // followed by another; the loop ends when the need is met or a check below fails.
    for (;;)
    {
        const float credits = economy.GetResource(ResourceType::Credits);
        const double need = double(price.credits) - credits;
        if (!(need > 0.0))
            return;
        float surplus = 0.0f;
        const ResourceType resource = PickSurplusResource(price, surplus);
        if (!IsValid(resource))
            return;

        const PlayerEconomyRates& rates = owner.GetEconomyRates();
        const double income = double(rates.GetTradeIncomeRate(true)) + rates.GetNetPlanetIncomeRate(false);
        // A need of 900 at an income of 30 a second takes 30 seconds, so waiting is preferred,
        // unless the surplus reaches three times the dearest price. Testing the income first also
        // keeps the division from a zero or negative rate.
        const bool warranted = !(income > 0.0) || need / income >= longestIncomeWait ||
                               surplus >= largeSurplusFactor * economy.GetHighestPurchasePrice().GetAmount(resource);
        if (!warranted)
            return;

        const Market::ResourceState* state = market.FindState(resource);
        const float unitPrice = state ? state->GetSellPrice() : 0.0f;
        if (!(unitPrice > 0.0f))
            return;
        // Just enough to cover the need: 200 credits at a unit price of 0.5 take 400 units. If the
        // surplus cannot cover it all, nothing is sold in this round.
        const float amount = float(need / unitPrice);
        if (amount > surplus)
            return;
        market.ExecuteSell(owner.GetIndex(), resource, amount);
        // A sale that brings nothing, as for a player who has lost, would repeat for ever.
        if (!(economy.GetResource(ResourceType::Credits) > credits))
            return;
    }
}

// False without a capital ship factory. Otherwise 250 slots for frigates and 100 for capital ships
// are heavy, since two thirds of 350 is about 233, while 150 and 100 are not. With no slots in use
// at all the answer is true.
bool BuildAI::IsFrigateSupplyHeavy() const
{
    const IPlayer& owner = GetPlayer();
    if (owner.CountPlanetModulesOfType(PlanetModuleRoleType::CapitalShipFactory, false) < 1)
        return false;
    const PlayerEconomyShipSlots& slots = owner.GetEconomy().GetShipSlots();
    const double frigates = slots.supplySlotsUsedByFrigates.Get(false);
    const double capitalShips = slots.supplySlotsUsedByCapitalShips.Get(false);
    return (frigates + capitalShips) * frigateHeavyShare <= frigates;
}

void BuildAI::AddSpending(BuildSpendingKind kind, float amount)
{
    spending[kind] = float(double(spending[kind]) + amount);
}

void BuildAI::Describe(Fields& fields)
{
    fields.Array("iType", "spending", spending, statisticBounds);
    fields("buildShipsAI", buildShipsAI);
    fields("buildResearchAI", buildResearchAI);
    // Wraps a pointer so that an entry beyond the three known planners can be told by its null.
    struct PlannerSlot
    {
        BuildPlanetModulesAI* planner = nullptr;
    };
    FixedArray<PlannerSlot, modulePlannerCount> slots = {
        {{&modulePlanners[0]}, {&modulePlanners[1]}, {&modulePlanners[2]}}};
    fields.Array("BuildPlanetModulesAIArray", slots, [&](PlannerSlot& slot) {
        if (slot.planner)
            return fields("type", *slot.planner);
        // A record beyond the three is read into a planner of its own and dropped.
        BuildPlanetModulesAI surplus(player, BuildPlanetModulesType::Invalid);
        fields("type", surplus);
    });
    fields("buildPlanetUpgradesAI", buildPlanetUpgradesAI);
    fields("buildBountyAI", buildBountyAI);
    fields("lastTimeUpdated", lastTimeUpdated, GameClock::timeBounds);
    // The turn starts afresh after reading: the next pass hands it to the ship planner, unless the
    // home planet or bounty check gives it away first.
    if (fields.IsReading())
        current = nullptr;
}

// Unsigned addition wraps on overflow, so large sums stay well defined.
std::uint32_t BuildAI::GetCheckSum() const
{
    std::uint32_t sum = 0;
    for (float amount : spending)
        sum += CalculateCheckSumOfFloat(amount);
    sum += buildResearchAI.GetCheckSum() + buildShipsAI.GetCheckSum();
    for (const BuildPlanetModulesAI& planner : modulePlanners)
        sum += planner.GetCheckSum();
    return sum + buildPlanetUpgradesAI.GetCheckSum() + CalculateCheckSumOfFloat(lastTimeUpdated) +
           buildBountyAI.GetCheckSum();
}

void BuildAI::DrawSpendingDebugText(DebugTextRender& text) const
{
    double total = 0.0;
    for (float amount : spending)
        total += amount;
    for (BuildSpendingKind kind : EnumValues<BuildSpendingKind>())
    {
        // Before anything is spent the total is 0, and the share is shown as 0 instead of dividing
        // by it.
        const double share = total != 0.0 ? spending[kind] / total : 0.0;
        text.Print("%s %.0f %.02f", EnumName(kind), spending[kind], share);
    }
}

// Writes the style's name, then one column for each planner in turn order, with the holder of the
// turn in red. On a screen 1500 wide the first column starts 100 from the left edge given and the
// third at 700.
void BuildAI::DrawDebugPage(Point topLeft, int screenWidth) const
{
    DebugTextRender style;
    style.Print("%s", EnumName(GetPlayer().GetAI().GetAIStyle()));
    style.Render(topLeft);

    // The columns start below the style's name, so its text must be printed before its height is
    // asked for.
    const Point firstColumn = {topLeft.x + screenWidth / debugColumnDivisor,
                               topLeft.y + int(style.GetTextSize().height)};
    int column = 0;
    for (const BuildAIUpdater* planner : GetPlannersInTurnOrder())
    {
        DebugTextRender lines;
        planner->DrawDebugText(lines, planner == current ? NamedColor::Red : NamedColor::White);
        lines.Render({firstColumn.x + column * debugColumnWidth, firstColumn.y});
        ++column;
    }
}

} // namespace Velk
