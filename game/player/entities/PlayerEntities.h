#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/records/Record.h"
#include "game/entity/EntityList.h"
#include "game/entity/UIDMap.h"
#include "game/entity/records/EntityType.h"
#include "game/planets/records/PlanetModuleRoleType.h"
#include "game/units/ships/records/FrigateRoleType.h"

#include <cstdint>

namespace Velk
{

class Entity;
class EntityDef;

/// The string of the game event that tells the local player of a new home planet.
inline constexpr const char* homePlanetChangedStringID = "IDS_GAMEMESSAGE_HOMEPLANETCHANGED";

/// A player's own view of the galaxy as lists of entities: what it owns, what its sensors see now, which wormholes
/// its ships have jumped through, its phase-gate end points and its home planet. The galaxy keeps the owned lists
/// current as owners change and entities are destroyed. Saved with the player and part of its checksum.
class PlayerEntities : public Record
{
public:
    /// `owner` is the player entity, which holds this part.
    explicit PlayerEntities(Entity& owner) : owner(owner) {}
    ~PlayerEntities() override;

    void Describe(Fields& fields) override;
    std::uint32_t GetCheckSum();

    /// The entity's owner has changed from `previousOwnerIndex`: it leaves this player's lists when it was this
    /// player's and joins them at the end when it is now.
    void OnOwnerChanged(Entity& entity, int previousOwnerIndex);

    /// The galaxy destroys the entity: no list keeps it. A dead entity stays in the lists until then.
    void OnEntityDestroyed(Entity& entity);

    /// Whether the lists of some player may hold the entity: an orbit body, a ship that jumps, a lane, a planet or
    /// what a player owns. The leaving of any other changes no list.
    static bool MayHold(Entity& entity);

    /// The whole galaxy ends: no list keeps any entity, no home is kept, and the trade network and refineries are
    /// worked out once for none, rather than after each owned entity that leaves.
    void LetGoOfAllEntities();

    /// Null for none. A planet of the local player's is announced to the local player. Every owned planet counts its
    /// jumps from the new home anew (-1 without a home or a route).
    void SetHomePlanet(Entity* planet);
    Entity* GetHomePlanet() const { return homePlanet; }

    /// An orbit body stamped by the last sensor pass; an entity at a detected orbit body; a ship of the player's own or
    /// one that the sensors found in hyperspace.
    bool IsEntityDetected(Entity& entity) const;

    /// False for null and for an entity that is no planet connection.
    bool HasTravelledWormHoleConnection(Entity* connection) const;

    /// The string index of the next name from the race's pool of capital-ship names, -1 when the pool is empty or
    /// a saved counter is negative. The names go round the pool from where the counter stands.
    int GetNextCapitalShipNameId();

    /// The owned planet modules of the role that are alive, and only those that work when `onlyWorking` is set.
    int CountPlanetModulesOfType(PlanetModuleRoleType role, bool onlyWorking) const;

    /// Appends, in list order, each owned frigate whose definition has the role.
    void CollectOwnedFrigatesOfType(EntityList& out, FrigateRoleType role) const;

    /// Appends, in list order, each owned frigate that counts in combat.
    void CollectCombatRelevantFrigates(EntityList& out) const;

    /// The ships waiting in the build queues of the owned planets: capital ships of any kind, and frigates of the
    /// race's group of the role.
    int CountQueuedCapitalShips() const;
    int CountQueuedFrigatesOfGroup(FrigateRoleType role) const;

    /// The owned planet modules of the definition that are alive and fully working.
    int CountWorkingPlanetModulesOfDef(const EntityDef& definition) const;

    /// The owned planets that keep a live trade port of their own, working or not.
    int CountPlanetsWithTradePort() const;

    const EntityList& GetOwnedFleets() const { return ownedFleets; }
    const EntityList& GetOwnedPlanets() const { return ownedPlanets; }
    const EntityList& GetOwnedResourceExtractorPlanets() const { return ownedResourceExtractorPlanets; }
    const EntityList& GetOwnedTradePortPlanets() const { return ownedTradePortPlanets; }
    const EntityList& GetOwnedRefineryPlanets() const { return ownedRefineryPlanets; }
    const EntityList& GetOwnedFrigates() const { return ownedFrigates; }
    const EntityList& GetOwnedCapitalShips() const { return ownedCapitalShips; }
    const EntityList& GetOwnedPlanetModules() const { return ownedPlanetModules; }
    const EntityList& GetOwnedResourceExtractors() const { return ownedResourceExtractors; }
    const EntityList& GetOwnedTradePorts() const { return ownedTradePorts; }
    const EntityList& GetOwnedRefineries() const { return ownedRefineries; }

    // Filled by the systems that find them: the jumps, the sensors and the phase gates.
    EntityList travelledWormHoleConnections;
    EntityList detectedOrbitBodies;
    EntityList detectedShips; ///< Ships of others.
    EntityList phaseGateEndPoints;

    /// Where the next capital-ship name comes from; a new game starts it at random.
    int capitalShipNameIndex = 0;
    bool hasTravelledStarLane = false; ///< A ship of the player has jumped from one star to another.

    /// The most planets the player has owned at once.
    int GetMaxOwnedPlanetsCount() const { return maxOwnedPlanetsCount; }

    /// For a load: the most planets owned at once are at least those that the player owns, which the lists are proven
    /// to hold, and at most the galaxy's, which no game adds to; otherwise it is reported at its line.
    bool KeepsTheMostPlanetsItHasOwned() const;

    /// For a load: each planet of a list of planets by module kind, such as "ownedTradePortPlanets", holds a module of
    /// the kind that the player owns, stands in the list once, and is listed wherever such a module stands; otherwise
    /// the first that does not is reported.
    bool ListsOnlyThePlanetsOfItsModules() const;

    /// The lists of what a player owns that an owner's change and an entity's end keep.
    enum class OwnedList
    {
        Fleets,
        Planets,
        Frigates,
        CapitalShips,
        PlanetModules,
        ResourceExtractors,
        TradePorts,
        Refineries,
        Count
    };
    using OwnedCounts = EnumArray<OwnedList, int>;

    /// Whether an owner lists the entities of the type that it owns.
    static bool KeepsListsOf(EntityType type);

    /// Adds one to each list that the entity's owner keeps it in, by its kind alone.
    static void CountOwned(Entity& entity, OwnedCounts& counts);

    /// For a load, once the references hold each list to the player's own entities, each once: each list holds as many
    /// as `counts`, those of the galaxy's entities that name the player as their owner, and so lacks none of them;
    /// otherwise the first entity that a list lacks is reported.
    bool ListsAllThatItOwns(const OwnedCounts& counts) const;

private:
    /// The lists of one kind of module that the player keeps apart: the modules and the planets they stand on.
    struct ModuleKindLists
    {
        EntityList* modules = nullptr;
        EntityList* planets = nullptr;
    };

    bool IsThisPlayer(int playerIndex) const;

    /// What follows from the player's trade ports, refineries and extractors once one of them came or went.
    void RecalculateTradeAndRefineries();
    bool IsOwnedByThisPlayer(Entity& entity) const;
    ModuleKindLists FindModuleKindLists(Entity& module);
    const EntityList& GetOwnedList(OwnedList list) const;
    void ReportUnlisted(OwnedList list) const;
    void RemoveOwned(Entity& entity);
    void AddOwned(Entity& entity);
    void RemoveModule(Entity& module);
    void AddModule(Entity& module);

    Entity& owner;
    Entity* homePlanet = nullptr;
    EntityList ownedFleets;
    EntityList ownedPlanets;
    EntityList ownedResourceExtractorPlanets;
    EntityList ownedTradePortPlanets;
    EntityList ownedRefineryPlanets;
    EntityList ownedFrigates;
    EntityList ownedCapitalShips;
    EntityList ownedPlanetModules;
    EntityList ownedResourceExtractors;
    EntityList ownedTradePorts;
    EntityList ownedRefineries;
    int maxOwnedPlanetsCount = 0;
    UIDMap::ReadPlace maxOwnedPlanetsPlace; ///< Where the last read found it.

    /// Where each element of the lists of planets by module kind was read, which a report after the read names.
    DynamicVector<UIDMap::IdentifiedPlace> extractorPlanetsPlaces;
    DynamicVector<UIDMap::IdentifiedPlace> tradePortPlanetsPlaces;
    DynamicVector<UIDMap::IdentifiedPlace> refineryPlanetsPlaces;
};

} // namespace Velk
