#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/StringView.h"
#include "game/player/economy/Bounty.h"
#include "game/player/economy/PlayerEconomyShipSlots.h"
#include "game/player/economy/PlayerMarketBucket.h"
#include "game/player/economy/UISimulationValue.h"
#include "game/player/records/Price.h"
#include "game/player/records/ResourceChangeContext.h"
#include "game/player/records/ResourceType.h"
#include "game/player/research/records/ResearchField.h"
#include "game/rules/records/GameEventType.h"

#include <cstdint>

namespace Velk
{

class Entity;
class File;
class Galaxy;
class PlayerRelations;

/// The game events that a player's economy, research and quests raise, each for the player that it concerns. The
/// game's event log shows the local player's; nothing that peers compare depends on them.
class EconomyNotices
{
public:
    virtual ~EconomyNotices() = default;

    /// An event for the player of `playerIndex`.
    virtual void RaiseGameEvent(int /*playerIndex*/, GameEventType /*type*/, StringView /*text*/) {}

    /// An event whose click opens the pirate window.
    virtual void RaisePirateGameEvent(int playerIndex, GameEventType type, StringView text)
    {
        RaiseGameEvent(playerIndex, type, text);
    }

    /// An event about another player, `aboutPlayerIndex`, whose player window opens when the event is clicked.
    virtual void RaisePlayerGameEvent(int playerIndex, GameEventType type, StringView text, int /*aboutPlayerIndex*/)
    {
        RaiseGameEvent(playerIndex, type, text);
    }

    /// An event about research, whose click opens the research window at the field.
    virtual void RaiseResearchGameEvent(int playerIndex, GameEventType type, StringView text, ResearchField /*field*/)
    {
        RaiseGameEvent(playerIndex, type, text);
    }

    /// An event of the market, whose click opens the market window.
    virtual void RaiseMarketGameEvent(int playerIndex, GameEventType type, StringView text)
    {
        RaiseGameEvent(playerIndex, type, text);
    }
};

/// A player's stock of credits, metal and crystal and everything that spends, refunds or gives it away; the bounty
/// that the player has placed on others, the ship slot counters, the population and the highest prices of the race.
/// Every change of the committed stock is part of the simulation; the interface may also show the changes that the
/// local player's commands have asked for (the pending changes).
class PlayerEconomy
{
public:
    /// `owner` is the player entity, which holds the economy.
    explicit PlayerEconomy(Entity& owner) : owner(owner), marketBucket(owner) {}

    /// The saved state, whose every field is summed.
    void DescribeState(Fields& fields);
    std::uint32_t GetCheckSum();
    void WriteSyncDump(File& file);

    /// The committed amount; -1 for a value that is no resource.
    float GetResource(ResourceType resource) const;
    float GetDisplayResource(ResourceType resource, bool includePending) const;

    /// Checks credits, then metal, then crystal; a cost not above 0 always passes. With notices, the first resource
    /// that falls short is announced, and only that one.
    bool CanAfford(const Price& price, bool includePending, EconomyNotices* notices = nullptr) const;

    /// The first resource, credits, then metal, then crystal, whose stock is below its amount of the price; Invalid
    /// when none is.
    ResourceType FindShortfall(const Price& price, bool includePending) const;

    /// Spends the price without a check: the caller has checked it, and the stock may go below 0. The other players
    /// receive their share of the credits.
    void Pay(const Price& price, ResourceChangeContext context = ResourceChangeContext::Invalid);

    /// A signed change of one resource, which the statistics record under the context (Invalid records nothing).
    /// Amounts that are not finite and values that are no resource change nothing.
    void AddResource(ResourceType resource, float amount,
                     ResourceChangeContext context = ResourceChangeContext::Invalid);

    /// Gives at most the committed stock, and never less than nothing, to another normal player.
    void TradeResource(int receiverIndex, ResourceType resource, float amount);

    /// What a cancelled or scuttled purchase gives back: the unbuilt share whole, the built share as salvage of
    /// what is left of the entity's hull. Without an entity, a finished one counts as undamaged.
    Price GetRefund(const Price& price, float builtFraction, Entity* entity) const;
    void Refund(const Price& price, float builtFraction, Entity* entity);

    /// Raises the bounty that this player places on a normal player; when paid from the credits, by at most the
    /// credits held. The pirates choose their target again, and the target notes the change.
    void AddBountyOnPlayer(int playerIndex, float amount, bool payFromCredits);
    void RemoveBountyOnPlayer(int playerIndex, float amount);

    /// Every second: the local user hears of a grown bounty on this player, and a computer player taunts about it.
    void UpdateBountyMessages();

    /// The component-wise highest prices and the highest slot costs of what the owner's race builds: its capital
    /// ships, its frigates (both also the frigate price) and its planet modules, whose slot costs count by their slot
    /// type. Names that resolve to nothing or to the wrong kind, and modules of no slot type, count for nothing.
    void RecalculateHighestPrices();
    void RecalculateHighestSlotCosts();

    /// Which extractors each refinery of the owner serves: the owner's own, on the resource asteroids of the
    /// refinery's planet and of the planets across that planet's connections; each asteroid counts the refineries that
    /// it serves. Only while the galaxy runs.
    void RecalculateRefineryAsteroids();

    /// For a load: the asteroid of each of the owner's extractors counts the refineries whose lists hold the
    /// extractor, as the last recalculation left them both; otherwise the first that does not is reported.
    bool AreRefineriesCountedByTheirAsteroids() const;

    /// The bounty paid for destroying the entity before the collector's own adjustment: its experience for destroying
    /// it at a rate per point that grows with the whole bounty on its owner.
    float GetEntityBountyValue(Entity& entity) const;

    /// Whether the bounty window may change the bounty on that player: not on a partner of a mutual peace treaty, not
    /// on one who has lost, and not at all once this player has lost, unless teams are locked.
    bool CanChangeBountyOn(int playerIndex) const;

    /// Credits and the market's buy prices of metal and crystal for this player.
    float GetValueInCredits(const Price& price) const;

    /// Seconds until the income covers the price, 0 when the market could cover it now, the largest float when
    /// nothing ever will.
    float GetTimeUntilAffordable(const Price& price) const;

    /// The populations of the owned planets.
    void RecalculatePopulation();

    /// Every ship slot counter anew from the owner's research, its ships and what its planets are building. Ships
    /// made for a limited time count for nothing.
    void RecalculateUsedShipSlots();

    /// Of frigates and of capital ships, over the owned planets' queues.
    struct QueuedShips
    {
        float frigates = 0.0f;
        float capitalShips = 0.0f;
    };

    /// The supply that the queued ships hold.
    QueuedShips GetQueuedShipSupply() const;

    struct QueuedShipCounts
    {
        int frigates = 0;
        int capitalShips = 0;
    };

    /// The queued frigates of both build pages, and the queued capital ships with the local player's unsent requests.
    QueuedShipCounts CountQueuedShips() const;

    /// "Credits: %.1f" and the like, for the developer's overlay.
    DynamicString GetDebugText() const;

    PlayerMarketBucket& GetMarketBucket() { return marketBucket; }
    const PlayerMarketBucket& GetMarketBucket() const { return marketBucket; }

    /// The bounty that this player has placed on each normal player.
    const Bounty& GetBounty() const { return bounty; }
    Bounty& GetBounty() { return bounty; }

    PlayerEconomyShipSlots& GetShipSlots() { return shipSlots; }
    const PlayerEconomyShipSlots& GetShipSlots() const { return shipSlots; }

    /// The committed value and pending changes of a resource; null for a value that is no resource.
    UISimulationValue<float>* FindStock(ResourceType resource);
    const UISimulationValue<float>* FindStock(ResourceType resource) const;

    float GetPopulation() const { return population; }
    const Price& GetHighestPurchasePrice() const { return highestPurchasePrice; }
    const Price& GetHighestFrigatePrice() const { return highestFrigatePrice; }
    float GetHighestCapitalShipSlotCost() const { return highestCapitalShipSlotCost; }
    float GetHighestFrigateSlotCost() const { return highestFrigateSlotCost; }
    float GetHighestModuleSlotCost(int slotType) const;

    bool HasBuiltFirstCapitalShip() const { return hasBuiltFirstCapitalShip; }
    void SetHasBuiltFirstCapitalShip(bool built) { hasBuiltFirstCapitalShip = built; }

private:
    /// While the game runs, the target's own notes hear of the change of the bounty on it.
    static void NoteBountyChange(Galaxy& galaxy, int playerIndex, float amount);
    bool CanMarketCover(ResourceType resource, const EnumArray<ResourceType, float>& shortfall) const;

    Entity& owner;
    UISimulationValue<float> credits;
    UISimulationValue<float> metal;
    UISimulationValue<float> crystal;
    Bounty bounty;
    Price highestPurchasePrice;
    Price highestFrigatePrice;
    float highestCapitalShipSlotCost = 0.0f;
    float highestFrigateSlotCost = 0.0f;
    FixedArray<float, 2> highestModuleSlotCosts = {}; ///< By the module's upgrade slot type.
    float population = 0.0f;
    PlayerEconomyShipSlots shipSlots;
    bool hasBuiltFirstCapitalShip = false;
    PlayerMarketBucket marketBucket;
};

/// What the owner of the entity pays for the price: credits divided by the factor of its research's credit cost
/// adjustment, metal and crystal by that of its resource cost adjustment. The price itself for an entity of no player.
Price ApplyPlayerCostModifiers(const Price& price, Entity& entity);

/// The same for the player of that index, whatever it owns; the price itself for an index that names no player.
Price ApplyPlayerCostModifiers(const Price& price, const PlayerRelations& players, int playerIndex);

} // namespace Velk
