#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/records/Record.h"
#include "game/ai/build/BuildBountyAI.h"
#include "game/ai/build/BuildPlanetModulesAI.h"
#include "game/ai/build/BuildPlanetUpgradesAI.h"
#include "game/ai/build/BuildResearchAI.h"
#include "game/ai/build/BuildShipsAI.h"
#include "game/ai/records/BuildSpendingKind.h"
#include "game/player/records/ResourceType.h"

#include <cstdint>

namespace Velk
{

class DebugTextRender;
class Entity;
class IPlayer;
struct Point;
struct Price;

/// How a computer player spends its money: its planners of ships, research, modules (one for each build type),
/// planet upgrades and bounties, which hold the spending turn one after another, the market services that they buy
/// through, and what each kind of purchase has cost so far.
class BuildAI final : public Record
{
public:
    static constexpr int modulePlannerCount = 3;
    static constexpr int plannerCount = 4 + modulePlannerCount;

    explicit BuildAI(Entity& player);
    BuildAI(const BuildAI&) = delete;
    BuildAI& operator=(const BuildAI&) = delete;

    /// The spending pass, from the computer player's update: when its interval has passed, every planner refreshes,
    /// and the planner that holds the turn takes a step.
    void Update();

    /// Game seconds that must pass between two spending passes, by the difficulty of the player's lobby seat.
    float GetUpdateInterval() const;

    /// Before a purchase of the price: buys the metal and crystal that the income would take too long to bring, then
    /// sells surplus metal or crystal for the missing credits.
    void PayWithMarket(const Price& price);

    /// Whether any planner, asked in turn order, wants the turn out of order.
    bool AnyPlannerWantsTurn() const;

    /// A capital-ship factory is owned, and frigates take at least two thirds of the supply in use.
    bool IsFrigateSupplyHeavy() const;

    void AddSpending(BuildSpendingKind kind, float amount);
    float GetSpending(BuildSpendingKind kind) const { return spending[kind]; }

    BuildShipsAI& GetShipsPlanner() { return buildShipsAI; }
    const BuildShipsAI& GetShipsPlanner() const { return buildShipsAI; }
    BuildResearchAI& GetResearchPlanner() { return buildResearchAI; }
    const BuildResearchAI& GetResearchPlanner() const { return buildResearchAI; }
    BuildPlanetModulesAI& GetModulePlanner(BuildPlanetModulesType type) { return modulePlanners[int(type)]; }
    const BuildPlanetModulesAI& GetModulePlanner(BuildPlanetModulesType type) const
    {
        return modulePlanners[int(type)];
    }
    BuildPlanetUpgradesAI& GetPlanetUpgradesPlanner() { return buildPlanetUpgradesAI; }
    BuildBountyAI& GetBountyPlanner() { return buildBountyAI; }
    float GetLastTimeUpdated() const { return lastTimeUpdated; }

    /// The planner that holds the turn; null before the first spending pass and after a load.
    const BuildAIUpdater* GetCurrentPlanner() const { return current; }

    /// Written among the player's own labels: "iType" with the nine "spending", "buildShipsAI", "buildResearchAI",
    /// "BuildPlanetModulesAIArray" with the three "type", "buildPlanetUpgradesAI", "buildBountyAI" and
    /// "lastTimeUpdated". The planner that holds the turn is not saved.
    void Describe(Fields& fields) override;

    std::uint32_t GetCheckSum() const;

    /// Each kind of spending, its amount and its share of the whole.
    void DrawSpendingDebugText(DebugTextRender& text) const;

    /// The player's style, then each planner's lines in a column of its own, the planner that holds the turn in red.
    void DrawDebugPage(Point topLeft, int screenWidth) const;

    using PlannerList = FixedArray<BuildAIUpdater*, plannerCount>;

    /// Ships, research, the three module planners, planet upgrades, bounties.
    PlannerList GetPlannersInTurnOrder() const;

private:
    IPlayer& GetPlayer() const;

    /// The planner after the given one in turn order; ships after none and after the last.
    BuildAIUpdater* GetNextPlanner(const BuildAIUpdater* planner) const;
    void GiveTurnTo(BuildAIUpdater& planner);

    void BuyMissingResource(const Price& price, ResourceType resource);
    void SellSurplusForCredits(const Price& price);

    /// Metal or crystal, whichever has the larger surplus over what must stay in stock; Invalid when neither has any.
    ResourceType PickSurplusResource(const Price& price, float& surplus) const;

    Entity& player;
    EnumArray<BuildSpendingKind, float> spending = {};
    float lastTimeUpdated = 0.0f; ///< Game time.
    BuildAIUpdater* current = nullptr;
    BuildShipsAI buildShipsAI;
    BuildResearchAI buildResearchAI;
    FixedArray<BuildPlanetModulesAI, modulePlannerCount> modulePlanners;
    BuildPlanetUpgradesAI buildPlanetUpgradesAI;
    BuildBountyAI buildBountyAI;
};

} // namespace Velk
