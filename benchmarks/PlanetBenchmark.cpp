// Planets under the load of a developed game: 500 terran planets of ten players, each with a finished frigate factory,
// capital-ship factory and weapon defence in its orbit, three frigates and a capital ship in its build queue and a
// population upgrade under way. Reports the cost of one planet pass (every planet's update: its queue, its upgrade
// paths, its health, and the culture of the lanes) and of one planet-module pass, and the galaxy's ticks per second
// over spans of 50 ticks, each holding one of either pass.

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/services/StringSystem.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/EntityPool.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlanetModuleSystem.h"
#include "game/galaxy/systems/PlanetSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/player/IPlayer.h"
#include "game/rules/GameClock.h"
#include "game/rules/NameSystem.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/session/GameSystems.h"
#include "tests/support/TestFiles.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string_view>
#include <vector>

namespace Velk
{
namespace
{

constexpr int planetCount = 500;
constexpr int playerCount = 10;
constexpr int ticksPerPass = 50;
constexpr float secondsPerPass = 0.5f;
constexpr int passesBetweenTopUps = 20; ///< Less than the 50 passes of a frigate, so no queue runs dry.

const EntityDefName frigate(u"FrigateTechLight");
const EntityDefName capitalShip(u"CapitalShipTechBattleship");

EntityDefName Name(std::string_view text)
{
    FixedString<80> name;
    name.GetBuffer().AssignUtf8(text);
    return EntityDefName(name.View());
}

/// The data of the game, ten players, and the 500 planets with their modules, queues and upgrades.
class Planets
{
    // Before the galaxy, which needs them from its start to its end.
    WorkingFolder workingFolder;
    TemporaryFolder userFolder;
    GameSystems systems{{.userDataFolder = userFolder.GetPath().u16string()}};

public:
    Planets()
    {
        std::filesystem::copy(GetSourcePath("data"), workingFolder.GetPath(), std::filesystem::copy_options::recursive);
        EntityPool::Get().SetCapacities();
        EntitySystem::Get().LoadAllDefinitions();
        StringSystem::Get().Load();
        NameSystem::Get().Build();
        LoadGameplayConstants();
        GameClock::Get().Reset();
        RandomStreams::Get().simulation.SetSeed(1);
        galaxy.StartRunning();
        AddPlayers();
        AddPlanets();
        TopUp();
        galaxy.FlushAddedEntities();
    }

    ~Planets() { galaxy.Clear(); }

    void Run(int ticks)
    {
        for (int tick = 0; tick < ticks; ++tick)
        {
            galaxy.Update();
            GameClock::Get().AdvanceTick();
        }
    }

    /// Each planet's queue back to three frigates and a capital ship, and an upgrade under way; the ships built
    /// leave, so that the galaxy stays the same size.
    void TopUp()
    {
        for (Entity* planet : planets)
        {
            IPlanet& part = *planet->GetIPlanet();
            PlanetCapitalShipManagement& queue = part.GetShipManagement();
            while (queue.CountFrigateRequests(frigate, false) < 3)
                queue.AddFrigateRequest(frigate);
            if (queue.CountCapitalShipRequests(capitalShip, false) < 1)
                queue.AddCapitalShipRequest(capitalShip);
            PlanetUpgradePath& population = part.GetUpgrade().GetPath(PlanetUpgradePathType::Population);
            if (population.GetQueuedStageCount(false) == 0)
            {
                if (population.GetCurrentStage() == population.GetLastStage())
                    population.OnOwnerChanged(-1);
                population.QueueNextStage();
            }
        }
        for (EntityType type : {EntityType::Frigate, EntityType::CapitalShip})
            for (Entity* ship : galaxy.GetEntities(type))
                galaxy.RemoveEntity(*ship);
        galaxy.FlushRemovedEntities();
        for (Entity* player : galaxy.GetEntities(EntityType::Player))
            player->GetIPlayer()->GetEconomy().AddResource(ResourceType::Credits, 1.0e6f);
    }

    int CountQueued() const
    {
        int count = 0;
        for (Entity* planet : planets)
            count += planet->GetIPlanet()->GetShipManagement().GetShipRequests().GetCount();
        return count;
    }

    Galaxy galaxy;
    std::vector<Entity*> planets;

private:
    void AddPlayers()
    {
        PlayerSystem& players = galaxy.GetPlayerSystem();
        for (int index = 0; index < playerCount; ++index)
        {
            Entity& player = *galaxy.CreateEntity(Name("PlayerTech"));
            player.GetIPlayer()->SetIndex(index);
            players.SetNormalPlayer(index, &player);
        }
        galaxy.FlushAddedEntities();
        players.BuildAllPlayersList();
        for (Entity* player : galaxy.GetEntities(EntityType::Player))
        {
            player->GetIPlayer()->GetAlliance().CreateRecords(playerCount);
            player->GetIPlayer()->GetResearch().CreateSubjects();
        }
    }

    void AddPlanets()
    {
        for (int index = 0; index < planetCount; ++index)
        {
            Entity& planet = *galaxy.CreateEntity(Name("PlanetTerran"));
            planet.GetISpatialModification()->GetModifiableBasis().position =
                GalaxyPosition().Add({float(index % 25) * 60000.0f, 0.0f, float(index / 25) * 60000.0f});
            galaxy.FlushAddedEntities();
            const int owner = index % playerCount;
            planet.GetIPlayerOwned()->SetPlayerIndex(owner);
            planet.GetIPlanet()->ResetHealthAndAllegiance();
            int slot = 0;
            for (std::string_view module : {"PlanetModuleTechFrigateFactory", "PlanetModuleTechCapitalShipFactory",
                                            "PlanetModuleTechWeaponDefense"})
                AddModule(planet, module, owner, slot++);
            planets.push_back(&planet);
        }
        galaxy.FlushAddedEntities();
    }

    void AddModule(Entity& planet, std::string_view definition, int owner, int slot)
    {
        Entity& module = *galaxy.CreateEntity(Name(definition));
        planet.GetIParent()->AddChild(module);
        module.GetIPlayerOwned()->SetPlayerIndex(owner);
        module.GetIPlanetModule()->SetPlanet(&planet, nullptr);
        module.GetISpatialModification()->GetModifiableBasis().position =
            planet.GetISpatial()->GetBasis().position.Add({9000.0f, float(slot) * 2000.0f, 0.0f});
        Entity* player = galaxy.GetPlayerSystem().FindPlayer(owner);
        module.GetIPlanetModule()->FinishConstructionInstantly(player);
    }
};

void PlanetPass(benchmark::State& state)
{
    Planets world;
    int passes = 0;
    for (auto _ : state)
    {
        world.galaxy.GetPlanetSystem().Update(secondsPerPass);
        if (++passes % passesBetweenTopUps != 0)
            continue;
        state.PauseTiming();
        world.galaxy.FlushAddedEntities();
        world.TopUp();
        state.ResumeTiming();
    }
    state.counters["planets"] = double(world.planets.size());
    state.counters["queued"] = double(world.CountQueued());
}

void ModulePass(benchmark::State& state)
{
    Planets world;
    int tick = 0;
    for (auto _ : state)
    {
        world.galaxy.GetPlanetModuleSystem().Update(tick);
        tick += PlanetModuleSystem::period;
    }
    state.counters["modules"] = double(world.galaxy.GetPlanetModuleSystem().GetModules().GetCount());
}

void TicksOfPlanets(benchmark::State& state)
{
    Planets world;
    int spans = 0;
    for (auto _ : state)
    {
        world.Run(ticksPerPass);
        if (++spans % passesBetweenTopUps != 0)
            continue;
        state.PauseTiming();
        world.TopUp();
        state.ResumeTiming();
    }
    state.counters["ticks/s"] =
        benchmark::Counter(double(state.iterations()) * ticksPerPass, benchmark::Counter::kIsRate);
    state.counters["queued"] = double(world.CountQueued());
}

BENCHMARK(PlanetPass)->Unit(benchmark::kMillisecond);
BENCHMARK(ModulePass)->Unit(benchmark::kMillisecond);
BENCHMARK(TicksOfPlanets)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Velk
