// Prints a hash of the checksums of living galaxies, tick by tick: units that move, fight and die by draws of the
// simulation stream, and tokens that come and go. Peers built by different compilers stay in step only if it is the
// same for all of them; see compare-compilers.

#include "engine/foundation/math/RandomStreams.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/EntitySystem.h"
#include "game/galaxy/Galaxy.h"
#include "game/rules/GameClock.h"
#include "game/session/GameSystems.h"
#include "tests/determinism/Hash.h"
#include "tests/support/TestEntities.h"
#include "tests/support/TestFiles.h"

#include <cstdio>
#include <filesystem>

namespace Velk
{
namespace
{

constexpr int galaxyCount = 4;
constexpr int unitsPerGalaxy = 60;
constexpr int ticksPerGalaxy = 3000;
constexpr float spread = 40000.0f; ///< How far from the centre units start, on each axis.

/// Units scattered about the centre, each turned its own way.
void PlaceUnits(Galaxy& galaxy, RandomStream& random)
{
    for (int i = 0; i < unitsPerGalaxy; ++i)
    {
        auto* unit = static_cast<TestUnit*>(galaxy.CreateEntity(EntityDefName(u"TestUnit")));
        const float x = random.GetFloatInRange(-spread, spread);
        const float y = random.GetFloatInRange(-spread, spread);
        const float z = random.GetFloatInRange(-spread, spread);
        const Vector3 forward = random.GetUnitVector();
        unit->basis.SetFromPositionAndDirection(GalaxyPosition().Add(Vector3{x, y, z}), forward, Vector3::UnitY());
        unit->hitPoints = random.GetFloatInRange(20.0f, 100.0f);
    }
    galaxy.FlushAddedEntities();
}

unsigned long long HashGalaxies()
{
    Hash hash;
    for (int seed = 1; seed <= galaxyCount; ++seed)
    {
        GameClock::Get().Reset();
        RandomStream& random = RandomStreams::Get().simulation;
        random.SetSeed(seed);

        Galaxy galaxy;
        TestWorldPass pass(galaxy);
        galaxy.BindPass(GalaxyTickStep::AI, pass);
        galaxy.StartRunning();
        PlaceUnits(galaxy, random);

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
    return hash.Get();
}

} // namespace
} // namespace Velk

int main()
{
    const Velk::TemporaryFolder workingFolder;
    const Velk::TemporaryFolder userFolder;
    std::filesystem::current_path(workingFolder.GetPath());

    const Velk::GameSystems systems({.userDataFolder = userFolder.GetPath().u16string()});
    Velk::AddTestEntityClasses();
    Velk::EntitySystem::Get().LoadAllDefinitions();
    std::printf("%016llx\n", Velk::HashGalaxies());
}
