/*
 * Runs the cycle of pirate raids as a small state machine: a countdown to a warning, then a random
 * delay to the launch, then the next countdown. Update drives it, picking the target by bounty
 * before it looks at the timer. A launch picks a reachable planet, sizes the fleet by the galaxy's
 * wealth, spawns it and hands it to a raid mission of the raiding player. Start must be called to
 * leave the inactive state, as Update never does so. Draws come from the shared simulation stream,
 * so their order matters.
 */
#include "game/galaxy/pirates/PirateRaidSystem.h"

#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/records/Fields.h"
#include "engine/services/StringSystem.h"
#include "game/ai/player/MissionManagement.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/ShipSpawning.h"
#include "game/galaxy/pirates/PirateRaidDef.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/player/IPlayer.h"
#include "game/rules/GameClock.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/missions/IMission.h"
#include "game/units/missions/IMissionRaid.h"

#include <algorithm>

namespace Velk
{

namespace
{

/// Both texts of a raid's game events fit in this many characters.
using RaidText = FixedString<256>;

/// Entry Trunc(u x count) of `count`, held at count - 1: one draw from the simulation stream.
int DrawIndex(int count)
{
    const float draw = RandomStreams::Get().simulation.GetFloat();
    // A draw of 0.5 from 5 entries gives 2. The upper limit catches a product that rounds up to
    // count. An empty list would give -1, so callers test for that first.
    return std::min(int(float(double(draw) * count)), count - 1);
}

float Uniform(float low, float high)
{
    const float draw = RandomStreams::Get().simulation.GetFloat();
    return float(double(low) + (double(high) - low) * draw);
}

} // namespace

const PirateRaidDef& PirateRaidSystem::GetDefinition()
{
    return GameplayConstantsSystem::Get().pirateRaidDef;
}

float PirateRaidSystem::GetNow() const
{
    return float(GameClock::Get().GetGameTime());
}

// The first countdown uses its own length; later ones use the normal warning time. The total is
// kept beside the end time, so the length of the countdown stays known while it runs.
void PirateRaidSystem::Start()
{
    state = State::CountingDown;
    currentTargetPlayer = nullptr;
    totalWaitingTime = GetDefinition().firstWarningTime;
    finishWaitingTime = float(double(GetNow()) + totalWaitingTime);
}

void PirateRaidSystem::Reset()
{
    state = State::Inactive;
    finishWaitingTime = 0.0f;
    totalWaitingTime = 0.0f;
    currentTargetPlayer = nullptr;
    currentRaidMissions.Clear();
}

Entity* PirateRaidSystem::FindRaidingPlayer() const
{
    return galaxy.GetPlayerSystem().FindRaidingPlayer();
}

void PirateRaidSystem::Update()
{
    Entity* raider = FindRaidingPlayer();
    // The raider is tested for null before its planets are read, and the code below relies on it
    // being present. A raider without planets has nowhere to launch from, so the cycle stops until
    // Start is called again.
    if (!galaxy.GetSetup().gameOptions.arePiratesActive || !raider || raider->GetIPlayer()->GetOwnedPlanets().IsEmpty())
    {
        state = State::Inactive;
        currentTargetPlayer = nullptr;
    }
    if (state == State::Inactive)
        return;

    // Chosen on each update, before the timer is tested, so the target can still change between
    // the warning and the launch.
    ChooseTargetPlayer();
    const PirateRaidDef& definition = GetDefinition();
    const float now = GetNow();
    if (state == State::CountingDown)
    {
        // The warning names the target, so it waits for one. The expired timer is left alone, and
        // the warning goes out in the first update that finds a target.
        if (finishWaitingTime < now && currentTargetPlayer)
        {
            PostRaidImminentMessages();
            state = State::RaidImminent;
            finishWaitingTime = float(double(now) + Uniform(definition.minSendRaidTime, definition.maxSendRaidTime));
        }
    }
    else if (finishWaitingTime < now)
    {
        // With no target left the raid is dropped, but the next countdown begins all the same.
        if (currentTargetPlayer)
        {
            LaunchRaid();
            // Forgetting the target makes the next choice start afresh, so the player just raided
            // has no advantage from being the current one.
            currentTargetPlayer = nullptr;
        }
        state = State::CountingDown;
        totalWaitingTime = definition.normalWarningTime;
        finishWaitingTime = float(double(now) + totalWaitingTime);
    }
}

bool PirateRaidSystem::IsValidTarget(Entity* player) const
{
    const IPlayer* target = player ? player->GetIPlayer() : nullptr;
    return target && target->IsPlaying() && !target->HasLost();
}

// Keeps the current target unless another player's bounty is strictly higher. Without a target the
// mark to beat is -1, so players with no bounty qualify too. For bounties of 0, 40 and 40 the list
// goes from the first player to the second, then gains the third, and a draw picks one of those
// two.
void PirateRaidSystem::ChooseTargetPlayer()
{
    if (state == State::Inactive)
        return;
    if (!IsValidTarget(currentTargetPlayer))
        currentTargetPlayer = nullptr;

    const PlayerSystem& players = galaxy.GetPlayerSystem();
    const float current = currentTargetPlayer
                              ? players.GetTotalBountyOnPlayer(currentTargetPlayer->GetIPlayer()->GetIndex(), false)
                              : -1.0f;
    FixedVector<Entity*, normalPlayerCount> candidates;
    float highest = current;
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        Entity* player = players.GetNormalPlayer(index);
        if (!IsValidTarget(player))
            continue;
        const float bounty = players.GetTotalBountyOnPlayer(index, false);
        if (bounty <= highest)
        {
            // A tie joins only a list already begun. While it is empty, the highest bounty is the
            // current target's own, and an equal rival must not replace it.
            if (bounty == highest && !candidates.IsEmpty())
                candidates.PushBack(player);
            continue;
        }
        highest = bounty;
        candidates.Clear();
        candidates.PushBack(player);
    }
    // An update that keeps its target takes nothing from the random stream; a list of one still
    // costs a draw.
    if (!candidates.IsEmpty())
        currentTargetPlayer = candidates[DrawIndex(candidates.GetCount())];
}

// Measures the countdown to the warning, not to the launch: once the raid is imminent the result
// is 0. An expired countdown that still waits for a target also gives 0.
float PirateRaidSystem::GetTimeUntilRaid() const
{
    if (state != State::CountingDown)
        return 0.0f;
    return std::max(0.0f, float(double(finishWaitingTime) - GetNow()));
}

// Averages the galaxy's wealth over the players still playing. With 12 planets at 0.05 each and 4
// players, the planets' part is 0.6 / 4 = 0.15. Planets and bounties of players who have lost
// still add to the sums.
PirateRaidSystem::RaidStrength PirateRaidSystem::ComputeRaidStrength() const
{
    const PirateRaidDef& definition = GetDefinition();
    const PlayerSystem& players = galaxy.GetPlayerSystem();
    int planetCount = 0;
    double bounty = 0.0;
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        if (Entity* player = players.GetNormalPlayer(index))
            planetCount += player->GetIPlayer()->GetOwnedPlanets().GetCount();
        bounty += players.GetTotalBountyOnPlayer(index, false);
    }

    RaidStrength strength;
    strength.planets = float(double(planetCount) * definition.strengthPerOwnedPlanet);
    strength.cargo = float(double(galaxy.GetCargoShips().GetCount()) * definition.strengthPerCargoShip);
    strength.bounty = float(bounty * definition.strengthPerBounty);

    // With nobody left playing, the sums stay undivided.
    if (const int stillPlaying = players.CountPlayersStillPlaying(); stillPlaying > 0)
    {
        strength.planets = float(double(strength.planets) / stillPlaying);
        strength.cargo = float(double(strength.cargo) / stillPlaying);
        strength.bounty = float(double(strength.bounty) / stillPlaying);
    }
    if (const float total = strength.GetTotal(); total > 1.0f)
    {
        // Scales the parts together, so their proportions survive the limit of 1: 0.8, 0.4 and 0.8
        // become 0.4, 0.2 and 0.4.
        const double scale = 1.0 / total;
        strength.planets = float(strength.planets * scale);
        strength.cargo = float(strength.cargo * scale);
        strength.bounty = float(strength.bounty * scale);
    }
    return strength;
}

// Takes the last composition whose threshold the strength reaches. With thresholds 0, 0.2, 0.4,
// 0.6 and 0.8, a strength of 0.5 gives index 2. If even the first lies above the strength, index 0
// is used.
int PirateRaidSystem::ChooseComposition(const RaidStrength& strength)
{
    const float total = std::min(strength.GetTotal(), 1.0f);
    int index = 0;
    for (int i = 0; i < PirateRaidDef::compositionCount; ++i)
    {
        if (GetDefinition().raidStrengthThresholds[i] > total)
            break;
        index = i;
    }
    return index;
}

// Looks at launched raids only, through their missions; a player who has merely been warned does
// not count.
bool PirateRaidSystem::IsPlayerBeingRaided(int playerIndex) const
{
    return std::ranges::any_of(currentRaidMissions, [playerIndex](Entity* mission) {
        const IMissionRaid* raid = mission ? mission->GetIMissionRaid() : nullptr;
        return raid && raid->GetTargetPlayerIndex() == playerIndex;
    });
}

void PirateRaidSystem::PostRaidImminentMessages()
{
    RaiseRaidEvent(GameEventType::PirateRaidImminent, u"IDS_GAMEMESSAGE_PIRATERAIDIMMINENT",
                   u"IDS_GAMEMESSAGE_PIRATERAIDIMMINENT_DETAILS_ACTIVEPLAYER",
                   u"IDS_GAMEMESSAGE_PIRATERAIDIMMINENT_DETAILS");
    if (Entity* raider = FindRaidingPlayer())
        notices->PickPlayerTheme(raider->GetIPlayer()->GetIndex());
    galaxy.GetPlayerSystem().OnRaidWarning();
}

// Reads the current target without a test, so callers must make sure that there is one. The title
// is shared, while the details are formatted anew for each player told.
void PirateRaidSystem::RaiseRaidEvent(GameEventType type, StringView titleId, StringView activeDetailsId,
                                      StringView otherDetailsId)
{
    // Every player is warned; the target reads of itself.
    const IPlayer& target = *currentTargetPlayer->GetIPlayer();
    StringSystem& strings = StringSystem::Get();
    const RaidText title = strings.GetString(titleId);
    galaxy.GetViewer().ForEachHeardPlayer([&](int playerIndex) {
        RaidText details;
        details.Format(strings.GetString(playerIndex == target.GetIndex() ? activeDetailsId : otherDetailsId),
                       target.GetName());
        notices->RaiseRaidEvent(playerIndex, type, title, details);
    });
}

// Picks the planet before anything is announced, so a target that cannot be reached causes no
// event, no statistic and no ships. Update has already made sure of the raider and the target.
void PirateRaidSystem::LaunchRaid()
{
    const RaidTarget target = ChooseTargetPlanet();
    if (!target.planet)
        return;
    Entity* raider = FindRaidingPlayer();
    IPlayer& targetPlayer = *currentTargetPlayer->GetIPlayer();

    RaiseRaidEvent(GameEventType::PirateRaidLaunched, u"IDS_GAMEMESSAGE_PIRATERAIDLAUNCHED",
                   u"IDS_GAMEMESSAGE_PIRATERAIDLAUNCHED_DETAILS_ACTIVEPLAYER",
                   u"IDS_GAMEMESSAGE_PIRATERAIDLAUNCHED_DETAILS");
    targetPlayer.GetStats().GetMiscStats().Add(PlayerMiscStat::ChosenAsPirateAttackTarget, 1.0f);

    const PirateRaidDef& definition = GetDefinition();
    const RaidStrength strength = ComputeRaidStrength();
    const float total = std::min(strength.GetTotal(), 1.0f);
    const int composition = ChooseComposition(strength);
    // Between supplies of 50 and 450, a strength of 0.5 gives 250.
    const float supply =
        float(double(definition.minSupply) + (double(definition.maxSupply) - definition.minSupply) * total);
    // The target's research scales the fleet: a modifier of -0.2 turns 250 into 200. One below -1
    // gives 0 rather than a negative supply.
    const float factor = float(std::max(0.0, 1.0 + targetPlayer.GetResearch().GetFloatModifier(
                                                       ResearchFloatModifierType::PirateStrengthAgainstYouAdjustment)));
    const float adjusted = float(double(supply) * factor);

    EntityList ships;
    SpawnForPlayer(definition.pirateRaidCompositions[composition], &ships, target.source,
                   raider->GetIPlayer()->GetIndex(), adjusted, supply, 1.0f, definition.arrivalDelayTime,
                   HyperspaceSpawnType::PirateRaid);

    Entity* missionEntity =
        raider->GetIPlayer()->GetAI().GetMissionManagement().CreateRaidMission(target.planet, target.source);
    IMission* mission = missionEntity ? missionEntity->GetIMission() : nullptr;
    if (!mission)
        return;
    // Remembered so that IsPlayerBeingRaided can find it, until RemoveEntity takes it out.
    currentRaidMissions.PushBack(missionEntity);
    for (Entity* ship : ships)
        mission->AddToRoster(*ship);
}

// Each planet that the raiders can reach has the same chance, and is paired with the raider planet
// quickest to it. At most 256 pairs are considered.
PirateRaidSystem::RaidTarget PirateRaidSystem::ChooseTargetPlanet()
{
    FixedVector<RaidTarget, 256> candidates;
    for (Entity* planet : currentTargetPlayer->GetIPlayer()->GetOwnedPlanets())
        if (Entity* source = FindSourcePlanet(*planet); source && !candidates.IsFull())
            candidates.PushBack({planet, source});
    if (candidates.IsEmpty())
        return {};
    return candidates[DrawIndex(candidates.GetCount())];
}

// Runs one path search from each raider planet to the same goal and keeps the quickest start. Null
// means that no route exists, or that there is no raider or orbit body to search with.
Entity* PirateRaidSystem::FindSourcePlanet(Entity& targetPlanet) const
{
    Entity* raider = FindRaidingPlayer();
    IOrbitBody* goal = targetPlanet.GetIOrbitBody();
    if (!raider || !goal)
        return nullptr;

    // Unexplored and hostile space is no obstacle to the route, and both phase gates and wormholes
    // may shorten it. Only the start changes between searches.
    PathQuery query;
    query.goal = &targetPlanet;
    query.player = raider;
    query.cost = PathCost::TravelTime;
    query.usePhaseGates = true;
    query.useWormholes = true;
    query.requireExplored = false;
    query.requireGalaxyTravel = true;
    query.avoidHostile = false;
    query.tradePortPlanetsOnly = false;
    query.retryWithoutAvoidance = false;

    Entity* best = nullptr;
    float bestCost = 0.0f;
    for (Entity* planet : raider->GetIPlayer()->GetOwnedPlanets())
    {
        query.start = planet;
        // The cost is read from the goal, so the search must run now rather than come from the cache.
        if (galaxy.GetPathCache().Search(nullptr, query) != PathResult::Found)
            continue;
        // Read straight after its own search, since the next one uses the same goal.
        const float cost = goal->GetPathSearchNode().g;
        if (!best || cost < bestCost)
        {
            best = planet;
            bestCost = cost;
        }
    }
    return best;
}

// The target and the missions are held as plain pointers, so an entity must be dropped here before
// it goes away.
void PirateRaidSystem::RemoveEntity(Entity& entity)
{
    currentRaidMissions.Remove(&entity);
    if (currentTargetPlayer == &entity)
        currentTargetPlayer = nullptr;
}

void PirateRaidSystem::Describe(Fields& fields)
{
    // The update takes any state but these two for an imminent raid.
    int number = int(state);
    fields("state", number, NotNegativeUpTo(int(State::RaidImminent)));
    // Restores the state after reading; when writing, the number comes back as it went in.
    state = State(number);
    fields("finishWaitingTime", finishWaitingTime, GameClock::timeBounds);
    fields("totalWaitingTime", totalWaitingTime, GameClock::timeBounds);
    fields("currentTargetPlayer", ArchivableEntityPtr(currentTargetPlayer, EntityKinds::player));
    fields("currentRaidMissions", ArchivableEntityPtrList(currentRaidMissions, EntityKinds::mission));
}

std::uint32_t PirateRaidSystem::GetCheckSum() const
{
    // Summing walks the saved fields and changes none of them.
    return CalculateCheckSumOfRecord(const_cast<PirateRaidSystem&>(*this));
}

FixedString<64> PirateRaidSystem::GetDebugText() const
{
    FixedString<64> text;
    text.Format("CurrentRaidCount : %d", currentRaidMissions.GetCount());
    return text;
}

} // namespace Velk
