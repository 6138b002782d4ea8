// New galaxies of the largest random map for ten players, generated from a fresh seed each time, and the ticks of such
// a galaxy in which nobody gives an order.

#include "engine/foundation/math/RandomStreams.h"
#include "engine/media/meshes/MeshSystem.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "game/entity/EntityDefName.h"
#include "game/galaxy/Galaxy.h"
#include "game/rules/GameClock.h"
#include "game/session/Game.h"
#include "game/session/GameSystems.h"
#include "tests/support/TestFiles.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace Velk
{
namespace
{

/// The game over a copy of the game's data, as the game program starts it.
class GeneratedGame
{
    WorkingFolder workingFolder;
    TemporaryFolder userFolder;
    GameSystems systems{{.userDataFolder = userFolder.GetPath().u16string()}};

public:
    GeneratedGame()
    {
        std::filesystem::copy(GetSourcePath("data"), workingFolder.GetPath(), std::filesystem::copy_options::recursive);
        MeshSystem::Get().SetMeshFolder(u"Mesh");
        StringSystem::Get().Load();
        BrushSystem::Get().LoadBrushSets();
        game.Initialize();
    }

    ~GeneratedGame()
    {
        game.EndGame(false);
        game.Shutdown();
    }

    /// A human in slot 0 and computers in the other nine, on the largest random map.
    static GameStart MakeStart(int seed)
    {
        GameStart start{.seed = seed};
        start.galaxySetup.scenarioFileName = u"Random-Large";
        start.galaxySetup.scenarioFileLocation = GalaxyScenarioFileLocation::BuiltInLarge;
        int index = 0;
        for (PlayerSetupSlot& slot : start.playerSetup.slots)
        {
            slot.status = index == 0 ? PlayerSetupSlotStatus::Human : PlayerSetupSlotStatus::AI;
            slot.actualRace = EntityDefName(index % 3 == 0   ? u"PlayerTech"
                                            : index % 3 == 1 ? u"PlayerPsi"
                                                             : u"PlayerPhase");
            slot.teamIndex = index++;
        }
        return start;
    }

    void Start(int seed)
    {
        game.EndGame(false);
        game.StartGame(MakeStart(seed));
    }

    int CountEntities()
    {
        int count = 0;
        for (EntityType type : EnumValues<EntityType>())
            count += game.GetGalaxy().GetEntities(type).GetCount();
        return count;
    }

    Game game;
};

void GenerateLargestRandomMap(benchmark::State& state)
{
    GeneratedGame generated;
    int seed = 0;
    for ([[maybe_unused]] const auto iteration : state)
        generated.Start(++seed);
    state.counters["entities"] = generated.CountEntities();
    state.counters["planets"] = generated.game.GetGalaxy().GetEntities(EntityType::Planet).GetCount();
}

void TickTenPlayerGalaxy(benchmark::State& state)
{
    GeneratedGame generated;
    generated.Start(1);
    for ([[maybe_unused]] const auto iteration : state)
        generated.game.SimulateTick();
    state.SetItemsProcessed(state.iterations());
    state.counters["entities"] = generated.CountEntities();
    state.counters["tick"] = GameClock::Get().GetTick();
}

BENCHMARK(GenerateLargestRandomMap)->Unit(benchmark::kMillisecond);
BENCHMARK(TickTenPlayerGalaxy)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Velk
