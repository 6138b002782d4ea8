#pragma once

namespace Velk
{

class Entity;
class ExplosionEffectDefGroupRef;
class Fields;
struct ExplosionEffectDef;

/// The timeline of a ship's explosion as the simulation keeps it: which explosion of its definition's group the ship
/// drew, whether it has begun, and how long it has played. Its moments decide when the wreck spawns debris and when
/// the ship leaves the galaxy.
class ShipExplosion
{
public:
    /// What an update passed.
    struct Moments
    {
        bool meshHidden = false; ///< The mesh disappears in this update.
        bool finished = false;   ///< Also at once for a ship whose group has no explosion, so that it leaves.
    };

    /// Draws one explosion of the group from the simulation stream; a group that is missing or empty draws nothing
    /// and leaves the ship without one.
    void Pick(const ExplosionEffectDefGroupRef& group);

    void Start();
    /// Fires, through the galaxy's effects, each step whose time falls in this update, in the definition's order.
    Moments Update(Entity& entity, float dt);

    /// Update for a dead entity: once the explosion has played, or at once without one, the entity is queued for
    /// removal from its galaxy.
    Moments UpdateWreck(Entity& entity, float dt);

    bool IsStarted() const { return isStarted; }

    /// Until the mesh disappears, also before the explosion starts.
    bool ShowsMesh() const;

    /// Seconds; 0 without an explosion.
    float GetTotalPlayTime() const;

    /// "defIndex", "isStarted", then "totalTimeElapsed", summed as the total play time.
    void Describe(Fields& fields);

private:
    const ExplosionEffectDef* Find() const;

    const ExplosionEffectDefGroupRef* group = nullptr;
    int defIndex = -1;
    bool isStarted = false;
    float totalTimeElapsed = 0.0f; ///< Seconds.
};

} // namespace Velk
