/*
 * Keeps a lane between two orbit bodies and the culture that advances along it from each end. Each
 * end has an entry for every player, but after a pass only its leader holds points. UpdateCulture
 * remembers the old points, moves each leader's points by the rates in the entries, and then holds
 * the two leaders to 100 points together. The percentages, the dominant player and the debug text
 * are all read from the leaders.
 */
#include "game/planets/connections/IPlanetConnection.h"

#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/records/Fields.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/DebugFigureView.h"
#include "game/entity/Entity.h"
#include "game/planets/PlayerRelations.h"
#include "game/rules/GameClock.h"
#include "game/rules/constants/GameplayConstantsSystem.h"

#include <algorithm>

namespace Velk
{
namespace
{

/// Culture points of one end never pass this, alone or with the other end.
constexpr float maxCulturePoints = 100.0f;

/// Points that two ends of one player need together for the lane to be that player's.
constexpr float sharedDominanceThreshold = 0.99f;

/// The ticks from one culture pass to the next.
constexpr int culturePassPeriod = 50;

/// A saved player index outside -1..9 cannot name an entry; it is read as -1.
void CheckPlayerIndex(Fields& fields, Label label, int& playerIndex)
{
    if (fields.IsReading() && (playerIndex < -1 || playerIndex >= normalPlayerCount))
    {
        ReportWarning("A saved %s of %d names no player and is read as -1.\n", label, playerIndex);
        fields.GetArchive().NoteUnkeptValue(label);
        playerIndex = -1;
    }
}

} // namespace

float IPlanetConnection::PlayerCultureInfo::GetDisplayedCulturePerc() const
{
    // The tick after a pass shows the previous value; the first tick of the game, before any pass, shows it too.
    const int ticksSincePass = std::max(GameClock::Get().GetTick() - 1, 0) % culturePassPeriod;
    // At tick 26 the progress is 25 / 50 = 0.5, so points that went from 20 to 30 are shown as
    // 0.25.
    const double progress = double(ticksSincePass) / culturePassPeriod;
    const double previous = double(prevCulturePoints) / maxCulturePoints;
    return float(previous + (double(culturePoints) / maxCulturePoints - previous) * progress);
}

void IPlanetConnection::PlayerCultureInfo::Describe(Fields& fields)
{
    fields("playerIndex", playerIndex);
    CheckPlayerIndex(fields, "playerIndex", playerIndex);
    fields("cultureRate", cultureRate);
    fields("culturePoints", culturePoints);
    fields("prevCulturePoints", prevCulturePoints);
}

IPlanetConnection::PlayerCultureInfoWithLeader::PlayerCultureInfoWithLeader()
{
    // Update and the leader index use a player's index as the position in this array, so each
    // entry carries its own position.
    for (int player = 0; player < normalPlayerCount; ++player)
        entries[player].playerIndex = player;
}

void IPlanetConnection::PlayerCultureInfoWithLeader::Describe(Fields& fields)
{
    fields.Array("playerCultureInfoCount", "playerCultureInfo", entries);
    fields("leaderIndex", leaderIndex);
    // Must follow the read: leaderIndex is used directly as an array position, and a bad saved
    // value would reach outside the entries.
    CheckPlayerIndex(fields, "leaderIndex", leaderIndex);
}

// Finds the player with the highest rate, works out how fast the leader gains or loses points,
// applies that over the lane's length and clears everyone else. A challenger never gains points
// while another leads; it first has to wear the leader down below zero.
void IPlanetConnection::PlayerCultureInfoWithLeader::Update(const IPlanetConnection& lane, float dt,
                                                            CultureSpeed cultureSpeed)
{
    int best = -1;
    float sum = 0.0f;
    for (int player = 0; player < normalPlayerCount; ++player)
    {
        const float rate = entries[player].cultureRate;
        // Only a positive rate can be best, and on a tie the lower player index wins.
        if (rate > 0.0f && (best < 0 || rate > entries[best].cultureRate))
            best = player;
        sum += rate;
    }

    float delta = 0.0f;
    // With no positive rate the decay rate is added as it stands, so it takes a negative constant
    // to wear the leader down.
    if (best < 0)
        delta = GameplayConstantsSystem::Get().planetData.cultureDecayRate;
    else
    {
        // An end without a leader takes the best player at once, who then gains points in this
        // same pass.
        if (leaderIndex < 0)
            leaderIndex = best;
        const float bestRate = entries[best].cultureRate;
        if (best == leaderIndex)
            delta = sum > 0.0f ? float(double(bestRate) * bestRate / sum) : bestRate;
        else
            delta = entries[leaderIndex].cultureRate - bestRate;
    }

    if (leaderIndex >= 0)
    {
        const float referenceLength =
            GameplayConstantsSystem::Get().cultureSpeedData[cultureSpeed].cultureConnectionReferenceLength;
        // Longer lanes fill more slowly: at twice the reference length the factor is 0.5. A lane
        // without length gets 0, so its points do not move.
        const double lengthFactor = lane.length > 0.0f ? double(referenceLength) / lane.length : 0.0;
        PlayerCultureInfo& leader = entries[leaderIndex];
        leader.culturePoints = float(leader.culturePoints + double(delta) * dt * lengthFactor);
        // Exactly 0 points still keeps the lead. Once it is lost, the loop below clears the old
        // leader too, and the next pass with a positive rate picks a new one.
        if (leader.culturePoints < 0.0f)
            leaderIndex = -1;
    }

    for (int player = 0; player < normalPlayerCount; ++player)
        if (player != leaderIndex)
            entries[player].culturePoints = 0.0f;
}

float IPlanetConnection::PlayerCultureInfoWithLeader::GetCulturePercFor(int playerIndex,
                                                                        const PlayerRelations& relations) const
{
    if (leaderIndex < 0)
        return 0.0f;
    const PlayerCultureInfo& leader = entries[leaderIndex];
    const float share = leader.culturePoints / maxCulturePoints;
    // The sign tells friend from foe: a leader with 40 points counts 0.4 for a player at peace
    // with it and -0.4 for others.
    return relations.IsAtPeaceWith(playerIndex, leader.playerIndex) ? share : -share;
}

std::uint32_t IPlanetConnection::PlayerCultureInfoWithLeader::GetCheckSum()
{
    return CalculateCheckSumOfRecord(*this);
}

IPlanetConnection::PlayerCultureInfo IPlanetConnection::PlayerCultureInfoWithLeader::GetLeaderCultureInfo() const
{
    // Returned as a copy; an end without a leader gives a default entry, so callers need no null
    // test.
    return leaderIndex >= 0 ? entries[leaderIndex] : PlayerCultureInfo();
}

void IPlanetConnection::PlayerCultureInfoWithLeader::ResetCultureRates()
{
    for (PlayerCultureInfo& entry : entries)
        entry.cultureRate = 0.0f;
}

void IPlanetConnection::PlayerCultureInfoWithLeader::KeepPreviousCulturePoints()
{
    for (PlayerCultureInfo& entry : entries)
        entry.prevCulturePoints = entry.culturePoints;
}

void IPlanetConnection::Setup(Entity& endA, Entity& endB, float laneLength, PlanetConnectionType connectionType)
{
    endPointA = &endA;
    endPointB = &endB;
    length = laneLength;
    type = connectionType;
}

Entity* IPlanetConnection::GetOtherEndPoint(const Entity& body) const
{
    // A body that is neither end gives null, which callers must expect.
    if (endPointA == &body)
        return endPointB;
    return endPointB == &body ? endPointA : nullptr;
}

IPlanetConnection::PlayerCultureInfoWithLeader* IPlanetConnection::GetCultureInfoFrom(const Entity& body)
{
    if (endPointA == &body)
        return &playerCultureInfoFromA;
    return endPointB == &body ? &playerCultureInfoFromB : nullptr;
}

const IPlanetConnection::PlayerCultureInfoWithLeader* IPlanetConnection::GetCultureInfoFrom(const Entity& body) const
{
    // The cast lets both overloads share one lookup, which changes nothing; the result is const
    // again.
    return const_cast<IPlanetConnection&>(*this).GetCultureInfoFrom(body);
}

int IPlanetConnection::GetDominantCulturePlayer() const
{
    const PlayerCultureInfo a = GetLeaderCultureInfoFromA();
    const PlayerCultureInfo b = GetLeaderCultureInfoFromB();
    if (a.playerIndex == b.playerIndex)
        return double(a.culturePoints) + b.culturePoints >= sharedDominanceThreshold ? a.playerIndex : -1;
    // Leaders of different players need the full 100 at their own end. Balancing holds their sum
    // to 100, so one can have that only when the other has nothing left.
    if (a.culturePoints >= maxCulturePoints)
        return a.playerIndex;
    return b.culturePoints >= maxCulturePoints ? b.playerIndex : -1;
}

float IPlanetConnection::GetCulturePercFor(int playerIndex, const PlayerRelations& relations) const
{
    // The ends are added with their signs: 0.6 from a friendly leader and 0.4 from a hostile one
    // give 0.2.
    return float(double(playerCultureInfoFromA.GetCulturePercFor(playerIndex, relations)) +
                 playerCultureInfoFromB.GetCulturePercFor(playerIndex, relations));
}

// Clears the rates and leaves the points. UpdateCulture straight after this would find no positive
// rate and apply only the decay.
void IPlanetConnection::ResetCultureRates()
{
    playerCultureInfoFromA.ResetCultureRates();
    playerCultureInfoFromB.ResetCultureRates();
}

void IPlanetConnection::UpdateCulture(float dt, CultureSpeed cultureSpeed)
{
    // The old points of both ends are kept before anything moves, as the displayed value runs from
    // them to the new ones. Balancing comes last because it needs both ends' new points.
    playerCultureInfoFromA.KeepPreviousCulturePoints();
    playerCultureInfoFromB.KeepPreviousCulturePoints();
    playerCultureInfoFromA.Update(*this, dt, cultureSpeed);
    playerCultureInfoFromB.Update(*this, dt, cultureSpeed);
    BalanceCulturePoints();
}

void IPlanetConnection::BalanceCulturePoints()
{
    PlayerCultureInfo* a = playerCultureInfoFromA.GetLeader();
    PlayerCultureInfo* b = playerCultureInfoFromB.GetLeader();
    if (!a || !b)
    {
        // A lone leader has nobody to share with, so its points are simply cut at 100.
        if (PlayerCultureInfo* only = a ? a : b)
            only->culturePoints = std::min(only->culturePoints, maxCulturePoints);
        return;
    }

    const double sum = double(a->culturePoints) + b->culturePoints;
    if (sum <= maxCulturePoints)
        return;

    // The end with the higher rate gives up less of the excess. Points of 70 and 50 with rates 3
    // and 1 exceed by 20: the first loses 5 and the second 15, which leaves 65 and 35. Without
    // rates, each loses half.
    const double excess = sum - maxCulturePoints;
    const double rates = double(a->cultureRate) + b->cultureRate;
    const double shareA = rates > 0.0 ? a->cultureRate / rates : 0.5;
    const double shareB = rates > 0.0 ? b->cultureRate / rates : 0.5;
    a->culturePoints = float(a->culturePoints - excess * (1.0 - shareA));
    b->culturePoints = float(b->culturePoints - excess * (1.0 - shareB));
    // The two now add up to 100, so one below zero means that the other is above it. The limit
    // then leaves 100 and 0.
    if (a->culturePoints < 0.0f)
    {
        b->culturePoints = std::min(maxCulturePoints, float(double(b->culturePoints) - a->culturePoints));
        a->culturePoints = 0.0f;
    }
    if (b->culturePoints < 0.0f)
    {
        a->culturePoints = std::min(maxCulturePoints, float(double(a->culturePoints) - b->culturePoints));
        b->culturePoints = 0.0f;
    }
}

void IPlanetConnection::DescribeState(Fields& fields)
{
    fields("endPointA", ArchivableEntityPtr(endPointA, EntityKinds::orbitBodyOrNone));
    fields("endPointB", ArchivableEntityPtr(endPointB, EntityKinds::orbitBodyOrNone));
    // The length is left out of the checksum, as is the type below; saving and loading still
    // include both.
    if (!fields.IsSumming())
        fields("length", length, NotNegativeUpTo(GalaxyPosition::mostDistance));
    fields("playerCultureInfoFromA", playerCultureInfoFromA);
    fields("playerCultureInfoFromB", playerCultureInfoFromB);
    fields.Unsummed("type", type);
}

void IPlanetConnection::GetDebugText(DebugTextRender& text) const
{
    text.Print("Type: %s", GetPlanetConnectionTypeName(type));
    const auto printEnd = [&](const Entity* end, const PlayerCultureInfoWithLeader& culture) {
        const PlayerCultureInfo leader = culture.GetLeaderCultureInfo();
        // A missing end is printed as -1.
        text.Print("BestFrom %d: index: %d Rate: %.2f Points: %.1f", end ? end->GetID() : -1, leader.playerIndex,
                   double(leader.cultureRate), double(leader.culturePoints));
    };
    printEnd(endPointA, playerCultureInfoFromA);
    printEnd(endPointB, playerCultureInfoFromB);
}

void IPlanetConnection::DrawDebugText(const DebugFigureView& view, std::span<Entity* const> selection) const
{
    // The text appears only while both ends are selected, and not for a lane that went undrawn
    // this frame.
    if (!endPointA || !endPointB || std::ranges::find(selection, endPointA) == selection.end() ||
        std::ranges::find(selection, endPointB) == selection.end() || !view.WasDrawnThisFrame(*endPointA) ||
        !view.WasDrawnThisFrame(owner))
        return;
    const Vector3 middle = (view.GetDrawnOffset(*endPointA) + view.GetDrawnOffset(*endPointB)) * 0.5f;
    const std::optional<Point> screen = view.ProjectToScreen(middle);
    if (!screen)
        return;
    DebugTextRender text;
    GetDebugText(text);
    text.Render(*screen);
}

std::string_view GetPlanetConnectionTypeName(PlanetConnectionType type)
{
    // Tested first because Invalid has a name of its own; other values outside the enumeration
    // give an empty view.
    if (type == PlanetConnectionType::Invalid)
        return invalidEnumName;
    return IsValid(type) ? EnumName(type) : std::string_view();
}

} // namespace Velk
