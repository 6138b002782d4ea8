/*
 * Takes a ship through a jump between orbit bodies and works out where it leaves and arrives.
 * BeginJump sets the state and Update moves it on: a hyperspace jump charges, travels until the
 * physics report the move done and then completes, while a wormhole jump skips the charge and
 * completes one update after it starts. The front move segment supplies both ends of the jump and
 * has to stay queued throughout. StartTravel and CompleteJump hand the ship to the orbit system,
 * buffs, squads and notices in a fixed order. The free functions answer questions about jumps and
 * gravity wells for entities that may have no hyperspace part.
 */
#include "game/units/movement/IHyperspace.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/CheckSumArchive.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "engine/services/StringSystem.h"
#include "game/abilities/IAntiMatterPool.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/ai/diplomacy/PlayerDiplomacyAI.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/entity/IName.h"
#include "game/entity/IParent.h"
#include "game/entity/ISpatial.h"
#include "game/entity/TutorialEvents.h"
#include "game/entitytypes/ships/FrigateDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/OrbitSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IOrbitBodyDefinition.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerSensorInfo.h"
#include "game/player/race/IPlayerDef.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/GalaxyViewer.h"
#include "game/rules/GameClock.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/rules/records/PercentModifier.h"
#include "game/units/combat/CombatPlayers.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IDamage.h"
#include "game/units/fleets/IFleetMember.h"
#include "game/units/fleets/IFormationMember.h"
#include "game/units/movement/IShipPhysics.h"
#include "game/units/orders/IOrder.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/units/squads/ISquadOwner.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace Velk
{
namespace
{

constexpr double halfTurn = std::numbers::pi;

/// Below this tilt, in radians, an arrival keeps to the plane of its destination.
constexpr float flatArrivalTilt = 0.1f;

/// A direct arrival comes out this share of the exit radius from the destination's centre.
constexpr double directArrivalShare = 0.4;

const GalaxyPosition& PositionOf(Entity& entity)
{
    return entity.GetISpatial()->GetBasis().position;
}

const Vector3& UpOf(Entity& entity)
{
    return entity.GetISpatial()->GetBasis().rotation.up;
}

// An entity without a spatial part counts as a point.
float RadiusOf(Entity& entity)
{
    const ISpatial* spatial = entity.GetISpatial();
    return spatial ? spatial->GetRadius() : 0.0f;
}

// A body is its own orbit body; anything else answers through its child part, and null means that
// it belongs to none.
Entity* OrbitBodyOf(Entity& entity)
{
    if (entity.GetIOrbitBody())
        return &entity;
    const IChild* child = entity.GetIChild();
    return child ? child->GetOrbitBody() : nullptr;
}

/// The vector with its part along `up` taken away.
Vector3 Flatten(const Vector3& vector, const Vector3& up)
{
    // Dividing by the squared length lets up be of any length but zero. For (3, 4, 0) and an up of
    // (0, 2, 0) the dot product 8 over 4 gives 2, which takes away 2 x 2 = 4 and leaves (3, 0, 0).
    const double along = Vector3::DotUnrounded(vector, up) / up.GetLengthSquared();
    return {float(vector.x - along * up.x), float(vector.y - along * up.y), float(vector.z - along * up.z)};
}

Vector3 Rotate(const Vector3& vector, const Vector3& axis, float angle)
{
    return vector * Matrix33::FromAxisAngle(axis, angle);
}

Vector3 DirectionBetween(Entity& from, Entity& to)
{
    return GalaxyPosition::GetVectorTo(PositionOf(from), PositionOf(to)).GetNormalized();
}

/// Radians between two unit vectors.
float AngleBetweenDirections(const Vector3& a, const Vector3& b)
{
    // The clamped dot product keeps rounding from carrying the value past 1, where the arc cosine
    // has no result.
    return ACos(Vector3::DotClamped(a, b));
}

float Scale(float value, double factor)
{
    return float(double(value) * factor);
}

// Null for a ship without a player. GetChargeUpTime then takes a base time of 0, and StartTravel
// spends no antimatter.
const PlayerHyperspaceData* FindRaceData(Entity& ship)
{
    Entity* player = GetOwnerPlayer(&ship);
    const IPlayer* identity = player ? player->GetIPlayer() : nullptr;
    return identity ? &identity->GetRace().data.hyperspaceData : nullptr;
}

bool IsCargoShip(Entity& ship)
{
    // The type is tested first because the cast holds for a frigate's definition alone.
    return ship.GetEntityType() == EntityType::Frigate &&
           static_cast<const FrigateDef&>(ship.GetDefinition()).cargoShip.IsCargoShip();
}

StringView GetNameOf(Entity& entity)
{
    const IName* name = entity.GetIName();
    return name ? name->GetName() : StringView();
}

// The ship must be in a galaxy. The name fills the place in the localized text, and focus is the
// entity that goes with the event: the ship itself for a hostile fleet on its way, the destination
// for the other notices.
void Post(Entity& ship, int playerIndex, GameEventType type, StringView id, StringView name, Entity* focus)
{
    FixedString<256> text;
    text.GetBuffer().Format(StringSystem::Get().GetString(id), name);
    ship.GetGalaxy()->GetShipNotices().RaiseGameEvent(playerIndex, type, text.View(), focus);
}

const PlayerOrbitBodyInfo* FindKnowledge(Entity& orbitBody, int playerIndex)
{
    const IOrbitBody* body = orbitBody.GetIOrbitBody();
    return body ? body->GetPlayerInfo(playerIndex) : nullptr;
}

// A body that the player knows nothing of counts as holding none, so callers can pass the result
// of FindKnowledge untested.
int CountOf(const PlayerOrbitBodyInfo* knowledge, EntityList PlayerOrbitBodyInfo::*list)
{
    return knowledge ? (knowledge->*list).GetCount() : 0;
}

double GetTotalDps(const FleetInfo& fleet)
{
    double total = 0.0;
    for (const float dps : fleet.dps)
        total += dps;
    return total;
}

// The taunts of computer players at arrivals.

} // namespace

// The jump.

void IHyperspace::BeginJump(JumpType type, Entity* target)
{
    // A wormhole jump is noted as pending without a charge and without a look at IsBlocked; the
    // next Update starts the travel.
    if (type == JumpType::Wormhole)
    {
        state = HyperspaceState::WormholePending;
        return;
    }
    // A refused jump leaves the state as it was, and no random number is drawn for it.
    if (type != JumpType::Hyperspace || IsBlocked())
        return;
    state = HyperspaceState::Charging;
    // Drawn once for each charge, so the time does not jitter between updates: a draw of 0.75 adds
    // 0.5 to it. The number comes from the simulation's stream because the charge time changes the
    // simulation, and DescribeState puts it in the checksum.
    randomJumpTimeOffset = float(2.0 * RandomStreams::Get().simulation.GetFloat() - 1.0);
    BeginCharge(target);
}

void IHyperspace::Update(float dt)
{
    if (state == HyperspaceState::None)
        return;
    const IMove* move = owner.GetIMove();
    const IMove::MoveSegment* front = move ? move->GetFrontSegment() : nullptr;
    // The segment holds both ends of the jump. Once it is gone the jump is dropped, and
    // CompleteJump does not run.
    if (!front)
    {
        state = HyperspaceState::None;
        return;
    }
    Entity* target = front->hyperspaceTarget;
    Entity* source = front->hyperspaceSource;
    // StartTravel lets the charge effect run out by itself, so it can outlast the charge and is
    // released here.
    if (state != HyperspaceState::Charging)
        effects.ReleaseFinishedCharge();

    switch (state)
    {
    case HyperspaceState::Charging:
        UpdateCharge(dt, front->GetDestinationPosition(), target);
        return;
    case HyperspaceState::Hyperspace:
    {
        // Asked on each update of the travel, since a player may detect the ship only midway;
        // hostileEnRouteNoticesSent keeps it to one notice for each player.
        PostHostileFleetEnRoute(target);
        const IShipPhysics* physics = owner.GetIShipPhysics();
        if (physics && physics->IsDoneLinear() && physics->IsDoneAngular())
        {
            // The state changes after CompleteJump has returned, so whatever asks during the
            // arrival still finds the ship in its jump.
            CompleteJump(target, JumpType::Hyperspace);
            state = HyperspaceState::None;
        }
        return;
    }
    case HyperspaceState::WormholePending:
        // The travel starts in this update and completes in the next one, which does not wait for
        // the physics as a hyperspace jump does.
        StartTravel(JumpType::Wormhole, front->GetDestinationPosition(), target);
        state = HyperspaceState::Wormhole;
        return;
    case HyperspaceState::Wormhole:
        RecordWormholeTravel(source);
        CompleteJump(target, JumpType::Wormhole);
        state = HyperspaceState::None;
        return;
    default:
        return;
    }
}

void IHyperspace::UpdateCharge(float dt, const GalaxyPosition& destination, Entity* target)
{
    // Tested on each update, so a block that begins during the charge ends it and the progress is
    // lost; a new BeginJump has to start from zero.
    if (IsBlocked())
    {
        CancelCharge();
        state = HyperspaceState::None;
        return;
    }
    if (IShipPhysics* physics = owner.GetIShipPhysics())
    {
        // The ship gives up its destination and turns toward the target while it charges. The
        // destination is cleared first, so that the facing set next stands.
        physics->ClearDestination();
        const Vector3 toTarget =
            target ? GalaxyPosition::GetVectorTo(PositionOf(owner), PositionOf(*target)).GetNormalized() : Vector3();
        physics->FaceDirection(toTarget, chargeFacingTolerance);
    }
    chargeUpTimeProgress = float(double(chargeUpTimeProgress) + dt);
    // The travel effect begins shortly before the charge is full: with a charge time of 10 and a
    // lead of 2 it would start at 8. The charge time is worked out anew each time, so research or
    // buffs gained meanwhile still count.
    if (double(GetChargeUpTime()) <= double(chargeUpTimeProgress) + travelEffectLead)
        effects.travelActive = true;
    if (IsCharged())
    {
        // Set before StartTravel, so that what it calls already finds the ship travelling.
        state = HyperspaceState::Hyperspace;
        StartTravel(JumpType::Hyperspace, destination, target);
    }
}

void IHyperspace::RecordWormholeTravel(Entity* source)
{
    // The far end is recorded, not the wormhole entered, and once however often the player passes
    // through.
    Entity* player = GetOwnerPlayer(&owner);
    IOrbitBody* wormhole = source ? source->GetIOrbitBody() : nullptr;
    Entity* connection = wormhole ? wormhole->FindWormholeConnection() : nullptr;
    if (player && connection)
        player->GetIPlayer()->travelledWormHoleConnections.PushBackUnique(connection);
}

void IHyperspace::RecordStarLaneTravel(Entity* source, Entity* arrival)
{
    Entity* player = GetOwnerPlayer(&owner);
    // Both ends have to be stars; a jump that starts or ends at a planet does not count.
    if (player && source && arrival && source->GetIStar() && arrival->GetIStar())
        player->GetIPlayer()->hasTravelledStarLane = true;
}

void IHyperspace::BeginCharge(Entity* target)
{
    chargeUpTimeProgress = 0.0f;
    if (Galaxy* galaxy = owner.GetGalaxy())
    {
        galaxy->GetShipNotices().RefreshSelection(owner);
        // The notices go to the ship's galaxy, but the sound plays only when the viewer owns the
        // ship.
        if (GetViewerOf(owner).IsPlayer(GetOwnerIndex()))
            galaxy->GetShipNotices().PlayJumpSound(owner);
    }
    PlaceChargeEffect(target);
    if (Galaxy* galaxy = owner.GetGalaxy())
        galaxy->GetTutorialEvents().RaiseEvent(GalaxyTutorialEventKind::JumpStarted, GetOwnerIndex());
}

void IHyperspace::PlaceChargeEffect(Entity* destination)
{
    // The effect is placed relative to the orbit body, not to the ship, so a ship outside any body
    // gets none.
    Entity* orbitBody = OrbitBodyOf(owner);
    if (!orbitBody)
        return;
    const GalaxyBasis& basis = owner.GetISpatial()->GetBasis();
    const Vector3 direction =
        destination ? GalaxyPosition::GetVectorTo(basis.position, PositionOf(*destination)).GetNormalized()
                    : basis.rotation.forward;
    GalaxyOrientation facing;
    facing.space = CoordinateSpace::Galaxy;
    facing.orientation = Matrix33::FromForwardAndUp(direction, basis.rotation.up);
    const Vector3 fromBody = GalaxyPosition::GetVectorTo(PositionOf(*orbitBody), basis.position);
    effects.SetChargeUpPlacement(*orbitBody, GalaxyPositionOffset(CoordinateSpace::Galaxy, fromBody), facing);
}

void IHyperspace::UpdateEffects()
{
    if (!effects.chargeUpActive && !effects.travelActive)
        return;
    Entity* player = GetOwnerPlayer(&owner);
    const IMove* move = owner.GetIMove();
    const IMove::MoveSegment* jump = move ? move->GetHyperspaceSegment() : nullptr;
    if (!player)
        return;
    // A body without a child part stands for its own star. A jump from a planet of one star to
    // another star is therefore between stars, and one between two planets of the same star is
    // not.
    const auto starOf = [](Entity* body) {
        const IChild* child = body ? body->GetIChild() : nullptr;
        return child ? child->GetStar() : body;
    };
    const bool betweenStars = jump && starOf(jump->hyperspaceSource) != starOf(jump->hyperspaceTarget);
    const PlayerHyperspaceData& race = player->GetIPlayer()->GetRace().data.hyperspaceData;
    effects.Update(betweenStars ? race.chargeUpEffectNameBetweenStars : race.chargeUpEffectName,
                   betweenStars ? race.travelEffectNameBetweenStars : race.travelEffectName);
}

// Research and buffs are rates, so they divide the base and a higher rate shortens the charge; the
// random offset is added afterwards and is not scaled. With a base of 10, a research factor of
// 1.25, a buff factor of 1 and an offset of -0.5 the time is 10 / 1.25 - 0.5 = 7.5.
float IHyperspace::GetChargeUpTime() const
{
    const PlayerHyperspaceData* race = FindRaceData(owner);
    const double base = race ? race->baseHyperspaceChargeUpTime : 0.0;
    double rate = 1.0;
    if (const Galaxy* galaxy = owner.GetGalaxy(); galaxy && GetOwnerIndex() != -1)
        rate = PercentModifierFactor(galaxy->GetCombatPlayers().GetResearchFloatModifier(
            GetOwnerIndex(), ResearchFloatModifierType::HyperspaceChargeUpRateAdjustment));
    const double buff = GetBuffModifierScalar(&owner, BuffEntityModifierType::HyperspaceChargeUpRate);
    const float time = float(base / (rate * buff) + randomJumpTimeOffset);
    // A negative offset can outweigh a short base time; the charge then takes no time at all.
    return Max(time, 0.0f);
}

bool IHyperspace::IsBlocked() const
{
    if (DebugSwitches::Get().hyperspaceDisabled)
        return true;
    const IBuffContainer* buffs = owner.GetIBuffContainer();
    if (!buffs)
        return false;
    // PhaseOut blocks whatever immunities the ship has. DisablePhaseJump below gives way to either
    // of the two immunities.
    if (buffs->GetBoolModifier(BuffEntityBoolModifierType::PhaseOut))
        return true;
    return buffs->GetBoolModifier(BuffEntityBoolModifierType::DisablePhaseJump) &&
           !buffs->GetBoolModifier(BuffEntityBoolModifierType::JumpBlockerImmune) &&
           !buffs->GetBoolModifier(BuffEntityBoolModifierType::ImmuneToNonUltimateDisable);
}

void IHyperspace::CancelCharge()
{
    StopAllEffects();
    chargeUpTimeProgress = 0.0f;
    if (Galaxy* galaxy = owner.GetGalaxy())
        galaxy->GetShipNotices().RefreshSelection(owner);
}

void IHyperspace::StopAllEffects()
{
    effects.StopAll();
}

void IHyperspace::RefreshKnowledgeOnArrival(Entity& arrival)
{
    IOrbitBody* body = arrival.GetIOrbitBody();
    Entity* player = GetOwnerPlayer(&owner);
    if (!body || !player || !IsSensorShip(owner))
        return;
    // The body is marked as detected in the sensors' latest frame, so the player and those it
    // shares vision with know it at once and need no further sensor pass.
    const int frame = owner.GetGalaxy()->GetSensorSystem().GetLastUpdateFrame();
    const auto refresh = [&](Entity& viewer) {
        if (PlayerOrbitBodyInfo* info = body->GetPlayerInfo(viewer.GetIPlayer()->GetIndex()))
            info->RefreshAsDetectedIn(frame);
    };
    refresh(*player);
    for (Entity* partner : player->GetIPlayer()->GetAlliance().GetShareExternalVisionPlayers())
        refresh(*partner);
}

void IHyperspace::CompleteJump(Entity* destination, JumpType type)
{
    Galaxy* galaxy = owner.GetGalaxy();
    Entity* arrival = destination ? OrbitBodyOf(*destination) : nullptr;
    if (galaxy && type == JumpType::Hyperspace)
        galaxy->GetTutorialEvents().RaiseEvent(GalaxyTutorialEventKind::JumpArrived, GetOwnerIndex());
    DiscoverArrivingPlayer(arrival);
    // Cleared at arrival, so that the next jump can be announced to the same players again.
    hostileEnRouteNoticesSent = 0;
    if (galaxy)
        galaxy->GetShipNotices().RefreshSelection(owner);
    // Posted before RefreshKnowledgeOnArrival, so the notices count friends and enemies as the
    // players knew them before this ship brought news.
    if (type == JumpType::Hyperspace)
        PostArrivalMessages(arrival);

    if (galaxy && arrival && arrival->GetIParent() && owner.GetIOrbiter())
        galaxy->GetOrbitSystem().ExitHyperspace(owner, *arrival);
    if (arrival)
        RefreshKnowledgeOnArrival(*arrival);
    if (IBuffContainer* buffs = owner.GetIBuffContainer())
        buffs->OnExitedHyperspace();
    if (type == JumpType::Hyperspace)
    {
        StopAllEffects();
        if (galaxy && !galaxy->IsEntityPendingRemoval(owner))
            HyperspaceEffects::PlayArrivalEffect(owner, galaxy->GetEntityEffects());
    }

    const ICapitalShip* capitalShip = owner.GetICapitalShip();
    // An illusion lasts no longer than its jump: it is killed once it has arrived.
    if (capitalShip && capitalShip->IsHyperspaceIllusion())
        if (IDamage* damage = owner.GetIDamage())
            damage->Kill();
    RelaunchSquadsForLocalTarget();
    AutoJoinFleetOnArrival();
}

void IHyperspace::RelaunchSquadsForLocalTarget()
{
    ISquadOwner* keeper = owner.GetISquadOwner();
    if (!keeper || keeper->GetSquads().IsEmpty())
        return;
    // Squads stay aboard while the ship's business lies in another gravity well.
    const IOrder* order = owner.GetIOrder();
    const IOrder::OrderSegment* last = order ? order->GetLastTargetedOrder() : nullptr;
    // A ship without a targeted order launches at once. With one, the target must lie in the well
    // the ship is in now, which is why this runs after ExitHyperspace. A targeted order whose
    // target is gone gives null and so does not match a ship inside a well.
    if (!last || (last->target ? OrbitBodyOf(*last->target) : nullptr) == OrbitBodyOf(owner))
        keeper->RelaunchAutoDockedSquads();
}

void IHyperspace::AutoJoinFleetOnArrival()
{
    IFleetMember* member = owner.GetIFleetMember();
    if (!member)
        return;
    const IOrder* order = owner.GetIOrder();
    const IOrder::OrderSegment* last = order ? order->GetLastTargetedOrder() : nullptr;
    // The same test as for the squads: a ship that is merely passing through on its way to a
    // target elsewhere does not join a fleet here.
    if (!last || (last->target ? OrbitBodyOf(*last->target) : nullptr) == OrbitBodyOf(owner))
        member->AutoJoinFleetAtOrbitBody();
}

void IHyperspace::StartTravel(JumpType type, const GalaxyPosition& destination, Entity* target)
{
    chargeUpTimeProgress = 0.0f;
    // Squads are called aboard before the ship is handed to EnterHyperspace, so that they are not
    // left behind in the old well.
    if (ISquadOwner* keeper = owner.GetISquadOwner(); keeper && !keeper->GetSquads().IsEmpty())
        keeper->DockAllSquads();
    Galaxy* galaxy = owner.GetGalaxy();
    Entity* arrival = target ? OrbitBodyOf(*target) : nullptr;
    // Has to read the ship's orbit body while it is still the one being left, so it comes before
    // EnterHyperspace.
    RecordStarLaneTravel(OrbitBodyOf(owner), arrival);
    if (galaxy && arrival && owner.GetIOrbiter())
        galaxy->GetOrbitSystem().EnterHyperspace(owner, *arrival);

    IAntiMatterPool* pool = owner.GetIAntiMatterPool();
    const PlayerHyperspaceData* race = FindRaceData(owner);
    if (pool && race && pool->GetMaxAntiMatter() > 0.0f)
    {
        const float adjustment = galaxy->GetCombatPlayers().GetResearchFloatModifier(
            GetOwnerIndex(), ResearchFloatModifierType::HyperspaceAntimatterCostAdjustment);
        // A base cost of 100 with an adjustment of -0.25 costs 75. The floor at zero keeps an
        // adjustment below -1 from paying antimatter back.
        pool->SpendAntiMatter(Scale(race->baseHyperspaceAntiMatterCost, Max(0.0, 1.0 + double(adjustment))));
    }

    if (IAttacker* attacker = owner.GetIAttacker())
    {
        // Targets picked in the old well are not carried into the new one, neither the ship's own
        // choice nor the player's.
        attacker->ClearAITarget();
        attacker->SetUserTarget(nullptr);
    }
    if (type == JumpType::Hyperspace)
    {
        // The charge effect is left to fade rather than cut off, while the travel effect takes
        // over. A wormhole jump has neither.
        effects.GetChargeUp().StopWhenEmpty();
        effects.chargeUpActive = false;
        effects.travelActive = true;
    }
    // The flight is an ordinary physics move to the arrival point; Update looks for its end to
    // complete a hyperspace jump.
    if (IShipPhysics* physics = owner.GetIShipPhysics())
        physics->MoveToPosition(destination);
    if (IBuffContainer* buffs = owner.GetIBuffContainer())
        buffs->OnEnteredHyperspace();
    if (type == JumpType::Hyperspace)
        PostAllyBackupEnRoute(target);
    if (galaxy)
        galaxy->GetShipNotices().RefreshSelection(owner);
}

int IHyperspace::GetOwnerIndex() const
{
    return GetOwnerPlayerIndex(&owner);
}

// Geometry.

bool IHyperspace::IsOutsideGravityWell(Entity& orbitBody) const
{
    return IsPositionOutsideGravityWell(orbitBody, owner, PositionOf(owner));
}

// Measured at the body's centre, so the ship's distance from it does not matter. An angle equal to
// the limit is not within it, which agrees with the test in GetHyperspaceDeparturePosition.
bool IHyperspace::IsWithinJumpAngle(Entity& target, Entity& orbitBody) const
{
    return GetAngleAtOrbitBody(orbitBody, target, PositionOf(owner)) < GameplayConstantsSystem::Get().jumpAngle;
}

bool IHyperspace::CanTravelThroughWormhole(Entity& orbitBody) const
{
    const IOrbitBody* wormhole = orbitBody.GetIOrbitBody();
    // The ship must be in this very body's well, and the wormhole must lead somewhere.
    if (!wormhole || OrbitBodyOf(owner) != &orbitBody || !wormhole->GetDefinition().isWormhole ||
        !wormhole->GetWormholeDestination() || DebugSwitches::Get().hyperspaceDisabled)
        return false;
    const double distance = GalaxyPosition::GetVectorToAbsolute(PositionOf(orbitBody), PositionOf(owner)).GetLength();
    // A wormhole of radius 500 takes a ship of radius 50 from less than 600 away. The negated form
    // also refuses a distance that is not a number.
    if (!(distance < double(RadiusOf(orbitBody)) + 2.0 * RadiusOf(owner)))
        return false;
    const Galaxy* galaxy = owner.GetGalaxy();
    return galaxy && GetOwnerPlayer(&owner) &&
           galaxy->GetCombatPlayers().GetResearchBoolModifier(GetOwnerIndex(),
                                                              ResearchBoolModifierType::AllowWormHoleTravel);
}

// Notices.

void IHyperspace::PostAllyBackupEnRoute(Entity* destination)
{
    if (!destination || IsCargoShip(owner) || !IsEntityWorthArrivalNotice(*this))
        return;
    const GalaxyViewer& viewer = GetViewerOf(owner);
    viewer.ForEachHeardPlayer([&](int playerIndex) {
        if (!IsEntityOfPeacefulPlayerDetected(owner, playerIndex))
            return;
        const PlayerOrbitBodyInfo* knowledge = FindKnowledge(*destination, playerIndex);
        // Backup is news where the listener has something of its own and faces enemies; at a quiet
        // destination nothing is posted.
        if (CountOf(knowledge, &PlayerOrbitBodyInfo::attackableEnemyChildren) <= 0 ||
            CountOf(knowledge, &PlayerOrbitBodyInfo::ownedChildren) <= 0)
            return;
        const StringView name = GetNameOf(*destination);
        Post(owner, playerIndex, GameEventType::AllyBackUpEnRoute, u"IDS_GAMEMESSAGE_ALLYBACKUPENROUTE", name,
             destination);
        // Each heard player gets the notice, but the taunt is sent for the viewer alone.
        if (viewer.IsPlayer(playerIndex))
            SendTauntFromPlayer(*owner.GetGalaxy(), GetOwnerIndex(), TauntKind::AllyBackUpEnRoute, name);
    });
}

void IHyperspace::PostHostileFleetEnRoute(Entity* destination)
{
    const Galaxy* galaxy = owner.GetGalaxy();
    if (!destination || !galaxy || IsCargoShip(owner))
        return;
    galaxy->GetViewer().ForEachHeardPlayer([&](int playerIndex) {
        // One bit for each player, so the index must lie in 0 to 31: player 3 has the value 8.
        const std::uint32_t told = 1u << unsigned(playerIndex);
        if (hostileEnRouteNoticesSent & told)
            return;
        const CombatPlayers& players = galaxy->GetCombatPlayers();
        const int ownerIndex = GetOwnerIndex();
        // A ship without an owning player skips the peace test and is treated as hostile.
        if (ownerIndex != -1 && players.IsAtPeaceWith(playerIndex, ownerIndex))
            return;
        Entity* arrival = OrbitBodyOf(*destination);
        if (!arrival || !players.IsEntityDetected(playerIndex, owner) || GetOwnerPlayerIndex(arrival) != playerIndex)
            return;
        // Marked before the ship's worth is asked, so a scout is settled at its first detection
        // and not looked at again. A ship not yet detected stays unmarked and is tried on the next
        // update.
        hostileEnRouteNoticesSent |= told;
        if (IsEntityWorthArrivalNotice(*this))
            Post(owner, playerIndex, GameEventType::HostileFleetEnRoute, u"IDS_GAMEMESSAGE_HOSTILEFLEETENROUTE",
                 GetNameOf(*destination), &owner);
    });
}

void IHyperspace::PostArrivalMessages(Entity* destination)
{
    Galaxy* galaxy = owner.GetGalaxy();
    if (!destination || !galaxy || IsCargoShip(owner))
        return;
    // The beacon's notice is spent once the ship has arrived, whoever is told, on every peer.
    if (IsEntityWorthArrivalNotice(*this))
        galaxy->GetViewer().ForEachHeardPlayer([&](int playerIndex) { PostArrivalMessage(playerIndex, *destination); });

    if (spawnType == HyperspaceSpawnType::FleetBeacon)
        spawnType = HyperspaceSpawnType::Invalid;
}

void IHyperspace::PostArrivalMessage(int playerIndex, Entity& destination)
{
    Galaxy& galaxy = *owner.GetGalaxy();
    const bool isViewer = galaxy.GetViewer().IsPlayer(playerIndex);
    const int ownerIndex = GetOwnerIndex();
    const StringView name = GetNameOf(destination);
    const PlayerOrbitBodyInfo* knowledge = FindKnowledge(destination, playerIndex);
    const int enemies = CountOf(knowledge, &PlayerOrbitBodyInfo::attackableEnemyChildren);
    const bool ownsDestination = GetOwnerPlayerIndex(&destination) == playerIndex;
    const auto post = [&](GameEventType type, StringView id) {
        Post(owner, playerIndex, type, id, name, &destination);
    };

    // The three cases are tried in order, and a listener gets at most one notice: for its own
    // ship, for a detected ship of a peaceful player, or for a hostile ship at a destination the
    // listener owns.
    if (ownerIndex == playerIndex)
    {
        // The beacon outranks the other two. Without it, known enemies together with known friends
        // make the arrival a backup; enemies alone make it a plain arrival.
        if (spawnType == HyperspaceSpawnType::FleetBeacon)
            post(GameEventType::PlayerFleetArrivedToFleetBeacon, u"IDS_GAMEMESSAGE_PLAYERFLEETARRIVEDTOFLEETBEACON");
        else if (enemies > 0 && CountOf(knowledge, &PlayerOrbitBodyInfo::attackableFriendlyChildren) > 0)
            post(GameEventType::PlayerBackUpArrived, u"IDS_GAMEMESSAGE_PLAYERBACKUPARRIVED");
        else
            post(GameEventType::PlayerFleetArrived, u"IDS_GAMEMESSAGE_PLAYERFLEETARRIVED");
    }
    else if (IsEntityOfPeacefulPlayerDetected(owner, playerIndex))
    {
        // A peaceful player's arrival concerns the listener only where it owns the destination or
        // has something there.
        if (CountOf(knowledge, &PlayerOrbitBodyInfo::ownedChildren) <= 0 && !ownsDestination)
            return;
        if (enemies <= 0)
            return post(GameEventType::AllyFleetArrived, u"IDS_GAMEMESSAGE_ALLYFLEETARRIVED");
        post(GameEventType::AllyBackUpArrived, u"IDS_GAMEMESSAGE_ALLYBACKUPARRIVED");
        if (isViewer)
            SendTauntFromPlayer(galaxy, ownerIndex, TauntKind::AllyBackUpArrived, name);
    }
    else if (ownsDestination && GetOwnerPlayer(&owner) &&
             galaxy.GetCombatPlayers().IsEntityDetected(playerIndex, owner))
    {
        // Raiders are told apart first. Rebels share the event type of other hostile fleets and
        // differ in the text alone.
        const bool raider = galaxy.GetCombatPlayers().IsPirateRaider(ownerIndex);
        if (raider)
            post(GameEventType::PirateFleetArrived, u"IDS_GAMEMESSAGE_PIRATEFLEETARRIVED");
        else if (GetOwnerPlayer(&owner)->GetIPlayer()->GetAI().IsRebel())
            post(GameEventType::HostileFleetArrived, u"IDS_GAMEMESSAGE_REBELFLEETARRIVED");
        else
            post(GameEventType::HostileFleetArrived, u"IDS_GAMEMESSAGE_HOSTILEFLEETARRIVED");
        // A raider always gloats; another player only where it saw itself the stronger.
        const PlayerOrbitBodyInfo* own = FindKnowledge(destination, ownerIndex);
        // With 120 for its enemies against 150 for its own side the arriving player gloats, and
        // equal totals are enough. Without knowledge of the destination it stays silent unless it
        // is a raider.
        if (isViewer && (raider || (own && GetTotalDps(own->lastDetectedFleetInfoOfEnemyEntities) <=
                                               GetTotalDps(own->lastDetectedFleetInfoOfAlliedEntities))))
            SendTauntFromPlayer(galaxy, ownerIndex, TauntKind::HostileFleetArrived, name);
    }
}

// Makes the arriving player known to the destination's owner and to each player whose own
// knowledge lists something it owns there. It works one way: the arriving player learns of nobody
// here.
void IHyperspace::DiscoverArrivingPlayer(Entity* destination)
{
    const int arrivingIndex = GetOwnerIndex();
    Galaxy* galaxy = owner.GetGalaxy();
    if (!destination || !galaxy || arrivingIndex == -1)
        return;
    const auto discover = [arrivingIndex](Entity* player) {
        if (AllPlayerSensorInfo* sensed = player ? FindPlayerSensorInfo(*player) : nullptr)
            sensed->MarkDiscovered(arrivingIndex);
    };
    discover(GetOwnerPlayer(destination));
    for (Entity* player : galaxy->GetEntities(EntityType::Player))
        if (CountOf(FindKnowledge(*destination, player->GetIPlayer()->GetIndex()),
                    &PlayerOrbitBodyInfo::ownedChildren) > 0)
            discover(player);
}

// State.

void IHyperspace::DescribeState(Fields& fields)
{
    // The update switches on it; a save without it reads as Invalid.
    int number = fields.IsReading() ? int(HyperspaceState::Invalid) : int(state);
    // The upper bound rests on Wormhole being the last state; a state added after it would need a
    // new bound to be loaded.
    fields("state", number, {.least = -1.0, .most = double(int(HyperspaceState::Wormhole))});
    state = HyperspaceState(number);
    fields("chargeUpTimeProgress", chargeUpTimeProgress, GameClock::timeBounds);
    fields.NumberOrInvalid("spawnType", spawnType);
    // Kept with the progress, so that a charge restored halfway ends when it would have ended.
    fields("randomJumpTimeOffset", randomJumpTimeOffset);
}

// Goes through DescribeState, so a field added there enters the checksum as well as the save, and
// one left out is missing from both.
std::uint32_t IHyperspace::GetCheckSum()
{
    CheckSumArchive sums;
    Fields fields = Fields::Summing(sums);
    DescribeState(fields);
    return sums.GetSum();
}

void IHyperspace::GetHyperspaceDebugText(DebugTextRender& text) const
{
    text.Print("HyperState: %s", GetHyperspaceStateName(state));
    text.Print("HyperChargeUpProg: %.2f", chargeUpTimeProgress);
    text.Print("Charged: %d", IsCharged() ? 1 : 0);
    text.Print("");
}

// Entities.

const char* GetHyperspaceStateName(HyperspaceState state)
{
    switch (state)
    {
    case HyperspaceState::None:
        return "None";
    case HyperspaceState::Charging:
        return "Charging";
    case HyperspaceState::Hyperspace:
        return "Hyperspace";
    case HyperspaceState::Wormhole:
        return "Wormhole";
    default:
        return "";
    }
}

HyperspaceState GetEntityHyperspaceState(Entity* entity)
{
    const IHyperspace* hyperspace = entity ? entity->GetIHyperspace() : nullptr;
    return hyperspace ? hyperspace->GetState() : HyperspaceState::None;
}

bool IsEntityInHyperspace(Entity* entity)
{
    return GetEntityHyperspaceState(entity) != HyperspaceState::None;
}

// Overlaps with IsEntityInHyperspace: a charging ship satisfies both, since it has begun its jump
// but is still in its well. A ship waiting at a wormhole no longer counts as in normal space.
bool IsEntityInNormalSpace(Entity* entity)
{
    const HyperspaceState state = GetEntityHyperspaceState(entity);
    return state == HyperspaceState::None || state == HyperspaceState::Charging;
}

const IMove::MoveSegment* GetEntityHyperspaceSegment(Entity& entity)
{
    const IMove* move = entity.GetIMove();
    return move ? move->GetHyperspaceSegment() : nullptr;
}

bool CanEntityHyperspace(Entity* entity)
{
    if (!entity || !entity->GetIHyperspace() || entity->GetISquad() || !CanEntityMove(*entity))
        return false;
    // A module constructor does not jump, though it may be able to move within its well.
    return !(entity->GetEntityType() == EntityType::Frigate &&
             static_cast<const FrigateDef&>(entity->GetDefinition()).frigate.roleType ==
                 FrigateRoleType::ModuleConstructor);
}

bool CanEntityTravelThroughWormhole(Entity& entity, Entity* orbitBody)
{
    const IHyperspace* hyperspace = entity.GetIHyperspace();
    return hyperspace && orbitBody && hyperspace->CanTravelThroughWormhole(*orbitBody);
}

// The orbit body must have its orbit body part. A negative player index, or a body outside a
// galaxy, gives the plain radius from the definition.
float GetPlayerHyperspaceExitRadius(Entity& orbitBody, int playerIndex)
{
    const float radius = orbitBody.GetIOrbitBody()->GetDefinition().hyperspaceExitRadius;
    const Galaxy* galaxy = orbitBody.GetGalaxy();
    if (playerIndex < 0 || !galaxy)
        return radius;
    const float adjustment = galaxy->GetCombatPlayers().GetResearchFloatModifier(
        playerIndex, ResearchFloatModifierType::HyperspaceExitDistanceAdjustment);
    return Scale(radius, PercentModifierFactor(adjustment));
}

float GetEntityHyperspaceExitRadius(Entity& entity, Entity& orbitBody)
{
    const int ownerIndex = GetOwnerPlayerIndex(&entity);
    const float radius = ownerIndex != -1 && GetOwnerPlayer(&entity)
                             ? GetPlayerHyperspaceExitRadius(orbitBody, ownerIndex)
                             : orbitBody.GetIOrbitBody()->GetDefinition().hyperspaceExitRadius;
    if (!entity.GetIBuffContainer())
        return radius;
    // Factors stack: a radius of 1000 with a research factor of 0.9 and a buff factor of 0.5
    // becomes 450 for this ship alone.
    return Scale(radius, GetBuffModifierScalar(&entity, BuffEntityModifierType::GravityWellRangeForHyperspace));
}

bool IsPositionOutsideGravityWell(Entity& orbitBody, Entity& entity, const GalaxyPosition& position)
{
    const double distance = GalaxyPosition::GetVectorToAbsolute(PositionOf(orbitBody), position).GetLength();
    const double exit = GetEntityHyperspaceExitRadius(entity, orbitBody);
    // The hull has to reach the exit radius, not the centre: with an exit at 1000 a ship of radius
    // 50 is outside from a distance of 950.
    return double(RadiusOf(entity)) >= exit - distance;
}

float GetAngleAtOrbitBody(Entity& orbitBody, Entity& entity, const GalaxyPosition& position)
{
    const Vector3 toPosition = GalaxyPosition::GetVectorTo(PositionOf(orbitBody), position).GetNormalized();
    return AngleBetweenDirections(toPosition, DirectionBetween(orbitBody, entity));
}

// Knowledge of both ends is needed; a missing source or a ship without a player gives false, and
// the arrival then takes the plain direction.
bool AreOrbitBodiesExploredByOwner(Entity* a, const IHyperspace& ship, Entity& b)
{
    const int ownerIndex = GetOwnerPlayerIndex(&ship.GetEntity());
    if (!a || ownerIndex == -1)
        return false;
    const PlayerOrbitBodyInfo* first = FindKnowledge(*a, ownerIndex);
    const PlayerOrbitBodyInfo* second = FindKnowledge(b, ownerIndex);
    return first && second && first->isExplored && second->isExplored;
}

GalaxyPosition GetHyperspaceArrivalPosition(Entity* source, IHyperspace& ship, Entity& target, bool direct,
                                            const Vector3& offset)
{
    Entity& owner = ship.GetEntity();
    const float exitRadius = GetEntityHyperspaceExitRadius(owner, target);
    const Vector3& targetUp = UpOf(target);
    Vector3 direction;
    float distance = exitRadius;
    if (direct && source)
    {
        // A direct arrival takes its direction from where the ship stands toward the source, and
        // comes out deep in the well: 400 from the centre for an exit radius of 1000.
        direction = DirectionBetween(owner, *source);
        distance = Scale(exitRadius, directArrivalShare);
    }
    else if (source && AreOrbitBodiesExploredByOwner(source, ship, target) && offset.GetLength() > 0.0f)
    {
        const IOrbitBodyDefinition& from = source->GetIOrbitBody()->GetDefinition();
        const IOrbitBodyDefinition& to = target.GetIOrbitBody()->GetDefinition();
        const float jumpAngle = GameplayConstantsSystem::Get().jumpAngle;
        const double length = offset.GetLength();
        // How far the ship stood between the source's exit radius and the edge of its move area:
        // with 1000 and 1500, an offset of 1250 gives 0.5. Anything nearer or farther is held to 0
        // or 1.
        const float t = Clamp(
            float((length - from.hyperspaceExitRadius) / (double(from.moveAreaRadius) - from.hyperspaceExitRadius)),
            0.0f, 1.0f);
        const Vector3& sourceUp = UpOf(*source);
        const Vector3 flat = Flatten(offset, sourceUp);
        const Vector3 height = offset - flat;
        const Vector3 toTarget = GalaxyPosition::GetVectorTo(PositionOf(*source), PositionOf(target));
        double around = GetAngleAroundAxis(toTarget, flat, sourceUp);
        // Brings an angle of more than half a turn to the short way round: 6 radians become about
        // -0.28.
        if (std::abs(around) > halfTurn)
            around -= 2.0 * halfTurn;
        const float share = Clamp(float(around / jumpAngle), -1.0f, 1.0f);
        const float tilt = float(halfTurn / 2.0) - ACos(Clamp(float(height.GetLength() / length), 0.0f, 1.0f));
        // The same share is applied between the target's own radii, so ships that left in a
        // staggered order arrive staggered: 0.5 between 800 and 1200 gives 1000. These are the
        // definition's radii, without the adjustments in exitRadius.
        distance =
            float(double(to.hyperspaceExitRadius) + double(t) * (double(to.moveAreaRadius) - to.hyperspaceExitRadius));
        // The base direction looks back toward the source, so the sign is turned round to keep the
        // ship on the side of the lane it left from: 10 degrees to one side at the start is 10
        // degrees to the same side at the end, up to the jump angle.
        direction = Rotate(DirectionBetween(target, *source), targetUp, float(-double(share) * jumpAngle));
        if (!IsNearlyEqual(tilt, 0.0f, flatArrivalTilt))
            direction = Rotate(direction, Vector3::CrossProduct(offset, flat), tilt);
    }
    else
        direction = source ? DirectionBetween(target, *source) : DirectionBetween(target, owner);

    // Flattening shortens a direction that leans out of the plane, so it is normalized again
    // before the distance is applied.
    direction = Flatten(direction, targetUp).GetNormalized();
    return PositionOf(target).Add(direction * distance);
}

GalaxyPosition GetHyperspaceDeparturePosition(Entity& ship, Entity& orbitBody, Entity& target,
                                              const GalaxyPosition& position, bool direct)
{
    const Vector3& up = UpOf(orbitBody);
    const Vector3 fromBody = GalaxyPosition::GetVectorTo(PositionOf(orbitBody), position);
    const Vector3 fromBodyDirection = fromBody.GetNormalized();
    const Vector3 outward = Flatten(fromBodyDirection, up).GetNormalized();
    float radius = GetEntityHyperspaceExitRadius(ship, orbitBody);
    bool margin = !direct;
    Vector3 direction = outward;

    // The angle at the body as GetAngleAtOrbitBody finds it, from the directions already at hand.
    GameplayConstantsSystem& constants = GameplayConstantsSystem::Get();
    const float jumpAngle = constants.jumpAngle;
    const Vector3 towardTarget = DirectionBetween(orbitBody, target);
    // Too far round the body to jump from here: the ship is sent to the nearer edge of the
    // permitted cone, not to its middle. With a limit of 0.5 radians, a ship 1.2 to the right of
    // the target's direction aims for 0.5 to the right.
    if (AngleBetweenDirections(fromBodyDirection, towardTarget) >= jumpAngle)
    {
        const Vector3 toTarget = Flatten(towardTarget, up);
        const Vector3 right = Matrix33::FromForwardAndUp(toTarget, up).right;
        const bool isPositive = Vector3::DotProduct(outward, right) >= 0.0f;
        // Each side keeps its own cosine and sine, so ships on both sides in turn do not displace
        // each other's values.
        KeptCosineSine& turn = isPositive ? constants.positiveJumpTurn : constants.negativeJumpTurn;
        turn.For(isPositive ? jumpAngle : -jumpAngle);
        direction = toTarget * Matrix33::FromAxisAngle(up, turn.GetCosine(), turn.GetSine());
    }
    else if (IsPositionOutsideGravityWell(orbitBody, ship, position))
    {
        // Already facing the right way and beyond the exit, the ship keeps its distance and is not
        // called back: at 1200 with an exit of 1000 the radius is 1200, without a margin.
        radius = Max(radius, fromBody.GetLength());
        margin = false;
    }
    // Aims past the exit, so that a ship stopping a little short is still outside: an exit of 1000
    // and a ship of radius 50 give 1100, while 950 is enough to count as out. A direct departure
    // goes without.
    if (margin)
        radius = float(double(radius) + 2.0 * RadiusOf(ship));

    // The height above the body's plane is kept, so the ship moves out level and does not dive to
    // the plane first.
    const double height = Vector3::DotUnrounded(fromBody, up) / up.GetLengthSquared();
    const Vector3 step = {float(double(direction.x) * radius + height * up.x),
                          float(double(direction.y) * radius + height * up.y),
                          float(double(direction.z) * radius + height * up.z)};
    return PositionOf(orbitBody).Add(step);
}

// A lower bound on how far from the body GetHyperspaceDeparturePosition can place the ship, found
// without choosing between its cases. The height kept there is at right angles to the direction,
// so it can only add to the distance.
double GetLeastHyperspaceDepartureDistance(Entity& ship, Entity& orbitBody, Entity& target,
                                           const GalaxyPosition& position)
{
    const Vector3& up = UpOf(orbitBody);
    const Vector3 fromBodyDirection = GalaxyPosition::GetVectorTo(PositionOf(orbitBody), position).GetNormalized();
    const double outward = Flatten(fromBodyDirection, up).GetNormalized().GetLength();
    // Not normalized, because the turned departure direction is not either. A target whose
    // direction leans out of the plane with 0.8 left in it lowers the bound for an exit of 1000 to
    // 800.
    const double turned = Flatten(DirectionBetween(orbitBody, target), up).GetLength();
    // The margin of twice the ship's radius only widens the way out, unless the radius is negative.
    const double exitRadius = GetEntityHyperspaceExitRadius(ship, orbitBody);
    const double widened = exitRadius + 2.0 * RadiusOf(ship);
    // Min could drop a value that is not a number and return the other one as a valid bound, so
    // such a value is passed on explicitly.
    if (std::isnan(outward) || std::isnan(turned) || std::isnan(widened))
        return std::numeric_limits<double>::quiet_NaN();
    return Min(exitRadius, widened) * Min(outward, turned);
}

Entity* GetEntityOrbitBodySeenBy(Entity* entity, Entity& observer, bool ignoreVisibility)
{
    if (!entity)
        return nullptr;
    if (entity->GetIOrbitBody())
        return entity;
    const HyperspaceState state = GetEntityHyperspaceState(entity);
    const IMove::MoveSegment* jump = GetEntityHyperspaceSegment(*entity);
    // Charging is left out: that ship is still in its well and is found there by anyone.
    const bool travelling = state == HyperspaceState::Hyperspace || state == HyperspaceState::WormholePending ||
                            state == HyperspaceState::Wormhole;
    if (!travelling || !jump)
        return OrbitBodyOf(*entity);

    Entity* target = jump->hyperspaceTarget;
    const int entityIndex = GetOwnerPlayerIndex(entity);
    const int observerIndex = GetOwnerPlayerIndex(&observer);
    const Galaxy* galaxy = entity->GetGalaxy();
    // A travelling ship counts as being at its target for those who may know its course: its own
    // player, a mutual trade ally, or an observer already at the target. For others the result is
    // null, so callers must be ready for it.
    if (ignoreVisibility || entityIndex == -1 || observerIndex == -1 || entityIndex == observerIndex || !galaxy ||
        galaxy->GetCombatPlayers().HasMutualTradeAlliance(entityIndex, observerIndex) ||
        OrbitBodyOf(observer) == target)
        return target;
    return nullptr;
}

Entity* GetOrbitBodyOfOrderTarget(Entity* entity, Entity& observer)
{
    const IOrder* order = entity ? entity->GetIOrder() : nullptr;
    const IOrder::OrderSegment* front = order ? order->GetFrontOrder() : nullptr;
    // Follows one step, to the front order's target; an entity with no order or no target is
    // looked up itself, and null stays null.
    return GetEntityOrbitBodySeenBy(front && front->target ? front->target : entity, observer, false);
}

bool IsTargetInAnotherGravityWell(Entity* target, const IHyperspace& mover)
{
    if (!target)
        return false;
    Entity& owner = mover.GetEntity();
    // Under MoveArbitraryAuto the well compared is the one where the target's own front order
    // leads, not the one the target is in.
    Entity* body = GetEntityCurrentOrderType(&owner) == int(OrderType::MoveArbitraryAuto)
                       ? GetOrbitBodyOfOrderTarget(target, owner)
                       : GetEntityOrbitBodySeenBy(target, owner, false);
    // A target whose well is hidden from the mover gives false, the same as one in the mover's own
    // well.
    return body && body != OrbitBodyOf(owner);
}

// Asks whether b is on its way to the well of a, not the reverse. A jump already queued or a front
// order with a target there is enough; b is ruled out when it is there already or follows a as its
// formation leader.
bool IsEntityHeadingToOrbitBodyOf(Entity& a, Entity& b)
{
    Entity* body = OrbitBodyOf(a);
    if (!body || body == OrbitBodyOf(b))
        return false;
    const IFormationMember* member = b.GetIFormationMember();
    if (member && member->GetFormationLeader() == &a)
        return false;
    const IMove::MoveSegment* jump = b.GetIHyperspace() ? GetEntityHyperspaceSegment(b) : nullptr;
    if (jump && jump->hyperspaceTarget == body)
        return true;
    const IOrder* order = b.GetIOrder();
    const IOrder::OrderSegment* front = order ? order->GetFrontOrder() : nullptr;
    return front && front->target && (front->target == body || OrbitBodyOf(*front->target) == body);
}

bool IsEntityWorthArrivalNotice(const IHyperspace& ship)
{
    Entity& owner = ship.GetEntity();
    // Anything but a frigate is worth a notice; among frigates, scouts and colony ships come and
    // go unannounced.
    if (owner.GetEntityType() != EntityType::Frigate)
        return true;
    const FrigateRoleType role = static_cast<const FrigateDef&>(owner.GetDefinition()).frigate.roleType;
    return role != FrigateRoleType::Scout && role != FrigateRoleType::Colony;
}

} // namespace Velk
