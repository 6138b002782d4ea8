/*
 * Raises the bounty on another player while a pirate raid is announced against this one. The
 * beginning of a turn draws how many bids may be made; each update then picks a target among the
 * players met, works out the bid from the gap between the two bounties, raises credits through the
 * build AI's market and places it. A placed bid uses up one of the count and passes the turn on.
 * All random choices come from the simulation stream, so their number and order are part of the
 * game's course.
 */
#include "game/ai/build/BuildBountyAI.h"

#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "game/ai/build/BuildAI.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/pirates/PirateRaidSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerSensorInfo.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/player/records/Price.h"
#include "game/rules/constants/GameplayConstantsSystem.h"

#include <algorithm>
#include <cmath>

namespace Velk
{
namespace
{

/// The finalists' bounty may fall this share of the highest short of it, and at least this much.
constexpr float finalistShare = 0.25f;
constexpr float leastFinalistMargin = 500.0f;

float DrawFloat()
{
    return RandomStreams::Get().simulation.GetFloat();
}

/// min(trunc(u × count), count - 1): one draw.
int DrawIndex(int count)
{
    // With a count of 4, a draw of 0.99 gives 3, and a draw that rounds up to 4 is held at 3. A
    // count of 0 would give -1, so callers must rule out an empty list first.
    return std::min(count - 1, ToInt(float(double(DrawFloat()) * count)));
}

} // namespace

bool BuildBountyAI::WantsTurn() const
{
    return bidCount > 0 && IsRaidAnnouncedAgainstPlayer();
}

bool BuildBountyAI::IsRaidAnnouncedAgainstPlayer() const
{
    // Without a galaxy there is no raid, and Update stops there; the target choice and the bid
    // amount rely on this and use the galaxy untested.
    const Galaxy* galaxy = GetPlayerEntity().GetGalaxy();
    if (!galaxy)
        return false;
    const PirateRaidSystem& raids = galaxy->GetPirateRaidSystem();
    return raids.GetState() == PirateRaidSystem::State::RaidImminent && raids.GetTargetPlayer() == &GetPlayerEntity();
}

void BuildBountyAI::ResetBidCount()
{
    int maxBids = 1;
    if (GetPlayerIndex() >= 0 && GetPlayerIndex() < normalPlayerCount)
    {
        // The style table is read only for a normal player's index; any other player keeps the
        // single bid.
        const PlayerAIStyle style = GetPlayer().GetAI().GetAIStyle();
        const auto& tables = GameplayConstantsSystem::Get().playerAISharedDef.tables;
        maxBids = std::max(1, tables[style][PlayerAISharedDef::BuildKind::MaxBountyBidCount]);
    }
    // With at most 3 bids, a draw of 0.5 gives 1.5, cut to 1, plus 1: two bids. The minimum keeps
    // a draw at the very top from giving 4.
    bidCount = std::min(maxBids, ToInt(float(double(DrawFloat()) * maxBids)) + 1);
}

bool BuildBountyAI::Update()
{
    // Tested again because the turn also comes round in its regular order, when no raid need be
    // announced.
    if (bidCount <= 0 || !IsRaidAnnouncedAgainstPlayer())
        return true;
    const Target target = ChooseBountyTarget();
    if (target.playerIndex == -1)
        return true;
    const float bid = GetBidAmount(target.bounty);
    if (!(bid > 0.0f))
        return true;

    BuildAI& buildAI = GetBuildAI();
    Price price;
    price.credits = bid;
    buildAI.PayWithMarket(price);
    PlayerEconomy& economy = GetPlayer().GetEconomy();
    // Read after the market step, which may have brought in credits. When they still fall short,
    // the bid count is untouched and the next update chooses target and amount afresh.
    if (bid > economy.GetResource(ResourceType::Credits))
        return false;
    economy.AddBountyOnPlayer(target.playerIndex, bid, true);
    buildAI.AddSpending(BuildSpendingKind::Bounty, bid);
    --bidCount;
    return true;
}

bool BuildBountyAI::IsCandidate(int playerIndex) const
{
    const Galaxy& galaxy = *GetPlayerEntity().GetGalaxy();
    const PlayerSystem& players = galaxy.GetPlayerSystem();
    const PlayerSetup& setup = players.GetCurrentSetup();
    const PlayerSetupSlot* own = setup.FindSlot(GetPlayerIndex());
    const PlayerSetupSlot* other = setup.FindSlot(playerIndex);
    // With locked teams a teammate is ruled out, but only when both players have a slot in the
    // setup.
    if (players.GetGameOptions().areTeamsLocked && own && other && own->teamIndex == other->teamIndex)
        return false;
    Entity* candidate = players.FindPlayer(playerIndex);
    if (!candidate || GetPlayer().HasLost() || candidate->GetIPlayer()->HasLost())
        return false;
    // Peace protects only players under active AI control; one without it can be bid on even at
    // peace.
    return !candidate->GetIPlayer()->GetAI().IsPlayerAIControlActive() ||
           !GetPlayer().GetAlliance().IsAtPeaceWith(playerIndex);
}

BuildBountyAI::Target BuildBountyAI::ChooseBountyTarget() const
{
    const PlayerSystem& players = GetPlayerEntity().GetGalaxy()->GetPlayerSystem();
    AllPlayerSensorInfo::PlayerIndexList met;
    GetPlayer().GetAI().GetSensedPlayerIndices(met);

    FixedVector<Target, normalPlayerCount> candidates;
    float highest = 0.0f;
    for (int index : met)
    {
        if (!IsCandidate(index))
            continue;
        const float bounty = players.GetTotalBountyOnPlayer(index, false);
        candidates.PushBack({index, bounty});
        highest = std::max(highest, bounty);
    }
    // With a highest bounty of 4000 the margin is 1000, so 3000 or more reaches the final; with
    // 1200 a quarter is only 300, the margin becomes 500 and 700 is enough.
    const float share = float(double(finalistShare) * highest);
    const float margin = share > leastFinalistMargin ? share : leastFinalistMargin;
    FixedVector<Target, normalPlayerCount> finalists;
    for (const Target& candidate : candidates)
        if (!(double(highest) - candidate.bounty > margin))
            finalists.PushBack(candidate);
    // The highest candidate always passes the margin, so this happens only when there was no
    // candidate; the default target's index of -1 tells Update so.
    if (finalists.IsEmpty())
        return {};
    return finalists[DrawIndex(finalists.GetCount())];
}

float BuildBountyAI::GetBidAmount(float bountyOnTarget) const
{
    const PlayerSystem& players = GetPlayerEntity().GetGalaxy()->GetPlayerSystem();
    const float difference = float(double(players.GetTotalBountyOnPlayer(GetPlayerIndex(), false)) - bountyOnTarget);
    if (difference < 0.0f)
        return 0.0f;
    const float credits = GetPlayer().GetEconomy().GetResource(ResourceType::Credits);
    const float step = GameplayConstantsSystem::Get().bountyStep;
    // Without a step from the bounty controls, the difference itself is bid.
    if (!(step > 0.0f))
        return difference;
    // Less than one step in hand, yet enough for the gap: everything is bid. With credits of 80, a
    // step of 100 and a gap of 50, the bid is 80.
    if (!(difference > credits) && credits < step)
        return credits;
    // A gap of 250 with a step of 100 gives 3 steps, a bid of 300. Equal bounties leave a gap of
    // 0, which the minimum raises to one step.
    const double steps = std::max(std::ceil(double(difference) / step), 1.0);
    return float(steps * step);
}

void BuildBountyAI::DrawDebugText(DebugTextRender& text, const Color& color) const
{
    text.PrintColored(color, "Bounty: BidCount: %d", bidCount);
}

void BuildBountyAI::Describe(Fields& fields)
{
    fields("stateSkipped", stateSkipped);
    fields("bidCount", bidCount, notNegative);
}

} // namespace Velk
