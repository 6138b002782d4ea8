#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/text/StringView.h"
#include "game/entity/EntityList.h"
#include "game/galaxy/scenarios/GalaxyScenario.h"
#include "game/galaxy/scenarios/GalaxyScenarioNamePicker.h"
#include "game/planets/records/PlanetConnectionType.h"
#include "game/planets/records/PlanetUpgradePathType.h"
#include "game/player/records/PerNormalPlayerArray.h"

#include <optional>

namespace Velk
{

class Entity;
class EntityDef;
class EntityDefName;
class Galaxy;
class RandomStream;
struct GalaxySetup;
struct PlayerSetup;

/// The players of one team, by index.
using GalaxyTeamPlayerIndices = FixedVector<int, normalPlayerCount>;

/// Fills a new galaxy from a scenario: its players, its stars with their planets and lanes, the contents of the
/// planets and the items scattered over them. Every peer generates from the same lobby setup, scenario and seed, and
/// every choice is drawn from the simulation stream in one fixed order, so that all build the same galaxy, identifiers
/// included. Bad scenario data is reported item by item and skipped; only a random galaxy whose parameters cannot make
/// one, or give its players no home, is refused before anything is made.
class GalaxyGenerator
{
public:
    /// One entry for each scenario planet of a star, in order: the planet made of it, or null.
    using PlanetIndexList = DynamicVector<Entity*>;

    /// The space pony replaces a generated planet bonus with this chance.
    static constexpr float spacePonyChance = 0.004f;

    /// Builds the galaxy of a new game, which has just been set running, from the setup. False, after a report and
    /// with nothing made, when its random galaxy cannot be made.
    static bool Generate(const GalaxySetup& setup, Galaxy& galaxy);

    /// Draws nothing for a chance not above 0; otherwise one draw, which succeeds when it is not above the chance.
    static bool RollChance(RandomStream& stream, float chance);

    /// Moves the entity and all it holds, dead children included, by the same vector; orientations stay.
    static void MoveEntityTree(Entity& entity, const GalaxyPosition& position);

    GalaxyGenerator(Galaxy& galaxy, GalaxyScenario& scenario);

    // The steps of a generation, in their order.

    void CreatePlayers();
    void CreateStars();
    void CreateInterStarConnections();
    void JitterVerticalPositions();
    void AddRandomPlanetItems(float artifactDensity, float bonusDensity);
    void SnapRenderBases();

    // What the steps share.

    /// The player index that an owner text of the scenario names for the entity, or -1.
    int ResolveOwnerIndex(Entity* entity, StringView ownerText);

    /// The first scenario player of that design name.
    const GalaxyScenarioPlayer* FindScenarioPlayer(StringView designName) const;

    // The players.

    /// The normal scenario players in the order of the lobby's occupied slots, matched team to team.
    DynamicVector<GalaxyScenarioPlayer> MatchScenarioPlayersByTeam(const GalaxyScenario::NormalPlayers& players,
                                                                   const PlayerSetup& setup);
    void NameComputerPlayers();

    // Stars, planets and connections.

    Entity* CreateStar(const EntityDefName& definitionName);
    Entity* CreatePlanet(const EntityDefName& definitionName, Entity& star);
    void CreatePlanetsOfStar(const GalaxyScenarioStar& scenarioStar, Entity& star, PlanetIndexList& planetIndexList);
    void CreateStarConnections(const GalaxyScenarioStar& scenarioStar, Entity& star,
                               const PlanetIndexList& planetIndexList, const EntityList& starList);

    /// Queued; the next flush adds it.
    Entity* CreateConnection(Entity& endA, Entity& endB, PlanetConnectionType type);

    /// The player takes the planet at once.
    void ColonizeForGeneration(Entity& planet, int playerIndex);

    // Planet contents.

    void ApplyPlanetItemTemplatesOfStar(const GalaxyScenarioStar& scenarioStar);
    void AddTemplate(StringView templateName, Entity& planet);
    void ApplyItemsGroup(Entity& planet, const GalaxyScenarioPlanetItemsGroup& group);
    bool EvaluateSpawnCondition(const GalaxyScenarioItemSpawnCondition& condition, Entity& planet);
    void AddScenarioPlanetItem(StringView itemDesignName, Entity& planet, int ownerIndex);
    Entity* AddPlanetModule(const EntityDef& module, Entity& planet);
    /// Where a module that the scenario gives the planet stands; the out position is written only when one is found.
    bool FindStartingModulePosition(Entity& planet, const EntityDefName& name, GalaxyPosition& out);
    Entity* AddCapitalShip(Entity& planet, const EntityDef& ship, int ownerIndex);
    Entity* AddFrigate(Entity& planet, const EntityDef& ship, int ownerIndex);
    Entity* AddPlanetBonus(Entity& planet, const EntityDefName& bonusDefinitionName);
    void SetPlanetArtifact(Entity& planet, const EntityDefName& artifactDefinitionName);

private:
    void CreateNormalPlayers();
    void CreateNpcPlayers();
    void PreparePlayers();
    /// The lobby's players of one team agree to every kind of alliance with each other.
    void AllyTeams();
    const EntityDef* FindRaceOfSlot(int slotIndex) const;
    const EntityDef* FindOverrideRace(const GalaxyScenarioPlayer& player) const;
    int ResolveRandomMilitia(Entity* entity);
    bool IsMilitiaPlayer(Entity* player) const;

    void CreateStarOfScenario(const GalaxyScenarioStar& scenarioStar, EntityList& starList);
    Entity* CreatePlanetOfScenario(const GalaxyScenarioPlanet& scenarioPlanet, Entity& star);
    void GiveStartingOwner(const GalaxyScenarioPlanet& scenarioPlanet, Entity& planet);
    void CreateOrbitBodyParts(Entity& body);
    static Entity* FindInterStarEnd(Entity* star, int planetIndex);
    void RefreshPlanetsAfterStar();
    int FindHomePlanetDistance(Entity& planet) const;
    static void UpdatePlanetExtents(Entity& star);

    Entity* FindPlanetOfDesign(StringView designName) const;
    const GalaxyScenarioPlanetItemsTemplate* FindTemplate(StringView templateName) const;
    Entity* AddShip(Entity& planet, const EntityDef& ship, int ownerIndex, const char* failure);
    static void PlaceAtPlanet(Entity& entity, Entity& planet, int ownerIndex);
    Entity* CreateBonus(const EntityDefName& name);
    void AddRandomBonuses(const DynamicVector<Entity*>& candidates, float density);
    void AddRandomArtifacts(const DynamicVector<Entity*>& candidates, float density);

    Galaxy& galaxy;
    GalaxyScenario& scenario;
    RandomStream& stream;

    /// While the stars are made.
    std::optional<GalaxyScenarioNamePicker> names;

    /// A planet made here, with its scenario's design name.
    struct GeneratedPlanet
    {
        Entity* planet = nullptr;
        GalaxyScenarioNameInfo::Name designName;
    };

    /// Raises the planet's path by up to `levels` stages, never past its last; a home path above its first stage makes
    /// the planet its owner's home planet.
    static void AdvanceStages(Entity& planet, PlanetUpgradePathType path, int levels);

    /// In the order in which they were made, which is the galaxy's Planet list.
    DynamicVector<GeneratedPlanet> generatedPlanets;

    /// The planets, from the first made, whose artifact and bonuses have been revealed.
    int revealedPlanetCount = 0;

    /// The templates being expanded: one that reaches itself is not expanded again.
    DynamicVector<FixedString<256>> expandingTemplates;
};

/// For a candidate count and a density: the product rounded half to even, at most the count.
int GetDensityCount(int candidateCount, float density);

} // namespace Velk
