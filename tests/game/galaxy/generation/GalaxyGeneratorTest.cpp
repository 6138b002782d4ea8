/*
 * Generates galaxies from a hand-made map and from random ones, and compares what stands in them
 * with the scenario file, the lobby and the random stream. Generate is the usual path: it clears
 * the galaxy, resets the clock, seeds the simulation stream, hands over the lobby and starts the
 * game. Tests of single steps build a GalaxyGenerator on the galaxy instead and count the draws it
 * takes, because one draw more or less shifts everything drawn later. The last tests run ticks and
 * compare dumps, checksums and saves.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/files/File.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/text/Utf.h"
#include "engine/services/StringSystem.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IChild.h"
#include "game/entity/IName.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/entitytypes/player/PlayerDef.h"
#include "game/galaxy/generation/GalaxyGenerator.h"
#include "game/galaxy/scenarios/GalaxyScenarioDef.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/galaxy/systems/PlanetSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/IPlanetDefinition.h"
#include "game/planets/asteroids/AsteroidBelt.h"
#include "game/planets/bonuses/IPlanetBonus.h"
#include "game/planets/connections/IPlanetConnection.h"
#include "game/planets/dust/DustClouds.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/player/IPlayer.h"
#include "game/player/alliance/PlayerAlliance.h"
#include "game/player/race/IPlayerDef.h"
#include "game/player/stats/PlayerStats.h"
#include "game/rules/GameClock.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/stars/IStar.h"
#include "tests/support/GalaxyTest.h"
#include "tests/support/RecordedPlanetNotices.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <set>
#include <string>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

/// Whose slots a lobby has: human, computer or empty.
enum class Seat
{
    Human,
    Computer,
    Empty
};

/// The game's data with everything that a new galaxy needs, and the means to generate one.
class GalaxyGeneratorTest : public GalaxyTest
{
protected:
    GalaxyGeneratorTest()
    {
        // The data must be in place before a scenario can be resolved. Clearing afterwards also
        // gives an empty galaxy to tests that never call Generate, such as the one on lobby teams.
        LoadNewGameData();
        GetGalaxy().Clear();
    }

    /// The seats from slot 0 on, the races taken in turn from Tech, Psi and Phase; the rest of the ten are empty.
    static PlayerSetup MakeLobby(std::initializer_list<Seat> seats, bool teams = false, bool oneRace = false)
    {
        static constexpr StringView races[] = {u"PlayerTech", u"PlayerPsi", u"PlayerPhase"};
        PlayerSetup lobby;
        int index = 0;
        for (PlayerSetupSlot& slot : lobby.slots)
        {
            // Slot 4 takes races[1], Psi, as 4 % 3 is 1. With oneRace every slot is Tech, so that
            // another race in the result must come from the scenario.
            slot.actualRace = EntityDefName(races[oneRace ? 0 : index % 3]);
            // With teams the parity of the slot decides, which makes two teams of five; without
            // them each slot is a team of its own. Empty slots get a team as well.
            slot.teamIndex = teams ? index % 2 : index;
            slot.name.Format("Player %d", index);
            ++index;
        }
        index = 0;
        for (Seat seat : seats)
        {
            lobby.slots[index++].status = seat == Seat::Human      ? PlayerSetupSlotStatus::Human
                                          : seat == Seat::Computer ? PlayerSetupSlotStatus::AI
                                                                   : PlayerSetupSlotStatus::Available;
        }
        return lobby;
    }

    static GalaxySetup MakeSetup(StringView scenarioName)
    {
        GalaxySetup setup;
        setup.scenarioFileName = scenarioName;
        // A name is looked up in one place only. A test that saves its own map has to change this
        // location.
        setup.scenarioFileLocation = GalaxyScenarioFileLocation::BuiltInSmall;
        return setup;
    }

    /// A new game of the setup and lobby from the seed, on a clear galaxy.
    void Generate(const GalaxySetup& setup, const PlayerSetup& lobby, int seed)
    {
        // The stream is seeded after the clearing, so that nothing done there can move it, and the
        // lobby is handed over before the start, which makes the players from it. Changing this
        // order would change what a seed stands for.
        GetGalaxy().Clear();
        GameClock::Get().Reset();
        RandomStreams::Get().simulation.SetSeed(seed);
        GetGalaxy().GetPlayerSystem().SetActivePlayerFromSetup(lobby);
        GetGalaxy().StartNewGame(setup);
    }

    static GalaxyScenario LoadScenario(StringView name)
    {
        GalaxyScenario scenario;
        const ArchiveResult result = scenario.Load(name, GalaxyScenarioFileLocation::BuiltInSmall);
        // A failed load is reported with the file's name and the scenario is returned all the
        // same; the caller isn't stopped.
        EXPECT_TRUE(result) << ToUtf8(name) << ": " << ToUtf8(result.failure);
        return scenario;
    }

    const EntityList& GetList(EntityType type) { return GetGalaxy().GetEntities(type); }

    static Entity* FindNamed(const EntityList& list, StringView name)
    {
        for (Entity* entity : list)
        {
            if (entity->GetIName() && entity->GetIName()->GetName() == name)
                return entity;
        }
        return nullptr;
    }

    /// The connection between the two, in either direction, or null.
    Entity* FindConnection(const Entity* a, const Entity* b)
    {
        for (Entity* connection : GetList(EntityType::PlanetConnection))
        {
            const IPlanetConnection& lane = *connection->GetIPlanetConnection();
            if ((lane.GetEndPointA() == a && lane.GetEndPointB() == b) ||
                (lane.GetEndPointA() == b && lane.GetEndPointB() == a))
                return connection;
        }
        return nullptr;
    }

    std::string GetScenarioNameOfOwner(Entity& entity)
    {
        // Unowned entities give an empty text, and so do owners that the scenario doesn't name,
        // such as the players of empty slots. The text alone can't tell the two apart.
        Entity* owner = GetOwnerPlayer(&entity);
        return owner ? ToUtf8(owner->GetIPlayer()->GetScenarioName()) : "";
    }

    static std::vector<std::string> GetBonusNames(Entity& planet)
    {
        std::vector<std::string> names;
        for (Entity* bonus : planet.GetIPlanet()->GetBonuses().GetBonuses())
            names.push_back(ToUtf8(bonus->GetDefinition().GetName().GetName()));
        return names;
    }

    /// What a definition makes in this build: nothing while its kind has no class.
    static int CountIfMade(std::string_view definitionName, int count)
    {
        FixedString<80> name;
        name.GetBuffer().AssignUtf8(definitionName);
        return EntitySystem::Get().ResolveDefName(EntityDefName(name)) ? count : 0;
    }

    std::string WriteDump(const std::string& path)
    {
        File file = File::Open(FilePath::Native(path), FileMode::Write, FileType::Text);
        GetGalaxy().WriteSyncDump(file);
        // The file has to be closed before it is read back, or text still in its buffer could be
        // missing.
        EXPECT_TRUE(file.Close());
        return ReadWholeFile(path);
    }
};

/// The planets of the star in the order in which they were made.
std::vector<Entity*> GetPlanetsOf(Entity& star)
{
    // Copied into a vector so that callers can pick planets by index, which is how the scenario's
    // lanes name them.
    std::vector<Entity*> planets;
    for (Entity* planet : star.GetIParent()->GetPlanets())
        planets.push_back(planet);
    return planets;
}

/// Where the map puts a place, and where the entity is, agree on the map's plane; heights are jittered.
void ExpectOnMapPlace(const GalaxyScenario& scenario, Point place, Entity& entity)
{
    const Vector3 offset =
        GalaxyPosition::GetVectorTo(scenario.ToGalaxyPosition(place), entity.GetISpatial()->GetBasis().position);
    EXPECT_NEAR(offset.x, 0.0f, 1.0f);
    EXPECT_NEAR(offset.z, 0.0f, 1.0f);
}

/// The definition that a type of one choice stands for; empty for a choice among several.
std::string GetSingleDefinition(StringView typeName,
                                std::span<const GalaxyScenarioDef::MultipleOrbitBodyTypeInfo> designs)
{
    // Resolving wants a stream, but with a single choice the draw can't change the outcome. A
    // local one leaves the simulation's stream alone.
    RandomStream unused(1);
    for (const auto& design : designs)
    {
        // A name that no design has ends up empty too. Callers take an empty text to mean that the
        // definition can't be predicted and leave that check out.
        if (design.designName == typeName && design.orbitBodyTypes.GetCount() == 1)
            return ToUtf8(GalaxyScenarioDef::Get().ResolveOrbitBodyType(typeName, designs, unused).GetName());
    }
    return "";
}

TEST_F(GalaxyGeneratorTest, TheHandMadeScenarioMakesTheStarsPlanetsAndLanesOfItsFile)
{
    const GalaxyScenario scenario = LoadScenario(u"Crucible");
    Generate(MakeSetup(u"Crucible"), MakeLobby({Seat::Human, Seat::Computer, Seat::Computer}, false, true), 1);
    const GalaxyScenarioDef& def = GalaxyScenarioDef::Get();

    std::vector<Entity*> stars(GetList(EntityType::Star).begin(), GetList(EntityType::Star).end());
    std::vector<Entity*> createdPlanets;
    int expectedConnections = 0;
    // Counts the stars that were made, not those of the file. If the file's second star is left
    // out, its third is compared with stars[1].
    int starIndex = 0;
    for (const GalaxyScenarioStar& scenarioStar : scenario.stars)
    {
        // The test can only predict certain outcomes, so entries must have a chance of either 0 or
        // 1; the check inside fails for anything between.
        if (scenarioStar.spawnProbability < 1.0f)
        {
            EXPECT_EQ(scenarioStar.spawnProbability, 0.0f) << "the file makes nothing by chance";
            continue;
        }
        ASSERT_LT(starIndex, int(stars.size()));
        Entity& star = *stars[starIndex++];
        const std::string starType = GetSingleDefinition(scenarioStar.type, def.starTypes);
        if (!starType.empty())
        {
            EXPECT_EQ(ToUtf8(star.GetDefinition().GetName().GetName()), starType);
        }
        // The in-game name is optional. Without one the star still has to have some name, which is
        // checked further down.
        const StringView inGameName = StringSystem::Get().GetDisplayText(scenarioStar.nameInfo.inGameName);
        if (!inGameName.empty())
        {
            EXPECT_EQ(star.GetIName()->GetName(), inGameName);
        }
        EXPECT_FALSE(star.GetIName()->GetName().empty());
        ExpectOnMapPlace(scenario, scenarioStar.pos, star);

        const std::vector<Entity*> planets = GetPlanetsOf(star);
        // One entry for each planet of the file, null where none was made, because lanes count
        // planets as the file does. If the second of three is left out, this holds the first, null
        // and the third, while the list of made planets holds two.
        std::vector<Entity*> byIndex;
        std::size_t made = 0;
        for (const GalaxyScenarioPlanet& scenarioPlanet : scenarioStar.planets)
        {
            if (scenarioPlanet.spawnProbability < 1.0f)
            {
                byIndex.push_back(nullptr);
                continue;
            }
            ASSERT_LT(made, planets.size()) << ToUtf8(scenarioPlanet.nameInfo.designName);
            Entity& planet = *planets[made++];
            byIndex.push_back(&planet);
            createdPlanets.push_back(&planet);
            const std::string planetType = GetSingleDefinition(scenarioPlanet.type, def.planetTypes);
            if (!planetType.empty())
            {
                EXPECT_EQ(ToUtf8(planet.GetDefinition().GetName().GetName()), planetType);
            }
            if (!scenarioPlanet.nameInfo.inGameName.IsEmpty())
            {
                EXPECT_EQ(planet.GetIName()->GetName(), scenarioPlanet.nameInfo.inGameName.View());
            }
            ExpectOnMapPlace(scenario, scenarioPlanet.pos, planet);
        }
        // Fails when the star has more planets than the file accounts for.
        EXPECT_EQ(made, planets.size());

        for (const GalaxyScenarioConnection& connection : scenarioStar.connections)
        {
            // -1 stands for the star itself. An index outside the file's planets gives null, like
            // a planet that wasn't made.
            const auto findEnd = [&](int index) -> Entity* {
                if (index == -1)
                    return &star;
                return index >= 0 && index < int(byIndex.size()) ? byIndex[index] : nullptr;
            };
            Entity* endA = findEnd(connection.planetIndexA);
            Entity* endB = findEnd(connection.planetIndexB);
            // A lane that lacks an end isn't made, so it must not be counted either.
            if (!endA || !endB)
                continue;
            ++expectedConnections;
            Entity* lane = FindConnection(endA, endB);
            ASSERT_NE(lane, nullptr) << connection.planetIndexA << "-" << connection.planetIndexB;
            EXPECT_EQ(lane->GetIPlanetConnection()->GetType(), connection.type);
        }
    }
    EXPECT_EQ(starIndex, int(stars.size()));
    EXPECT_EQ(GetList(EntityType::Planet).GetCount(), int(createdPlanets.size()));

    // Every star is joined to every other.
    for (std::size_t a = 0; a < stars.size(); ++a)
        for (std::size_t b = a + 1; b < stars.size(); ++b)
        {
            // b starts after a, so each pair counts once: three stars give three lanes.
            ++expectedConnections;
            EXPECT_NE(FindConnection(stars[a], stars[b]), nullptr);
        }

    for (const GalaxyScenarioInterStarConnection& connection : scenario.interStarConnections)
    {
        // Unlike the lanes within a star, these indices are applied to the stars and planets that
        // were made, with no places kept for those left out.
        const auto findEnd = [&](int starAt, int planetAt) -> Entity* {
            if (starAt < 0 || starAt >= int(stars.size()))
                return nullptr;
            if (planetAt == -1)
                return stars[starAt];
            const std::vector<Entity*> planets = GetPlanetsOf(*stars[starAt]);
            return planetAt >= 0 && planetAt < int(planets.size()) ? planets[planetAt] : nullptr;
        };
        Entity* endA = findEnd(connection.starIndexA, connection.planetIndexA);
        Entity* endB = findEnd(connection.starIndexB, connection.planetIndexB);
        if (!endA || !endB)
            continue;
        ++expectedConnections;
        Entity* lane = FindConnection(endA, endB);
        ASSERT_NE(lane, nullptr);
        EXPECT_EQ(lane->GetIPlanetConnection()->GetType(), connection.type);
    }
    // Each expected lane has been found above, so an equal total leaves no room for a lane that
    // nobody asked for.
    EXPECT_EQ(GetList(EntityType::PlanetConnection).GetCount(), expectedConnections);
}

TEST_F(GalaxyGeneratorTest, TheHandMadeScenarioGivesItsPlayersTheirRacesResourcesAndPlanets)
{
    const GalaxyScenario scenario = LoadScenario(u"Crucible");
    Generate(MakeSetup(u"Crucible"), MakeLobby({Seat::Human, Seat::Computer, Seat::Computer}, false, true), 1);
    PlayerSystem& players = GetGalaxy().GetPlayerSystem();

    // The occupied slots take the file's normal players in order, with their resources and their races.
    const GalaxyScenario::NormalPlayers normal = scenario.GetNormalPlayers();
    ASSERT_EQ(normal.GetCount(), 3);
    // The lobby has Tech in every slot, so Psi and Phase can only have come from the file.
    static constexpr std::string_view races[] = {"PlayerTech", "PlayerPsi", "PlayerPhase"};
    for (int slot = 0; slot < 3; ++slot)
    {
        IPlayer& player = *players.GetNormalPlayer(slot)->GetIPlayer();
        EXPECT_EQ(player.GetScenarioName(), normal[slot].nameInfo.designName.View());
        EXPECT_EQ(player.GetEconomy().GetResource(ResourceType::Credits), float(normal[slot].startingCredits));
        EXPECT_EQ(player.GetEconomy().GetResource(ResourceType::Metal), float(normal[slot].startingMetal));
        EXPECT_EQ(player.GetEconomy().GetResource(ResourceType::Crystal), float(normal[slot].startingCrystal));
        EXPECT_EQ(ToUtf8(player.GetEntity().GetDefinition().GetName().GetName()), races[slot]);
        EXPECT_TRUE(player.GetEconomy().HasBuiltFirstCapitalShip()) << "no flagship in this file";
    }
    // An empty slot still gets a player with the right index, but with no scenario name and no
    // credits. Code may thus look up any of the ten normal indices.
    for (int slot = 3; slot < normalPlayerCount; ++slot)
    {
        IPlayer& player = *players.GetNormalPlayer(slot)->GetIPlayer();
        EXPECT_EQ(player.GetIndex(), slot);
        EXPECT_TRUE(player.GetScenarioName().empty());
        EXPECT_EQ(player.GetEconomy().GetResource(ResourceType::Credits), 0.0f);
    }

    // Then the file's factions, the two that every galaxy has, and two of the three militias.
    std::vector<std::string> factions;
    for (Entity* npc : players.GetNpcPlayers())
        factions.push_back(ToUtf8(npc->GetIPlayer()->GetScenarioName()));
    ASSERT_EQ(factions.size(), 6u);
    EXPECT_THAT(std::vector(factions.begin(), factions.begin() + 4),
                ElementsAre("Guards", "Corsairs", "Pirates", "Rebels"));
    // Which of the militias join is left to chance, so only the start of their names is compared.
    EXPECT_THAT(factions[4], HasSubstr("Militia-"));
    EXPECT_THAT(factions[5], HasSubstr("Militia-"));
    EXPECT_EQ(players.GetNpcPlayers().Front()->GetIPlayer()->GetIndex(), 10);
    EXPECT_EQ(players.GetNpcPlayers().Front()->GetIPlayer()->GetName(), u"Crucible Guard");

    const EntityList& planets = GetList(EntityType::Planet);
    std::vector<std::string> ownerNames;
    for (Entity* planet : planets)
        ownerNames.push_back(GetScenarioNameOfOwner(*planet));
    // The position here is the order in which the planets were made, and the test of bonuses and
    // ships picks its planets by the same positions: 0 is North's home, 2 Rubble, 6 Forge.
    EXPECT_THAT(ownerNames, ElementsAre("North", "", "Guards", "", "South", "Guards", "East", "", ""));

    // The homes that the file names, raised by its home levels: infrastructure 2 of the three stages.
    Entity& northHome = *planets.Front();
    EXPECT_EQ(players.GetNormalPlayer(0)->GetIPlayer()->GetHomePlanet(), &northHome);
    EXPECT_EQ(players.GetNormalPlayer(2)->GetIPlayer()->GetHomePlanet(), nullptr) << "Forge is no home";
    const IPlanet& home = *northHome.GetIPlanet();
    const auto& infrastructure = home.GetDefinition().planetUpgradeDef.paths[PlanetUpgradePathType::Infrastructure];
    ASSERT_EQ(infrastructure.stages.GetCount(), 3);
    EXPECT_EQ(home.GetHealth(), infrastructure.stages[2].maxHealth);
    EXPECT_EQ(home.GetHomePlanetDistance(), 0);
    // Base allegiance depends on the distance from the home planet in jumps, and the home itself
    // is at 0.
    EXPECT_EQ(home.GetAllegiance(), IPlanet::GetBaseAllegiance(0));
    Entity& rubble = **std::next(planets.begin(), 2);
    EXPECT_EQ(rubble.GetIPlanet()->GetHealth(), rubble.GetIPlanet()
                                                    ->GetDefinition()
                                                    .planetUpgradeDef.paths[PlanetUpgradePathType::Infrastructure]
                                                    .stages[0]
                                                    .maxHealth);
    // Rubble has an owner but no home levels. It stays at stage 0 and has the allegiance of
    // distance -1, which stands for no distance to a home.
    EXPECT_EQ(rubble.GetIPlanet()->GetAllegiance(), IPlanet::GetBaseAllegiance(-1));
}

TEST_F(GalaxyGeneratorTest, APlayerGivenAnotherRaceByTheScenarioKeepsTheGroupsOfItsSlotsRace)
{
    // Every slot shows Tech; the file makes slot 1 Psi, whose theme and picture groups are made to differ here.
    auto& psi = const_cast<PlayerDef&>(
        static_cast<const PlayerDef&>(*EntitySystem::Get().FindDefinition(EntityDefName(u"PlayerPsi"))));
    // The definition is shared by everything that asks the entity system for it, so the old names
    // are copied here and put back right after the galaxy is made.
    const FixedString<256> themes = psi.race.playerThemeGroupName;
    const FixedString<256> pictures = psi.race.playerPictureGroupName;
    psi.race.playerThemeGroupName = u"Psionic";
    psi.race.playerPictureGroupName = u"Psionic";
    Generate(MakeSetup(u"Crucible"), MakeLobby({Seat::Human, Seat::Computer, Seat::Computer}, false, true), 1);
    psi.race.playerThemeGroupName = themes;
    psi.race.playerPictureGroupName = pictures;

    const IPlayer& player = *GetGalaxy().GetPlayerSystem().GetNormalPlayer(1)->GetIPlayer();
    EXPECT_EQ(player.GetEntity().GetDefinition().GetName().GetName(), u"PlayerPsi");
    // These are the groups of Tech, the race shown in the lobby. "Psionic" would mean that they
    // were taken from the race the scenario assigned.
    EXPECT_EQ(player.GetThemeRef().GetGroupName(), u"Standard");
    EXPECT_EQ(player.GetPictureRef().GetGroupName(), u"Tech");
}

TEST_F(GalaxyGeneratorTest, TheHandMadeScenarioPlacesItsBonusesArtifactsShipsAndModules)
{
    Generate(MakeSetup(u"Crucible"), MakeLobby({Seat::Human, Seat::Computer, Seat::Computer}, false, true), 1);
    std::vector<Entity*> planets(GetList(EntityType::Planet).begin(), GetList(EntityType::Planet).end());
    // Stops the test before the fixed positions below could reach past the end.
    ASSERT_EQ(planets.size(), 9u);
    Entity& northHome = *planets[0];
    Entity& dunes = *planets[1];
    Entity& rubble = *planets[2];
    Entity& southHome = *planets[4];
    Entity& frost = *planets[5];
    Entity& forge = *planets[6];
    Entity& eyrie = *planets[7];
    // Confirms that position 1 is the planet meant: the file calls it Dunes, and players see this
    // name.
    EXPECT_EQ(dunes.GetIName()->GetName(), u"Tollgate");

    // From the file's templates and groups, and the one that volcanic planets always have; no random ones.
    EXPECT_THAT(GetBonusNames(dunes), ElementsAre("PlanetBonusRichVeins"));
    EXPECT_THAT(GetBonusNames(frost), ElementsAre("PlanetBonusAncientRuins"));
    EXPECT_THAT(GetBonusNames(forge), ElementsAre("PlanetBonusRichVeins"));
    for (Entity* planet : {&northHome, &rubble, &southHome, &eyrie})
        EXPECT_TRUE(GetBonusNames(*planet).empty());
    // The total also covers positions 3 and 8, which are not looked at one by one.
    EXPECT_EQ(GetList(EntityType::PlanetBonus).GetCount(), 3);

    // An artifact hides at a level from its least up to the planet's highest, 2.
    const PlanetArtifacts& cache = dunes.GetIPlanet()->GetArtifacts();
    EXPECT_EQ(ToUtf8(cache.GetArtifactDefName().GetName()), "ResearchArtifactBeacon");
    // The level is drawn, so either value is right. Comparing with one of them would tie the test
    // to a seed.
    EXPECT_THAT(cache.GetArtifactLevel(), testing::AnyOf(1, 2));
    EXPECT_EQ(ToUtf8(eyrie.GetIPlanet()->GetArtifacts().GetArtifactDefName().GetName()), "ResearchArtifactCore");
    EXPECT_EQ(eyrie.GetIPlanet()->GetArtifacts().GetArtifactLevel(), 2);
    EXPECT_FALSE(frost.GetIPlanet()->GetArtifacts().HasArtifact());

    // Ships and modules of the owners, as far as their kinds have classes.
    const auto countChildren = [](Entity& planet, std::string_view definitionName) {
        int count = 0;
        for (Entity* child : planet.GetIParent()->GetChildren())
            count += ToUtf8(child->GetDefinition().GetName().GetName()) == definitionName ? 1 : 0;
        return count;
    };
    const auto expectChildren = [&](Entity& planet, std::string_view definitionName, int count, int owner) {
        // A kind without a class expects none, so this list can name every ship and module of the
        // file without failing for kinds that can't be made yet.
        EXPECT_EQ(countChildren(planet, definitionName), CountIfMade(definitionName, count)) << definitionName;
        for (Entity* child : planet.GetIParent()->GetChildren())
        {
            if (ToUtf8(child->GetDefinition().GetName().GetName()) == definitionName)
            {
                EXPECT_EQ(GetOwnerPlayerIndex(child), owner) << definitionName;
            }
        }
    };
    // Owners 0 to 2 are the lobby's slots; 10 and 11 are the first two factions, Guards and
    // Corsairs.
    expectChildren(northHome, "CapitalShipTechBattleship", 1, 0);
    expectChildren(northHome, "FrigateTechLight", 1, 0);
    expectChildren(northHome, "PlanetModuleTechFrigateFactory", 1, 0);
    expectChildren(rubble, "FrigateTechLight", 2, 10);
    expectChildren(frost, "FrigateTechLight", 1, 10);
    expectChildren(dunes, "FrigatePirateLight", 1, 11);
    expectChildren(southHome, "FrigatePsiLight", 1, 1);
    expectChildren(southHome, "PlanetModulePsiFrigateFactory", 1, 1);
    expectChildren(forge, "FrigatePhaseLight", 1, 2);
    expectChildren(forge, "PlanetModulePhaseFrigateFactory", 1, 2);
    // Eyrie has no owner, and no light frigate stands there.
    EXPECT_EQ(countChildren(eyrie, "FrigateTechLight"), 0);
}

TEST_F(GalaxyGeneratorTest, StartingPlanetsCountJumpsFromTheHomeAreSettledAndRevealTheirArtifactOnce)
{
    // North takes Dunes too, one lane from its home, raised to the last artifact stage 2, where the file's beacon
    // hides at 1 or 2. Two stars follow Alpha.
    GalaxyScenario scenario = LoadScenario(u"Crucible");
    GalaxyScenarioPlanet& dunesOfFile = scenario.stars[0].planets[1];
    // Checked before the planet is changed, as the position alone doesn't say that it is the right
    // one.
    ASSERT_EQ(dunesOfFile.nameInfo.designName.View(), u"Dunes");
    dunesOfFile.owner = u"North";
    dunesOfFile.startingUpgradeLevelForArtifacts = 2;
    // The generator loads its map by name, so the changed scenario has to be stored before a
    // galaxy can be made from it.
    ASSERT_TRUE(scenario.Save(u"Charted"));
    GalaxySetup setup = MakeSetup(u"Charted");
    // MakeSetup points at the built-in maps, where the saved one is not.
    setup.scenarioFileLocation = GalaxyScenarioFileLocation::UserGenerated;
    RecordedPlanetNotices notices;
    // The recorder is a local variable. It is detached once the galaxy is made, before the test
    // ends and the pointer would go stale.
    GetGalaxy().GetPlanetSystem().SetNotices(&notices);
    SetViewer(0);
    Generate(setup, MakeLobby({Seat::Human, Seat::Computer, Seat::Computer}, false, true), 1);
    SetViewer(-1);
    GetGalaxy().GetPlanetSystem().SetNotices(nullptr);

    const EntityList& planets = GetList(EntityType::Planet);
    Entity& northHome = *planets.Front();
    Entity& dunes = **std::next(planets.begin());
    IPlanet& dunesPart = *dunes.GetIPlanet();
    ASSERT_EQ(dunesPart.GetOwnerIndex(), 0);
    EXPECT_EQ(northHome.GetIPlanet()->GetHomePlanetDistance(), 0);
    EXPECT_EQ(dunesPart.GetHomePlanetDistance(), 1);
    EXPECT_FLOAT_EQ(dunesPart.GetAllegiance(), 0.92f) << "the constants' entry for one jump";
    EXPECT_EQ(planets.Back()->GetIPlanet()->GetHomePlanetDistance(), -1) << "unowned";

    // Owned starting planets hold the most people of the stage they reached, not the share that new planets start on.
    for (Entity* owned : {&northHome, &dunes})
    {
        const IPlanet& part = *owned->GetIPlanet();
        // Rules out zero first, since a planet without any people would also pass the comparison
        // that follows.
        EXPECT_GT(part.GetUpgrade().GetPopulationValues().scaledMaxPopulation, 0.0f);
        EXPECT_EQ(part.GetResources().GetPopulation(), part.GetUpgrade().GetPopulationValues().scaledMaxPopulation);
    }

    // The artifact counts for its owner and is announced and tallied once, although two more stars follow.
    const PlanetArtifacts& beacon = dunesPart.GetArtifacts();
    ASSERT_TRUE(beacon.HasArtifact());
    // The index of the player for whom the artifact counts, here North in slot 0.
    EXPECT_EQ(beacon.GetCountedPlayerIndex(), 0);
    EXPECT_TRUE(beacon.HasBeenDiscoveredByAnyPlayer());
    // Only discoveries that point at Dunes are counted, so other notices don't disturb the result.
    // Announcing it again at each of the two stars that follow would make this 3.
    const int announced = int(std::ranges::count_if(notices.events, [&](const RecordedPlanetNotices::Event& event) {
        return event.type == GameEventType::ArtifactDiscovered && event.focus == &dunes;
    }));
    EXPECT_EQ(announced, 1);
    const PlayerMiscStats& stats =
        GetGalaxy().GetPlayerSystem().GetNormalPlayer(0)->GetIPlayer()->GetStats().GetMiscStats();
    EXPECT_EQ(stats.Get(PlayerMiscStat::ArtifactResearchUpgradesDone), 1.0f);
}

/// How many draws took the stream from `before` to `after`; -1 beyond `limit`.
int CountDraws(RandomStream before, const RandomStream& after, int limit = 1000)
{
    // The stream came in as a copy, so stepping it moves no real one. The states are compared
    // before each step, which is why untouched streams give 0.
    for (int draws = 0; draws <= limit; ++draws)
    {
        if (before.GetState() == after.GetState())
            return draws;
        before.GetFloat();
    }
    return -1;
}

TEST_F(GalaxyGeneratorTest, ChancesOwnersAndDensitiesDrawAsTheyShould)
{
    RandomStream stream(7);
    // A copy of the state before any roll, against which the draws are counted.
    const RandomStream start = stream;
    EXPECT_FALSE(GalaxyGenerator::RollChance(stream, 0.0f));
    EXPECT_FALSE(GalaxyGenerator::RollChance(stream, -1.0f));
    EXPECT_EQ(CountDraws(start, stream), 0);
    // A certain chance still costs a draw, while an impossible one costs none. A shortcut for 1
    // would give the same answer but shift all later results.
    EXPECT_TRUE(GalaxyGenerator::RollChance(stream, 1.0f));
    EXPECT_EQ(CountDraws(start, stream), 1);

    struct DensityCase
    {
        int candidates;
        float density;
        int count;
    };
    // The product is rounded and limited to the number of candidates. 5 times 0.5 is 2.5 and gives
    // 2, 5 times 0.7 is 3.5 and gives 4, as halves go to the even neighbour. 3 times 2 is 6 but
    // gives 3.
    for (const DensityCase& test : {DensityCase{5, 0.5f, 2}, DensityCase{5, 0.7f, 4}, DensityCase{5, 0.0f, 0},
                                    DensityCase{3, 1.0f, 3}, DensityCase{3, 2.0f, 3}, DensityCase{0, 1.0f, 0}})
        EXPECT_EQ(GetDensityCount(test.candidates, test.density), test.count) << test.candidates << " " << test.density;

    // Owners, on a galaxy of the file's players.
    Generate(MakeSetup(u"Crucible"), MakeLobby({Seat::Human, Seat::Computer, Seat::Computer}), 1);
    GalaxyScenario scenario = LoadScenario(u"Crucible");
    // Built on a galaxy that is already complete, because names can only be resolved once the
    // players exist.
    GalaxyGenerator generator(GetGalaxy(), scenario);
    Entity& home = *GetList(EntityType::Planet).Front();
    RandomStream& simulation = RandomStreams::Get().simulation;
    const RandomStream before = simulation;
    EXPECT_EQ(generator.ResolveOwnerIndex(&home, u""), -1);
    // This name is answered from the planet passed in. The first planet is North's, so the owner
    // is slot 0; without a planet there is nobody.
    EXPECT_EQ(generator.ResolveOwnerIndex(&home, u"PlanetOwner"), 0);
    EXPECT_EQ(generator.ResolveOwnerIndex(nullptr, u"PlanetOwner"), -1);
    // Other names are those the scenario gives its players, whether they sit in a slot, like East
    // in slot 2, or are factions, like Guards at 10.
    EXPECT_EQ(generator.ResolveOwnerIndex(&home, u"East"), 2);
    EXPECT_EQ(generator.ResolveOwnerIndex(&home, u"Guards"), 10);
    EXPECT_EQ(generator.ResolveOwnerIndex(&home, u"Nobody"), -1);
    EXPECT_EQ(generator.ResolveOwnerIndex(&home, u"planetowner"), -1) << "names are compared exactly";
    // None of the seven lookups above may touch the stream, whether they succeed or not.
    EXPECT_EQ(CountDraws(before, simulation), 0);

    // The militias are Guards and the two of the pool, at 10, 14 and 15: one draw picks among them.
    const int militia = generator.ResolveOwnerIndex(&home, u"RandomMilitia");
    EXPECT_THAT(militia, testing::AnyOf(10, 14, 15));
    EXPECT_EQ(CountDraws(before, simulation), 1);
}

TEST_F(GalaxyGeneratorTest, RandomMilitiaWithoutMilitiaIsNobodyAndDrawsNothing)
{
    // Set before Generate, which is where militias join. With none in the galaxy there is nothing
    // to choose from, and the draw is left out along with the choice.
    GalaxyScenarioDef::Get().autoAddMiltiaPlayerCountPerGalaxy = 0;
    GalaxySetup setup = MakeSetup(u"Crossing");
    Generate(setup, MakeLobby({Seat::Human, Seat::Computer}), 3);
    GalaxyScenario scenario = LoadScenario(u"Crossing");
    GalaxyGenerator generator(GetGalaxy(), scenario);

    const RandomStream before = RandomStreams::Get().simulation;
    EXPECT_EQ(generator.ResolveOwnerIndex(GetList(EntityType::Planet).Front(), u"RandomMilitia"), -1);
    EXPECT_EQ(CountDraws(before, RandomStreams::Get().simulation), 0);
}

TEST_F(GalaxyGeneratorTest, BadItemsAndTemplatesAreReportedAndSkipped)
{
    Generate(MakeSetup(u"Crucible"), MakeLobby({Seat::Human}), 1);
    GalaxyScenario scenario = LoadScenario(u"Crucible");
    // A template that lists itself as a part. Expansion has to notice the loop, or it would never
    // end.
    GalaxyScenarioPlanetItemsTemplate& loop = scenario.templates.EmplaceBack();
    loop.templateName = u"Loop";
    loop.subTemplates.PushBack(u"Loop");
    GalaxyScenarioPlanetItemsGroup& group = loop.groups.EmplaceBack();
    // The condition always holds, so each expansion adds one bonus and the number of bonuses tells
    // how often the template was expanded.
    group.condition.type = GalaxyScenarioItemSpawnConditionType::Always;
    group.items.PushBack(u"Bonus:RichVeins");
    // An item type that is known by name but has no definition behind it, in contrast to
    // "Undefined" below, which isn't known at all.
    GalaxyScenarioDef::Get().planetItemTypes.EmplaceBack().designName = u"Nothing:Real";

    GalaxyGenerator generator(GetGalaxy(), scenario);
    Entity& planet = *GetList(EntityType::Planet).Front();
    Entity& star = *GetList(EntityType::Star).Front();
    const int bonuses = GetList(EntityType::PlanetBonus).GetCount();
    generator.AddTemplate(u"Loop", planet);
    EXPECT_EQ(GetList(EntityType::PlanetBonus).GetCount(), bonuses + 1) << "expanded once";
    // Each call from here on makes nothing and leaves one report. The reports are matched in
    // order, so a call that is moved or added needs the same change in the list below.
    generator.AddTemplate(u"Missing", planet);
    generator.AddTemplate(u"", planet);
    generator.AddScenarioPlanetItem(u"Undefined", planet, 0);
    generator.AddScenarioPlanetItem(u"Nothing:Real", planet, 0);
    generator.AddScenarioPlanetItem(u"Tech:FrigateFactory", planet, -1);
    RandomStreams::Get().simulation.SetSeed(1); // whose first draw misses the rare bonus that replaces any other
    EXPECT_EQ(generator.AddPlanetBonus(planet, EntityDefName(u"PlanetTerran")), nullptr);
    // The star exists, but it is no planet, so its id is reported as that of a missing one.
    EXPECT_EQ(generator.AddPlanetBonus(star, EntityDefName(u"PlanetBonusRichVeins")), nullptr);
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre(HasSubstr("Template 'Loop' reaches itself"), HasSubstr("No Template 'Missing'found."),
                    HasSubstr("No Template ''found."), HasSubstr("Undefined entity type: Undefined"),
                    HasSubstr("No EntityRef found for ''"),
                    HasSubstr("Unsupported EntityRef found for 'PlanetModuleTechFrigateFactory'"),
                    HasSubstr("'PlanetTerran' is no planet bonus"),
                    HasSubstr("AddPlanetBonus Failed - PlanetID does not exist: " + std::to_string(star.GetID()))));
    EXPECT_EQ(GetList(EntityType::PlanetBonus).GetCount(), bonuses + 1);
    EXPECT_EQ(GetList(EntityType::Planet).GetCount(), 9);
}

TEST_F(GalaxyGeneratorTest, ASlotOfNoRaceTakesTheFirstSelectableAndFactionsOfNoRaceAreLeftOut)
{
    PlayerSetup lobby = MakeLobby({Seat::Human, Seat::Computer});
    // A definition that exists but belongs to a planet: finding the name isn't enough, it has to
    // be a race.
    lobby.slots[1].actualRace = EntityDefName(u"PlanetTerran");
    GalaxyScenarioDef::Get().autoAddPlayers[1].overrideRaceName = u"Nobody";
    Generate(MakeSetup(u"Crossing"), lobby, 2);

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("the race 'PlanetTerran' of lobby slot 1 is no player race"),
                                          HasSubstr("Failed to create NPC player! RaceName not found.\n\nDesign "
                                                    "Name: Rebels\nRace Name: Nobody")));
    PlayerSystem& players = GetGalaxy().GetPlayerSystem();
    // The lobby slot is occupied and must have a player, so it falls back to this race. A faction
    // is optional and is left out.
    const EntityDefName& first = EntitySystem::Get().GetAllDefNames().selectableRaces[0];
    EXPECT_EQ(players.GetNormalPlayer(1)->GetDefinition().GetName(), first);
    // The pirates and the two militias follow at 10, 11 and 12.
    ASSERT_EQ(players.GetNpcPlayers().GetCount(), 3);
    // The faction left out leaves no gap in the indices; those after it move up by one.
    int index = 10;
    for (Entity* npc : players.GetNpcPlayers())
        EXPECT_EQ(npc->GetIPlayer()->GetIndex(), index++);
}

TEST_F(GalaxyGeneratorTest, LobbyTeamsTakeTheScenarioTeamsClosestToTheirSize)
{
    GalaxyScenario scenario;
    // One team of one and one team of two, so the size of a lobby team is enough to say where it
    // belongs.
    for (const auto& [name, team] : {std::pair{u"Solo", 0}, std::pair{u"PairA", 1}, std::pair{u"PairB", 1}})
    {
        GalaxyScenarioPlayer& player = scenario.players.EmplaceBack();
        player.nameInfo.designName = name;
        player.teamIndex = team;
        player.isNormalPlayer = true;
    }
    PlayerSetup lobby = MakeLobby({Seat::Human, Seat::Computer, Seat::Computer});
    // 4 and 7 are not among the scenario's team numbers 0 and 1, so the matching can't rest on the
    // numbers.
    lobby.slots[0].teamIndex = 4;
    lobby.slots[1].teamIndex = 7;
    lobby.slots[2].teamIndex = 4;

    // The order within the pair is drawn, so the rule is tried with twenty seeds and only what
    // must hold for each of them is checked.
    for (int seed = 1; seed <= 20; ++seed)
    {
        RandomStreams::Get().simulation.SetSeed(seed);
        GalaxyGenerator generator(GetGalaxy(), scenario);
        const DynamicVector<GalaxyScenarioPlayer> matched =
            generator.MatchScenarioPlayersByTeam(scenario.GetNormalPlayers(), lobby);
        // One scenario player for each occupied slot, in slot order, so that matched[1] belongs to
        // slot 1.
        ASSERT_EQ(matched.GetCount(), 3);
        // Slots 0 and 2 are a team of two, and take the pair in some order; slot 1 plays alone.
        EXPECT_EQ(matched[1].nameInfo.designName, u"Solo") << seed;
        EXPECT_NE(matched[0].nameInfo.designName, matched[2].nameInfo.designName) << seed;
    }
}

TEST_F(GalaxyGeneratorTest, ComputerPlayersAreNamedFromTheirRaceAlwaysAfterTenDraws)
{
    Generate(MakeSetup(u"Crossing"), MakeLobby({Seat::Human, Seat::Computer}), 4);
    PlayerSystem& players = GetGalaxy().GetPlayerSystem();
    IPlayer& computer = *players.GetNormalPlayer(1)->GetIPlayer();
    bool isRaceName = false;
    // The race holds ids of names, which are turned into text before they can be compared.
    for (const auto& id : computer.GetRace().data.aiNameData.names)
        isRaceName = isRaceName || StringSystem::Get().GetString(id) == computer.GetName();
    EXPECT_TRUE(isRaceName) << ToUtf8(computer.GetName());
    // The name is also written back to the lobby, where only the first 49 characters fit. The
    // comparison cuts the player's name in the same way.
    EXPECT_EQ(players.GetCurrentSetup().slots[1].name.View(), computer.GetName().substr(0, 49));
    // The human keeps the name typed into the lobby.
    EXPECT_EQ(players.GetNormalPlayer(0)->GetIPlayer()->GetName(), u"Player 0");

    GalaxyScenario scenario;
    GalaxyGenerator generator(GetGalaxy(), scenario);
    const RandomStream before = RandomStreams::Get().simulation;
    generator.NameComputerPlayers();
    // Ten draws although there is one computer player: the number of computers in a lobby doesn't
    // shift the rest of the galaxy.
    EXPECT_EQ(CountDraws(before, RandomStreams::Get().simulation), 10);
}

TEST_F(GalaxyGeneratorTest, ThePlayersOfOneTeamStartAlliedInEveryWayAndTheOthersAtWar)
{
    // Teams by slot parity: slots 0, 2, 4, ... and 1, 3, 5, ...; only the first three are occupied.
    Generate(MakeSetup(u"Crossing"), MakeLobby({Seat::Human, Seat::Computer, Seat::Computer}, true), 4);
    PlayerSystem& players = GetGalaxy().GetPlayerSystem();
    const int playerCount = GetList(EntityType::Player).GetCount();
    for (int i = 0; i < normalPlayerCount; ++i)
    {
        const PlayerAlliance& alliance = players.GetNormalPlayer(i)->GetIPlayer()->GetAlliance();
        // There is a record for every player of the galaxy, factions and the player itself
        // included.
        EXPECT_EQ(alliance.GetRecordCount(), playerCount);
        for (int j = 0; j < normalPlayerCount; ++j)
        {
            // Players have no alliance with themselves, hence the first condition. They do count
            // as at peace with themselves, so the check of peace below leaves it out.
            const bool sameTeam = i != j && i % 2 == j % 2;
            for (AllianceType type : EnumValues<AllianceType>())
                EXPECT_EQ(alliance.HasMutualAlliance(j, type, false), sameTeam) << i << " " << j;
            EXPECT_EQ(players.IsAtPeaceWith(i, j), i % 2 == j % 2) << i << " " << j;
        }
        // Five slots share a parity, and without the player itself four partners remain. Empty
        // slots count, since they have teams and players too.
        EXPECT_EQ(alliance.GetTradePartnerPlayers().GetCount(), 4);
    }
}

TEST_F(GalaxyGeneratorTest, ComputersHoldTheirSlotsAndTeamMatesStartHappyWithEachOther)
{
    Generate(MakeSetup(u"Crossing"), MakeLobby({Seat::Human, Seat::Computer, Seat::Computer}, true), 4);
    PlayerSystem& players = GetGalaxy().GetPlayerSystem();
    const PlayerAI& human = players.GetNormalPlayer(0)->GetIPlayer()->GetAI();
    const PlayerAI& computer = players.GetNormalPlayer(1)->GetIPlayer()->GetAI();
    EXPECT_FALSE(human.IsPlayerAIControlActive());
    EXPECT_FALSE(human.IsUnitAIControlActive());
    EXPECT_TRUE(computer.IsPlayerAIControlActive());
    EXPECT_TRUE(computer.IsUnitAIControlActive());
    EXPECT_FALSE(players.IsUnitAIControlActive(0));
    EXPECT_TRUE(players.IsUnitAIControlActive(1));
    EXPECT_GT(computer.GetAverageShipSpeed(), 0.0f);
    // Factions have no slot in the lobby, yet the computer controls their units as well.
    for (Entity* faction : players.GetNpcPlayers())
        EXPECT_TRUE(faction->GetIPlayer()->GetAI().IsUnitAIControlActive());
    // Both comparisons must agree. Without a raider both are false, and with one both are true
    // only if it is player 10, so the test doesn't depend on whether the galaxy has raiders.
    EXPECT_EQ(players.FindRaidingPlayer() != nullptr, players.FindRaidingPlayer() == players.FindPlayer(10))
        << "the raiders, when there are any, are the first faction";

    // Slots 1 and 3 share a team, whatever their status; 1 and 2 do not.
    EXPECT_EQ(computer.GetDiplomacy().FindPlayerInfo(3)->happiness, 1.0f);
    EXPECT_EQ(computer.GetDiplomacy().FindPlayerInfo(2)->happiness, 0.0f);
    // The computer keeps an entry for each player, also for factions and for itself.
    EXPECT_EQ(computer.GetDiplomacy().GetPlayerInfoCount(), GetList(EntityType::Player).GetCount());
}

TEST_F(GalaxyGeneratorTest, AStarAndItsPlanetsMoveTogether)
{
    Generate(MakeSetup(u"Crucible"), MakeLobby({Seat::Human}), 1);
    Entity& star = *GetList(EntityType::Star).Front();
    // Copied, not referenced, because the move changes the original. The same goes for the
    // planets' positions gathered below.
    const GalaxyPosition before = star.GetISpatial()->GetBasis().position;
    std::vector<GalaxyPosition> planets;
    for (Entity* planet : star.GetIParent()->GetPlanets())
        planets.push_back(planet->GetISpatial()->GetBasis().position);

    GalaxyGenerator::MoveEntityTree(star, before.Add({1000.0f, -2000.0f, 250000.0f}));
    // The star lands exactly on the target, while its planets are allowed a hundredth of rounding.
    EXPECT_EQ(GalaxyPosition::GetVectorTo(before, star.GetISpatial()->GetBasis().position),
              Vector3(1000.0f, -2000.0f, 250000.0f));
    int index = 0;
    for (Entity* planet : star.GetIParent()->GetPlanets())
    {
        const Vector3 moved = GalaxyPosition::GetVectorTo(planets[index++], planet->GetISpatial()->GetBasis().position);
        EXPECT_NEAR(moved.x, 1000.0f, 0.01f);
        EXPECT_NEAR(moved.y, -2000.0f, 0.01f);
        EXPECT_NEAR(moved.z, 250000.0f, 0.01f);
    }
}

TEST_F(GalaxyGeneratorTest, TheCentreIsTheStarsMeanAndTheRadiusReachesTheFarthestSystem)
{
    Generate(MakeSetup(u"Crucible"), MakeLobby({Seat::Human}), 1);
    const EntityList& stars = GetList(EntityType::Star);
    Vector3 sum;
    const GalaxyPosition& first = stars.Front()->GetISpatial()->GetBasis().position;
    // Positions are added up as offsets from the first star, whose own offset is zero. Stars at 0,
    // 30 and 60 along an axis give 90, a third of which is 30, the offset of the centre.
    for (Entity* star : stars)
        sum += GalaxyPosition::GetVectorTo(first, star->GetISpatial()->GetBasis().position);
    const Vector3 centre = GalaxyPosition::GetVectorTo(first, GetGalaxy().GetCenter());
    EXPECT_NEAR(centre.x, sum.x / 3.0f, 1.0f);
    EXPECT_NEAR(centre.z, sum.z / 3.0f, 1.0f);

    float radius = 0.0f;
    for (Entity* star : stars)
    {
        const float extents = star->GetIStar()->GetPlanetExtentsRadius();
        EXPECT_GT(extents, 0.0f);
        const float distance =
            GalaxyPosition::GetVectorTo(GetGalaxy().GetCenter(), star->GetISpatial()->GetBasis().position).GetLength();
        // The farthest star needn't decide. One at 100 whose planets reach out 20 gives 120 and
        // beats one at 110 that reaches 5.
        radius = std::max(radius, distance + extents);
    }
    EXPECT_NEAR(GetGalaxy().GetSpatialRadius(), radius, 1.0f);

    // With no stars left there is no mean to take, and the radius has to fall back to 0 and not
    // keep its old value.
    GetGalaxy().Clear();
    GetGalaxy().ComputeCenterAndSpatialRadius();
    EXPECT_EQ(GetGalaxy().GetSpatialRadius(), 0.0f);
}

/// The random map of a size with a mix of its options, for a lobby of some of its players.
struct RandomGame
{
    GalaxySetup setup;
    PlayerSetup lobby;
};

constexpr std::u16string_view randomSizes[] = {u"Random-Small", u"Random-Medium", u"Random-Large"};

TEST_F(GalaxyGeneratorTest, RandomScenariosOfEverySizeAndOptionGenerateWithNoReport)
{
    constexpr int games = 200;
    for (int game = 0; game < games; ++game)
    {
        const StringView size = randomSizes[game % 3];
        GalaxySetup setup = MakeSetup(u"");
        setup.useRandomScenario = true;
        setup.randomScenario = LoadScenario(size);
        GalaxyScenario& random = setup.randomScenario;
        // The options change at different rates, so that many mixes occur. Game 17 is Large (17 %
        // 3 is 2) with no flagship, artifact density 0.5, bonus density 0.75, extra planets
        // colonized, a human in slot 0 and no teams.
        random.isFirstCapitalShipIsFlagship = game % 2 == 0;
        random.planetArtifactDensity = float(game % 5) * 0.25f;
        random.planetBonusDensity = float((game / 5) % 5) * 0.25f;
        random.randomizerParams.playerParams.areExtraPlanetsColonized = game % 7 != 0;

        // The remainder keeps the count between 1 and what the map allows. It uses game / 3, so it
        // changes only after each size has had its turn.
        const int playerCount = 1 + (game / 3) % random.GetPlayerCount();
        std::vector<Seat> seats(playerCount, Seat::Computer);
        // In every fourth game computers play alone, which covers a galaxy without a local user.
        seats[0] = game % 4 == 0 ? Seat::Computer : Seat::Human;
        // Gives names, races and teams to all slots. The statuses are set below, as the number of
        // seats is only known at run time.
        PlayerSetup lobby = MakeLobby({}, game % 6 < 3);
        for (int slot = 0; slot < playerCount; ++slot)
            lobby.slots[slot].status =
                seats[slot] == Seat::Human ? PlayerSetupSlotStatus::Human : PlayerSetupSlotStatus::AI;

        Generate(setup, lobby, 1000 + game);
        // Names the game in any failure. Its seed is 1000 plus this number, which is enough to
        // repeat it.
        SCOPED_TRACE(ToUtf8(size) + " with " + std::to_string(playerCount) + " players, game " + std::to_string(game));
        ASSERT_GT(GetList(EntityType::Star).GetCount(), 0);
        ASSERT_GT(GetList(EntityType::Planet).GetCount(), 0);
        PlayerSystem& players = GetGalaxy().GetPlayerSystem();
        for (int slot = 0; slot < normalPlayerCount; ++slot)
        {
            IPlayer& player = *players.GetNormalPlayer(slot)->GetIPlayer();
            EXPECT_EQ(player.GetIndex(), slot);
            // Occupied slots take a player of the map and so have a scenario name; the others must
            // have none.
            EXPECT_EQ(player.GetScenarioName().empty(), slot >= playerCount) << slot;
        }
        EXPECT_GT(GetGalaxy().GetSpatialRadius(), 0.0f);

        // Homes get no random bonus or artifact.
        for (int slot = 0; slot < playerCount; ++slot)
        {
            Entity* home = players.GetNormalPlayer(slot)->GetIPlayer()->GetHomePlanet();
            ASSERT_NE(home, nullptr) << slot;
            EXPECT_TRUE(GetBonusNames(*home).empty()) << slot;
            EXPECT_FALSE(home->GetIPlanet()->GetArtifacts().HasArtifact()) << slot;
        }
    }
}

/// A lobby of every slot: one human, nine computers.
PlayerSetup MakeFullLobby()
{
    PlayerSetup lobby;
    int index = 0;
    for (PlayerSetupSlot& slot : lobby.slots)
    {
        // The names are left as they are in a default slot.
        slot.status = index == 0 ? PlayerSetupSlotStatus::Human : PlayerSetupSlotStatus::AI;
        // Even slots are Tech and odd ones Psi, so the nine computers are four Tech and five Psi
        // players.
        slot.actualRace = EntityDefName(index % 2 == 0 ? u"PlayerTech" : u"PlayerPsi");
        slot.teamIndex = index;
        ++index;
    }
    return lobby;
}

TEST_F(GalaxyGeneratorTest, TheSameSeedGivesTheSameDumpAfterFiveThousandTicks)
{
    GalaxySetup setup = MakeSetup(u"Random-Medium");
    std::string dumps[2];
    for (std::string& dump : dumps)
    {
        // Generate resets the clock and the stream as well as the galaxy, so the second pass
        // starts from the same state as the first.
        Generate(setup, MakeFullLobby(), 77);
        RunTicks(5000);
        dump = WriteDump("Dump.txt");
    }
    // Two empty dumps would be equal too, so the text has to have some length first.
    EXPECT_GT(dumps[0].size(), 1000u);
    EXPECT_EQ(dumps[0], dumps[1]);

    // The counterpart of the comparison above: a dump that left out the galaxy's contents would be
    // the same for each seed.
    Generate(setup, MakeFullLobby(), 78);
    RunTicks(5000);
    EXPECT_NE(WriteDump("Dump.txt"), dumps[0]) << "another seed makes another galaxy";
}

TEST_F(GalaxyGeneratorTest, NeitherTheLocalRoomNorTheDrawingOfBeltsAndDustChangesTheChecksums)
{
    GalaxySetup setup = MakeSetup(u"Random-Large");
    // Each run collects 302 values: a checksum at the start, one after each of 300 ticks, and the
    // state of the stream. The first pair that differs tells at which tick the runs parted.
    std::vector<std::uint32_t> sums[2];
    int storedAsteroids[2] = {};
    for (int run = 0; run < 2; ++run)
    {
        // The second run stores almost nothing, and spins its belts in every frame as the view does.
        AsteroidPool::Get().Init(run == 0 ? AsteroidPool::drawnCapacity : 3);
        DustParticlePool::Get().Init(run == 0 ? DustParticlePool::defaultCapacity : 0);
        Generate(setup, MakeFullLobby(), 5);
        storedAsteroids[run] = AsteroidPool::Get().GetStoredCount();
        sums[run].push_back(GetGalaxy().GetCheckSum(true));
        for (int tick = 0; tick < 300; ++tick)
        {
            RunTicks(1);
            // Only the second run advances the belts, as drawing would. If that touched the
            // simulation, the sums would drift apart from here on.
            if (run == 1)
                for (Entity* planet : GetList(EntityType::Planet))
                    UpdateAsteroidBelt(planet->GetIPlanet()->GetAsteroidBelt(), 0.01f);
            sums[run].push_back(GetGalaxy().GetCheckSum(true));
        }
        // A stray draw might not show in a checksum until much later, so the stream's state is
        // compared too. The cast keeps its lower 32 bits.
        sums[run].push_back(std::uint32_t(RandomStreams::Get().simulation.GetState()));
        // The galaxy goes before the next run sets up the pools again, so that no belt of this run
        // is left at that point.
        GetGalaxy().Clear();
    }
    // Makes sure that the runs differed at all: a galaxy with three asteroids or fewer would fit
    // in the small pool as well.
    EXPECT_GT(storedAsteroids[0], 3);
    EXPECT_EQ(storedAsteroids[1], 3);
    EXPECT_EQ(sums[0], sums[1]);
}

// The camera of a new game starts on the home's first module and looks along its star's forward axis: the module
// stands by the planet on the star's side, so that the planet's lit face is in view, rather than out on the ring.
TEST_F(GalaxyGeneratorTest, AHomesFirstModuleStandsOnTheInnerEdgeOfItsRingOnItsStarsSide)
{
    // Where the edge rounds a hair inside, the search takes one step outward: four times the yard's spacing at most.
    constexpr float outwardStep = 4.0f * 2.0f * (212.0f + 150.0f);
    for (const StringView size : randomSizes)
    {
        Generate(MakeSetup(size), MakeFullLobby(), 9);
        PlayerSystem& players = GetGalaxy().GetPlayerSystem();
        for (int slot = 0; slot < normalPlayerCount; ++slot)
        {
            Entity* player = players.GetNormalPlayer(slot);
            Entity* home = player ? player->GetIPlayer()->GetHomePlanet() : nullptr;
            // The map may have homes for fewer than ten players; slots without one are passed
            // over.
            if (!home)
                continue;
            SCOPED_TRACE(ToUtf8(size) + ", the home of slot " + std::to_string(slot));
            const GalaxyBasis& basis = home->GetISpatial()->GetBasis();
            // Takes away the part along the planet's up axis and leaves the offset in its plane.
            // With up as (0, 1, 0), an offset of (3, 5, 4) becomes (3, 0, 4), of length 5. This
            // relies on up having length 1.
            const auto inPlane = [&](const GalaxyPosition& to) {
                const Vector3 away = GalaxyPosition::GetVectorToAbsolute(basis.position, to);
                return away - basis.rotation.up * Vector3::DotProduct(away, basis.rotation.up);
            };
            // The first in the list is the module where the camera starts, so the home must have
            // at least one.
            Entity* module = home->GetIPlanet()->GetModules().GetAllModules().Front();
            const Vector3 toModule = inPlane(module->GetISpatial()->GetBasis().position);
            const Vector3 toStar = inPlane(home->GetIChild()->GetStar()->GetISpatial()->GetBasis().position);
            const float innerEdge = float(double(home->GetISpatial()->GetRadius()) +
                                          GameplayConstantsSystem::Get().planetData.nearPlacementDistOffset);
            // One unit of slack allows for rounding at the inner edge. Outwards the module may
            // stand up to 8 times 362, or 2896, beyond it.
            EXPECT_GE(toModule.GetLength(), innerEdge - 1.0f);
            EXPECT_LT(toModule.GetLength(), innerEdge + outwardStep);
            // Both vectors have length 1, so their product is the cosine of the angle between
            // them. Above 0.99 the module is within about 8 degrees of the star's direction.
            EXPECT_GT(Vector3::DotProduct(toModule.GetNormalized(), toStar.GetNormalized()), 0.99f);
        }
    }
}

TEST_F(GalaxyGeneratorTest, NoTwoComputerPlayersOfAFullGameShareAName)
{
    // Nine computers of two races: the ten draws are distinct, and each race has a name for every one of them.
    Generate(MakeSetup(u"Random-Medium"), MakeFullLobby(), 4);
    // A set drops repeated names, so its size reaches nine only if all of them differ.
    std::set<std::u16string, std::less<>> names;
    // Starts at 1, because slot 0 is the human, whose name isn't drawn.
    for (int index = 1; index < normalPlayerCount; ++index)
        names.emplace(GetGalaxy().GetPlayerSystem().GetNormalPlayer(index)->GetIPlayer()->GetName());
    EXPECT_EQ(names.size(), std::size_t(normalPlayerCount - 1));
}

TEST_F(GalaxyGeneratorTest, AGeneratedGalaxyOfTenPlayersHoldsTheSaveRule)
{
    Generate(MakeSetup(u"Random-Large"), MakeFullLobby(), 9);
    // All ten have to be in play, or the rule would be tested on a smaller galaxy than intended.
    ASSERT_EQ(GetGalaxy().GetPlayerSystem().CountPlayersStillPlaying(), normalPlayerCount);
    // Lets the galaxy run first, so that the save is taken from a game under way and not from its
    // opening state.
    RunTicks(1000);
    // Every tick of the three runs is summed whole: a hundred of them keep this test within a sanitizer build's time.
    ExpectSaveRuleHolds(ArchiveType::Binary, 100);
}

TEST_F(GalaxyGeneratorTest, ASavedGalaxyKeepsItsSetupAndOverrideSkyUntilTheGameEnds)
{
    Generate(MakeSetup(u"Crucible"), MakeLobby({Seat::Human}), 1);
    // Set by hand after the galaxy was made, so the save has to store the override itself; the
    // scenario's name alone wouldn't bring it back.
    GetGalaxy().GetSkyboxOverride().SetMeshName(u"SkyboxBackdropNebula");
    const std::string path = Save(ArchiveType::Text);

    Load(path);
    EXPECT_EQ(GetGalaxy().GetSkyboxOverride().GetMeshName(), u"SkyboxBackdropNebula");
    EXPECT_EQ(GetGalaxy().GetSetup().scenarioFileName.View(), u"Crucible");
    EXPECT_EQ(GetGalaxy().GetSetup().scenarioFileLocation, GalaxyScenarioFileLocation::BuiltInSmall);

    // Neither value may leak into the next game, which would otherwise start under this sky.
    GetGalaxy().Clear();
    EXPECT_TRUE(GetGalaxy().GetSkyboxOverride().GetMeshName().empty());
    EXPECT_TRUE(GetGalaxy().GetSetup().scenarioFileName.IsEmpty());
}

} // namespace
} // namespace Velk
