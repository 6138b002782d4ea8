#pragma once

#include "engine/foundation/records/Enum.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/DynamicString.h"
#include "game/galaxy/GalaxyTick.h"
#include "game/player/records/ResourceType.h"

namespace Velk
{

class Entity;
class Galaxy;
struct MarketDef;

/// Whether a resource's market drifts as usual, booms or has crashed.
enum class MarketState
{
    Invalid = -1,
    Normal,
    Boom,
    Crash,
    Count
};

constexpr EnumNames<MarketState> NamesOf(MarketState)
{
    return {"Normal", "Boom", "Crash"};
}

/// A price per unit and the percentage modifier that a player's research puts on it.
struct ModifiedPrice
{
    float value = 0.0f;
    float modifier = 0.0f;
};

/// The program's rule for a percentage modifier: value x (1 + m) for m of 0 or more, value / (1 - m) below.
float ApplyPercentModifier(const ModifiedPrice& price);

/// The galaxy's market, at which every player trades metal and crystal for credits. Each resource has a price level,
/// the shift, that drifts from one random target to the next; heavy net buying by all players starts a boom, heavy
/// selling a crash. A purchase is filled first from what the other players offer, cheapest first. The market is
/// saved with the galaxy but takes no part in its sum.
class Market final : public Record, public GalaxyPass
{
public:
    /// The market of one resource.
    struct ResourceState : Record
    {
        void Describe(Fields& fields) override;

        /// {base, modifier}; player -1 pays no modifier.
        ModifiedPrice GetBuyPrice(const Galaxy& galaxy, int playerIndex) const;
        float GetSellPrice() const;

        float GetBoomThreshold(int playersStillPlaying) const;
        float GetCrashThreshold(int playersStillPlaying) const;

        const MarketDef* definition = nullptr;
        ResourceType resource = ResourceType::Invalid;
        float totalAvailable = 0.0f; ///< Held and offered by the players still playing.
        float shift = 0.0f;          ///< The price level, 0 to 1.
        float shiftAtLerpStart = 0.0f;
        float shiftAtLerpEnd = 0.0f;
        float timeOfLerpStart = -1.0f; ///< Game seconds.
        float timeOfLerpEnd = 0.0f;
        float netChange = 0.0f; ///< Units bought less units sold since the last boom or crash began.
        float stateStartTime = 0.0f;
        float stateEndTime = -1.0f;
        MarketState state = MarketState::Normal;
    };

    explicit Market(Galaxy& galaxy);

    /// When a game starts: both shifts at 0.5 and a new segment drawn at the first update.
    void Reset();

    /// Metal, then crystal, in every tick.
    void UpdateResource(ResourceState& state);
    void RunPass(GalaxyTickStep step, int tick, float dt) override;

    /// Nothing for a player who has lost, and for a resource that the market does not trade.
    void ExecuteBuy(int playerIndex, ResourceType resource, float amount);
    void ExecuteSell(int playerIndex, ResourceType resource, float amount);

    /// A buyer short of credits buys what they cover; a seller sells at most its stock.
    void BuyResource(ResourceState& state, int playerIndex, float amount);
    void SellResource(ResourceState& state, int playerIndex, float amount);

    /// From the sell price (0) to the buy price without modifier (1).
    float InterpolatePrice(ResourceType resource, float factor) const;

    /// The player with the cheapest offer of the resource; null for none.
    Entity* FindPlayerWithBestBucketPrice(const ResourceState& state) const;
    float GetTotalBucketAmount(ResourceType resource) const;

    /// Null for a resource that the market does not trade.
    ResourceState* FindState(ResourceType resource);
    const ResourceState* FindState(ResourceType resource) const;

    /// Four lines for each resource, for the developer's overlay.
    DynamicString GetDebugText() const;

    /// "metalState", "crystalState".
    void Describe(Fields& fields) override;

private:
    void BeginBoomOrCrash(ResourceState& state, MarketState newState, float now);
    void FillFromOffers(const ResourceState& state, int buyerIndex, float bought, float& remaining);

    Galaxy& galaxy;
    ResourceState metalState;
    ResourceState crystalState;
};

} // namespace Velk
