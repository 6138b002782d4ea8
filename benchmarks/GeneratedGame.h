#pragma once

// A game over a copy of the game's data, as the game program starts it, for the benchmarks of whole games.

#include "engine/media/meshes/MeshSystem.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "game/entity/EntityDefName.h"
#include "game/galaxy/Galaxy.h"
#include "game/session/Game.h"
#include "game/session/GameSystems.h"
#include "tests/support/TestFiles.h"

#include <filesystem>

namespace Velk
{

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

    /// Ten players on the largest random map, the three races in turn and each a team of its own: a human in slot 0
    /// unless every slot is a computer's.
    static GameStart MakeStart(int seed, bool isFirstHuman = true,
                               PlayerAIDifficulty difficulty = PlayerSetupSlot().aiDifficulty)
    {
        GameStart start{.seed = seed};
        start.galaxySetup.scenarioFileName = u"Random-Large";
        start.galaxySetup.scenarioFileLocation = GalaxyScenarioFileLocation::BuiltInLarge;
        int index = 0;
        for (PlayerSetupSlot& slot : start.playerSetup.slots)
        {
            slot.status = index == 0 && isFirstHuman ? PlayerSetupSlotStatus::Human : PlayerSetupSlotStatus::AI;
            slot.aiDifficulty = difficulty;
            slot.actualRace = EntityDefName(index % 3 == 0   ? u"PlayerTech"
                                            : index % 3 == 1 ? u"PlayerPsi"
                                                             : u"PlayerPhase");
            slot.teamIndex = index++;
        }
        return start;
    }

    void Start(const GameStart& start)
    {
        game.EndGame(false);
        game.StartGame(start);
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

} // namespace Velk
