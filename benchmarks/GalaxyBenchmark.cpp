// New galaxies of the largest random map for ten players, generated from a fresh seed each time, and the ticks of such
// a galaxy in which nobody gives an order. Then the same galaxy filled with frigates up to 6,000 and 12,000 entities,
// each frigate aiming at, flying toward and ordered to attack others: five in six of them leave in one flush, and then
// the game ends; the times at the two sizes show how each grows.

#include "benchmarks/GeneratedGame.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/rules/GameClock.h"
#include "game/session/Game.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/movement/IMove.h"
#include "game/units/orders/IOrder.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <vector>

namespace Velk
{
namespace
{

void GenerateLargestRandomMap(benchmark::State& state)
{
    GeneratedGame generated;
    int seed = 0;
    for ([[maybe_unused]] const auto iteration : state)
        generated.Start(GeneratedGame::MakeStart(++seed));
    state.counters["entities"] = generated.CountEntities();
    state.counters["planets"] = generated.game.GetGalaxy().GetEntities(EntityType::Planet).GetCount();
}

void TickTenPlayerGalaxy(benchmark::State& state)
{
    GeneratedGame generated;
    generated.Start(GeneratedGame::MakeStart(1));
    for ([[maybe_unused]] const auto iteration : state)
        generated.game.SimulateTick();
    state.SetItemsProcessed(state.iterations());
    state.counters["entities"] = generated.CountEntities();
    state.counters["tick"] = GameClock::Get().GetTick();
}

/// Frigates of two players in rows beside the galaxy's centre until it holds `count` entities, each referring to
/// others.
std::vector<Entity*> DeployFrigates(GeneratedGame& generated, int count)
{
    Galaxy& galaxy = generated.game.GetGalaxy();
    std::vector<Entity*> ships;
    while (generated.CountEntities() < count)
    {
        Entity* ship = galaxy.CreateEntity(EntityDefName(u"FrigateTechLight"));
        const int index = int(ships.size());
        GalaxyBasis& basis = ship->GetISpatialModification()->GetModifiableBasis();
        basis.position = GalaxyPosition().Add({float(index % 100) * 400.0f, 0.0f, float(index / 100) * 400.0f});
        ship->GetIPlayerOwned()->SetPlayerIndex(index % 2);
        galaxy.FlushAddedEntities();
        ships.push_back(ship);
    }
    const int shipCount = int(ships.size());
    for (int index = 0; index < shipCount; ++index)
    {
        Entity& ship = *ships[index];
        const auto other = [&](int step) { return ships[(index + step) % shipCount]; };
        ship.GetIAttacker()->SetUserTarget(other(1));
        ship.GetIAttacker()->SetAITarget(other(3));
        ship.GetIMove()->AddGoToTargetSegment(other(5), {.tolerance = 10.0f, .follow = true});
        ship.GetIOrder()->PushAttackOrder(other(7), IOrder::replace);
    }
    return ships;
}

/// The processor time of the step, which other work on the machine does not lengthen as it does the wall clock's.
double ProcessorMillisecondsOf(auto step)
{
    const std::clock_t start = std::clock();
    step();
    return 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
}

void FiveInSixFrigatesLeaveAndTheGameEnds(benchmark::State& state)
{
    GeneratedGame generated;
    for ([[maybe_unused]] const auto iteration : state)
    {
        state.PauseTiming();
        generated.Start(GeneratedGame::MakeStart(1, false));
        const std::vector<Entity*> ships = DeployFrigates(generated, int(state.range(0)));
        Galaxy& galaxy = generated.game.GetGalaxy();
        const int entities = generated.CountEntities();
        state.ResumeTiming();
        state.counters["flush CPU ms"] = ProcessorMillisecondsOf([&] {
            for (std::size_t index = 0; index < ships.size() * 5 / 6; ++index)
                galaxy.RemoveEntity(*ships[index]);
            galaxy.FlushRemovedEntities();
        });
        state.counters["leaving"] = entities - generated.CountEntities();
        state.counters["entities"] = entities;
        state.counters["end CPU ms"] = ProcessorMillisecondsOf([&] { generated.game.EndGame(false); });
    }
}

BENCHMARK(GenerateLargestRandomMap)->Unit(benchmark::kMillisecond);
BENCHMARK(TickTenPlayerGalaxy)->Unit(benchmark::kMicrosecond);
BENCHMARK(FiveInSixFrigatesLeaveAndTheGameEnds)->Arg(6000)->Arg(12000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Velk
