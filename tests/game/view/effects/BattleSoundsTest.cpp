#include "engine/foundation/text/Utf.h"
#include "engine/media/sound/SoundSystem.h"
#include "game/entity/Entity.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/particles/ParticleSystem.h"
#include "game/rules/GameClock.h"
#include "game/view/effects/GalaxyEffects.h"
#include "game/view/scene/CameraSystem.h"
#include "tests/support/Battlefield.h"
#include "tests/support/HeadlessDevices.h"
#include "tests/support/ShipsTest.h"

#include <gmock/gmock.h>

#include <set>
#include <string>

namespace Velk
{
namespace
{

/// A battle of every kind of weapon, seen and heard by the main camera as the game's view shows it: the defenders stand
/// 6,000 from their planet, the attackers 11,000.
class BattleSoundsTest : public ShipsTest
{
protected:
    BattleSoundsTest()
    {
        devices.StartGraphics({640, 480});
        ParticleSystem::Get().Initialize();
        AddPlayers();
        SetViewer(0);
        battlefield.Deploy(12, 9, 3);
        camera.SetActive(true);
        effects.Attach(&GetGalaxy());
        SoundSystem::Get().LoadSoundData();
    }

    ~BattleSoundsTest() override
    {
        SoundSystem::Get().StopAll();
        effects.Attach(nullptr);
    }

    /// One tick and one frame of the view: the camera measures how far each entity is and draws all that it measured,
    /// the effects start and play their sounds, and the sound system moves on. Gives the files of the sounds that play
    /// after it.
    std::set<std::string> RunFrame()
    {
        RunTicks(1);
        AdvanceTime(GameClock::secondsPerTick);
        camera.UpdateScene(GetGalaxy(), 0.0f);
        // The collection measures how far each ship is; which of them it draws, the test decides: all.
        for (Entity* entity : GetGalaxy().GetSensorSystem().GetVisibleEntities())
        {
            RenderVisibility& record = entity->GetIRender()->GetVisibility(camera.GetIndex());
            if (record.distanceFrame == camera.GetFrame())
            {
                record.candidateFrame = camera.GetFrame();
                record.meshListFrame = camera.GetFrame();
            }
        }
        effects.Update(float(GameClock::secondsPerTick));
        effects.Render();
        SoundSystem::Get().Update();
        std::set<std::string> files;
        for (const SilentAudioDevice::ChannelState& channel : devices.audio.GetChannels())
        {
            const std::string path = ToUtf8(channel.path);
            files.insert(path.substr(path.find_last_of("/\\") + 1));
        }
        return files;
    }

    HeadlessDevices devices;
    CameraInfo& camera = CameraSystem::Get().GetCameraInfo();
    GalaxyEffects effects{camera};
    Battlefield battlefield{GetGalaxy()};
};

TEST_F(BattleSoundsTest, ABattleIsHeardInItsShotsHitsAndEngines)
{
    // Near the attackers' capital ship, whose frigates are all within a few thousand and the defenders farther.
    camera.GetController().SetZoomFocusEntity(GetGalaxy().GetEntities(EntityType::CapitalShip).Front(), false, true,
                                              3000.0f);
    std::set<std::string> heard;
    for (int frame = 0; frame < 600; ++frame)
        heard.merge(RunFrame());
    EXPECT_THAT(heard, testing::IsSupersetOf({"WeaponCannonFire.wav", "WeaponMissileLaunch.wav", "WeaponBeamFire.wav",
                                              "WeaponBeamHum.wav", "WeaponHitHull.wav", "WeaponHitShields.wav",
                                              "EngineSmall.wav", "EngineLarge.wav"}));
}

TEST_F(BattleSoundsTest, ABattleOutOfHearingIsSilent)
{
    // Where the camera stands at first, farther than any sound carries.
    RunFrame();
    ASSERT_GT(
        GalaxyPosition::GetVectorTo(camera.GetPosition(), battlefield.GetPlanet().GetISpatial()->GetBasis().position)
            .GetLength(),
        100000.0f);
    std::set<std::string> heard;
    for (int frame = 0; frame < 600; ++frame)
        heard.merge(RunFrame());
    EXPECT_THAT(heard, testing::IsEmpty());
}

} // namespace
} // namespace Velk
