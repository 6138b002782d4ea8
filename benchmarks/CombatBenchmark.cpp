// A battle of about a thousand armed ships at one planet: 500 attacking frigates and a capital ship against 480
// defending frigates and 20 weapon defences, of beams, missiles and projectiles, every unit running its order AI each
// tick. Reports the galaxy's ticks per second and how many units the measured ticks destroyed; and, with one camera
// that sees the whole battle drawing a frame after each tick, what the effect system and the particles of its
// effects cost a frame.

#include "engine/foundation/math/RandomStreams.h"
#include "engine/services/StringSystem.h"
#include "game/effects/EffectSystem.h"
#include "game/effects/ExhaustTrailEffect.h"
#include "game/effects/ExplosionEffectDefs.h"
#include "game/entity/EntityPool.h"
#include "game/entity/EntitySystem.h"
#include "game/entitytypes/EntityClasses.h"
#include "game/galaxy/Galaxy.h"
#include "game/particles/ParticleSystem.h"
#include "game/rules/GameClock.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/session/GameSystems.h"
#include "tests/support/Battlefield.h"
#include "tests/support/HeadlessDevices.h"
#include "tests/support/PlayersTest.h"
#include "tests/support/TestFiles.h"
#include "tests/support/WatchingEffectView.h"

#include <benchmark/benchmark.h>

#include <chrono>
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
constexpr int framesBeforeMeasuring = 300; // Until the first shots have flown and the effects of battle fill up.

using Seconds = std::chrono::duration<double>;
using SteadyClock = std::chrono::steady_clock;

/// The game's data, its players, and the two sides deployed.
class Battle
{
    // Before the galaxy, which needs them from its start to its end.
    WorkingFolder workingFolder;
    TemporaryFolder userFolder;
    GameSystems systems{{.userDataFolder = userFolder.GetPath().u16string()}};
    HeadlessDevices devices;

public:
    Battle()
    {
        std::filesystem::copy(GetSourcePath("data"), workingFolder.GetPath(), std::filesystem::copy_options::recursive);
        devices.StartGraphics();
        ParticleSystem::Get().Initialize();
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
        effects.Attach(nullptr);
        battlefield.reset();
        galaxy.Clear();
    }

    /// From now on the battle's effects are made and shown.
    void Watch() { effects.Attach(&galaxy); }

    void Run(int ticks)
    {
        for (int tick = 0; tick < ticks; ++tick)
        {
            galaxy.Update();
            GameClock::Get().AdvanceTick();
        }
    }

    /// One tick, and then the frame that shows it: the effects' delays run and their particles move on by a tick's
    /// time, and the effects and particles are drawn. Gives the seconds that the frame took.
    double RunFrame()
    {
        Run(1);
        const SteadyClock::time_point start = SteadyClock::now();
        constexpr float frameTime = float(GameClock::secondsPerTick);
        effects.UpdateAll(frameTime);
        ParticleSystem& particles = ParticleSystem::Get();
        particles.AddPendingTime(frameTime);
        particles.UpdateAll();
        devices.graphics.BeginFrame();
        effects.RenderAll();
        ExhaustTrailEffect::RenderAll(camera.batch, camera, cameraBasis.position, cameraBasis.rotation.forward);
        camera.batch.Clear();
        particles.RenderAll(cameraBasis);
        devices.graphics.Present();
        return Seconds(SteadyClock::now() - start).count();
    }

    int CountForces() const { return battlefield->CountForces(0) + battlefield->CountForces(1); }

    int CountEffects() const
    {
        int count = effects.GetLinearPathList().GetCount() + effects.GetBeamList().GetCount() +
                    effects.GetShieldList().GetCount() + effects.GetMissileList().GetCount() +
                    effects.GetTrailList().GetCount();
        for (EffectListKind list = EffectListKind::AttachedWeaponFire; list <= EffectListKind::AttachedExplosion;
             list = EffectListKind(int(list) + 1))
            count += effects.GetAttachedList(list).GetCount();
        return count;
    }

    Galaxy galaxy;
    std::unique_ptr<Battlefield> battlefield;

private:
    WatchingEffectView camera{0}; ///< Sees every unit of the battle, from where the basis stands.
    GalaxyBasis cameraBasis;
    EffectSystem effects{camera};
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

void FramesOfBattleDrawn(benchmark::State& state)
{
    Battle battle;
    battle.Watch();
    for (int frame = 0; frame < framesBeforeMeasuring; ++frame)
        battle.RunFrame();
    const int deployed = battle.CountForces();
    double effectSeconds = 0.0;
    double mostEffects = 0.0;
    int frames = 0;
    for (auto _ : state)
        for (int frame = 0; frame < ticksPerIteration; ++frame, ++frames)
        {
            effectSeconds += battle.RunFrame();
            mostEffects = std::max(mostEffects, double(battle.CountEffects()));
        }
    state.counters["effects ms/frame"] = 1000.0 * effectSeconds / frames;
    state.counters["most effects"] = mostEffects;
    state.counters["particles"] = ParticleSystem::Get().GetParticlePool().GetUsedCount();
    state.counters["simulations"] = double(ParticleSystem::Get().GetSimulations().size());
    state.counters["destroyed"] = double(deployed - battle.CountForces());
    if (mostEffects == 0.0)
        state.SkipWithError("The battle showed no effect.");
}

BENCHMARK(TicksOfBattle)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(FramesOfBattleDrawn)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace
} // namespace Velk
