#pragma once

#include "game/entity/EntityInterface.h"

namespace Velk
{

class Entity;

/// Where a ship stands in its jumps. Files store the number.
enum class HyperspaceState
{
    None,            ///< In normal space, no jump under way.
    Charging,        ///< Charging the drive for a jump.
    Hyperspace,      ///< Travelling in hyperspace.
    WormholePending, ///< A wormhole jump was asked for and starts on the next update.
    Wormhole,        ///< Travelling through a wormhole; it completes on the next update.
};

/// The hyperspace drive of a ship: the state of its jump. This holds what orders read of it.
class IHyperspace
{
public:
    static constexpr EntityInterface entityInterface = EntityInterface::IHyperspace;

    explicit IHyperspace(Entity& owner) : owner(owner) {}
    virtual ~IHyperspace() = default;

    Entity& GetEntity() const { return owner; }

    HyperspaceState GetState() const { return state; }
    void SetState(HyperspaceState newState) { state = newState; }

private:
    Entity& owner;
    HyperspaceState state = HyperspaceState::None;
};

/// False for null and for an entity without a drive; else whether a jump is charging or under way.
bool IsEntityInHyperspace(Entity* entity);

} // namespace Velk
