/*
 * Runs one player's periodic AI step and keeps the state that it needs between steps. Update
 * refreshes the sensor table and the combat state, then either clears the missions or plans new
 * ones, steers frigates without a mission, lets spending and diplomacy act, and runs the missions
 * last. Strength at a planet is judged by the fleet figures that the player last detected there,
 * not by the ships present now. InitializeForNewGame sizes the tables that the step works on, so
 * it belongs before the first Update of a new game; after a load RestoreAfterLoad takes its place.
 */
#include "game/ai/player/PlayerAI.h"

#include "engine/foundation/files/File.h"
#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/records/Fields.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "game/ai/player/AttackCapableShip.h"
#include "game/ai/records/PlayerAIStyle.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IChild.h"
#include "game/entitytypes/ships/ShipEntityDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/player/race/IPlayerDef.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/GameClock.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IDamage.h"
#include "game/units/missions/IMissionRosterMember.h"
#include "game/units/movement/IRigidBody.h"
#include "game/units/orders/IOrder.h"

namespace Velk
{
namespace
{

/// Enemy damage per second above which a quiet planet counts as threatened.
constexpr double enemiesNearbyDps = 10.0;

/// Enemy strength over friendly strength beyond which a fight counts as lost, and below which as won.
constexpr double losingRatio = 1.5;
// The reciprocal of losingRatio, so that the two sides mirror each other: 15 against 10 and 10
// against 15 are both even.
constexpr double winningRatio = 2.0 / 3.0;

/// Planets owned at once, and seconds of game time, past which the opening is over.
constexpr int openingPlanetCount = 3;
constexpr double openingSeconds = 900.0;

/// The offset that resolves the style Random is drawn from this many values; five of them name a style.
constexpr int styleOffsetCount = 6;
constexpr int styleCount = 5;

// The ranking of planets and the verdict on the chosen one both add up strength through this sum,
// so they weigh a fleet alike.
double GetTotalDps(const FleetInfo& fleet)
{
    double total = 0.0;
    for (float dps : fleet.dps)
        total += dps;
    return total;
}

// An entity without a damage part counts as alive, as nothing can report it dead.
bool IsAlive(Entity& ship)
{
    const IDamage* damage = ship.GetIDamage();
    return !damage || !damage->IsDead();
}

} // namespace

PlayerAI::PlayerAI(Entity& player)
    : player(player), missionManagement(player), allPlayerSensorInfo(player), diplomacy(player), buildAI(player)
{}

Galaxy* PlayerAI::GetGalaxy() const
{
    return player.GetGalaxy();
}

// The entity must carry a player part: the pointer is used unchecked here, and GetIndex builds on
// it. FindPlayerAI is the one to use for an entity that may be no player.
IPlayer& PlayerAI::GetPlayer() const
{
    return *player.GetIPlayer();
}

int PlayerAI::GetIndex() const
{
    return GetPlayer().GetIndex();
}

void PlayerAI::InitializeForNewGame()
{
    const Galaxy* galaxy = GetGalaxy();
    const int playerCount = galaxy ? galaxy->GetEntities(EntityType::Player).GetCount() : 0;
    allPlayerSensorInfo.SetPlayerCount(playerCount);
    diplomacy.ResizePlayerInfos(playerCount);
    buildAI.GetResearchPlanner().ClassifyResearchSubjects();
    // The bids are drawn before the style offset below. Both draws come from the simulation
    // stream, so swapping them would change both results for the same seed.
    buildAI.GetBountyPlanner().ResetBidCount();
    averageShipSpeed = ComputeAverageShipSpeed();
    // Drawn even when the lobby names a fixed style, so the number of draws does not depend on the
    // lobby's choice.
    aiStyleRandomOffset = GetRandomIndex(styleOffsetCount, RandomStreams::Get().simulation);
}

void PlayerAI::RestoreAfterLoad()
{
    buildAI.GetResearchPlanner().RestoreAfterLoad();
    // The fix-ups have just set the missions' targets.
    missionManagement.ForgetTargets();
}

// The mean of the top linear speeds over the capital ship and frigate pages of the race. Names
// without a definition and entries of other types are passed over, and a ship listed on two pages
// counts twice: 100, 100 and 400 give 200.
float PlayerAI::ComputeAverageShipSpeed() const
{
    const PlayerDefEntities& entities = GetPlayer().GetRace().entities;
    double total = 0.0;
    int count = 0;
    auto addPage = [&](const PlayerDefEntities::Page& page) {
        for (const EntityDefName& name : page)
        {
            const EntityDef* definition = EntitySystem::Get().FindDefinition(name);
            const EntityType type = definition ? definition->GetEntityType() : EntityType::Invalid;
            if (type != EntityType::CapitalShip && type != EntityType::Frigate)
                continue;
            // The cast relies on the type test above, which lets only capital ships and frigates
            // through.
            total += static_cast<const ShipEntityDef&>(*definition).shipPhysics.maxSpeedLinear;
            ++count;
        }
    };
    for (const PlayerDefEntities::Page& page : entities.capitalShipInfo.pages)
        addPage(page);
    for (const PlayerDefEntities::Page& page : entities.frigateInfo.pages)
        addPage(page);
    // A race that lists no ship has no mean: its ships are taken to stand still.
    return count > 0 ? float(total / count) : 0.0f;
}

void PlayerAI::Update()
{
    // These two run whoever controls the player, so the sensor table and the combat state stay
    // current for a human's seat too.
    allPlayerSensorInfo.Update();
    UpdateCombatState();
    // Taken on each step while the switch is set or the player has lost, so missions added in
    // between are removed as well.
    if (DebugSwitches::Get().aiDisabled || GetPlayer().HasLost())
    {
        missionManagement.RemoveAllMissions();
        if (isPlayerAIControlActive)
            RestoreAutoAttack();
        return;
    }

    if (isPlayerAIControlActive)
    {
        // Colonise missions come before the planning loop because ClearOrbitForColonize takes its
        // candidates from their targets; the other way round, a new colony target would wait a
        // step to have its orbit cleared.
        UpdateColonizeMissions();
        UpdateExploreMissions();
        // A later kind takes over a target from an earlier one only with a higher rank. On an
        // owned planet, a ClearOrbit mission of rank 14 gives way to a DefendPlanet mission of
        // rank 15.
        for (MissionKind kind : {MissionKind::AttackPlanet, MissionKind::ClearOrbit, MissionKind::ClearOrbitForColonize,
                                 MissionKind::DefendPlanet})
            PlanMissions(kind);
        ManageIdleFrigates();
        buildAI.Update();
        diplomacy.Update();
        diplomacy.GetQuests().Update();
    }
    // A pirate raider's missions run although nothing above planned them. With neither flag set
    // the missions are not stepped, and those that are done stay in the list.
    if (isPirateRaider || isPlayerAIControlActive)
        missionManagement.Update();
}

PlayerAIStyle PlayerAI::GetAIStyle() const
{
    const int index = GetIndex();
    const Galaxy* galaxy = GetGalaxy();
    const PlayerSetupSlot* slot = galaxy ? galaxy->GetPlayerSystem().GetCurrentSetup().FindSlot(index) : nullptr;
    if (!slot)
        return PlayerAIStyle::Aggressive;
    // A style read from elsewhere is checked before it picks a table.
    if (IsValid(slot->aiStyle) && slot->aiStyle != PlayerAIStyle::Random)
        return slot->aiStyle;
    // Offsets 1 to 4 name the style of that number, while 0 and 5 both leave 0 and so give
    // Aggressive. The lower bound also catches a negative offset, as -3 % 5 is -3.
    const int resolved = aiStyleRandomOffset % styleCount;
    return resolved > 0 && resolved < styleCount ? PlayerAIStyle(resolved) : PlayerAIStyle::Aggressive;
}

void PlayerAI::TakeOverPlayer()
{
    // Both control flags are set even without a galaxy; only the difficulty and the relations to
    // other players need one.
    isPlayerAIControlActive = true;
    Galaxy* galaxy = GetGalaxy();
    if (galaxy)
        galaxy->GetPlayerSystem().SetSlotAIDifficulty(GetIndex(), PlayerAIDifficulty::Hard);
    isUnitAIControlActive = true;
    if (!galaxy)
        return;
    for (Entity* other : galaxy->GetEntities(EntityType::Player))
        if (other != &player)
            diplomacy.RaiseHappinessToAllianceThresholds(other->GetIPlayer()->GetIndex());
}

void PlayerAI::UpdateCombatState()
{
    combatState = CombatState::None;
    // Below any real weight, so that a first known planet with no strength at all still sets the
    // state. The strict comparison in the loop keeps the earlier planet on a tie.
    double best = -1.0;
    const int index = GetIndex();
    for (Entity* body : GetPlayer().detectedOrbitBodies)
    {
        const PlayerOrbitBodyInfo* knowledge = body->GetIPlanet() ? FindPlayerOrbitBodyInfo(body, index) : nullptr;
        if (!knowledge)
            continue;
        const double friendly = GetTotalDps(knowledge->lastDetectedFleetInfoOfOwnedEntities) +
                                GetTotalDps(knowledge->lastDetectedFleetInfoOfAlliedEntities);
        // The stronger side is the weight, not the sum: 30 against 0 outranks 20 against 20.
        const double weight = Max(GetTotalDps(knowledge->lastDetectedFleetInfoOfEnemyEntities), friendly);
        if (weight > best)
        {
            best = weight;
            combatState = EvaluateCombatStateAt(*body, *knowledge);
        }
    }
}

PlayerAI::CombatState PlayerAI::EvaluateCombatStateAt(Entity& planet, const PlayerOrbitBodyInfo& knowledge) const
{
    const double enemy = GetTotalDps(knowledge.lastDetectedFleetInfoOfEnemyEntities);
    // Outside combat, friendly strength plays no part: 10 enemy damage per second is still None,
    // 11 is EnemiesNearby.
    if (!planet.GetIPlanet()->IsInCombat())
        return enemy > enemiesNearbyDps ? CombatState::EnemiesNearby : CombatState::None;
    const double friendly = GetTotalDps(knowledge.lastDetectedFleetInfoOfOwnedEntities) +
                            GetTotalDps(knowledge.lastDetectedFleetInfoOfAlliedEntities);
    // Keeps a zero out of the division below. In combat with no friendly strength seen, the fight
    // counts as lost even if no enemy strength was seen either.
    if (!(friendly > 0.0))
        return CombatState::Losing;
    // With 10 friendly, an enemy of 16 gives 1.6 and Losing, 10 gives 1.0 and Even, and 6 gives
    // 0.6 and Winning.
    const double ratio = enemy / friendly;
    if (ratio > losingRatio)
        return CombatState::Losing;
    return ratio < winningRatio ? CombatState::Winning : CombatState::Even;
}

void PlayerAI::ManageIdleFrigates()
{
    for (Entity* frigate : GetPlayer().GetOwnedFrigates())
    {
        const IMissionRosterMember* member = frigate->GetIMissionRosterMember();
        // A frigate without a roster part counts as having no mission.
        if (IsAlive(*frigate) && (!member || !member->GetMission()))
            ManageIdleFrigate(*frigate);
    }
}

void PlayerAI::ManageIdleFrigate(Entity& frigate)
{
    // This comes before the test for attack ships, so they too stop attacking on their own while
    // idle. RestoreAutoAttack lifts it when the computer stops acting.
    if (IAttacker* attacker = frigate.GetIAttacker())
        attacker->SetAutoAttackRange(AutoAttackRange::None);
    if (IsAttackCapableShip(frigate, false, false))
        return;
    const IChild* child = frigate.GetIChild();
    Entity* body = child ? child->GetOrbitBody() : nullptr;
    IOrder* order = frigate.GetIOrder();
    if (!body || !order)
        return;
    // The retreat is ordered again on each step while the threat lasts. Once it is over, only a
    // retreat is cancelled, so that any other order the frigate has runs on.
    if (IsThreatenedAt(frigate, *body))
        order->Retreat();
    else if (order->GetCurrentOrderType() == OrderType::Retreat)
        order->ClearOrdersAndLeaveFormation();
}

bool PlayerAI::IsThreatenedAt(Entity& frigate, Entity& orbitBody) const
{
    // Away from planets there are no detected fleet figures to go by, so damage to the frigate
    // itself decides. At a planet the last sighting decides, and one that the player knows nothing
    // of is no threat.
    if (!orbitBody.GetIPlanet())
    {
        const IDamage* damage = frigate.GetIDamage();
        return damage && damage->WasRecentlyDamaged();
    }
    const PlayerOrbitBodyInfo* knowledge = FindPlayerOrbitBodyInfo(&orbitBody, GetIndex());
    return knowledge && knowledge->lastDetectedFleetInfoOfEnemyEntities.HasAnyDps();
}

void PlayerAI::RestoreAutoAttack()
{
    for (const EntityList* ships : {&GetPlayer().GetOwnedFrigates(), &GetPlayer().GetOwnedCapitalShips()})
        for (Entity* ship : *ships)
        {
            IAttacker* attacker = ship->GetIAttacker();
            // Only None is raised, so ships set to another range keep it. The range does not tell
            // who set it: a ship put on None by other means is raised too.
            if (attacker && IsAlive(*ship) && attacker->GetAutoAttackRange() == AutoAttackRange::None)
                attacker->SetAutoAttackRange(AutoAttackRange::GravityWell);
        }
}

bool PlayerAI::IsPastOpening() const
{
    const int mostOwned = GetPlayer().GetMaxOwnedPlanetsCount();
    if (mostOwned > openingPlanetCount)
        return true;
    // A player that has never owned a planet cannot outgrow the opening by its own count, so a
    // sensed player with four or more planets decides instead. A player whose most was one to
    // three waits for the clock.
    if (mostOwned == 0)
        for (int index = 0; index < normalPlayerCount; ++index)
            if (const PlayerSensorInfo* sensed = allPlayerSensorInfo.Find(index);
                sensed && sensed->ownedPlanetCount > openingPlanetCount)
                return true;
    return GameClock::Get().GetGameTime() > openingSeconds;
}

void PlayerAI::Describe(Fields& fields)
{
    fields("isPlayerAIControlActive", isPlayerAIControlActive);
    fields("isUnitAIControlActive", isUnitAIControlActive);
    fields("isPirateRaider", isPirateRaider);
    fields("isRebel", isRebel);
    fields("averageShipSpeed", averageShipSpeed, NotNegativeUpTo(IRigidBody::mostSpeed));
    fields("missionManagement", missionManagement);
    fields("allPlayerSensorInfo", allPlayerSensorInfo);
    // These two get no label of their own: their fields stand beside the ones here, so a label
    // added to this record must differ from theirs.
    fields.Inline(buildAI);
    fields.Inline(diplomacy);
    fields("aiStyleRandomOffset", aiStyleRandomOffset);
}

// A plain sum that wraps at 32 bits, so a change from one flag to another leaves it the same.
// WriteSyncLog prints the flags and several of the sums apart, which shows such a difference.
std::uint32_t PlayerAI::GetCheckSum() const
{
    return std::uint32_t(isPlayerAIControlActive) + std::uint32_t(isUnitAIControlActive) +
           std::uint32_t(isPirateRaider) + std::uint32_t(isRebel) + CalculateCheckSumOfFloat(averageShipSpeed) +
           missionManagement.GetCheckSum() + allPlayerSensorInfo.GetCheckSum() + buildAI.GetCheckSum() +
           diplomacy.GetCheckSum() + std::uint32_t(aiStyleRandomOffset);
}

void PlayerAI::WriteSyncLog(File& file) const
{
    // The last figure is the checksum of the mean ship speed, not the speed.
    file.Printf("PlayerAI: AI-%d:%d:%d:%d MM[%d] B[%d] P[%d] ASS[%d]\n", int(isPlayerAIControlActive),
                int(isUnitAIControlActive), int(isPirateRaider), int(isRebel), int(missionManagement.GetCheckSum()),
                int(buildAI.GetCheckSum()), int(diplomacy.GetCheckSum()),
                int(CalculateCheckSumOfFloat(averageShipSpeed)));
}

void PlayerAI::DrawCombatStateDebugText(DebugTextRender& text) const
{
    text.Print("Player Owner Combat State: %s", EnumName(combatState));
}

PlayerAI* FindPlayerAI(Entity* player)
{
    IPlayer* part = player ? player->GetIPlayer() : nullptr;
    return part ? &part->GetAI() : nullptr;
}

void ForgetMissionTargets(Galaxy& galaxy)
{
    for (Entity* player : galaxy.GetEntities(EntityType::Player))
        if (PlayerAI* ai = FindPlayerAI(player))
            ai->GetMissionManagement().ForgetTargets();
}

} // namespace Velk
