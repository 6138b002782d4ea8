#pragma once

#include "engine/foundation/coordinates/GalaxyPositionOffset.h"
#include "engine/foundation/math/Vector3.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"
#include "engine/foundation/time/Timer.h"
#include "game/ai/units/PlanetAI.h"
#include "game/effects/EffectBases.h"
#include "game/entity/EntityInterface.h"
#include "game/entity/EntityList.h"
#include "game/entity/UIDMap.h"
#include "game/planets/CanColonizeStatus.h"
#include "game/planets/PlanetArtifacts.h"
#include "game/planets/PlanetRuin.h"
#include "game/planets/asteroids/AsteroidBelt.h"
#include "game/planets/bonuses/PlanetBonuses.h"
#include "game/planets/dust/DustClouds.h"
#include "game/planets/elevators/PlanetElevatorState.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/planets/resources/PlanetResources.h"
#include "game/planets/shipyard/PlanetCapitalShipManagement.h"
#include "game/planets/upgrades/PlanetUpgrade.h"
#include "game/rules/GameTimer.h"

#include <cstdint>

namespace Velk
{

class AttachedEffect;
class Entity;
class Fields;
class PlanetNotices;
class PlayerRelations;
class RandomStream;
struct Color;
struct IPlanetDefinition;

/// What makes an entity a planet at run time: its population and resource asteroids, bonuses, artifact and ruin; its
/// health, the allegiance of its population and its bombing record; a colonisation under way and its rally point.
class IPlanet
{
public:
    IPlanet(Entity& owner, const IPlanetDefinition& definition);
    virtual ~IPlanet() = default;

    // Supplied by the planet entity class, from the look that the planet drew.

    /// The look of a planet ruined by the process of that index.
    virtual void MakeRuined(int ruinType) = 0;
    virtual StringView GetTypeNameStringID() const = 0;
    virtual StringView GetAsteroidTemplateName() const = 0;
    virtual StringView GetDustCloudTemplateName() const = 0;
    virtual void GetCloudColor(Color& color) const = 0;

    Entity& GetEntity() const { return owner; }
    const IPlanetDefinition& GetDefinition() const { return definition; }

    /// The owner's index, -1 for none.
    int GetOwnerIndex() const;

    /// The planet pass: a colonisation that is due, allegiance, the loss of the planet to culture, while it is owned
    /// its population, upgrades, ruin and health, or its loss when its health is gone; then its modules.
    void Update(float dt, const PlayerRelations& players, PlanetNotices& notices);

    /// When a new galaxy is made: whether the planet is drawn with rings, by a draw of the stream, then its starting
    /// population and its resource asteroids.
    void InitResources(RandomStream& random);

    // Health and allegiance.

    float GetHealth() const { return health; }

    /// That of the infrastructure stage reached, with the planet's bonus.
    float GetMaxHealth() const;

    /// 0 when the maximum is not above 0.
    float GetHealthPerc() const;
    void SetHealth(float newHealth) { health = newHealth; }
    float GetAllegiance() const { return allegiance; }
    void SetAllegiance(float newAllegiance) { allegiance = newAllegiance; }
    float GetAllegianceRate() const { return allegianceRate; }

    /// The most that culture raises the allegiance to: the base of the distance from home, the rules' gain from
    /// culture, and the owner's research towards it.
    float GetMaxAllegiance(const PlayerRelations& players) const;

    /// Phase-lane jumps from the owner's home planet; -1 for none.
    int GetHomePlanetDistance() const { return homePlanetDistance; }
    void SetHomePlanetDistance(int distance) { homePlanetDistance = distance; }

    /// For a load: the distance read is a path's among the galaxy's orbit bodies, which it passes once each at most;
    /// otherwise it is reported where it was read.
    bool IsHomePlanetDistanceAPath(int orbitBodyCount) const;

    /// The allegiance that a planet at that distance from its owner's home planet holds by itself: the table's last
    /// entry for 10 jumps or more, and for -1.
    static float GetBaseAllegiance(int homePlanetDistance);

    /// Health per second: the kind's rate, cut while the planet was recently bombed, and scaled by the owner's
    /// research.
    float GetHealthRegenRate(const PlayerRelations& players) const;

    /// A bombing hit by the bomber (null for none): the planet's buffs and its owner's research soften the loss of
    /// health and population; the statistics count the damage, the local player hears of an attack on its own planet
    /// or on a planet that it sees of a player at peace with it, and the owner's computer player holds it against the
    /// bomber. An unowned planet, one whose owner has no player, and any while damage is disabled take nothing.
    /// Always false.
    bool ApplyBombingDamage(Entity* bomber, float damage, float populationKilled, const PlayerRelations& players,
                            PlanetNotices& notices);

    /// The same, as the galaxy's players see it and telling its planet notices; nothing outside a galaxy.
    bool ApplyBombingDamage(Entity* bomber, float damage, float populationKilled);

    /// Whether the planet was bombed within the time that counts for health regeneration, or else for population
    /// growth.
    bool WasRecentlyBombed(bool forHealthRegen) const;

    /// Recently bombed, or a ship or module of the owner's at the planet is fighting: a module without weapons when
    /// it was recently damaged.
    bool IsInCombat() const;
    bool HasBeenBombed() const { return hasBeenBombed; }

    int GetLastBomberPlayerIndex() const { return lastBomberPlayerIndex; }

    /// Where something that comes from `direction` (in galaxy axes) meets the planet: the direction turned at random
    /// within the cone, by a draw of the simulation stream, and as long as the shield mesh's radius, or else as far as
    /// the planet's mesh reaches. The offset is in the planet's own frame, and is 0 long without a mesh to meet.
    GalaxyPositionOffset FindSurfaceImpactPoint(const Vector3& direction, float coneAngle, bool useShield) const;

    /// The same for what is only seen, turned by a draw of that stream.
    GalaxyPositionOffset FindSurfaceImpactPoint(const Vector3& direction, float coneAngle, bool useShield,
                                                RandomStream& random) const;

    // Entry vehicles on their way down.

    void AddIncomingEntryVehicle(Entity& vehicle) { incomingEntryVehicles.PushBack(&vehicle); }
    const EntityList& GetIncomingEntryVehicles() const { return incomingEntryVehicles; }

    /// Out of the list, and out of the galaxy unless it is already leaving.
    void RemoveIncomingEntryVehicle(Entity& vehicle);
    void RemoveAllIncomingEntryVehicles();

    // Colonisation and rally point, kept for the owner's orders.

    int GetColonizingPlayerIndex() const { return colonizingPlayerIndex; }

    /// The player begins to colonise the planet, which takes it after `seconds` of game time.
    void StartColonizing(int playerIndex, float seconds);

    /// Whether the player may colonise the planet; with `asSeen`, as far as the player knows the planet.
    CanColonizeStatus GetCanColonizeStatus(int playerIndex, bool asSeen) const;

    /// The player's research subject that unlocks colonising planets of this kind; null for none.
    Entity* FindColonizeResearch(Entity* player) const;

    /// True also for an index that names no player and for a kind that needs no research.
    bool HasColonizeResearch(int playerIndex) const;

    /// The colonising player takes the planet, which gets its recently colonised buff, the allegiance of its distance
    /// from home and, when asked, a first module constructor.
    void OnColonized(bool withModuleConstructor);

    /// Run whenever the owner index has changed from `oldOwner` (reason 1: lost to culture, 0 anything else): the
    /// parts follow, the planet takes the health of a new colony and forgets its rally point, and the local player
    /// hears of it.
    void OnOwnerChanged(int oldOwner, int reason);

    /// Jumps on the player's path from the body to the planet `to`; -1 without a start or a path.
    int CalcJumpDistance(Entity* from, int playerIndex, Entity& to) const;

    /// The owner and its allies see the planet's new owner at once; those who saw the planet this frame re-read it.
    void RefreshPlayerKnowledge();

    /// Health to the most that the planet holds, and allegiance to what its distance from home gives.
    void ResetHealthAndAllegiance();
    Entity* GetRallyTarget() const { return rallyTarget; }
    bool UsesRallyOffset() const { return useRallyOffset; }
    const Vector3& GetRallyOffset() const { return rallyOffset; }

    /// New ships go to the entity (none for nowhere), within their arrival radius of it.
    void SetRallyTarget(Entity* target);

    /// New ships go to the entity's position moved by the offset, in galaxy axes.
    void SetRallyPoint(Entity* target, const Vector3& offset);

    /// The marker that the local player sees at its planet's rally point; null while none is shown.
    const AttachedEffect* GetRallyEffect() const { return rallyEffect.Get(); }

    /// Shows the marker again where it has gone: only for the local player's planet with a rally point, and only seen.
    void ShowRallyEffect() { RefreshRallyMarker(); }

    /// A ship just built here goes to the rally point; a constructor, a cargo ship, or any ship while no point is set
    /// stays, remembering where it is for its automatic actions.
    void SendShipToRallyPoint(Entity& ship);

    /// Forgets an entity that leaves the game.
    void ClearEntityReference(Entity& entity);

    /// When the galaxy ends, before every entity leaves: the planet names no other entity, and the craft on their way
    /// down to it leave at once, since it would no longer send them.
    void LetGoOfAllEntities();

    /// The city lights that the population gives an owned planet.
    int GetPopulationLightCount() const;

    /// The population as the interface counts it: 0 without an owner, else 20 at a population of 350, in a straight
    /// line through 0, truncated.
    int GetPopulationDisplayCount() const;

    /// A height along the planet's up axis at which a module is placed, by a draw of the stream.
    Vector3 GetRandomModuleHeightOffset(RandomStream& random) const;

    /// The name that the scenario's designer gave the planet, by which a tutorial finds it; empty for a planet of a
    /// random map. Only the running game knows it: it is neither saved nor summed.
    StringView GetScenarioDesignName() const { return scenarioDesignName.View(); }
    void SetScenarioDesignName(StringView name) { scenarioDesignName = name; }

    float GetLastTimePlayerOwnerChanged() const { return lastTimePlayerOwnerChanged; }
    bool HasRings() const { return hasRings; }
    /// Real time since the planet was last colonised.
    const Timer& GetColonizedTimer() const { return colonizedTimer; }
    void SetHasRings(bool hasThem) { hasRings = hasThem; }

    // What is only seen: drawn from the stream that the caller passes, and neither saved nor summed.

    /// The dust of the planet's look, made afresh.
    void CreateDustClouds(RandomStream& random);
    const DustCloudSet& GetDustClouds() const { return dustClouds; }
    DustCloudSet& GetDustClouds() { return dustClouds; }

    /// The asteroid belt of the planet's look, made afresh.
    void BuildAsteroidBelt(RandomStream& random);
    AsteroidBelt& GetAsteroidBelt() { return asteroidBelt; }

    /// The buildings and cars on the surface of the planet's look.
    PlanetElevatorState& GetElevators() { return elevators; }
    const PlanetElevatorState& GetElevators() const { return elevators; }

    /// The game time of the last turn of the belt's asteroids, which the view keeps.
    float GetLastAsteroidUpdateTime() const { return lastAsteroidUpdateTime; }
    void SetLastAsteroidUpdateTime(float time) { lastAsteroidUpdateTime = time; }

    PlanetRuin& GetRuin() { return ruin; }
    PlanetResources& GetResources() { return resources; }
    const PlanetResources& GetResources() const { return resources; }
    PlanetModules& GetModules() { return modules; }
    const PlanetModules& GetModules() const { return modules; }
    PlanetBonuses& GetBonuses() { return bonuses; }
    const PlanetBonuses& GetBonuses() const { return bonuses; }
    PlanetArtifacts& GetArtifacts() { return artifacts; }
    PlanetCapitalShipManagement& GetShipManagement() { return shipManagement; }
    const PlanetCapitalShipManagement& GetShipManagement() const { return shipManagement; }
    PlanetUpgrade& GetUpgrade() { return planetUpgrade; }
    const PlanetUpgrade& GetUpgrade() const { return planetUpgrade; }
    PlanetAI& GetAI() { return planetAI; }

    /// The stage of the exploration path, which is the level that unlocks the planet's bonuses.
    int GetArtifactLevelStage() const;

    /// The highest stage of the exploration path that the player has reached here; -1 for none.
    int GetHighestArtifactLevelReached(int playerIndex) const;

    /// The saved state by field name; the bombing and colonisation timers sum as the game time since their start.
    void DescribeState(Fields& fields);

    /// Once a load has resolved the bonuses that it read; else reported where the health was read.
    bool IsHealthWithinItsMaximum() const;

private:
    /// A tutorial waits for the player to set a rally point.
    void TellTutorialOfRallyPoint() const;

    /// The effect that marks the rally point, which forgets it when the effect goes first.
    class ReferenceToRallyEffect final : public ReferenceToEffect
    {
    public:
        ReferenceToRallyEffect() = default;
        ReferenceToRallyEffect(const ReferenceToRallyEffect&) = delete;
        ReferenceToRallyEffect& operator=(const ReferenceToRallyEffect&) = delete;
        ~ReferenceToRallyEffect() override { Stop(); }

        AttachedEffect* Get() const { return effect; }
        void Hold(AttachedEffect& newEffect);

        /// The effect ends now, and is forgotten.
        void Stop();

        void OnEffectDestroyed(EffectWithReference& destroyed) override;

    private:
        AttachedEffect* effect = nullptr;
    };

    void RefreshRallyMarker();
    void UpdateAllegiance(float dt, const PlayerRelations& players);
    void UpdateCultureLoss(float dt, PlanetNotices& notices);
    void OnDestroyed();
    void CountBombingDamage(float healthDamage);
    void TellOfBombing(const PlayerRelations& players, PlanetNotices& notices);
    void BearGrudgeAgainstBomber();
    bool IsLocalPlayers() const;
    float GetSurfaceDistance(const Vector3& localDirection, bool useShield) const;
    void ClearRallyPoint();
    void TellOfOwnerChange(int oldOwner, int reason);
    void TellOfOwnerChange(int playerIndex, int oldOwner, int reason);
    void RaiseNotice(int playerIndex, GameEventType type, const char16_t* stringID, Entity* focus);

    Entity& owner;
    const IPlanetDefinition& definition;
    PlanetCapitalShipManagement shipManagement;
    EntityList incomingEntryVehicles;
    bool hasBeenBombed = false;
    GameTimer hasBeenBombedTimer; ///< Started at the last bombing.
    int lastBomberPlayerIndex = -1;
    PlanetAI planetAI;
    PlanetRuin ruin;
    GameTimer beingColonizedTimer;
    float timeUntilColonized = -1.0f; ///< Seconds of the colonisation under way.
    int colonizingPlayerIndex = -1;
    bool useRallyOffset = false;
    Entity* rallyTarget = nullptr;
    Vector3 rallyOffset;
    GalaxyPositionOffset rallyPlacement; ///< Where the marker sits on the target: in its axes, or in the galaxy's.
    ReferenceToRallyEffect rallyEffect;  ///< Only seen.
    float health = 0.0f;
    UIDMap::ReadPlace healthPlace; ///< Where the last read found the health.
    float allegiance = 0.0f;       ///< The population's loyalty to the owner; the planet is lost at 0.
    float allegianceRate = 0.0f;   ///< Per second, in the last pass.
    int homePlanetDistance = -1;
    UIDMap::ReadPlace homePlanetDistancePlace; ///< Where the last read found it.
    PlanetResources resources;
    PlanetModules modules;
    PlanetBonuses bonuses;
    PlanetArtifacts artifacts;
    float lastTimePlayerOwnerChanged = -1.0f; ///< Game seconds.
    Timer colonizedTimer;                     ///< Real time since the last colonisation; only for the view.
    bool hasRings = false;
    PlanetUpgrade planetUpgrade;
    AsteroidBelt asteroidBelt;
    DustCloudSet dustClouds;
    PlanetElevatorState elevators{owner};
    float lastAsteroidUpdateTime = 0.0f;
    FixedString<64> scenarioDesignName;
};

} // namespace Velk
