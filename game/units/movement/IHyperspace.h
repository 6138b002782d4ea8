#pragma once

#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/math/Vector3.h"
#include "game/abilities/records/HyperspaceSpawnType.h"
#include "game/effects/HyperspaceEffects.h"
#include "game/entity/EntityInterface.h"
#include "game/units/movement/IMove.h"

#include <cstdint>

namespace Velk
{

class DebugTextRender;
class Entity;
class Fields;

/// Where a ship stands in its jumps. Files store the number.
enum class HyperspaceState
{
    Invalid = -1,
    None,            ///< In normal space, no jump under way.
    Charging,        ///< Charging the drive for a jump.
    Hyperspace,      ///< Travelling in hyperspace.
    WormholePending, ///< A wormhole jump was asked for and starts on the next update.
    Wormhole,        ///< Travelling through a wormhole; it completes on the next update.
};

/// How a jump is made: through hyperspace after a charge, or through a wormhole at once.
enum class JumpType
{
    Hyperspace = 2,
    Wormhole = 4,
};

/// The hyperspace drive of a ship. Movement queues a jump as a leg; the drive then stops the ship and turns it to its
/// destination while it charges, pays antimatter and leaves, lets the ship physics carry it to the arrival point, and
/// arrives. A wormhole jump skips the charge and completes on the following updates.
class IHyperspace
{
public:
    explicit IHyperspace(Entity& owner) : owner(owner), effects(owner) {}
    virtual ~IHyperspace() = default;

    Entity& GetEntity() const { return owner; }

    HyperspaceState GetState() const { return state; }
    void SetState(HyperspaceState newState) { state = newState; }
    float GetChargeUpTimeProgress() const { return chargeUpTimeProgress; }
    float GetRandomJumpTimeOffset() const { return randomJumpTimeOffset; }
    HyperspaceSpawnType GetSpawnType() const { return spawnType; }
    void SetSpawnType(HyperspaceSpawnType type) { spawnType = type; }

    /// Radians: 0.05 degrees, within which a charging ship faces its destination.
    static constexpr float chargeFacingTolerance = 0.000872665f;

    /// Seconds before the jump at which the travel effect starts.
    static constexpr double travelEffectLead = 0.8;

    // The jump.

    /// The state machine of the jump; the ship physics calls it first in each of its updates.
    void Update(float dt);

    /// Movement asks for the jump when its front jump leg starts. A blocked hyperspace jump waits.
    void BeginJump(JumpType type, Entity* target);

    /// Seconds: the race's charge time, scaled by research and buffs, and this jump's random offset.
    float GetChargeUpTime() const;
    bool IsCharged() const { return chargeUpTimeProgress >= GetChargeUpTime(); }

    /// By the developer's switch, or by the ship's buffs.
    bool IsBlocked() const;

    /// The charge starts again from nothing; the state stays.
    void CancelCharge();

    /// The charge and travel effects end.
    void StopAllEffects();

    /// A carrier whose last order lies at its own orbit body, or that has none, launches the squads that docked for
    /// a jump.
    void RelaunchSquadsForLocalTarget();

    /// The arrival at `destination`. The caller ends the state.
    void CompleteJump(Entity* destination, JumpType type);

    // Geometry.

    bool IsOutsideGravityWell(Entity& orbitBody) const;
    bool IsWithinJumpAngle(Entity& target, Entity& orbitBody) const;
    bool CanTravelThroughWormhole(Entity& orbitBody) const;

    // What the presentation shows.

    /// Which effects the drive wants started: the charge before the jump, the travel while it lasts.
    bool IsChargeEffectRequested() const { return effects.chargeUpActive; }
    bool IsTravelEffectRequested() const { return effects.travelActive; }

    /// Once a frame while the ship is shown: starts the effects that the drive asks for, with the race's effects for
    /// a jump within a star system or between two.
    void UpdateEffects();
    HyperspaceEffects& GetEffects() { return effects; }

    /// "HyperState", "HyperChargeUpProg", "Charged", then an empty line.
    void GetHyperspaceDebugText(DebugTextRender& text) const;

    // Notices.

    void PostAllyBackupEnRoute(Entity* destination);
    void PostHostileFleetEnRoute(Entity* destination);
    void PostArrivalMessages(Entity* destination);
    void PostArrivalMessage(int playerIndex, Entity& destination);

    /// A sensor ship that arrives shows its owner, and the players who share its owner's view elsewhere, the body.
    void RefreshKnowledgeOnArrival(Entity& arrival);

    /// The owner of the orbit body where the ship arrives, and every player with something there, meet the ship's
    /// player.
    void DiscoverArrivingPlayer(Entity* destination);

    /// "state", "chargeUpTimeProgress", "spawnType", then "randomJumpTimeOffset"; a missing state or spawn type reads
    /// as -1. The effects and the notice flag are not saved.
    void DescribeState(Fields& fields);
    std::uint32_t GetCheckSum();

private:
    void BeginCharge(Entity* target);
    void UpdateCharge(float dt, const GalaxyPosition& destination, Entity* target);
    void StartTravel(JumpType type, const GalaxyPosition& destination, Entity* target);
    void RecordWormholeTravel(Entity* source);
    void RecordStarLaneTravel(Entity* source, Entity* arrival);
    void PlaceChargeEffect(Entity* destination);
    void AutoJoinFleetOnArrival();
    int GetOwnerIndex() const;

    Entity& owner;
    HyperspaceState state = HyperspaceState::None;
    float chargeUpTimeProgress = 0.0f; ///< Seconds.
    HyperspaceEffects effects;
    std::uint32_t hostileEnRouteNoticesSent = 0; ///< A bit for each player told of the jump in flight.
    HyperspaceSpawnType spawnType = HyperspaceSpawnType::Invalid;
    float randomJumpTimeOffset = 0.0f; ///< Seconds.
};

/// The debug name of the state; WormholePending has none.
const char* GetHyperspaceStateName(HyperspaceState state);

/// None for null and for an entity without a drive.
HyperspaceState GetEntityHyperspaceState(Entity* entity);

/// False for null and for an entity without a drive; else whether a jump is charging or under way.
bool IsEntityInHyperspace(Entity* entity);

/// True for null, for an entity without a drive and for one that is only charging.
bool IsEntityInNormalSpace(Entity* entity);

/// The entity's first leg that jumps, or null.
const IMove::MoveSegment* GetEntityHyperspaceSegment(Entity& entity);

/// False for null, without a drive, for a squad, a module constructor and what cannot move.
bool CanEntityHyperspace(Entity* entity);

bool CanEntityTravelThroughWormhole(Entity& entity, Entity* orbitBody);

// Gravity wells.

/// Where hyperspace lets out the entity at the orbit body: the body's exit radius, scaled by the owner's research
/// and the entity's buffs.
float GetEntityHyperspaceExitRadius(Entity& entity, Entity& orbitBody);
float GetPlayerHyperspaceExitRadius(Entity& orbitBody, int playerIndex);

/// The entity's edge, standing at the position, reaches the exit radius.
bool IsPositionOutsideGravityWell(Entity& orbitBody, Entity& entity, const GalaxyPosition& position);

/// Radians in [0, pi] at the orbit body between the directions to the position and to the entity.
float GetAngleAtOrbitBody(Entity& orbitBody, Entity& entity, const GalaxyPosition& position);

/// Both bodies are explored by the ship's owner.
bool AreOrbitBodiesExploredByOwner(Entity* a, const IHyperspace& ship, Entity& b);

/// Where the ship comes out at `target`: straight toward the source's side, or, between explored bodies and with the
/// offset of its approach, as far out and as far round as it left.
GalaxyPosition GetHyperspaceArrivalPosition(Entity* source, IHyperspace& ship, Entity& target, bool direct,
                                            const Vector3& offset);

/// Where the ship leaves the orbit body's gravity well from `position` toward `target`: inside the jump cone.
GalaxyPosition GetHyperspaceDeparturePosition(Entity& ship, Entity& orbitBody, Entity& target,
                                              const GalaxyPosition& position, bool direct);

/// A distance that the departure point of GetHyperspaceDeparturePosition, not direct, lies at least from the orbit
/// body's centre, found without the point, its rounding aside: its radius is at least the ship's exit radius, along a
/// way out in the body's plane no shorter than the shorter of the two that it may take, straight out from `position`
/// or turned from the target's direction. NaN where one of them is not a number.
double GetLeastHyperspaceDepartureDistance(Entity& ship, Entity& orbitBody, Entity& target,
                                           const GalaxyPosition& position);

// What others may know of a jump.

/// The orbit body the observer may believe the entity is at or jumps to; null where a foe may not know.
Entity* GetEntityOrbitBodySeenBy(Entity* entity, Entity& observer, bool ignoreVisibility);

/// Of the target of the entity's front order, or of the entity itself.
Entity* GetOrbitBodyOfOrderTarget(Entity* entity, Entity& observer);

/// The target is, as the mover sees it, at another orbit body than the mover.
bool IsTargetInAnotherGravityWell(Entity* target, const IHyperspace& mover);

/// `b` jumps to, or is ordered to, the orbit body where `a` is, and `a` does not lead its formation.
bool IsEntityHeadingToOrbitBodyOf(Entity& a, Entity& b);

/// Scouts, colony ships and cargo ships come and go unannounced.
bool IsEntityWorthArrivalNotice(const IHyperspace& ship);

} // namespace Velk
