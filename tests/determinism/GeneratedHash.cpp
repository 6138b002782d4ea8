// Prints a hash of galaxies generated from the game's random maps for ten players, tick by tick: where the generation
// put every star, planet, lane and faction, and how the galaxy then runs. Peers built by different compilers start
// the same game only if it is the same for all of them; see compare-compilers.

#include "engine/foundation/math/RandomStreams.h"
#include "engine/media/meshes/MeshSystem.h"
#include "engine/services/StringSystem.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/EntitySystem.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/scenarios/GalaxyScenarioDef.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/asteroids/AsteroidDefs.h"
#include "game/planets/dust/DustCloudDefs.h"
#include "game/player/appearance/PlayerPicturesDef.h"
#include "game/player/appearance/PlayerThemesDef.h"
#include "game/rules/GameClock.h"
#include "game/rules/NameSystem.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/session/GameSystems.h"
#include "tests/determinism/Hash.h"
#include "tests/support/TestFiles.h"

#include <cstdio>
#include <filesystem>

namespace Velk
{
namespace
{

constexpr int ticksPerGalaxy = 500;
constexpr std::u16string_view maps[] = {u"Random-Small", u"Random-Medium", u"Random-Large"};

/// A human in slot 0 and computers in the other nine, each a team of its own.
PlayerSetup MakeLobby()
{
    static constexpr std::u16string_view races[] = {u"PlayerTech", u"PlayerPsi", u"PlayerPhase"};
    PlayerSetup lobby;
    int index = 0;
    for (PlayerSetupSlot& slot : lobby.slots)
    {
        slot.status = index == 0 ? PlayerSetupSlotStatus::Human : PlayerSetupSlotStatus::AI;
        slot.actualRace = EntityDefName(races[index % 3]);
        slot.teamIndex = index++;
    }
    return lobby;
}

unsigned long long HashGalaxies()
{
    Hash hash;
    Galaxy galaxy;
    int seed = 0;
    for (const std::u16string_view map : maps)
    {
        for (int game = 0; game < 2; ++game)
        {
            galaxy.Clear();
            GameClock::Get().Reset();
            RandomStream& random = RandomStreams::Get().simulation;
            random.SetSeed(++seed);
            GalaxySetup setup;
            setup.scenarioFileName = map;
            setup.scenarioFileLocation = GalaxyScenarioFileLocation::BuiltInLarge;
            galaxy.GetPlayerSystem().SetActivePlayerFromSetup(MakeLobby());
            galaxy.StartNewGame(setup);
            hash.Add(int(galaxy.GetCheckSum(true)));
            hash.Add(random.GetState());

            for (int tick = 0; tick < ticksPerGalaxy; ++tick)
            {
                galaxy.Update();
                GameClock::Get().AdvanceTick();
                hash.Add(int(galaxy.GetCheckSum(true)));
                hash.Add(int(galaxy.GetCheckSum(false)));
            }
            hash.Add(galaxy.GetNextEntityID());
            hash.Add(random.GetState());
        }
    }
    galaxy.Clear();
    return hash.Get();
}

} // namespace
} // namespace Velk

int main()
{
    const Velk::TemporaryFolder workingFolder;
    const Velk::TemporaryFolder userFolder;
    std::filesystem::copy(Velk::GetSourcePath("data"), workingFolder.GetPath(),
                          std::filesystem::copy_options::recursive);
    std::filesystem::current_path(workingFolder.GetPath());
    const Velk::GameSystems systems({.userDataFolder = userFolder.GetPath().u16string()});
    Velk::MeshSystem::Get().SetMeshFolder(u"Mesh");
    Velk::StringSystem::Get().Load();
    Velk::PlayerThemesDef::Get().Load();
    Velk::PlayerPicturesDef::Get().Load();
    Velk::NameSystem::Get().Build();
    Velk::LoadGameplayConstants();
    Velk::AsteroidDefs::Get().Load();
    Velk::DustCloudDefs::Get().Load();
    Velk::EntitySystem::Get().LoadAllDefinitions();
    Velk::GalaxyScenarioDef::Get().Load();
    std::printf("%016llx\n", Velk::HashGalaxies());
}
