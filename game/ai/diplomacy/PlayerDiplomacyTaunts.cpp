/*
 * Decides whether a computer player's taunt reaches the local user and puts its line together.
 * SendTaunt is the gate that the other senders go through: it finds the local player, checks both
 * sides, lets CanSendTaunt apply the spacing and hands over to ShowTaunt. Spacing rests on two
 * clocks, the receiver's time per kind, shared by its speakers, and the speaker's own time of its
 * last taunt.
 */
#include "engine/foundation/text/FixedString.h"
#include "game/ai/diplomacy/PlayerDiplomacyAI.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/race/IPlayerDef.h"
#include "game/rules/GameClock.h"

namespace Velk
{
namespace
{

/// Seconds that a speaker keeps quiet after a taunt before it speaks again, except for the kinds with no interval.
constexpr double speakerQuietTime = 60.0;

/// A taunt line holds at most this many characters.
constexpr int tauntLineCapacity = 256;

/// The alliance taunts by answer (accept, offer, reject, break), each by alliance type.
constexpr EnumArray<AllianceType, TauntKind> allianceTaunts[] = {
    {{TauntKind::AllianceAcceptTrade, TauntKind::AllianceAcceptExternalVision, TauntKind::AllianceAcceptInternalVision,
      TauntKind::AllianceAcceptCeaseFire, TauntKind::AllianceAcceptPeaceTreaty}},
    {{TauntKind::AllianceOfferTrade, TauntKind::AllianceOfferExternalVision, TauntKind::AllianceOfferInternalVision,
      TauntKind::AllianceOfferCeaseFire, TauntKind::AllianceOfferPeaceTreaty}},
    {{TauntKind::AllianceRejectTrade, TauntKind::AllianceRejectExternalVision, TauntKind::AllianceRejectInternalVision,
      TauntKind::AllianceRejectCeaseFire, TauntKind::AllianceRejectPeaceTreaty}},
    {{TauntKind::AllianceBreakTrade, TauntKind::AllianceBreakExternalVision, TauntKind::AllianceBreakInternalVision,
      TauntKind::AllianceBreakCeaseFire, TauntKind::AllianceBreakPeaceTreaty}}};

/// The player of the local user when it is a lobby player; null otherwise.
IPlayer* FindLocalPlayer(const Galaxy& galaxy)
{
    const PlayerSystem& players = galaxy.GetPlayerSystem();
    const int local = players.GetActivePlayerIndex();
    // An active index outside the lobby range counts as no local player, so taunts are then
    // dropped.
    Entity* entity = local >= 0 && local < normalPlayerCount ? players.FindPlayer(local) : nullptr;
    return entity ? entity->GetIPlayer() : nullptr;
}

} // namespace

float GetTauntMinInterval(TauntKind kind)
{
    using enum TauntKind;
    switch (kind)
    {
    case AllyBackUpArrived:
    case AllyBackUpEnRoute:
    case AllyCapitalShipLost:
    case AllyPlanetLost:
    case AllyPlanetUnderAttack:
    case BountyIncreasedOther:
    case HostileFleetArrived:
    case HostilePlanetDestroyed:
    case PlayerDetectedEnroute:
    case HostileFleetEnroute:
    case HostileFleetEnrouteForAttack:
    case PirateRaidStart:
        return 60.0f;
    case AllyResourcesReceived:
        return 20.0f;
    case RandomThreat:
    case RandomFriendly:
        return 300.0f;
    case AllyDefenseRequest:
    case AllyAttackRequest:
    case AllyTradeportRequest:
        return 180.0f;
    default:
        // An interval of 0 also exempts the kind from the speaker's quiet time in CanSendTaunt.
        return IsValid(kind) ? 0.0f : -1.0f;
    }
}

bool SendTauntFromPlayer(Galaxy& galaxy, int playerIndex, TauntKind kind, StringView argument)
{
    Entity* speaker = playerIndex == -1 ? nullptr : galaxy.GetPlayerSystem().FindPlayer(playerIndex);
    return speaker && speaker->GetIPlayer()->GetAI().GetDiplomacy().SendTaunt(kind, argument);
}

bool PlayerDiplomacyAI::SendTaunt(TauntKind kind, StringView argument)
{
    const Galaxy* galaxy = GetGalaxy();
    IPlayer* receiver = galaxy ? FindLocalPlayer(*galaxy) : nullptr;
    if (!receiver || receiver->GetAI().IsPlayerAIControlActive())
        return false;
    const PlayerAI& speaker = GetPlayer().GetAI();
    if (!speaker.IsPlayerAIControlActive() && !speaker.IsPirateRaider())
        return false;
    const PlayerSensorInfo* sensed = speaker.GetSensorInfo().Find(receiver->GetIndex());
    if (GetPlayer().HasLost() || !sensed || !sensed->isDiscovered || receiver->HasLost())
        return false;
    // Comes after the other checks because success stamps both clocks; a taunt refused earlier
    // must not use up the spacing.
    if (!CanSendTaunt(kind, receiver->GetAI().GetDiplomacy()))
        return false;
    return ShowTaunt(kind, argument);
}

// Not a plain query: on success it records the taunt in this speaker and in the receiver, while a
// refusal leaves both as they were.
bool PlayerDiplomacyAI::CanSendTaunt(TauntKind kind, PlayerDiplomacyAI& receiver)
{
    if (!IsValid(kind))
        return false;
    const float now = float(GameClock::Get().GetGameTime());
    const double interval = GetTauntMinInterval(kind);
    // The time belongs to the receiver, so one speaker's taunt holds back the others: after a
    // RandomThreat at 400 s, no player can send it another until past 700 s. Times start at 0, so
    // that kind also stays silent for the first 300 s of a game.
    if (!(double(now) - receiver.tauntTimes[kind] > interval))
        return false;
    // Kinds with interval 0 skip this test, yet they still set lastTauntTime below and so delay
    // the speaker's next spaced taunt.
    if (interval > 0.0 && !(double(now) - lastTauntTime > speakerQuietTime))
        return false;
    lastTauntTime = now;
    receiver.tauntTimes[kind] = now;
    return true;
}

bool PlayerDiplomacyAI::ShowTaunt(TauntKind kind, StringView argument) const
{
    const std::optional<StringView> text = GetPlayer().GetRace().diplomacy.GetRandomTaunt(kind);
    if (!text)
        return false;
    FixedString<tauntLineCapacity> line;
    // Only the first "%s" takes the argument; any other field of the text is shown as it stands.
    const std::size_t field = argument.empty() ? StringView::npos : text->find(u"%s");
    if (field == StringView::npos)
        line = *text;
    else
    {
        // For "Pay %s now" and "Ann" the field is at 4: "Pay " is kept, "Ann" appended, and the
        // rest resumes at 6, past the two characters of the field.
        line = text->substr(0, field);
        line.Append(argument);
        line.Append(text->substr(field + 2));
    }
    GetGalaxy()->GetShipNotices().ShowTaunt(GetIndex(), line.View());
    return true;
}

// SendTaunt can only address the local player, so an answer meant for anyone else stops here
// instead of appearing on the wrong screen. The answer's value picks the row of allianceTaunts, so
// the enum and the table must keep the same order.
void PlayerDiplomacyAI::SendAllianceTaunt(int playerIndex, AllianceAnswer answer, AllianceType type)
{
    const Galaxy* galaxy = GetGalaxy();
    if (!galaxy || playerIndex != galaxy->GetPlayerSystem().GetActivePlayerIndex())
        return;
    SendTaunt(allianceTaunts[int(answer)][type]);
}

} // namespace Velk
