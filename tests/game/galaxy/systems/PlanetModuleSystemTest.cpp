/*
 * Builds one module near one planet and runs the simulation by ticks to watch the module turn
 * round. The fixture edits the module's data file before the data loads, then hooks a recording
 * sound player into the galaxy's presentation. The test measures the turn of a single pass from
 * two rotation matrices and uses the number of recorded sounds to tell how many passes turned the
 * module.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/text/Utf.h"
#include "engine/media/sound/SoundID.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityPool.h"
#include "game/entity/IMovingSound.h"
#include "game/entity/ISpatial.h"
#include "game/entitytypes/EntityClasses.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/IPlanet.h"
#include "game/player/IPlayer.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/PlayersTest.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

const EntityDefName cultureCentre(u"PlanetModuleTechCultureCenter");

/// Remembers the sounds that the modules ask to play, by name.
class RecordedSounds final : public EntitySoundPlayer
{
public:
    void PlayFadingSoundAtEntity(Entity& /*entity*/, const SoundID& sound, Sound3D& /*instance*/) override
    {
        names.push_back(ToUtf8(sound.GetName()));
    }

    std::vector<std::string> names;
};

/// The data's culture centre turns to face its planet at 5 degrees a second, here with a sound while it turns.
class PlanetModuleSystemTest : public PlayersTest
{
protected:
    PlanetModuleSystemTest()
        : PlayersTest([] {
              RegisterEntityClasses(EntityPool::Get());
              const std::filesystem::path path =
                  std::filesystem::path("GameInfo") / "PlanetModuleTechCultureCenter.entity";
              // The edit is made in the callback given to the base class, so that the sound's name
              // is in place before the definitions load.
              WriteWholeFile(path, Replace(ReadWholeFile(path), "rotateSoundName \"\"", "rotateSoundName \"Turn\""));
          })
    {
        LoadGameplayConstants();
        AddPlayers();
        SetPresentationHook(GetGalaxy(), &GalaxyPresentation::soundPlayer, &sounds);
    }
    // The hook points at a member of this fixture, and derived members are destroyed before the
    // base class, so it is cleared first. Otherwise the galaxy would be left with a dangling
    // pointer.
    ~PlanetModuleSystemTest() override { SetPresentationHook(GetGalaxy(), &GalaxyPresentation::soundPlayer, nullptr); }

    RecordedSounds sounds;
};

TEST_F(PlanetModuleSystemTest, AModulePlaysItsTurningSoundOnEachPassUntilItFacesItsPlanet)
{
    Entity& planet = CreatePlanetWithResources("PlanetTerran", 0);
    GalaxyPosition place;
    PlanetModules& modules = planet.GetIPlanet()->GetModules();
    ASSERT_TRUE(modules.FindModulePosition(place, RandomStreams::Get().simulation, cultureCentre));
    Entity* module = modules.BuildModule(place, nullptr, cultureCentre, true, false);
    ASSERT_NE(module, nullptr);
    GetGalaxy().FlushAddedEntities();
    // The cosine of the angle between the module's forward axis and the direction to the planet: 1
    // when it faces the planet, 0 at a right angle, -1 when it faces away.
    const auto facing = [&] {
        const GalaxyBasis& basis = module->GetISpatial()->GetBasis();
        const Vector3 toPlanet =
            GalaxyPosition::GetVectorToAbsolute(basis.position, planet.GetISpatial()->GetBasis().position);
        return Vector3::DotProduct(basis.rotation.forward, toPlanet.GetNormalized());
    };
    ASSERT_LT(facing(), 0.0f) << "built facing away from its planet";

    // The module pass comes every 50 ticks and turns it 2.5 degrees: it takes some 70 passes to come round.
    RunTicks(1);
    ASSERT_EQ(sounds.names.size(), 1u);
    EXPECT_EQ(sounds.names[0], "Turn");
    // Copied by value, because the ticks that follow change the module's basis.
    const Matrix33 before = module->GetISpatial()->GetBasis().rotation;
    RunTicks(50);
    // The transpose of a rotation is its inverse, so the product holds just the turn made between
    // the two readings.
    const Matrix33 turn = module->GetISpatial()->GetBasis().rotation * before.GetTranspose();
    // The trace of a rotation matrix is 1 + 2 cos(angle). For 2.5 degrees it is about 2.9981,
    // which gives back a cosine of about 0.99905.
    const double cosine = (double(turn.right.x) + turn.up.y + turn.forward.z - 1.0) / 2.0;
    EXPECT_NEAR(std::acos(cosine) * 180.0 / 3.14159265358979, 2.5, 0.01) << "its angular speed times half a second";
    RunTicks(50 * 9);
    // One sound from the first tick, one from the next 50 ticks and nine from these 450 make 11.
    EXPECT_EQ(sounds.names.size(), 11u);

    // A cosine of 0.99999 is about a quarter of a degree. The limit of 80 passes allows 200
    // degrees of turn, more than the 180 that can be needed.
    ASSERT_TRUE(RunUntil([&] { return facing() > 0.99999f; }, 50 * 80));
    const std::size_t whileTurning = sounds.names.size();
    RunTicks(50 * 10);
    EXPECT_EQ(sounds.names.size(), whileTurning) << "no sound once it faces its planet";
}

} // namespace
} // namespace Velk
