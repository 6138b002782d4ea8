/*
 * Runs a market that trades metal and crystal for credits at prices that follow a drifting level
 * between 0 and 1. Each tick RunPass updates both ResourceState records: it totals what is
 * available, tests net trade against the boom and crash thresholds, draws a new segment once the
 * old one has run out, and places the shift on it. Trades feed back through netChange, which the
 * next update reads. Random values come from the shared simulation stream, so the number and order
 * of draws are part of the result.
 */
#include "game/galaxy/market/Market.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/Utf.h"
#include "engine/services/StringSystem.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/market/MarketDef.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/rules/GameClock.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/rules/records/PercentModifier.h"

#include <algorithm>
#include <cmath>

namespace Velk
{
namespace
{

float GetNow()
{
    return float(GameClock::Get().GetGameTime());
}

/// a + (b - a) x u, with u drawn from the simulation's stream.
float Uniform(float a, float b)
{
    // One value is drawn even when a equals b, so the stream advances by the same amount whatever
    // the tuning.
    const float u = RandomStreams::Get().simulation.GetFloat();
    return float(double(a) + (double(b) - a) * u);
}

IPlayer* FindPlayer(const Galaxy& galaxy, int index)
{
    // An index without an entity gives null, which callers test before they touch the economy.
    Entity* player = galaxy.GetPlayerSystem().FindPlayer(index);
    return player ? player->GetIPlayer() : nullptr;
}

/// A player of a lobby slot held by a human or a computer, or a faction, that has not lost.
bool IsStillPlaying(const PlayerSystem& players, const IPlayer& player)
{
    const int index = player.GetIndex();
    // The range test comes first, so the slot lookup is asked only about lobby indexes, 0 to
    // normalPlayerCount - 1.
    const bool hasSlot = index < 0 || index >= normalPlayerCount || players.IsSlotOccupied(index);
    return hasSlot && !player.HasLost();
}

} // namespace

// A price of 10 with modifier 0.25 becomes 12.5; with -0.25 it becomes 10 / 1.25 = 8. The product
// is formed in double and rounded to float once.
float ApplyPercentModifier(const ModifiedPrice& price)
{
    return float(double(price.value) * PercentModifierFactor(price.modifier));
}

// Links each state to its tuning and its resource. Describe saves neither, so a loaded market
// relies on these links; the definition is borrowed from the gameplay constants, not owned.
Market::Market(Galaxy& galaxy) : galaxy(galaxy)
{
    const MarketDef& definition = GameplayConstantsSystem::Get().marketDef;
    for (auto [state, resource] :
         {std::pair(&metalState, ResourceType::Metal), std::pair(&crystalState, ResourceType::Crystal)})
    {
        state->definition = &definition;
        state->resource = resource;
        // An end time of now counts as run out, so the first update draws a segment.
        state->timeOfLerpEnd = GetNow();
        state->stateStartTime = GetNow();
    }
}

void Market::ResourceState::Describe(Fields& fields)
{
    fields("shift", shift, proportion);
    fields("shiftAtLerpStart", shiftAtLerpStart, proportion);
    fields("timeOfLerpStart", timeOfLerpStart, GameClock::timeBounds);
    fields("shiftAtLerpEnd", shiftAtLerpEnd, proportion);
    fields("timeOfLerpEnd", timeOfLerpEnd, GameClock::timeBounds);
    fields("netChange", netChange, resourceStock);
    fields("totalAvailable", totalAvailable);
    fields("stateStartTime", stateStartTime, GameClock::timeBounds);
    fields("stateEndTime", stateEndTime, GameClock::timeBounds);

    // The name is compared exactly, letter case included.
    FixedString<256> name;
    // The state is saved by name rather than by number; a value outside the enum is written under
    // the invalid name.
    if (fields.IsWriting())
        name = ToUtf16(IsValid(state) ? EnumName(state) : invalidEnumName);
    fields("marketState", name.GetBuffer());
    // Only reading may rebuild the state from the name. In other passes it must stay as it is.
    if (!fields.IsReading())
        return;
    // Starts from Invalid so that an unknown name can be told from a match. Such a state stays
    // Invalid after the report, and the update then draws its targets from the normal range.
    state = MarketState::Invalid;
    for (MarketState candidate : EnumValues<MarketState>())
        if (name.View() == StringView(ToUtf16(EnumName(candidate))))
            state = candidate;
    if (state == MarketState::Invalid && name.View() != StringView(ToUtf16(invalidEnumName)))
        ReportError("Failed to convert '%s' to an enum value.\n", name.View());
}

// With a base of 4, an increase of 2 and a shift of 0.5, the value is 4 + 2 x 0.5 = 5. The
// research adjustment is negated, so a positive one makes the purchase cheaper: 0.25 is returned
// as -0.25. The two parts stay separate until ApplyPercentModifier joins them.
ModifiedPrice Market::ResourceState::GetBuyPrice(const Galaxy& galaxy, int playerIndex) const
{
    ModifiedPrice price;
    price.value = float(double(definition->buyPrice) + double(definition->priceIncreaseAtMaxShift) * shift);
    if (playerIndex != -1)
        price.modifier = -galaxy.GetPlayerSystem().GetResearchFloatModifier(
            playerIndex, ResearchFloatModifierType::BlackMarketBuyPriceAdjustment);
    return price;
}

float Market::ResourceState::GetSellPrice() const
{
    // A buy price of zero has no ratio to scale by, so the sell price stays flat instead of being
    // divided by zero.
    if (!(definition->buyPrice != 0.0f))
        return definition->sellPrice;
    // The increase is scaled by sell over buy, which keeps that ratio at each shift. With sell 3,
    // buy 4, increase 2 and shift 0.5, the result is 3 + 0.75 x 2 x 0.5 = 3.75, still three
    // quarters of the buy price of 5.
    const double ratio = double(definition->sellPrice) / definition->buyPrice;
    return float(double(definition->sellPrice) + ratio * definition->priceIncreaseAtMaxShift * shift);
}

// The larger of the two limits counts, so net buying must pass both. With a share of 0.2, 10000
// units available, 300 units per player and 4 players, the limits are 2000 and 1200, and the
// threshold is 2000.
float Market::ResourceState::GetBoomThreshold(int playersStillPlaying) const
{
    return std::max(float(double(definition->netChangeForBoom) * totalAvailable),
                    float(double(definition->boomThresholdPerPlayer) * playersStillPlaying));
}

// The mirror of the boom test: with negative tuning values the minimum is the limit further from
// zero, so net selling must pass both. Limits of -2000 and -1200 give -2000.
float Market::ResourceState::GetCrashThreshold(int playersStillPlaying) const
{
    return std::min(float(double(definition->netChangeForCrash) * totalAvailable),
                    float(double(definition->crashThresholdPerPlayer) * playersStillPlaying));
}

Market::ResourceState* Market::FindState(ResourceType resource)
{
    return resource == ResourceType::Metal ? &metalState : resource == ResourceType::Crystal ? &crystalState : nullptr;
}

const Market::ResourceState* Market::FindState(ResourceType resource) const
{
    // The cast is harmless because the other overload only picks an address and changes nothing.
    return const_cast<Market&>(*this).FindState(resource);
}

// Needs the game clock to be set already, since the segment's end is taken from it. The end shift
// is set as well as the current one because the next segment starts from shiftAtLerpEnd.
void Market::Reset()
{
    for (ResourceState* state : {&metalState, &crystalState})
    {
        state->shift = 0.5f;
        state->shiftAtLerpStart = 0.5f;
        state->shiftAtLerpEnd = 0.5f;
        state->timeOfLerpStart = -1.0f;
        state->timeOfLerpEnd = GetNow();
        state->netChange = 0.0f;
    }
}

void Market::RunPass(GalaxyTickStep /*step*/, int /*tick*/, float /*dt*/)
{
    // Both updates draw from the same stream, so swapping them would hand each resource different
    // random values.
    UpdateResource(metalState);
    UpdateResource(crystalState);
}

// Works in a fixed order: availability, which the thresholds read; then the market state, which
// picks the target range and duration; then the segment; and last the shift. A tick that starts a
// boom or crash draws three values: its length, the segment's duration and the target.
void Market::UpdateResource(ResourceState& state)
{
    const MarketDef& definition = *state.definition;
    const PlayerSystem& players = galaxy.GetPlayerSystem();
    const float now = GetNow();

    double available = 0.0;
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        const IPlayer* player = FindPlayer(galaxy, index);
        if (!player || !IsStillPlaying(players, *player))
            continue;
        available += player->GetEconomy().GetResource(state.resource);
        // Units set aside for sale still count as available, so moving stock into an offer does
        // not by itself shift the thresholds.
        available += player->GetEconomy().GetMarketBucket().FindBucket(state.resource)->amount;
    }
    state.totalAvailable = float(available);
    const int playing = players.CountPlayersStillPlaying();

    float minDuration = definition.minTimeForMarketChange;
    float maxDuration = definition.maxTimeForMarketChange;
    const bool boom = state.netChange > state.GetBoomThreshold(playing);
    // Boom is tested first and excludes a crash, so at most one begins in an update. The current
    // state is not consulted: fresh heavy trade during a boom can begin another one with a new end
    // time.
    const bool crash = !boom && state.netChange < state.GetCrashThreshold(playing);
    if (boom || crash)
    {
        // Ends the current segment as well, so the test below draws a new one in this same update,
        // using the durations chosen here.
        BeginBoomOrCrash(state, boom ? MarketState::Boom : MarketState::Crash, now);
        minDuration = definition.minTimeToCrashOrBoom;
        maxDuration = definition.maxTimeToCrashOrBoom;
    }
    else if (state.stateEndTime < now && (state.state == MarketState::Boom || state.state == MarketState::Crash))
        state.state = MarketState::Normal;

    if (state.timeOfLerpEnd <= now)
    {
        float low = definition.normalMarketMinShift;
        float high = definition.normalMarketMaxShift;
        if (state.state == MarketState::Boom)
            std::tie(low, high) = std::pair(definition.boomMinShift, 1.0f);
        else if (state.state == MarketState::Crash)
            std::tie(low, high) = std::pair(0.0f, definition.crashMaxShift);
        state.timeOfLerpStart = now;
        state.timeOfLerpEnd = float(double(now) + Uniform(minDuration, maxDuration));
        // The new segment starts at the old target, so one that ran its full time continues
        // without a jump.
        state.shiftAtLerpStart = state.shiftAtLerpEnd;
        state.shiftAtLerpEnd = Uniform(low, high);
    }

    // A segment of no length reaches its target at once; one that a saved state begins later than now holds its
    // start, so that the shift stays between its two ends.
    const double length = double(state.timeOfLerpEnd) - state.timeOfLerpStart;
    // The shift is worked back from the target by the time left. From 0.2 to 0.8 over 10 seconds
    // with 5 left, it is 0.8 - 0.6 / 10 x 5 = 0.5.
    const double remaining = std::min(double(state.timeOfLerpEnd) - now, length);
    if (length <= 0.0)
        state.shift = state.shiftAtLerpEnd;
    else
        state.shift =
            float(state.shiftAtLerpEnd - (double(state.shiftAtLerpEnd) - state.shiftAtLerpStart) / length * remaining);
}

// Starts the timed state and tells the heard players. UpdateResource must go on to draw the
// segment, since this only marks the old one as run out.
void Market::BeginBoomOrCrash(ResourceState& state, MarketState newState, float now)
{
    const MarketDef& definition = *state.definition;
    state.state = newState;
    state.stateStartTime = now;
    state.stateEndTime =
        float(double(now) + Uniform(definition.minLengthOfCrashOrBoom, definition.maxLengthOfCrashOrBoom));
    state.timeOfLerpEnd = now;
    // Counting starts over, so the trade that set this off cannot trigger it again in the next
    // update.
    state.netChange = 0.0f;

    StringSystem& strings = StringSystem::Get();
    FixedString<512> text;
    text.Format(strings.GetString(newState == MarketState::Boom ? u"IDS_GAMEMESSAGE_MARKETBOOM"
                                                                : u"IDS_GAMEMESSAGE_MARKETCRASH"),
                strings.GetString(ResourceTypeToStringId(state.resource)));
    const GameEventType event = newState == MarketState::Boom ? GameEventType::MarketBoom : GameEventType::MarketCrash;
    // The text is formatted once, before the loop, as it is the same for each player told.
    galaxy.GetViewer().ForEachHeardPlayer([&](int playerIndex) {
        galaxy.GetPlayerSystem().GetNotices().RaiseMarketGameEvent(playerIndex, event, text.View());
    });
}

// An asking price is stored as a position between sell and buy price, so it moves with the shift.
// With sell 3.75, buy 5 and factor 0.4, the price is 3.75 + 1.25 x 0.4 = 4.25. The factor is not
// clamped here.
float Market::InterpolatePrice(ResourceType resource, float factor) const
{
    const ResourceState* state = FindState(resource);
    if (!state)
        return 0.0f;
    const float sell = state->GetSellPrice();
    const float buy = state->GetBuyPrice(galaxy, -1).value;
    return float(double(sell) + (double(buy) - sell) * factor);
}

// The test for a lost player is made here; BuyResource itself checks only that the player exists
// and that the amount is finite and positive.
void Market::ExecuteBuy(int playerIndex, ResourceType resource, float amount)
{
    const IPlayer* player = FindPlayer(galaxy, playerIndex);
    if (ResourceState* state = FindState(resource); state && player && !player->HasLost())
        BuyResource(*state, playerIndex, amount);
}

void Market::ExecuteSell(int playerIndex, ResourceType resource, float amount)
{
    const IPlayer* player = FindPlayer(galaxy, playerIndex);
    if (ResourceState* state = FindState(resource); state && player && !player->HasLost())
        SellResource(*state, playerIndex, amount);
}

// The buyer pays one price for the whole amount, with the research modifier, whatever the offers
// ask; sellers are credited separately in FillFromOffers. At a price of 5, an order for 100 units
// with 300 credits costs 300 and yields 60.
void Market::BuyResource(ResourceState& state, int playerIndex, float amount)
{
    IPlayer* player = FindPlayer(galaxy, playerIndex);
    if (!player || !std::isfinite(amount) || amount <= 0.0f)
        return;
    PlayerEconomy& economy = player->GetEconomy();
    const float price = ApplyPercentModifier(state.GetBuyPrice(galaxy, playerIndex));
    const float credits = std::max(0.0f, economy.GetResource(ResourceType::Credits));
    const float cost = std::min(float(double(price) * amount), credits);
    // At a price of zero the division is skipped and the full amount is granted for nothing.
    const float bought = price > 0.0f ? cost / price : amount;
    economy.AddResource(ResourceType::Credits, -cost, ResourceChangeContext::LostToStockMarketPurchase);
    economy.AddResource(state.resource, bought, ResourceChangeContext::GainedFromStockMarketPurchase);
    player->GetAI().GetBuildAI().AddSpending(
        state.resource == ResourceType::Metal ? BuildSpendingKind::Metal : BuildSpendingKind::Crystal, cost);

    float remaining = bought;
    // Must run before the shift is raised, because the offers are priced from it: sellers are then
    // paid at the same level as the buyer was charged. What is left in remaining was supplied by
    // the market itself.
    FillFromOffers(state, playerIndex, bought, remaining);
    // Raised only until the market's update in this tick, which draws the shift afresh.
    state.shift = Clamp(float(double(state.shift) + remaining), 0.0f, 1.0f);
    // The full purchase counts towards a boom, including units that came from other players'
    // offers.
    state.netChange = float(double(state.netChange) + bought);
}

// If 100 units are bought and the offers hold 30 at 0.2 and 90 at 0.5, the first is emptied, the
// second gives 70 and keeps 20, and remaining ends at 0.
void Market::FillFromOffers(const ResourceState& state, int buyerIndex, float bought, float& remaining)
{
    // Borrows pointers into the players' economies, for this call only. Taking units through them
    // changes the sellers' real buckets.
    struct Offer
    {
        IPlayer* seller;
        PlayerMarketBucket::ResourceBucket* bucket;
    };
    DynamicVector<Offer> offers;
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        IPlayer* seller = index == buyerIndex ? nullptr : FindPlayer(galaxy, index);
        if (!seller || seller->HasLost())
            continue;
        PlayerMarketBucket::ResourceBucket* bucket = seller->GetEconomy().GetMarketBucket().FindBucket(state.resource);
        if (bucket->amount > 0.0f)
            offers.PushBack({seller, bucket});
    }
    // Cheapest first; equal asking prices keep the order of the players' indexes.
    std::stable_sort(offers.begin(), offers.end(),
                     [](const Offer& a, const Offer& b) { return a.bucket->pricePerc < b.bucket->pricePerc; });
    remaining = bought;
    for (const Offer& offer : offers)
    {
        if (remaining <= 0.0f)
            break;
        const float take = std::min(offer.bucket->amount, remaining);
        offer.bucket->amount -= take;
        // The seller is paid by its own asking price, without the buyer's modifier.
        const float paid = float(double(InterpolatePrice(state.resource, offer.bucket->pricePerc)) * take);
        offer.seller->GetEconomy().AddResource(ResourceType::Credits, paid,
                                               ResourceChangeContext::GainedFromStockMarketBucketPurchase);
        remaining = float(double(remaining) - take);
    }
}

// Pays the plain sell price, as research modifiers apply only to buying. The gain is worked out
// before the shift moves, so a sale does not affect its own price.
void Market::SellResource(ResourceState& state, int playerIndex, float amount)
{
    IPlayer* player = FindPlayer(galaxy, playerIndex);
    if (!player || !std::isfinite(amount) || amount <= 0.0f)
        return;
    PlayerEconomy& economy = player->GetEconomy();
    // The outer maximum turns a negative stock into a sale of nothing.
    const float sold = std::max(0.0f, std::min(amount, economy.GetResource(state.resource)));
    const float gain = float(double(state.GetSellPrice()) * sold);
    economy.AddResource(ResourceType::Credits, gain, ResourceChangeContext::GainedFromStockMarketPurchase);
    economy.AddResource(state.resource, -sold, ResourceChangeContext::LostToStockMarketPurchase);
    state.shift = Clamp(float(double(state.shift) + sold), 0.0f, 1.0f);
    state.netChange = float(double(state.netChange) - sold);
}

Entity* Market::FindPlayerWithBestBucketPrice(const ResourceState& state) const
{
    Entity* best = nullptr;
    float bestPrice = 0.0f;
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        IPlayer* player = FindPlayer(galaxy, index);
        const PlayerMarketBucket::ResourceBucket* bucket =
            player ? player->GetEconomy().GetMarketBucket().FindBucket(state.resource) : nullptr;
        if (!bucket || bucket->amount == 0.0f)
            continue;
        const float price = InterpolatePrice(state.resource, bucket->pricePerc);
        // The test of best lets the first offer in, as bestPrice means nothing until then. The
        // strict comparison leaves a tie with the lower player index.
        if (!best || price < bestPrice)
        {
            best = &player->GetEntity();
            bestPrice = price;
        }
    }
    return best;
}

float Market::GetTotalBucketAmount(ResourceType resource) const
{
    double total = 0.0;
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        const IPlayer* player = FindPlayer(galaxy, index);
        const PlayerMarketBucket::ResourceBucket* bucket =
            player ? player->GetEconomy().GetMarketBucket().FindBucket(resource) : nullptr;
        // A player without a bucket for the resource adds nothing, so a resource that is not
        // traded totals 0.
        if (bucket && !player->HasLost())
            total += bucket->amount;
    }
    return float(total);
}

DynamicString Market::GetDebugText() const
{
    const float now = GetNow();
    // The thresholds shown use the present player count but the availability stored by the last
    // update.
    const int playing = galaxy.GetPlayerSystem().CountPlayersStillPlaying();
    DynamicString text;
    for (const ResourceState* state : {&metalState, &crystalState})
    {
        text.AppendFormat("Resource: %s State: %s Shift: %.2f\n", EnumName(state->resource),
                          IsValid(state->state) ? EnumName(state->state) : invalidEnumName, double(state->shift));
        // The remaining time is negative once the last boom or crash has run out, and also before
        // the first one.
        text.AppendFormat("NetChange: %.2f TotalAvailable: %.2f RemainingTimeInState: %.2f\n", double(state->netChange),
                          double(state->totalAvailable), double(state->stateEndTime) - now);
        text.AppendFormat("Boom Threshold: %.2f Crash Threshold: %.2f\n", double(state->GetBoomThreshold(playing)),
                          double(state->GetCrashThreshold(playing)));
        text.AppendFormat("RemainingTime: %.2f ShiftAtLerpStart: %.2f ShiftAtLerpEnd: %.2f\n",
                          double(state->timeOfLerpEnd) - now, double(state->shiftAtLerpStart),
                          double(state->shiftAtLerpEnd));
    }
    return text;
}

void Market::Describe(Fields& fields)
{
    fields("metalState", metalState);
    fields("crystalState", crystalState);
}

} // namespace Velk
