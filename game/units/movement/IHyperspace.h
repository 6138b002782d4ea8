#pragma once

#include "game/abilities/records/HyperspaceSpawnType.h"
#include "game/entity/EntityInterface.h"
#include "game/units/movement/IMove.h"

#include <cstdint>

namespace Velk
{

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
    static constexpr EntityInterface entityInterface = EntityInterface::IHyperspace;

    explicit IHyperspace(Entity& owner) : owner(owner) {}
    virtual ~IHyperspace() = default;

    Entity& GetEntity() const { return owner; }

    HyperspaceState GetState() const { return state; }
    void SetState(HyperspaceState newState) { state = newState; }
    float GetChargeUpTimeProgress() const { return chargeUpTimeProgress; }
    float GetRandomJumpTimeOffset() const { return randomJumpTimeOffset; }
    HyperspaceSpawnType GetSpawnType() const { return spawnType; }
    void SetSpawnType(HyperspaceSpawnType type) { spawnType = type; }

    /// "state", "chargeUpTimeProgress", "spawnType", then "randomJumpTimeOffset"; a missing state or spawn type reads
    /// as -1. The effects and the notice flag are not saved.
    void DescribeState(Fields& fields);
    std::uint32_t GetCheckSum();

private:
    Entity& owner;
    HyperspaceState state = HyperspaceState::None;
    float chargeUpTimeProgress = 0.0f; ///< Seconds.
    bool chargeEffectRequested = false;
    bool travelEffectRequested = false;
    bool hostileEnRouteNoticeSent = false;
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

} // namespace Velk
