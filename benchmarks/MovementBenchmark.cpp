// Movement under the load of a full game: 2,000 frigates of ten players on a random map of five stars, each ordered
// from one of its player's planets to another gravity well of its star, beside the ships that the map starts with.
// Reports the galaxy's ticks per second while they travel, with the order updates, the steering and the collisions, and
// the cost of one search for a path between two orbit bodies of the map, on its own and answered from the tick's cache.
//
// The races of the game's data have no research that opens the lanes between stars, so the ships keep to their own
// star; the searches of the path benchmark leave that test out and cross the whole map.

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/media/meshes/MeshSystem.h"
#include "engine/services/StringSystem.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/EntityPool.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IChild.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/scenarios/GalaxyScenarioDef.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/player/appearance/PlayerPicturesDef.h"
#include "game/player/appearance/PlayerThemesDef.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/rules/GameClock.h"
#include "game/rules/NameSystem.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/session/GameSystems.h"
#include "game/units/combat/IDamage.h"
#include "game/units/orders/IOrder.h"
#include "tests/support/RandomScenarios.h"
#include "tests/support/TestFiles.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

constexpr int shipsPerPlayer = 200;
constexpr int starCount = 5;
constexpr int ringPlanetsPerStar = 36;
constexpr float arrivalTolerance = 200.0f; ///< Galaxy units.
constexpr int ticksPerRun = 100;

/// What the order AI does each tick for every order holder: carries out the front order and moves.
class OrderPass final : public GalaxyPass
{
public:
    explicit OrderPass(Galaxy& galaxy) : galaxy(galaxy) {}

    void RunPass(GalaxyTickStep, int, float) override
    {
        for (Entity* holder : galaxy.GetOrderHolders())
            if (!IsEntityDead(*holder))
                holder->GetIOrder()->UpdateFast(0.0f);
    }

private:
    Galaxy& galaxy;
};

/// The game's data, a new game of ten computer players on five stars that every player has explored, and the ships.
class Fleets
{
    // Before the galaxy, which needs them from its start to its end.
    WorkingFolder workingFolder;
    TemporaryFolder userFolder;
    GameSystems systems{{.userDataFolder = userFolder.GetPath().u16string()}};

public:
    Fleets()
    {
        std::filesystem::copy(GetSourcePath("data"), workingFolder.GetPath(), std::filesystem::copy_options::recursive);
        EntityPool::Get().SetCapacities();
        EntitySystem::Get().LoadAllDefinitions();
        MeshSystem::Get().SetMeshFolder(u"Mesh");
        StringSystem::Get().Load();
        PlayerThemesDef::Get().Load();
        PlayerPicturesDef::Get().Load();
        NameSystem::Get().Build();
        LoadGameplayConstants();
        GalaxyScenarioDef::Get().Load();
        StartGame();
        ExploreEverything();
        MakeShips();
        galaxy.BindPass(GalaxyTickStep::AI, orders);
        Run(ticksPerRun);
    }

    ~Fleets() { galaxy.Clear(); }

    void Run(int ticks)
    {
        for (int tick = 0; tick < ticks; ++tick)
        {
            galaxy.Update();
            GameClock::Get().AdvanceTick();
        }
    }

    int CountMoving() const
    {
        int moving = 0;
        for (Entity* ship : galaxy.GetEntities(EntityType::Frigate))
            if (ship->GetIMove() && ship->GetIMove()->GetFrontSegment())
                ++moving;
        return moving;
    }

    std::vector<Entity*> orbitBodies;
    int homeless = 0; ///< Players without a planet at a star.
    Galaxy galaxy;
    OrderPass orders{galaxy};

private:
    void StartGame()
    {
        const StringView scenarioName = u"MovementBenchmark";
        if (!MakeRandomScenario(starCount, ringPlanetsPerStar).Save(scenarioName))
            return;
        static constexpr StringView races[] = {u"PlayerTech", u"PlayerPsi", u"PlayerPhase"};
        PlayerSetup lobby;
        int index = 0;
        for (PlayerSetupSlot& slot : lobby.slots)
        {
            slot.actualRace = EntityDefName(races[index % 3]);
            slot.teamIndex = index;
            slot.name.Format("Player %d", index);
            slot.status = PlayerSetupSlotStatus::AI;
            ++index;
        }
        GalaxySetup setup;
        setup.scenarioFileName = scenarioName;
        setup.scenarioFileLocation = GalaxyScenarioFileLocation::UserGenerated;
        GameClock::Get().Reset();
        RandomStreams::Get().simulation.SetSeed(1);
        galaxy.GetPlayerSystem().SetActivePlayerFromSetup(lobby);
        galaxy.StartNewGame(setup);
        for (const EntityType type : {EntityType::Star, EntityType::Planet})
            for (Entity* body : galaxy.GetEntities(type))
                if (body->GetIOrbitBody())
                    orbitBodies.push_back(body);
    }

    void ExploreEverything()
    {
        for (Entity* body : orbitBodies)
            for (int player = 0; player < normalPlayerCount; ++player)
                if (PlayerOrbitBodyInfo* info = body->GetIOrbitBody()->GetPlayerInfo(player))
                    info->isExplored = true;
    }

    void MakeShips()
    {
        FixedString<80> name;
        name.GetBuffer().AssignUtf8("FrigateTechLight");
        for (int player = 0; player < normalPlayerCount; ++player)
        {
            Entity* owner = galaxy.GetPlayerSystem().FindPlayer(player);
            const IPlayer* data = owner ? owner->GetIPlayer() : nullptr;
            Entity* home = data && !data->GetOwnedPlanets().IsEmpty() ? data->GetOwnedPlanets().Front() : nullptr;
            Entity* star = GetEntityStar(home);
            if (!home || !star)
            {
                ++homeless;
                continue;
            }
            const EntityList& destinations = star->GetIParent()->GetPlanets();
            const GalaxyPosition& homePosition = home->GetISpatial()->GetBasis().position;
            for (int index = 0; index < shipsPerPlayer; ++index)
            {
                Entity& ship = *galaxy.CreateEntity(EntityDefName(name));
                ship.GetIPlayerOwned()->SetPlayerIndex(player);
                home->GetIParent()->AddChild(ship);
                const float angle = float(index) * 0.0314159f;
                ship.GetISpatialModification()->GetModifiableBasis().position =
                    homePosition.Add({Cos(angle) * 3000.0f, 0.0f, Sin(angle) * 3000.0f});
                ships.push_back(&ship);
                targets.push_back(*std::next(destinations.begin(), (player + index) % destinations.GetCount()));
            }
        }
        galaxy.FlushAddedEntities();
        for (std::size_t index = 0; index < ships.size(); ++index)
            ships[index]->GetIOrder()->PushMoveToleranceOrder(targets[index], arrivalTolerance, IOrder::replace);
    }

    std::vector<Entity*> ships;
    std::vector<Entity*> targets;
};

void TicksOfTravellingShips(benchmark::State& state)
{
    Fleets fleets;
    if (fleets.homeless != 0)
        state.SkipWithError("A player had no planet for its ships.");
    for (auto _ : state)
        fleets.Run(ticksPerRun);
    state.counters["ticks/s"] =
        benchmark::Counter(double(state.iterations()) * ticksPerRun, benchmark::Counter::kIsRate);
    state.counters["moving"] = double(fleets.CountMoving());
    state.counters["frigates"] = double(fleets.galaxy.GetEntities(EntityType::Frigate).GetCount());
}

/// A query of player 0 between two bodies of the map, with every test but the research for lanes between stars.
PathQuery MakeQuery(const Fleets& fleets, std::size_t index)
{
    PathQuery query;
    const std::size_t count = fleets.orbitBodies.size();
    query.start = fleets.orbitBodies[(index * 7) % count];
    query.goal = fleets.orbitBodies[(index * 13 + count / 2) % count];
    query.player = fleets.galaxy.GetPlayerSystem().FindPlayer(0);
    query.requireGalaxyTravel = false;
    return query;
}

void PathSearch(benchmark::State& state)
{
    Fleets fleets;
    EntityList path;
    std::size_t index = 0;
    std::int64_t hops = 0;
    for (auto _ : state)
    {
        const PathResult result = fleets.galaxy.GetPathCache().Search(&path, MakeQuery(fleets, index++));
        benchmark::DoNotOptimize(result);
        hops += path.GetCount();
    }
    state.counters["hops/query"] = double(hops) / double(state.iterations());
    state.counters["bodies"] = double(fleets.orbitBodies.size());
}

/// The same queries inside a tick, where they are cached: with the research test, which the cache requires, and
/// from the first 64 starts, so that after the first round each is answered from its start's list.
void CachedPathSearch(benchmark::State& state)
{
    Fleets fleets;
    OrbitBodyFindPathCache& cache = fleets.galaxy.GetPathCache();
    cache.SetCachingEnabled(true);
    EntityList path;
    std::size_t index = 0;
    for (auto _ : state)
    {
        PathQuery query = MakeQuery(fleets, index++ % 64);
        query.requireGalaxyTravel = true;
        benchmark::DoNotOptimize(cache.FindPath(&path, query));
    }
    cache.SetCachingEnabled(false);
}

BENCHMARK(TicksOfTravellingShips)->Unit(benchmark::kMillisecond);
BENCHMARK(PathSearch)->Unit(benchmark::kMicrosecond);
BENCHMARK(CachedPathSearch)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Velk
