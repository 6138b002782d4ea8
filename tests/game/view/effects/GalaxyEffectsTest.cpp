/*
 * Places two frigates before the main camera and checks what the camera's view and the effects
 * draw and play for them, by reading back what headless graphics and audio devices recorded. The
 * tests take the place of the visible-entity collection: they write frame numbers and distances
 * into an entity's visibility record, and the view compares those with the camera's present frame.
 * Camera, settings and sound system are reached through Get() and so are shared, which is why
 * sounds are stopped between cases and when a sound test ends. The sound fixture builds on the
 * drawing one and adds the loaded sound data.
 */
#include "engine/media/primitives/Prim3D.h"
#include "engine/media/sound/Sound3D.h"
#include "engine/media/sound/SoundID.h"
#include "engine/media/sound/SoundSystem.h"
#include "engine/services/Settings.h"
#include "game/effects/BeamEffect.h"
#include "game/entity/Entity.h"
#include "game/entity/IRender.h"
#include "game/galaxy/Galaxy.h"
#include "game/view/effects/GalaxyEffects.h"
#include "game/view/scene/CameraSystem.h"
#include "game/view/scene/GalaxyDebugView.h"
#include "tests/support/HeadlessDevices.h"
#include "tests/support/ShipsTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

/// Two frigates 400 apart ahead of the main camera, which stands at the origin.
class GalaxyEffectsTest : public ShipsTest
{
protected:
    // The body runs after the members below are built, so both frigates are already in the galaxy
    // when the effects attach to it.
    GalaxyEffectsTest()
    {
        devices.StartGraphics({640, 480});
        camera.SetActive(true);
        effects.Attach(&GetGalaxy());
    }

    /// As the visible-entity collection leaves an entity that it lists among the meshes of the frame.
    void ListAsMesh(Entity& entity)
    {
        // The record belongs to one camera, picked by its index, so it has to be stamped with that
        // same camera's frame number.
        RenderVisibility& record = entity.GetIRender()->GetVisibility(camera.GetIndex());
        record.candidateFrame = camera.GetFrame();
        record.meshListFrame = camera.GetFrame();
    }

    int CountDrawsOf(StringView effect) const
    {
        // Counts draws of the frame recorded last, so a test begins a frame before it renders what
        // it wants to count.
        int count = 0;
        for (const RecordedDraw& draw : devices.graphics.GetFrame().GetDraws())
            count += draw.GetEffectName() == effect ? 1 : 0;
        return count;
    }

    HeadlessDevices devices;
    // Bound before effects, which is built from it; the order of these members matters.
    CameraInfo& camera = CameraSystem::Get().GetCameraInfo();
    GalaxyEffects effects{camera};
    // Both ships stand at z 1000, one at x 0 and one at x 400; the beam's corners and the sounds'
    // positions below are worked out from these numbers.
    Entity& shooter = CreateShip(frigateName, 0, {0, 0, 1000});
    Entity& target = CreateShip(frigateName, 1, {400, 0, 1000});
};

TEST_F(GalaxyEffectsTest, TheCameraSeesWhatItListedThisFrameAndNothingWhileInactive)
{
    CameraEffectView view(camera);
    EXPECT_FALSE(view.IsInView(shooter, 0));
    ListAsMesh(shooter);
    EXPECT_TRUE(view.IsInView(shooter, 0));
    // ListAsMesh writes no distance, yet a listed ship counts as nearby too.
    EXPECT_TRUE(view.IsNearby(shooter, 0));
    EXPECT_FALSE(view.IsInView(target, 0));
    EXPECT_EQ(view.GetActiveCameraCount(), 1);

    GalaxyDebugView debug(camera, &effects);
    EXPECT_TRUE(debug.WasDrawnThisFrame(shooter));
    EXPECT_FALSE(debug.WasDrawnThisFrame(target));

    // The view and the debug view were built while the camera was active and still notice the
    // change, because they ask the camera at each call.
    camera.SetActive(false);
    EXPECT_EQ(view.GetActiveCameraCount(), 0);
    EXPECT_EQ(debug.GetMainCamera(), nullptr);
}

TEST_F(GalaxyEffectsTest, TheCamerasTrailBatchCarriesTheUsersTrailDetailAndPace)
{
    CameraEffectView view(camera);
    EXPECT_EQ(view.GetTrailBatch(camera.GetIndex() + 1), nullptr) << "another camera's";
    Settings::Get().SetFloat(SettingKey::ExhaustTrailDetail, 0.25f);
    Settings::Get().SetBool(SettingKey::ExhaustTrailUpdateInRealTime, false);
    const ExhaustTrailBatch* batch = view.GetTrailBatch(camera.GetIndex());
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->detail, 0.25f);
    EXPECT_FALSE(batch->updatesInRealTime);

    Settings::Get().SetFloat(SettingKey::ExhaustTrailDetail, 1.0f);
    Settings::Get().SetBool(SettingKey::ExhaustTrailUpdateInRealTime, true);
    EXPECT_EQ(view.GetTrailBatch(camera.GetIndex())->detail, 1.0f);
    // Read through the pointer from before the settings changed: the batch is one lasting object
    // that follows the settings, not a new one for each call.
    EXPECT_TRUE(batch->updatesInRealTime);
}

TEST_F(GalaxyEffectsTest, ABeamIsDrawnAsAStripFromTheShooterToItsTarget)
{
    // Both ends are listed, so the result does not rest on which of them decides whether the beam
    // is seen.
    ListAsMesh(shooter);
    ListAsMesh(target);
    BeamEffect::Parameters beam;
    beam.source = &shooter;
    beam.target = &target;
    beam.width = 20.0f;
    beam.glowColor = Color(0.0f, 1.0f, 0.0f, 1.0f);
    beam.coreColor = Color(1.0f, 1.0f, 1.0f, 0.8f);
    beam.duration = 2.0f;
    ASSERT_TRUE(effects.GetEffectSystem().AddBeamEffect(0.0f, beam));

    // No scene update runs in this test, so it hands the camera's matrix to the primitives itself.
    Prim3D::Get().SetViewProjection(camera.GetCamera().GetViewProjection());
    devices.graphics.BeginFrame();
    // A step of 0.01 against a duration of 2 leaves the beam alive when it is rendered.
    effects.Update(0.01f);
    effects.Render();

    ASSERT_EQ(CountDrawsOf(u"Beam_Additive.fx"), 1);
    const RecordedFrame& frame = devices.graphics.GetFrame();
    // The beam has to be the first draw of the frame for these corners to be its own.
    const std::span<const Vertex3D> corners = frame.GetVertices3D(frame.GetDraws().front());
    ASSERT_EQ(corners.size(), 4u);
    // The strip runs along x from the shooter to the target, 20 wide across it.
    float leastX = 1e9f;
    // Both bounds start beyond any expected corner, so the first corner replaces them.
    float mostX = -1e9f;
    for (const Vertex3D& corner : corners)
    {
        leastX = std::min(leastX, corner.position.x);
        mostX = std::max(mostX, corner.position.x);
        // A width of 20 puts the corners 10 to either side of the axis, at y 10 or -10.
        EXPECT_NEAR(std::abs(corner.position.y), 10.0f, 0.01f);
        EXPECT_NEAR(corner.position.z, 1000.0f, 0.01f);
    }
    EXPECT_NEAR(leastX, 0.0f, 0.01f);
    EXPECT_NEAR(mostX, 400.0f, 0.01f);
}

/// The sounds of the game's data, heard by the main camera at the origin, which looks along z.
class GalaxyEffectSoundsTest : public GalaxyEffectsTest
{
protected:
    GalaxyEffectSoundsTest()
    {
        SoundSystem::Get().LoadSoundData();
        SoundSystem::Get().Update(); // Nothing starts before the first frame.
    }
    // Runs before the base class is torn down, so the sounds stop while the effects and the audio
    // device still exist.
    ~GalaxyEffectSoundsTest() override { SoundSystem::Get().StopAll(); }

    /// As the visible-entity collection leaves an entity whose distance it measured this frame.
    void Measure(Entity& entity, float distance)
    {
        // The distance is whatever the test says and need not match where the ship stands: 30000
        // can be set for a ship 1000 away.
        RenderVisibility& record = entity.GetIRender()->GetVisibility(camera.GetIndex());
        record.distanceFrame = camera.GetFrame();
        record.distanceToCamera = distance;
    }

    /// As the sound system does in every fiftieth frame.
    static void RefreshMovingSounds() { SoundSystem::Get().GetMovingSoundSource()->UpdateMovingSounds(); }

    /// The file of each channel that plays, in the order in which they started.
    std::vector<std::string> PlayingFiles() const
    {
        std::vector<std::string> files;
        for (const SilentAudioDevice::ChannelState& channel : devices.audio.GetChannels())
        {
            const std::string path = ToUtf8(channel.path);
            // Cuts at the last slash of either kind; without one, npos + 1 wraps to 0 and the
            // whole path is kept.
            files.push_back(path.substr(path.find_last_of("/\\") + 1));
        }
        return files;
    }

    CameraEffectView view{camera};
};

TEST_F(GalaxyEffectSoundsTest, AShotIsHeardFromAnEntityThatTheCameraMeasuredNearerThanItsSoundCarries)
{
    // The shots carry 25000, and each sound starts again only after a pause that the clock, standing still here,
    // never lets pass.
    struct Case
    {
        const char* what;
        const char* sound;
        bool isMeasured;
        float distance;
        bool isHeard;
    };
    // The two cases that are heard use different sounds, since the first one's pause has not
    // passed when the second is played. The 1077 is the target's true distance, the root of 400² +
    // 1000².
    const Case cases[] = {
        {"near", "WeaponCannonFire", true, 1077.0f, true},
        {"at the edge of hearing", "WeaponLaserFire", true, 24999.0f, true},
        {"as far as it carries", "WeaponCannonFire", true, 25000.0f, false},
        {"not measured this frame", "WeaponCannonFire", false, 1077.0f, false},
        {"an unknown sound", "NoSuchSound", true, 1077.0f, false},
        {"no sound", "", true, 1077.0f, false},
    };
    for (const Case& test : cases)
    {
        RenderVisibility& record = target.GetIRender()->GetVisibility(camera.GetIndex());
        // The camera's frame does not move on between cases, so a distance measured in an earlier
        // case would still count without this.
        record.distanceFrame = -1;
        if (test.isMeasured)
            Measure(target, test.distance);
        view.PlaySoundAtEntity(SoundID(ToUtf16(test.sound)), target,
                               GalaxyPositionOffset(CoordinateSpace::Local, {0.0f, 50.0f, 0.0f}));
        const std::vector<SilentAudioDevice::ChannelState> channels = devices.audio.GetChannels();
        // Ends the test on a wrong count, before channels[0] could be read from an empty list.
        ASSERT_EQ(channels.size(), test.isHeard ? 1u : 0u) << test.what;
        if (test.isHeard)
        {
            // The target stands 400 to the right of the camera and 1000 ahead; the offset lifts the sound by 50.
            EXPECT_EQ(PlayingFiles(), std::vector<std::string>{test.sound + std::string(".wav")}) << test.what;
            EXPECT_NEAR(channels[0].settings.position.x, 400.0f, 0.01f) << test.what;
            EXPECT_NEAR(channels[0].settings.position.y, 50.0f, 0.01f) << test.what;
            EXPECT_NEAR(channels[0].settings.position.z, 1000.0f, 0.01f) << test.what;
        }
        // Frees the channel, so that the next case counts from zero.
        SoundSystem::Get().StopAll();
    }
}

TEST_F(GalaxyEffectSoundsTest, TheListenerTurnsWithTheCamera)
{
    // Turned a quarter about y, the camera's right is the galaxy's -z and its forward the galaxy's x.
    GalaxyBasis turned = camera.GetCamera().GetBasis();
    turned.rotation.right = {0.0f, 0.0f, -1.0f};
    turned.rotation.up = {0.0f, 1.0f, 0.0f};
    turned.rotation.forward = {1.0f, 0.0f, 0.0f};
    camera.GetCamera().SetBasis(turned);
    // The target lies at (400, 0, 1000) from the camera. Along the turned right (0, 0, -1) that
    // gives -1000, and along the turned forward (1, 0, 0) it gives 400.
    const Vector3 position = view.GetListenerRelativePosition(target, GalaxyPositionOffset(CoordinateSpace::Local, {}));
    EXPECT_NEAR(position.x, -1000.0f, 0.01f);
    EXPECT_NEAR(position.y, 0.0f, 0.01f);
    EXPECT_NEAR(position.z, 400.0f, 0.01f);
}

TEST_F(GalaxyEffectSoundsTest, ALoopingSoundPlaysOnWhileHeardAndFadesAwayOutOfHearing)
{
    Sound3D hum(SoundSystem::Get().FindSoundData(u"WeaponBeamHum"));
    ASSERT_NE(hum.GetData(), nullptr);
    ASSERT_TRUE(hum.GetData()->isLooping);
    const GalaxyPositionOffset none(CoordinateSpace::Local, {});

    Measure(shooter, 1000.0f);
    view.PlayFadingSoundAtEntity(hum, shooter, none);
    ASSERT_TRUE(hum.IsPlaying());
    // Kept to tell a loop that goes on from one that was started again, which the file names alone
    // would not show.
    const AudioChannel channel = hum.GetChannel();
    view.PlayFadingSoundAtEntity(hum, shooter, none);
    EXPECT_EQ(hum.GetChannel(), channel) << "the loop goes on rather than beginning anew";
    EXPECT_EQ(PlayingFiles(), std::vector<std::string>{"WeaponBeamHum.wav"});

    Measure(shooter, 30000.0f);
    view.PlayFadingSoundAtEntity(hum, shooter, none);
    // The channel is held while the sound fades, which lets the same loop be turned up again
    // below.
    EXPECT_EQ(hum.GetChannel(), channel);
    EXPECT_EQ(hum.GetFadeTarget(), 0.0f) << "out of hearing it fades away";

    Measure(shooter, 1000.0f);
    view.PlayFadingSoundAtEntity(hum, shooter, none);
    EXPECT_EQ(hum.GetChannel(), channel);
    EXPECT_EQ(hum.GetFadeTarget(), Sound::maxVolume) << "and comes back when heard again";
}

TEST_F(GalaxyEffectSoundsTest, AShipsEngineHumsThroughTheGalaxysMovingSoundsWhileTheEffectsAreShown)
{
    Measure(shooter, 1000.0f);
    Measure(target, 40000.0f);
    // Called directly, as the test does not run the frames that would bring it about.
    RefreshMovingSounds();
    EXPECT_EQ(PlayingFiles(), std::vector<std::string>{"EngineSmall.wav"}) << "the near frigate's only";
    ASSERT_EQ(devices.audio.GetChannels().size(), 1u);
    EXPECT_TRUE(devices.audio.GetChannels()[0].settings.isLooping);

    RefreshMovingSounds();
    EXPECT_EQ(devices.audio.GetChannels().size(), 1u) << "it plays on";

    effects.Attach(nullptr);
    SoundSystem::Get().Update();
    // The hum is still listed while it fades; the check also guards the [0] below.
    ASSERT_EQ(SoundSystem::Get().GetPlayingSounds().size(), 1u);
    EXPECT_EQ(SoundSystem::Get().GetPlayingSounds()[0]->GetFadeTarget(), 0.0f)
        << "the hum fades away once nothing shows the galaxy";
    // The fading hum would still hold a channel, so it is stopped first; whatever plays after the
    // refresh would be newly started.
    SoundSystem::Get().StopAll();
    Measure(shooter, 1000.0f);
    RefreshMovingSounds();
    EXPECT_TRUE(devices.audio.GetChannels().empty()) << "a galaxy that nobody shows is silent";
}

} // namespace
} // namespace Velk
