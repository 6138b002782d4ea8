#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "game/entity/EntityInterface.h"
#include "game/entity/records/PointInfo.h"

namespace Velk
{

class Entity;
class Fields;
enum class ResearchFloatModifierType;
struct IBombPlanetDefinition;

/// How a ship bombs a hostile planet from orbit: one salvo per bombing period, whose damage and population loss grow
/// with the ship's bombing level and its owner's research, shown as bombs that fall from the ship's bomb points. The
/// ship's bombing routine sets the target and fires the salvo when the period is over.
class IBombPlanet
{
public:
    static constexpr int maxBombEffectPoints = 10;

    IBombPlanet(Entity& owner, const IBombPlanetDefinition& definition) : owner(owner), definition(definition) {}
    virtual ~IBombPlanet() = default;

    /// The level that picks the entries of the bombing tables; a frigate bombs at its own level.
    virtual int GetBombingLevel() const { return 0; }

    const IBombPlanetDefinition& GetBombPlanetDefinition() const { return definition; }

    Entity* GetBombingTarget() const { return target; }
    void SetBombingTarget(Entity* planet) { target = planet; }
    float GetLastTimeBombed() const { return lastTimeBombed; }
    void SetLastTimeBombed(float gameTime) { lastTimeBombed = gameTime; }

    // A salvo, with the owner's research; no owner means none.

    float GetBombingRange() const;
    float GetBombDamage() const;
    float GetPopulationKilled() const;

    /// From 0 after a salvo to 1 once the period, stretched by the ship's buffs, has passed; always 0 for a kind
    /// whose period is not positive, which therefore never fires.
    float GetBombingCycleProgress() const;
    bool IsWaitingForNextSalvo() const;

    /// One salvo on the target: the planet takes the damage, the ship's buffs hear of the shot and the bombs are
    /// shown. Nothing while the ship's weapons are disabled, without a target, or without an owner to bomb for.
    void BombPlanet();

    /// The points of the mesh named exactly "Bomb", the first ten of them.
    void SetupBombEffectPoints();
    int GetBombEffectPointCount() const { return bombEffectPoints.GetCount(); }

    /// Forgets a planet that leaves the game.
    void ClearEntityReference(Entity& entity);

    /// "target", "lastTimeBombed", then the bomb effect points.
    void DescribeState(Fields& fields);

private:
    float GetOwnerFactor(ResearchFloatModifierType type) const;
    void LaunchBombEffects(Entity& planet);

    Entity& owner;
    const IBombPlanetDefinition& definition;
    Entity* target = nullptr;
    float lastTimeBombed = 0.0f; ///< Game seconds.
    FixedVector<PointInfo, maxBombEffectPoints> bombEffectPoints;
};

/// The entity has the bombing feature and its kind may bomb.
bool CanEntityBomb(Entity* entity);

/// The bomber may bomb the planet: it can reach it, or stands at its orbit body when it cannot move; its owner counts
/// the planet as hostile, as far as the owner sees it when `useSensorKnowledge`; and with `checkRange` the planet lies
/// within the bombing range.
bool CanEntityBombPlanet(Entity* bomber, Entity* planet, bool useSensorKnowledge, bool checkRange);

/// A frigate that may bomb.
bool IsEntityBombingFrigate(Entity* entity);

} // namespace Velk
