#pragma once

#include "game/entity/EntityInterface.h"

namespace Velk
{

class Entity;
class Fields;
struct GalaxyBasis;
struct ICannonShellDefinition;

/// A shell that a planet's cannon fires at another planet, however far: it gains speed in a straight line toward the
/// target's centre, and once it passes that centre it strikes, lays its buff on the planet and leaves the galaxy.
class ICannonShell
{
public:
    ICannonShell(Entity& owner, const ICannonShellDefinition& definition) : owner(owner), definition(definition) {}
    virtual ~ICannonShell() = default;

    /// Sets the shell off from the basis toward the target, for the player of that index. Players other than the
    /// owner hear of a shell from the launching planet.
    void Launch(Entity& targetPlanet, const GalaxyBasis& start, int ownerIndex, Entity* launchingPlanet);

    /// One step of flight, which moves the shell by its speed whatever `dt` is; `dt` only adds the acceleration. A
    /// shell whose step reaches the target's centre or passes it strikes; one whose target is gone strikes nothing.
    void Update(float dt);

    /// The buff and the impact on the planet (none for null), then the shell leaves the galaxy at the flush.
    void Impact(Entity* planet);

    Entity* GetTargetPlanet() const { return targetPlanet; }
    float GetSpeed() const { return speed; }

    /// Forgets an entity that leaves the game.
    void ClearEntityReference(Entity& entity);

    /// "speed", then "targetPlanet".
    void DescribeState(Fields& fields);

private:
    void ShowImpact(Entity& planet, bool isShielded);

    Entity& owner;
    const ICannonShellDefinition& definition;
    Entity* targetPlanet = nullptr;
    float speed = 0.0f; ///< The distance of one flight step.
};

} // namespace Velk
