// A battle of about a thousand armed ships at one planet: 500 attacking frigates and a capital ship against 480
// defending frigates and 20 weapon defences, of beams, missiles and projectiles, every unit running its order AI each
// tick. Reports the galaxy's ticks per second and how many units the measured ticks destroyed.

#include "engine/foundation/math/RandomStreams.h"
#include "engine/services/StringSystem.h"
#include "game/effects/ExplosionEffectDefs.h"
#include "game/entity/EntityPool.h"
#include "game/entity/EntitySystem.h"
#include "game/entitytypes/EntityClasses.h"
#include "game/galaxy/Galaxy.h"
#include "game/rules/GameClock.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/session/GameSystems.h"
#include "tests/support/Battlefield.h"
#include "tests/support/PlayersTest.h"
#include "tests/support/TestFiles.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace Velk
{
namespace
{

constexpr int attackingFrigates = 500;
constexpr int defendingFrigates = 480;
constexpr int defences = 20;
constexpr int ticksPerIteration = 100;

/// The game's data, its players, and the two sides deployed.
class Battle
{
    // Before the galaxy, which needs them from its start to its end.
    WorkingFolder workingFolder;
    TemporaryFolder userFolder;
    GameSystems systems{{.userDataFolder = userFolder.GetPath().u16string()}};

public:
    Battle()
    {
        std::filesystem::copy(GetSourcePath("data"), workingFolder.GetPath(), std::filesystem::copy_options::recursive);
        StringSystem::Get().Load();
        LoadGameplayConstants();
        ExplosionEffectDefs::Get().Load();
        EntityPool& pool = EntityPool::Get();
        RegisterEntityClasses(pool);
        pool.SetCapacities();
        EntitySystem::Get().LoadAllDefinitions();
        RandomStreams::Get().simulation.SetSeed(1);
        galaxy.StartRunning();
        AddPlayersToGalaxy(galaxy);
        battlefield = std::make_unique<Battlefield>(galaxy);
        battlefield->Deploy(attackingFrigates, defendingFrigates, defences);
    }

    ~Battle()
    {
        battlefield.reset();
        galaxy.Clear();
    }

    void Run(int ticks)
    {
        for (int tick = 0; tick < ticks; ++tick)
        {
            galaxy.Update();
            GameClock::Get().AdvanceTick();
        }
    }

    int CountForces() const { return battlefield->CountForces(0) + battlefield->CountForces(1); }

    Galaxy galaxy;
    std::unique_ptr<Battlefield> battlefield;
};

void TicksOfBattle(benchmark::State& state)
{
    Battle battle;
    const int deployed = battle.CountForces();
    if (deployed != attackingFrigates + 1 + defendingFrigates + defences)
        state.SkipWithError("Not every unit was deployed.");
    for (auto _ : state)
        battle.Run(ticksPerIteration);
    state.counters["ticks/s"] =
        benchmark::Counter(double(state.iterations()) * ticksPerIteration, benchmark::Counter::kIsRate);
    state.counters["units"] = double(deployed);
    state.counters["destroyed"] = double(deployed - battle.CountForces());
    if (deployed == battle.CountForces())
        state.SkipWithError("No unit was destroyed.");
}

BENCHMARK(TicksOfBattle)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace
} // namespace Velk
