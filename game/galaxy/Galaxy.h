#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/containers/PointerSet.h"
#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/records/Record.h"
#include "engine/media/sound/MovingSoundSource.h"
#include "engine/services/Settings.h"
#include "game/abilities/buffs/BuffEffectPlayer.h"
#include "game/effects/EntityEffects.h"
#include "game/entity/EntityList.h"
#include "game/entity/IMovingSound.h"
#include "game/entity/records/EntityType.h"
#include "game/galaxy/GalaxyListener.h"
#include "game/galaxy/GalaxyPresentation.h"
#include "game/galaxy/GalaxyTick.h"
#include "game/galaxy/HostConnection.h"
#include "game/galaxy/SkyboxOverride.h"
#include "game/rules/GalaxyViewer.h"
#include "game/rules/events/GameEventLog.h"
#include "game/rules/records/GameSpeed.h"
#include "game/units/ships/ShipNotices.h"
#include "game/units/stars/SkyboxCatalog.h"
#include "game/units/weapons/WeaponEffectLaunch.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <type_traits>

namespace Velk
{

class AbilitySystem;
class AIUpdateSystem;
class BuffContainers;
class CannonShellSystem;
class CapitalShipSystem;
class CargoShipSystem;
class CombatPlayers;
class DamageSystem;
class DebrisSystem;
class DynamicsSystem;
class Entity;
class EntityDef;
class EntityDefName;
class EntryVehicleSystem;
class Fields;
class File;
class FrigateSystem;
class GalaxyTutorial;
class LeavingEntities;
class Market;
class MarketStats;
class OrbitBodyFindPathCache;
class OrbitSystem;
class PipCloudContainerSystem;
class PirateRaidSystem;
class PlanetModuleSystem;
class PlanetSystem;
class PlayerSystem;
class SensorSystem;
class SpatialSystem;
class SquadSystem;
class TutorialEvents;
class UIDMap;
struct GalaxySetup;
struct GameOptions;

/// The four partial sums of the synchronisation log: every entity's checksum, spatial state, damage and orders.
struct GalaxyCheckSumBreakdown
{
    std::uint32_t total = 0;
    std::uint32_t spatial = 0;
    std::uint32_t damage = 0;
    std::uint32_t orders = 0;
};

/// The running game world. It owns every live entity, one list per entity type, numbers them, and runs its systems
/// tick by tick. No pass adds or removes an entity while others walk the lists: creation and removal are queued, and
/// take effect when the queues are flushed at the end of the tick.
class Galaxy final : public Record, private MovingSoundSource, private GalaxyPass, private SettingsCallback
{
public:
    Galaxy();
    ~Galaxy() override;

    /// A stopped galaxy does nothing in its tick but close a pending loading screen. A running one hears the settings
    /// of the skies until it is cleared.
    bool IsRunning() const { return running; }
    void StartRunning();

    /// While a saved galaxy is being read.
    bool IsLoading() const { return loading; }

    /// While Clear empties the galaxy: whatever only serves the entities that stay may be left undone.
    bool IsEnding() const { return ending; }

    /// Keeps the setup, sets the galaxy running and generates it from the setup's scenario, with the players of the
    /// player system's lobby setup. The galaxy must be clear. False, after a report, when the scenario's random galaxy
    /// cannot be made: the galaxy is running and empty, and is to be cleared.
    bool StartNewGame(const GalaxySetup& newSetup);

    /// Ends the game: every entity leaves, numbering starts again at 0 and the galaxy stops. With
    /// `writeEconomySummary`, the players' economy summary is written before they leave.
    void Clear(bool writeEconomySummary = false);

    /// One tick of 0.01 s of game time, numbered by the game clock.
    void Update();

    /// The next Update closes the loading screen.
    void SetHideLoadScreenPending() { hideLoadScreenPending = true; }
    bool IsHideLoadScreenPending() const { return hideLoadScreenPending; }

    /// The hooks of those who show the galaxy; null ones are inert. A caller that changes some keeps the others by
    /// changing a copy of the current ones.
    void SetPresentation(const GalaxyPresentation& newPresentation);
    const GalaxyPresentation& GetPresentation() const { return presentation; }

    GalaxyListener& GetListener() const { return *presentation.listener; }
    const GalaxyViewer& GetViewer() const { return *presentation.viewer; }

    /// Borrowed; null for the galaxy's player system, which answers it unless another is set.
    void SetCombatPlayers(CombatPlayers* players);
    CombatPlayers& GetCombatPlayers() const { return *combatPlayers; }

    /// Borrowed; null for a peer alone.
    void SetHostConnection(const HostConnection* connection);

    ShipNotices& GetShipNotices() const { return *presentation.shipNotices; }
    EntitySoundPlayer& GetSoundPlayer() const { return *presentation.soundPlayer; }
    SkyboxOverride& GetSkyboxOverride() const { return *presentation.skyboxOverride; }

    /// How this game was started; a default one between games.
    const GalaxySetup& GetSetup() const { return *setup; }

    /// A loaded game runs with the options of the session that loaded it.
    void SetGameOptions(const GameOptions& options);

    const SkyboxCatalog& GetSkyboxCatalog() const { return *presentation.skyboxCatalog; }

    /// After the user changed which kinds of sky are shown, or the sky renderer reloaded its table: every star chooses
    /// again from the presentation stream and loads its sky.
    void ReloadSkyboxes(bool chooseAgain);

    BuffEffectPlayer& GetBuffEffectPlayer() const { return *presentation.buffEffects; }
    WeaponEffectPlayer& GetWeaponEffectPlayer() const { return *presentation.weaponEffects; }
    EntityEffects& GetEntityEffects() const { return *presentation.entityEffects; }

    /// A system runs its step from then on. Each step has at most one pass.
    void BindPass(GalaxyTickStep step, GalaxyPass& pass) { passes[step] = &pass; }
    GalaxyPass* GetPass(GalaxyTickStep step) const { return passes[step]; } ///< Null for none.

    // Entities.

    /// Identifiers run from 0 to 2^31 - 2: once the last is given, the counter stands at its end and no entity is
    /// made. The late game makes some 3 entities a tick, so that the longest game would need more than the counter
    /// holds: a game is played to an end once fewer than 2^25 are left, as at the longest game's tick.
    static constexpr int entityIDEnd = std::numeric_limits<int>::max();
    static constexpr int lastPlayedNextEntityID = entityIDEnd - (1 << 25);

    /// The latest counter that a saved game may hold: past the end of play by more than any tick makes, and as far
    /// again from the counter's end, so that the save of a game that has just ended loads and plays on to its end.
    static constexpr int mostSavedNextEntityID = entityIDEnd - (1 << 24);

    /// Whether the game has the identifiers to play another tick.
    bool HasIdentifiersToPlayOn() const { return nextEntityID < lastPlayedNextEntityID; }

    /// The entity has its identifier at once, but joins the lists and the systems only at the next flush, where an
    /// owner of weapons that has none set up gets them. Null, and no identifier used, for a name that no definition
    /// has or a type that has no class, and once the identifiers have run out.
    Entity* CreateEntity(const EntityDefName& definitionName);
    Entity* CreateEntity(const EntityDef& definition);

    /// Queues the entity for removal, once.
    void RemoveEntity(Entity& entity);
    bool IsEntityPendingRemoval(const Entity& entity) const;

    /// Entities created by the flush itself join in the same flush.
    void FlushAddedEntities();

    /// Entities queued while the flush destroys and releases others are removed in the same flush.
    void FlushRemovedEntities();

    /// Queues every entity of the type and flushes the removals.
    void RemoveAllEntitiesOfType(EntityType type);
    void DestroyAllEntities();

    /// Null for an identifier that no entity in the lists has, and for one queued for removal.
    Entity* FindEntityById(int id) const;

    /// In the order in which they joined.
    const EntityList& GetEntities(EntityType type) const { return entityLists[type]; }
    int GetNextEntityID() const { return nextEntityID; }

    /// The centre is the mean of the stars' positions, and the radius reaches the farthest star's planets.
    void ComputeCenterAndSpatialRadius();
    const GalaxyPosition& GetCenter() const { return center; }
    float GetSpatialRadius() const { return spatialRadius; }

    // The membership lists of the systems, filled as entities join and emptied as they leave.

    const EntityList& GetMovers() const { return movers; }
    const EntityList& GetOrderHolders() const { return orderHolders; }
    const EntityList& GetSpatialEntities() const;
    const EntityList& GetMovingSounds() const { return movingSounds; }
    const EntityList& GetAttackers() const { return attackers; }
    const EntityList& GetPlanetBombers() const { return planetBombers; }
    const DamageSystem& GetDamageSystem() const { return *damageSystem; }
    const DebrisSystem& GetDebrisSystem() const { return *debrisSystem; }
    const EntityList& GetCannonShells() const;
    const EntityList& GetCargoShips() const;

    /// Every attacker of the list forgets the entity as a target.
    static void ForgetEntityInAttackers(const EntityList& list, Entity& entity);

    /// Every attacker of the list forgets the targets that its player no longer counts as enemies.
    static void DropNonEnemyTargets(const EntityList& list);

    // The dead.

    /// For IDamage, when the entity dies: it stays while its death sequence plays.
    void AddDeadEntity(Entity& entity);

    /// For the damage system, at the end of the tick in which the entity died: it leaves most systems, and stays in
    /// those that serve its death sequence until it is destroyed.
    void DetachDeadEntity(Entity& entity) { RemoveEntityFromSystems(entity, false); }

    AbilitySystem& GetAbilitySystem() { return *abilitySystem; }
    const AbilitySystem& GetAbilitySystem() const { return *abilitySystem; }

    BuffContainers& GetBuffContainerSystem() { return *buffContainers; }
    const BuffContainers& GetBuffContainerSystem() const { return *buffContainers; }

    GalaxyTutorial& GetTutorial() { return *tutorial; }
    /// The tutorial as the features tell it what happened.
    TutorialEvents& GetTutorialEvents();
    SensorSystem& GetSensorSystem() { return *sensorSystem; }
    const SensorSystem& GetSensorSystem() const { return *sensorSystem; }
    PipCloudContainerSystem& GetPipCloudContainerSystem() { return *pipCloudContainerSystem; }

    OrbitSystem& GetOrbitSystem() { return *orbitSystem; }
    const OrbitSystem& GetOrbitSystem() const { return *orbitSystem; }

    DynamicsSystem& GetDynamicsSystem() { return *dynamicsSystem; }

    /// The search of paths between orbit bodies, whose answers last as long as the tick.
    OrbitBodyFindPathCache& GetPathCache() { return *pathCache; }

    /// The game's option for the speed of ships, which the game sets as it starts; not saved with the galaxy.
    ShipPhysicsSpeed GetShipPhysicsSpeed() const { return shipPhysicsSpeed; }
    void SetShipPhysicsSpeed(ShipPhysicsSpeed speed) { shipPhysicsSpeed = speed; }

    /// The number of the tick being simulated.
    int GetTick() const;

    PlanetSystem& GetPlanetSystem() { return *planetSystem; }
    SquadSystem& GetSquadSystem() { return *squadSystem; }
    const SquadSystem& GetSquadSystem() const { return *squadSystem; }
    Market& GetMarket() { return *market; }
    const Market& GetMarket() const { return *market; }
    const MarketStats& GetMarketStats() const { return *marketStats; }
    PirateRaidSystem& GetPirateRaidSystem() { return *pirateRaidSystem; }
    const PirateRaidSystem& GetPirateRaidSystem() const { return *pirateRaidSystem; }
    PlanetModuleSystem& GetPlanetModuleSystem() { return *planetModuleSystem; }
    const PlanetModuleSystem& GetPlanetModuleSystem() const { return *planetModuleSystem; }
    const AIUpdateSystem& GetAIUpdateSystem() const { return *aiUpdateSystem; }

    PlayerSystem& GetPlayerSystem() { return *playerSystem; }
    const PlayerSystem& GetPlayerSystem() const { return *playerSystem; }

    // Owners.

    /// For IPlayerOwned, once an entity of this galaxy has a new owner: whatever files entities by owner files it anew.
    void OnEntityOwnerChanged(Entity& entity, int previousOwnerIndex);

    /// For IPlayer, once a player has a new index: the lists kept by index file it anew.
    void OnPlayerIndexChanged(Entity& player);

    /// Every owned entity recolours itself: after a load, and when a player's colour changes.
    void ApplyPlayerColors();

    /// Makes a galaxy just read, while `identifiers` still holds the load's entities: the references read with it are
    /// fixed up, its entities relink, and what no saved game holds is worked out again. Every load of a saved galaxy
    /// ends with it, before the simulation stream is read. A galaxy that was not read whole, that refers to entities
    /// it lacks or that holds what the game cannot run is refused, after a report of the first fault: false, and the
    /// galaxy is left for Clear, which alone may follow.
    bool FinishLoad(UIDMap& identifiers, bool isReadWhole);

    // Victory.

    /// Every hundredth tick of a game that is no preview or tutorial, unless a developer suspends it: the players
    /// without planets are defeated, then the players still playing win together when all are bound by mutual peace
    /// treaties.
    void CheckVictoryConditions();
    void CheckDefeats();
    void CheckVictory();

    /// A player whose slot is held and who has not lost, and, in a network game, a human who has not left it. It reads
    /// only what the tick's commands change, so that every peer agrees at the same tick.
    bool IsPlayerStillPlaying(int playerIndex) const;

    /// Each only once, and only for a player who is still undecided.
    void DefeatPlayer(int playerIndex);
    void DeclareWinner(int playerIndex);

    // Checksums.

    /// The full sum covers the galaxy's own state, its systems and every entity's checksum; the light one only the
    /// spatial state and the meshes of the entities.
    std::uint32_t GetCheckSum(bool full) const;

    /// Adds to the caller's sums, which it does not reset.
    void GetCheckSumBreakdown(GalaxyCheckSumBreakdown& sums) const;

    /// The galaxy's lines of a synchronisation dump, with one line per entity that has a checksum.
    void WriteSyncDump(File& file) const;

    // Saved state. Read expects a cleared galaxy and leaves it running; the load's UIDMap must exist.

    void Describe(Fields& fields) override;

private:
    /// Each player of the Player list holds its place there as its index, or none.
    bool ArePlayersInPlace() const;
    /// Each owned entity names a player of the Player list as its owner, or none.
    bool AreOwnersAmongThePlayers() const;
    /// Each player lists the planets of its modules by their kind as they are.
    bool AreModulePlanetsListedByTheirPlayers() const;
    /// Each player's lists of what it owns hold all that names it as its owner.
    bool AreOwnedEntitiesListedByTheirOwners() const;
    /// The counts that the state keeps beside what they count agree with it: each planet's modules by player, each
    /// player's labs and units by heading, and each asteroid's refineries.
    bool AreCountsThoseOfWhatTheyCount() const;
    /// No planet holds more health than its upgrades and bonuses give it.
    bool AreHealthsWithinTheirPlanetsMaximums() const;

    /// After a load, while the saved references can still be resolved: each owner of weapons files its guns and binds
    /// its weapons to their definitions again, each planet has its modules' meshes loaded and each fleet files its
    /// ships in its pip clouds; then the empire window refreshes its pins. The staggered updaters have found their
    /// cursors as the galaxy was read.
    void RelinkAfterLoad();

    /// After a load, once every reference is fixed up: each carrier of buffs sums their modifiers, and each player its
    /// research, which no saved game holds; each computer files its research subjects again.
    void RecalculateModifiersAfterLoad();

    void DescribeEntities(Fields& fields);
    /// Above every identifier that the galaxy's entities have.
    void DescribeNextEntityID(Fields& fields);
    void ReadEntities(Fields& fields);
    void WriteEntities(Fields& fields);
    Entity* QueueNewEntity(Entity* entity);

    /// Before every entity leaves at the end of a game.
    void LetGoOfAllEntities();
    void AddEntityToSystems(Entity& entity);
    void RemoveEntityFromSystems(Entity& entity, bool full);
    void IndexQueuedRemovals();
    void RemoveAttacker(Entity& entity, bool isSwept);
    void RemovePlanetBomber(Entity& entity);
    void DestroyEntity(Entity& entity);
    void ForgetLeavingEntities();
    void ForgetLeavingEntitiesInAttackers();
    void RunTickSteps(int tick);
    void RunPass(GalaxyTickStep, int, float) override { CheckVictoryConditions(); }
    void AnnounceResult(int playerIndex, StringView stringID);
    void UpdateMovingSounds() override;
    void OnSettingChanged(SettingKey key) override;

    std::unique_ptr<GalaxySetup> setup;
    bool running = false;
    bool loading = false; ///< While Read creates entities, which take their saved identifiers.
    bool ending = false;
    bool hideLoadScreenPending = false;
    int nextEntityID = 0;
    float spatialRadius = 0.0f;
    GalaxyPosition center;

    EnumArray<EntityType, EntityList> entityLists;
    EntityList pendingAdditions;
    EntityList pendingRemovals;
    /// While a flush works through a long queue: the entities that pendingRemovals holds, by address.
    PointerSet queuedRemovals;
    bool isIndexingRemovals = false;
    /// The wave of the flush that is leaving, whose entities the lists that refer to them forget all at once.
    std::unique_ptr<LeavingEntities> leaving;

    std::unique_ptr<AbilitySystem> abilitySystem;
    EntityList attackers;
    EntityList planetBombers;
    std::unique_ptr<BuffContainers> buffContainers;
    std::unique_ptr<CannonShellSystem> cannonShellSystem;
    std::unique_ptr<EntryVehicleSystem> entryVehicleSystem;
    EntityList movers;
    EntityList orderHolders;
    std::unique_ptr<CargoShipSystem> cargoShipSystem;
    std::unique_ptr<SpatialSystem> spatialSystem;
    std::unique_ptr<OrbitSystem> orbitSystem;
    std::unique_ptr<PlanetSystem> planetSystem;
    std::unique_ptr<PipCloudContainerSystem> pipCloudContainerSystem;
    std::unique_ptr<SensorSystem> sensorSystem;
    EntityList movingSounds;
    std::unique_ptr<DamageSystem> damageSystem;
    std::unique_ptr<DebrisSystem> debrisSystem;
    std::unique_ptr<PlanetModuleSystem> planetModuleSystem;
    std::unique_ptr<AIUpdateSystem> aiUpdateSystem;
    std::unique_ptr<SquadSystem> squadSystem;
    std::unique_ptr<GalaxyTutorial> tutorial;

    EnumArray<GalaxyTickStep, GalaxyPass*> passes = {};

    std::unique_ptr<PlayerSystem> playerSystem;
    std::unique_ptr<Market> market;
    std::unique_ptr<MarketStats> marketStats;
    std::unique_ptr<PirateRaidSystem> pirateRaidSystem;
    std::unique_ptr<CapitalShipSystem> capitalShipSystem;
    std::unique_ptr<FrigateSystem> frigateSystem;
    std::unique_ptr<DynamicsSystem> dynamicsSystem;
    std::unique_ptr<OrbitBodyFindPathCache> pathCache;
    ShipPhysicsSpeed shipPhysicsSpeed = ShipPhysicsSpeed::Normal;

    CombatPlayers* combatPlayers = nullptr;         ///< The player system's, unless another is set.
    const HostConnection* hostConnection = nullptr; ///< Never null: the inert one unless another is set.
    // What stands for each presentation hook that is not set.
    ShipNotices inertShipNotices;
    GameEventLog inertGameEventLog;
    GalaxyListener inertListener;
    HostConnection inertHostConnection;
    GalaxyViewer inertViewer;
    EntitySoundPlayer inertSoundPlayer;
    SkyboxOverride ownSkyboxOverride;
    SkyboxCatalog inertSkyboxCatalog;
    WeaponEffectPlayer inertWeaponEffects;
    BuffEffectPlayer inertBuffEffects;
    EntityEffects inertEntityEffects;
    GalaxyPresentation presentation; ///< Every hook set: the inert ones stand for those not given.
};

/// The viewer of the entity's galaxy; nobody watches an entity outside a galaxy.
const GalaxyViewer& GetViewerOf(const Entity& entity);

/// Sets one hook of the galaxy's presentation, null for the inert one, and keeps the others.
template<typename Hook>
void SetPresentationHook(Galaxy& galaxy, Hook* GalaxyPresentation::*hook, std::type_identity_t<Hook>* value)
{
    GalaxyPresentation presentation = galaxy.GetPresentation();
    presentation.*hook = value;
    galaxy.SetPresentation(presentation);
}

} // namespace Velk
