#pragma once

#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/text/StringView.h"
#include "game/entity/EntityList.h"
#include "game/entity/UIDMap.h"
#include "game/planets/CanBuildPlanetModuleStatus.h"
#include "game/planets/records/PlanetModuleRoleType.h"
#include "game/planets/records/PlanetUpgradeSlotType.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/player/records/Price.h"
#include "game/player/records/ResourceType.h"
#include "game/rules/records/GameEventType.h"

namespace Velk
{

class Entity;
class EntityDefName;
class Fields;
class PlayerRelations;
class RandomStream;
struct IPlanetModuleDefinition;

/// How the slots of a module are counted against the planet's.
struct ModuleSlotCount
{
    bool countNewModule = false;   ///< The module's own slots join those in use.
    bool useQueuedStage = false;   ///< The planet's slots once its queued upgrades are done.
    bool includeUnstarted = false; ///< Placeholders not yet begun take their slots too.
    bool showMessage = false;      ///< The owner is told of a refusal.
};

/// The tests that a module's build check leaves out, and whether it tells the owner of a refusal.
struct ModuleBuildCheck
{
    bool ignoreOwnership = false;
    bool ignoreResearchAndPrice = false;
    bool ignoreSlots = false;
    bool showMessages = false;
};

/// The same for placing a module, which always counts the slots.
struct ModulePlaceCheck
{
    bool ignoreOwnership = false;
    bool ignoreResearchAndPrice = false;
    bool showMessages = false;
};

/// A planet's part that owns what concerns its modules: the module entities and the lists the build pages show, the
/// counting of module slots, the checks that decide whether a module may be built and where it goes, its creation and
/// its construction by the planet's constructor ships. It also holds the planet's culture figures: the culture that
/// each player produces at the planet per phase lane, the players whose culture holds one of its lanes, the penalty
/// that enemy culture puts on its owner's building, and the players' modules with resource focus.
class PlanetModules
{
public:
    /// Pages of a race's module build interface.
    static constexpr int pageCount = 2;

    explicit PlanetModules(Entity& planet) : planet(planet) {}

    // The modules.

    /// Every module entity that belongs to the planet, whoever owns it.
    const EntityList& GetAllModules() const { return allModules; }

    /// The modules of the planet's owner, and those of them that a build page of the owner's race lists.
    const EntityList& GetModulesOwnedByPlanet() const { return modulesOwnedByPlanet; }
    const EntityList& GetModulesOnPage(int page) const { return modulesOwnedByPlanetOnPage[page]; }

    /// The constructor ships that belong to the planet.
    const EntityList& GetModuleConstructors() const { return moduleConstructors; }

    /// The live modules of a normal player here; 0 for any other index.
    int GetPlayerModuleCount(int playerIndex) const;

    // Slots and the checks of a build.

    /// The slots of that type that the planet's live modules take: with `includeUnstarted`, placeholders too.
    float GetUsedModuleSlots(PlanetUpgradeSlotType slotType, bool includeUnstarted) const;

    /// Whether the module's slots fit beside those in use, counted as asked. The status, when asked, is the slot
    /// type's refusal.
    bool HasFreeModuleSlot(const EntityDefName& name, ModuleSlotCount count,
                           CanBuildPlanetModuleStatus* status = nullptr) const;

    /// The first test that fails decides: ownership, research, slots, price, and a free resource asteroid for an
    /// extractor (the given one, or any of the planet's); the check leaves out the tests that it names.
    CanBuildPlanetModuleStatus GetCanBuildModuleStatus(const EntityDefName& name, ModuleBuildCheck check,
                                                       Entity* resourceAsteroid = nullptr) const;

    /// The build check with slots counted, then, for a module placed in orbit, whether the position is free.
    CanBuildPlanetModuleStatus GetCanPlaceModuleStatus(const EntityDefName& name, const GalaxyPosition& position,
                                                       Entity* resourceAsteroid, ModulePlaceCheck check) const;

    /// Seconds, after the owner's research, the game's build speed, the planet's buffs and bonuses and enemy culture.
    float GetModuleBuildTime(const EntityDefName& name) const;

    /// What the owner pays: the module's price under its own and the owner's cost modifiers and the planet's bonus.
    Price GetModulePrice(const EntityDefName& name) const;

    /// Whether the module is placed in orbit: an extractor stands on its asteroid instead.
    bool NeedsPlacementPosition(const EntityDefName& name) const;

    /// Creates the module at the position, or on the asteroid, for the planet's owner. A forced build ignores price,
    /// research and slots, is not paid for and is finished at once. Null when refused.
    Entity* BuildModule(const GalaxyPosition& position, Entity* resourceAsteroid, const EntityDefName& name,
                        bool forced, bool ignoreOwnership);

    // Placement.

    /// Modules stand between the planet's surface, with a margin, and this radius.
    float GetModuleRingRadius() const;
    float GetPlacementGuideRadius() const;

    /// Within the ring and clear of the planet's ships, modules and asteroids by the module's placement radius.
    bool IsValidModulePosition(const GalaxyPosition& position, const EntityDefName& name) const;

    /// A valid position near the one suggested, or anywhere on the ring; the out position is written only when one is
    /// found.
    bool FindModulePosition(GalaxyPosition& out, RandomStream& random, const EntityDefName& name) const;
    /// The same search, from the anchor given rather than the one that the module's role suggests.
    bool FindModulePositionFrom(const GalaxyPosition& anchor, GalaxyPosition& out, RandomStream& random,
                                const EntityDefName& name) const;

    /// On the inner edge of the ring, in the planet's plane, in the direction of the position.
    GalaxyPosition GetInnerRingPointToward(const GalaxyPosition& position) const;

    /// On the ring, between the fractions `low` and `high` of its width.
    GalaxyPosition GetRandomModulePosition(RandomStream& random, float low, float high) const;

    /// At `distance` beyond the inner edge of the ring, at a random angle about the planet's up axis.
    GalaxyPosition GetPositionOnModuleRing(RandomStream& random, float distance) const;

    /// The module faces away from the planet, at a random height about the planet's plane where that position is
    /// valid, or else in the plane. Always twelve draws of the stream when no height is valid.
    GalaxyBasis ComputeModuleBasis(const GalaxyPosition& position, const EntityDefName& name) const;

    // Changes.

    /// Out of the owner's lists; with `detach`, out of the planet altogether.
    void RemoveModule(Entity& module, bool detach);

    /// After the planet's owner has changed: the lists follow, the previous owner's unfinished modules are scuttled
    /// and the planet's constructors die.
    void OnPlanetOwnerChanged(int previousOwnerIndex);

    /// When the planet leaves the galaxy, its modules leave with it.
    void QueueModulesForRemoval();

    /// An entity that leaves the galaxy: a constructor leaves the planet's list.
    void ClearEntityReference(Entity& entity);

    /// When the galaxy ends: no constructor is listed.
    void LetGoOfConstructors() { moduleConstructors.Clear(); }

    // Constructors.

    /// Takes a ship that is a module constructor as one of the planet's.
    void AddModuleConstructor(Entity& entity);

    /// Sends an available constructor to each unfinished module that none is building.
    void UpdateModuleConstruction(float dt);

    /// The constructor nearest to the module that is free to build it; null when one is on it already.
    Entity* FindConstructorFor(Entity& module) const;

    /// While the planet holds fewer constructors than its upgrades allow, one more each respawn interval, which is
    /// shorter or longer while the owner sees enemies here.
    void UpdateModuleConstructorSpawn();

    /// A constructor of the first kind that the owner's race lists, placed as a ship without a launching module.
    void SpawnModuleConstructor();

    // Culture and resource focus.

    /// Per phase lane, by player; only the leading player's entry is above 0 once the rates are recomputed.
    const FloatPerNormalPlayerArray& GetCultureRatesPerConnection() const { return cultureRatePerConnectionPerPlayer; }

    /// The culture that the working culture modules and buffs produce per phase lane; then the leader keeps what its
    /// enemies' rates leave of its own, and every other rate becomes 0.
    void RecomputeCultureRates(const PlayerRelations& relations);

    /// Always 0 to 9.
    int GetHighestCultureRatePlayerIndex() const { return highestCultureRatePlayerIndex; }

    /// Whether the player's culture holds at least one lane of the planet, as the last culture pass found.
    bool DoesPlayerHaveFullCultureConnection(int playerIndex) const;
    void ClearFullCultureConnections() { doesPlayerHaveFullCultureConnectionArray = {}; }
    void SetFullCultureConnection(int playerIndex) { doesPlayerHaveFullCultureConnectionArray[playerIndex] = true; }

    /// From the leaders of both ends of the planet's phase lanes that are not at peace with its owner: each adds its
    /// share of 100 points times its research adjustment, divided among the lanes.
    void UpdateEnemyCultureBuildRatePenalty(const PlayerRelations& relations);

    const FloatPerNormalPlayerArray& GetEnemyCultureBuildRatePenalties() const { return enemyCultureBuildRatePenalty; }

    /// The sum of the penalties.
    float GetEnemyCultureBuildRatePenalty() const { return cachedEnemyCultureBuildRatePenalty; }

    /// Counts the owned modules whose buffs make resource focus active, for their owners.
    void UpdateResourceFocus();

    /// 0 outside the normal players.
    float GetResourceFocusScalar(int playerIndex) const;

    /// The counts anew; the owner of `changed`, when it has one, refreshes what its research offers.
    void UpdatePlayerModuleCount(Entity* changed);

    /// For a load: "playerModuleCount" holds each normal player's live modules of the planet, as the counts anew
    /// would; otherwise the first player's that does not is reported.
    bool CountsThePlayersModules() const;

    /// The build page of the owner's race that lists the module: 0, 1, or -1 for none.
    int GetModulePage(Entity& module) const;

    /// The saved state in order, every field summed.
    void Describe(Fields& fields);

private:
    /// The module definition of the prototype that the name gives for the planet's owner; null when there is none.
    const IPlanetModuleDefinition* ResolveModuleDefinition(const EntityDefName& name) const;
    Entity* ResolvePrototype(const EntityDefName& name) const;
    int GetOwnerIndex() const;
    Entity* GetOwnerPlayer() const;
    float GetInnerPlacementRadius() const;
    bool IsFreeAsteroidFor(const Entity& asteroid, ResourceType resource) const;
    bool IsConstructorAvailable(Entity& constructor) const;
    bool DoesOwnerSeeEnemies() const;
    void ComputeCultureRatesPerConnection();
    void SetUpNewModule(Entity& module);
    void RaiseGameEvent(int playerIndex, GameEventType type, const char16_t* stringID, StringView argument,
                        Entity* focus) const;
    void RebuildOwnerLists();
    IntPerNormalPlayerArray CountPlayerModules() const;

    Entity& planet;
    EntityList allModules;
    EntityList modulesOwnedByPlanet;
    FixedArray<EntityList, pageCount> modulesOwnedByPlanetOnPage;
    FloatPerNormalPlayerArray cultureRatePerConnectionPerPlayer;
    FloatPerNormalPlayerArray enemyCultureBuildRatePenalty;
    float cachedEnemyCultureBuildRatePenalty = 0.0f;
    FloatPerNormalPlayerArray cachedResourceFocusScalar;
    BoolPerNormalPlayerArray doesPlayerHaveFullCultureConnectionArray;
    int highestCultureRatePlayerIndex = 0;
    EntityList moduleConstructors;
    float moduleConstructorLastSpawnTime = 0.0f; ///< Game seconds.
    IntPerNormalPlayerArray playerModuleCount;
    FixedArray<UIDMap::ReadPlace, normalPlayerCount> playerModuleCountPlaces; ///< Where the last read found each.
};

// Over any list of entities.

/// Appends the live modules of the role, with `onlyWorking` only those that work.
void CollectModulesOfRole(const EntityList& list, EntityList& out, PlanetModuleRoleType role, bool onlyWorking);
int CountModulesOfRole(const EntityList& list, PlanetModuleRoleType role, bool onlyWorking);

/// Appends the working modules of the slot type.
void CollectWorkingModulesOfSlotType(const EntityList& list, EntityList& out, PlanetUpgradeSlotType slotType);

/// Appends the entities whose owner has that index.
void CollectEntitiesOfPlayer(const EntityList& list, EntityList& out, int playerIndex);

/// Culture modules that are not yet built.
int CountUnfinishedCultureModules(const EntityList& list);

} // namespace Velk
