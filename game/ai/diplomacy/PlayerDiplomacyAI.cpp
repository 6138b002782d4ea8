/*
 * Keeps a computer player's happiness toward the other players, and from it and the state of the
 * game accepts, offers and breaks alliances and decides when to resign. Update runs two timers,
 * one for answering and breaking alliances and for resigning, the other for quests; new offers
 * come from UpdateAllianceOffers, which Update does not call. Other players are judged by two sets
 * of rules: computers by income, distance and the number of players left, the rest by happiness.
 * An alliance counts once both sides have set their status, so an offer is simply a status set by
 * one side.
 */
#include "game/ai/diplomacy/PlayerDiplomacyAI.h"

#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/records/Fields.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "game/ai/diplomacy/PlayerDiplomacyAIDef.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/GameClock.h"
#include "game/rules/LocalStateSwitch.h"
#include "game/rules/constants/GameplayConstantsSystem.h"

#include <algorithm>

namespace Velk
{
namespace
{

/// Seconds between two alliance passes: a base and a random span.
constexpr double allianceUpdateBase = 5.0;
// A draw of 0.5 puts the next pass 5 + 10 * 0.5 = 10 seconds ahead.
constexpr double allianceUpdateSpan = 10.0;

/// Seconds between two quest passes: a base and a random span.
constexpr double questUpdateBase = 10.0;
// A draw of 0.25 puts the next pass 10 + 80 * 0.25 = 30 seconds ahead.
constexpr double questUpdateSpan = 80.0;

/// With this many players still in the game or fewer, a computer makes no pact with a human and keeps none.
constexpr int fewestPlayersForPacts = 2;

/// A cease fire between computers needs more than this many players in the game outside the bloc; below this many
/// it is broken.
constexpr int fewestOutsidersForCeaseFire = 2;

/// The most jumps between two computers' planets over which one offers the other a cease fire.
constexpr int mostJumpsForCeaseFireOffer = 2;

/// A computer resigns only after this many seconds of game time, and while its bloc's income and fleet are below
/// these shares of the best bloc's.
constexpr double earliestResignTime = 3600.0;
constexpr double resignIncomeShare = 0.3;
constexpr double resignFleetShare = 0.2;

/// What the computer must be able to pay of its dearest purchase to keep playing: credits once, metal and crystal
/// twice.
constexpr double resignMetalAndCrystalFactor = 2.0;

float GetNow()
{
    return float(GameClock::Get().GetGameTime());
}

/// The game time of a timer `base` plus up to `span` seconds from now. One draw.
float DrawNextTime(float now, double base, double span)
{
    // The draw comes from the shared simulation stream, so one draw more or fewer here shifts the
    // numbers that later users of the stream get.
    const double r = RandomStreams::Get().simulation.GetFloat();
    return float(now + (base + span * r));
}

} // namespace

void PlayerDiplomacyAI::PlayerInfo::Describe(Fields& fields)
{
    fields("happiness", happiness, proportion);
    fields("lastOfferTime", lastOfferTime, GameClock::timeBounds);
}

PlayerDiplomacyAI::PlayerDiplomacyAI(Entity& player) : player(player), quests(player), allyRequests(player) {}

Galaxy* PlayerDiplomacyAI::GetGalaxy() const
{
    return player.GetGalaxy();
}

IPlayer& PlayerDiplomacyAI::GetPlayer() const
{
    return *player.GetIPlayer();
}

int PlayerDiplomacyAI::GetIndex() const
{
    return GetPlayer().GetIndex();
}

const PlayerDiplomacyAIDef& PlayerDiplomacyAI::GetDef()
{
    return GameplayConstantsSystem::Get().playerDiplomacyAIDef;
}

// Null without a galaxy, for an index that has no player, and for an entity that has no player
// part.
IPlayer* PlayerDiplomacyAI::FindOtherPlayer(int playerIndex) const
{
    const Galaxy* galaxy = GetGalaxy();
    Entity* other = galaxy ? galaxy->GetPlayerSystem().FindPlayer(playerIndex) : nullptr;
    return other ? other->GetIPlayer() : nullptr;
}

// An index without a player counts as no computer, so the judgements below apply the happiness
// rules to it.
bool PlayerDiplomacyAI::IsComputer(int playerIndex) const
{
    const IPlayer* other = FindOtherPlayer(playerIndex);
    return other && other->GetAI().IsPlayerAIControlActive();
}

// Zero without a galaxy, which fails the tests that ask for more than a number of players.
int PlayerDiplomacyAI::CountPlayersStillPlaying() const
{
    const Galaxy* galaxy = GetGalaxy();
    return galaxy ? galaxy->GetPlayerSystem().CountPlayersStillPlaying() : 0;
}

// Happiness.

void PlayerDiplomacyAI::ResizePlayerInfos(int count)
{
    // The old entries go first, so even an unchanged count resets the happiness and offer times.
    playerInfos.Clear();
    for (int index = 0; index < count; ++index)
        playerInfos.PushBack(PlayerInfo());
}

const PlayerDiplomacyAI::PlayerInfo* PlayerDiplomacyAI::FindPlayerInfo(int playerIndex) const
{
    return playerInfos.IsValidIndex(playerIndex) ? &playerInfos[playerIndex] : nullptr;
}

// An unknown index reads as 0, the lowest happiness, and not as an error.
float PlayerDiplomacyAI::GetHappiness(int playerIndex) const
{
    const PlayerInfo* info = FindPlayerInfo(playerIndex);
    return info ? info->happiness : 0.0f;
}

// Happiness is held within 0 to 1 here, so callers may pass a sum that overshoots: 1.2 is stored
// as 1. An unknown index is ignored.
void PlayerDiplomacyAI::SetHappiness(int playerIndex, float happiness)
{
    if (playerInfos.IsValidIndex(playerIndex))
        playerInfos[playerIndex].happiness = std::max(0.0f, std::min(1.0f, happiness));
}

void PlayerDiplomacyAI::AddHappiness(int playerIndex, float delta)
{
    // The player's own entry is never moved by a delta. Elsewhere 0.1 with a delta of -0.25 comes
    // to -0.15, which SetHappiness stores as 0.
    if (playerIndex != GetIndex())
        SetHappiness(playerIndex, float(double(GetHappiness(playerIndex)) + delta));
}

void PlayerDiplomacyAI::ApplyHappinessPenalty(int actingPlayerIndex, HostileActKind kind)
{
    // The penalty is added, not subtracted, so it lowers happiness only when GetHappinessPenalty
    // returns a negative number.
    AddHappiness(actingPlayerIndex, GetHappinessPenalty(kind));
}

// Happiness is only raised, to the highest threshold among the alliances that are mutual. At 0.6,
// with mutual alliances whose thresholds are 0.5 and 0.7, it becomes 0.7.
void PlayerDiplomacyAI::RaiseHappinessToAllianceThresholds(int playerIndex)
{
    if (!playerInfos.IsValidIndex(playerIndex))
        return;
    for (AllianceType type : EnumValues<AllianceType>())
    {
        const float threshold = GetDef().offerOrAcceptTreatyHappinessThreshold[type];
        if (IsMutual(playerIndex, type) && playerInfos[playerIndex].happiness < threshold)
            SetHappiness(playerIndex, threshold);
    }
}

// The passes.

void PlayerDiplomacyAI::Update()
{
    const float now = GetNow();
    // With the debug switch on, the timer is passed over and the alliance pass runs on each call.
    if (nextTimeToUpdateAlliances < now || DebugSwitches::Get().aiAlwaysAcceptAlliances)
    {
        nextTimeToUpdateAlliances = DrawNextTime(now, allianceUpdateBase, allianceUpdateSpan);
        UpdateAlliances();
        // Resigning is weighed after the alliances are settled, because ShouldResign measures
        // blocs by who is at peace with whom.
        if (ShouldResign())
            GetPlayer().SetDefeated();
    }
    if (nextTimeToUpdateQuestsAndTaunts < now)
    {
        nextTimeToUpdateQuestsAndTaunts = DrawNextTime(now, questUpdateBase, questUpdateSpan);
        quests.UpdateQuests();
    }
}

void PlayerDiplomacyAI::UpdateAlliances()
{
    for (int other = 0; other < normalPlayerCount; ++other)
        for (AllianceType type : EnumValues<AllianceType>())
            if (CanChangeAlliance(other, type))
            {
                // The answer comes before the breaking, so an alliance accepted here is tested for
                // breaking in the same pass.
                AnswerAllianceOffer(other, type);
                ConsiderBreakingAlliance(other, type);
            }
}

void PlayerDiplomacyAI::UpdateAllianceOffers()
{
    AllPlayerSensorInfo::PlayerIndexList sensed;
    GetPlayer().GetAI().GetSensedPlayerIndices(sensed);
    // An offer stamps the time that ShouldOfferAlliance checks, so with a waiting time of zero or
    // more a player gets at most one offer per pass, and the order of the alliance types decides
    // which.
    for (int other : sensed)
        for (AllianceType type : EnumValues<AllianceType>())
            if (CanChangeAlliance(other, type))
                MakeAllianceOffer(other, type);
}

bool PlayerDiplomacyAI::CanChangeAlliance(int playerIndex, AllianceType type) const
{
    const AllianceChangeResult result = GetPlayer().GetAlliance().GetCanChangeAllianceResult(playerIndex, type, false);
    // MustGoToWar has to pass as well: UpdateAlliances asks here first, and an alliance with that
    // result would otherwise never reach ConsiderBreakingAlliance.
    return result == AllianceChangeResult::Allowed || result == AllianceChangeResult::MustGoToWar;
}

bool PlayerDiplomacyAI::HasOffered(int playerIndex, AllianceType type) const
{
    const IPlayer* other = FindOtherPlayer(playerIndex);
    // This reads the other player's status toward the computer, which does not tell an open offer
    // from a mutual alliance; callers that need the difference also ask IsMutual.
    return other && other->GetAlliance().HasAllianceToward(GetIndex(), type);
}

bool PlayerDiplomacyAI::IsMutual(int playerIndex, AllianceType type) const
{
    return GetPlayer().GetAlliance().HasMutualAlliance(playerIndex, type, false);
}

void PlayerDiplomacyAI::AnswerAllianceOffer(int playerIndex, AllianceType type)
{
    // An alliance that is already mutual must be ruled out here, or it would be judged again as a
    // new offer and could be refused.
    if (playerIndex == GetIndex() || playerIndex >= normalPlayerCount || !HasOffered(playerIndex, type) ||
        IsMutual(playerIndex, type))
        return;
    if (ShouldAcceptAlliance(playerIndex, type))
    {
        // The other side has set its status already, so setting this side makes the alliance
        // mutual.
        GetPlayer().GetAlliance().SetAllianceStatus(playerIndex, type, true);
        SendAllianceTaunt(playerIndex, AllianceAnswer::Accept, type);
        return;
    }
    // A refusal withdraws the offer.
    SendAllianceTaunt(playerIndex, AllianceAnswer::Reject, type);
    // HasOffered was true above, so the other player exists and needs no null test. If its status
    // stayed set, the next pass would find the same offer and refuse it again.
    FindOtherPlayer(playerIndex)->GetAlliance().SetAllianceStatus(GetIndex(), type, false);
}

void PlayerDiplomacyAI::MakeAllianceOffer(int playerIndex, AllianceType type)
{
    // When the other player has made the same offer, nothing is sent back; AnswerAllianceOffer
    // deals with it.
    if (GetPlayer().GetAlliance().HasAllianceToward(playerIndex, type) || HasOffered(playerIndex, type))
        return;
    // This test has a side effect, the stamp of the offer time, so it stands last and is asked
    // only when a yes leads to an offer.
    if (ShouldOfferAlliance(playerIndex, type))
    {
        GetPlayer().GetAlliance().SetAllianceStatus(playerIndex, type, true);
        SendAllianceTaunt(playerIndex, AllianceAnswer::Offer, type);
    }
}

void PlayerDiplomacyAI::ConsiderBreakingAlliance(int playerIndex, AllianceType type)
{
    if (!IsMutual(playerIndex, type) || !ShouldBreakAlliance(playerIndex, type))
        return;
    PlayerAlliance& alliance = GetPlayer().GetAlliance();
    // The end of a cease fire or peace treaty takes all other alliances with that player along,
    // while another type ends alone.
    if (type == AllianceType::CeaseFire || type == AllianceType::PeaceTreaty)
    {
        if (alliance.HasCeaseFireOrPeaceTreaty(playerIndex))
            alliance.BreakAllAlliancesWith(playerIndex);
    }
    else
        alliance.SetAllianceStatus(playerIndex, type, false);
    SendAllianceTaunt(playerIndex, AllianceAnswer::Break, type);
}

// The judgements.

const PlayerSetupSlot* PlayerDiplomacyAI::FindOwnSlot() const
{
    const Galaxy* galaxy = GetGalaxy();
    return galaxy ? galaxy->GetPlayerSystem().GetCurrentSetup().FindSlot(GetIndex()) : nullptr;
}

float PlayerDiplomacyAI::GetDifficultyFactor() const
{
    const PlayerSetupSlot* slot = FindOwnSlot();
    // A player without a setup slot is judged as Hard.
    return GetAIDifficultyDiplomacyFactor(slot ? slot->aiDifficulty : PlayerAIDifficulty::Hard);
}

// The galaxy is used without a test. Both callers first ask for more than two players outside the
// peace, which fails when there is no galaxy, so this must stay the later condition.
bool PlayerDiplomacyAI::IsOutearned() const
{
    const PlayerSystem& players = GetGalaxy()->GetPlayerSystem();
    const double highest = players.GetHighestAlliedIncome();
    // With a factor of 1.5 and a best bloc income of 200, an own income of 100 gives 2 and is
    // outearned; 160 gives 1.25 and is not. When both incomes are 0, the answer is no.
    const double own = players.GetAlliedIncome(player);
    // With no income of its own, any better bloc outearns it without bound.
    return own == 0.0 ? highest > 0.0 : GetDifficultyFactor() < highest / own;
}

bool PlayerDiplomacyAI::IsHappyEnoughFor(int playerIndex, AllianceType type) const
{
    // Happiness exactly at the threshold is enough, but at least three players must still be in
    // the game.
    return GetHappiness(playerIndex) >= GetDef().offerOrAcceptTreatyHappinessThreshold[type] &&
           CountPlayersStillPlaying() > fewestPlayersForPacts;
}

bool PlayerDiplomacyAI::ShouldAcceptAlliance(int playerIndex, AllianceType type) const
{
    const bool byDefault = DebugSwitches::Get().aiAlwaysAcceptAlliances;
    if (!IsComputer(playerIndex))
        return IsHappyEnoughFor(playerIndex, type) || byDefault;
    switch (type)
    {
    case AllianceType::CeaseFire:
        // Five players in the game and two at peace with this one leave 3, which is enough; with
        // three at peace, 2 are left and the cease fire is refused.
        return (CountPlayersStillPlaying() - CountPlayersAtPeace() > fewestOutsidersForCeaseFire && IsOutearned()) ||
               byDefault;
    case AllianceType::PeaceTreaty:
        // Between computers a peace treaty is accepted only under the debug switch, and
        // EvaluateAllianceOffer never proposes one.
        return byDefault;
    default:
        // The remaining types build on a cease fire that is already mutual.
        return IsMutual(playerIndex, AllianceType::CeaseFire) || byDefault;
    }
}

// A yes records the time of the offer, so this is no plain query. The tests that can refuse come
// first, so a refusal does not start the waiting time.
bool PlayerDiplomacyAI::ShouldOfferAlliance(int playerIndex, AllianceType type)
{
    PlayerInfo* info = playerInfos.IsValidIndex(playerIndex) ? &playerInfos[playerIndex] : nullptr;
    const float now = GetNow();
    // The wait must be exceeded, not just reached: with 60 seconds between offers and the last one
    // at 100, an offer is refused at 160 and possible at 161.
    if (!info || !(double(now) - info->lastOfferTime > GetDef().timeBetweenTreatyOffers) ||
        CountPlayersStillPlaying() <= fewestPlayersForPacts)
        return false;
    // Without a trade port of its own the computer offers no trade, though it may still accept
    // trade when asked.
    if (type == AllianceType::Trade &&
        GetPlayer().CountPlanetModulesOfType(PlanetModuleRoleType::TradePort, false) == 0)
        return false;
    if (!EvaluateAllianceOffer(playerIndex, type))
        return false;
    // One time serves all alliance types, so an offer of one type also delays the others to the
    // same player.
    info->lastOfferTime = now;
    return true;
}

// These are the rules of ShouldAcceptAlliance without the debug switch and with a limit on
// distance added, so a computer may accept a cease fire from a player too far away to be offered
// one.
bool PlayerDiplomacyAI::EvaluateAllianceOffer(int playerIndex, AllianceType type) const
{
    if (!IsComputer(playerIndex))
        return IsHappyEnoughFor(playerIndex, type);
    switch (type)
    {
    case AllianceType::CeaseFire:
        return CountPlayersStillPlaying() - CountPlayersAtPeace() > fewestOutsidersForCeaseFire && IsOutearned() &&
               GetPlayer().GetAI().GetJumpsToPlayer(playerIndex) <= mostJumpsForCeaseFireOffer;
    case AllianceType::PeaceTreaty:
        return false;
    default:
        return IsMutual(playerIndex, AllianceType::CeaseFire);
    }
}

bool PlayerDiplomacyAI::ShouldBreakAlliance(int playerIndex, AllianceType type)
{
    // The debug switch keeps alliances from being broken; without this, the ones it forces through
    // could be dropped in the same pass.
    if (DebugSwitches::Get().aiAlwaysAcceptAlliances)
        return false;
    bool shouldBreak = false;
    // Starting a cease fire needs more than 2 players left outside and breaking it needs fewer
    // than 2, so at exactly 2 an existing one stays and no new one begins. That gap keeps
    // computers from switching back and forth. The other types fall when the cease fire is gone.
    if (IsComputer(playerIndex))
        shouldBreak = type == AllianceType::CeaseFire
                          ? CountPlayersStillPlaying() - CountPlayersAtPeace() < fewestOutsidersForCeaseFire
                          : !IsMutual(playerIndex, AllianceType::CeaseFire);
    else
        shouldBreak = GetHappiness(playerIndex) < GetDef().breakTreatyHappinessThreshold[type] ||
                      CountPlayersStillPlaying() <= fewestPlayersForPacts;
    if (shouldBreak)
        SendAllianceTaunt(playerIndex, AllianceAnswer::Break, type);
    return shouldBreak;
}

// The player itself and those who have lost are left out of the count.
int PlayerDiplomacyAI::CountPlayersAtPeace() const
{
    int count = 0;
    for (int other = 0; other < normalPlayerCount; ++other)
    {
        const IPlayer* part = other == GetIndex() ? nullptr : FindOtherPlayer(other);
        if (part && !part->HasLost() && GetPlayer().GetAlliance().IsAtPeaceWith(other))
            ++count;
    }
    return count;
}

int PlayerDiplomacyAI::CountPlayersAtPeaceFromHumanSlot() const
{
    const PlayerSetupSlot* slot = FindOwnSlot();
    // A computer's slot gives 0, as does a missing one, so peace keeps only a player in a human
    // slot from resigning.
    return slot && slot->status == PlayerSetupSlotStatus::Human ? CountPlayersAtPeace() : 0;
}

// A bloc is the player and those directly at peace with it. If A is at peace with B, and B with C,
// then C counts for B's bloc but not for A's. An index without a player gives 0.
float PlayerDiplomacyAI::GetBlocFleetSupply(int playerIndex) const
{
    const IPlayer* part = FindOtherPlayer(playerIndex);
    if (!part)
        return 0.0f;
    double supply = part->GetEconomy().GetShipSlots().GetUsedSupplySlots(false);
    for (int other = 0; other < normalPlayerCount; ++other)
    {
        const IPlayer* ally = other == playerIndex ? nullptr : FindOtherPlayer(other);
        if (ally && part->GetAlliance().IsAtPeaceWith(other))
            supply += ally->GetEconomy().GetShipSlots().GetUsedSupplySlots(false);
    }
    return float(supply);
}

// The player's own bloc is among those compared, so a player that leads measures itself against
// its own fleet.
float PlayerDiplomacyAI::GetStrongestBlocFleetSupply() const
{
    float strongest = 0.0f;
    for (int other = 0; other < normalPlayerCount; ++other)
        strongest = std::max(strongest, GetBlocFleetSupply(other));
    return strongest;
}

// All the conditions must hold together: late enough, no peace held from a human slot, a weak
// income, a weak fleet, and too little of each resource. One that fails keeps the player in the
// game.
bool PlayerDiplomacyAI::ShouldResign() const
{
    const Galaxy* galaxy = GetGalaxy();
    if (!galaxy || CountPlayersAtPeaceFromHumanSlot() != 0 || !(GameClock::Get().GetGameTime() > earliestResignTime))
        return false;

    const PlayerSystem& players = galaxy->GetPlayerSystem();
    const double highestIncome = players.GetHighestAlliedIncome();
    // A best income of 0 skips the test, which also avoids dividing by zero. Otherwise 25 against
    // a best of 100 is 0.25 and goes on to the fleet, while 40 gives 0.4 and ends the matter.
    if (highestIncome > 0.0 && !(players.GetAlliedIncome(player) / highestIncome < resignIncomeShare))
        return false;
    const double strongestFleet = GetStrongestBlocFleetSupply();
    // A fleet of 15 against a strongest of 100 is 0.15 and goes on; 30 gives 0.3 and the player
    // stays.
    if (strongestFleet > 0.0 && !(GetBlocFleetSupply(GetIndex()) / strongestFleet < resignFleetShare))
        return false;

    const PlayerEconomy& economy = GetPlayer().GetEconomy();
    const Price& dearest = economy.GetHighestPurchasePrice();
    // If the dearest purchase costs 1000 credits, 200 metal and 100 crystal, the player resigns
    // only with less than 1000 credits, less than 400 metal and less than 200 crystal. Enough of
    // any one resource keeps it playing.
    return economy.GetResource(ResourceType::Credits) < dearest.credits &&
           economy.GetResource(ResourceType::Metal) < resignMetalAndCrystalFactor * dearest.metal &&
           economy.GetResource(ResourceType::Crystal) < resignMetalAndCrystalFactor * dearest.crystal;
}

// Saved state.

void PlayerDiplomacyAI::Describe(Fields& fields)
{
    fields.List("playerInfoCount", "playerInfo", playerInfos);
    // The taunt times are read whenever a record is read, written only when local state is asked
    // for, and never summed; GetCheckSum leaves them out too.
    if (!fields.IsSumming() && (fields.IsReading() || LocalStateSwitch::Get().writeLocalState))
    {
        fields.Array("tauntTimeCount", "tauntTime", tauntTimes, GameClock::timeBounds);
        fields("lastTauntTime", lastTauntTime, GameClock::timeBounds);
    }
    fields("nextTimeToUpdateAlliances", nextTimeToUpdateAlliances, GameClock::timeBounds);
    fields("nextTimeToUpdateQuestsAndTaunts", nextTimeToUpdateQuestsAndTaunts, GameClock::timeBounds);
    fields.Inline(quests);
    fields.Inline(allyRequests);
}

std::uint32_t PlayerDiplomacyAI::GetCheckSum() const
{
    std::uint32_t sum = 0;
    // The sum is unsigned, so an overflow wraps around and does no harm.
    for (const PlayerInfo& info : playerInfos)
        sum += CalculateCheckSumOfFloat(info.happiness) + CalculateCheckSumOfFloat(info.lastOfferTime);
    sum +=
        CalculateCheckSumOfFloat(nextTimeToUpdateAlliances) + CalculateCheckSumOfFloat(nextTimeToUpdateQuestsAndTaunts);
    // GetMission gives null for an entity that is no mission, so such an entity adds 0, just as
    // having no request does.
    const Entity* mission = allyRequests.GetMission();
    return sum + quests.GetCheckSum() + std::uint32_t(mission ? mission->GetID() : 0);
}

void PlayerDiplomacyAI::DrawDebugText(DebugTextRender& text, std::span<const Color> playerColors) const
{
    const Galaxy* galaxy = GetGalaxy();
    if (!galaxy)
        return;
    const PlayerSetup& setup = galaxy->GetPlayerSystem().GetCurrentSetup();
    // The list can be shorter or longer than the number of normal players, so the loop stops at
    // the smaller of the two.
    for (int other = 0; other < std::min(playerInfos.GetCount(), normalPlayerCount); ++other)
    {
        if (other == GetIndex() || !setup.IsSlotOccupied(other))
            continue;
        // A player beyond the end of the given colours is drawn in white.
        const Color color = other < std::ssize(playerColors) ? playerColors[other] : Color(NamedColor::White);
        text.PrintColored(color, "%s Happiness:%.0f%%", GetPlayerDebugLabel(*galaxy, other).View(),
                          double(playerInfos[other].happiness) * 100.0);
    }
    text.Print("");
    quests.DrawDebugText(text, playerColors);
}

} // namespace Velk
