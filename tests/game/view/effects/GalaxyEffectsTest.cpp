#include "engine/media/primitives/Prim3D.h"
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

namespace Velk
{
namespace
{

/// Two frigates 400 apart ahead of the main camera, which stands at the origin.
class GalaxyEffectsTest : public ShipsTest
{
protected:
    GalaxyEffectsTest()
    {
        devices.StartGraphics({640, 480});
        camera.SetActive(true);
        effects.Attach(&GetGalaxy());
    }

    /// As the visible-entity collection leaves an entity that it lists among the meshes of the frame.
    void ListAsMesh(Entity& entity)
    {
        RenderVisibility& record = entity.GetIRender()->GetVisibility(camera.GetIndex());
        record.candidateFrame = camera.GetFrame();
        record.meshListFrame = camera.GetFrame();
    }

    int CountDrawsOf(StringView effect) const
    {
        int count = 0;
        for (const RecordedDraw& draw : devices.graphics.GetFrame().GetDraws())
            count += draw.GetEffectName() == effect ? 1 : 0;
        return count;
    }

    HeadlessDevices devices;
    CameraInfo& camera = CameraSystem::Get().GetCameraInfo();
    GalaxyEffects effects{camera};
    Entity& shooter = CreateShip(frigateName, 0, {0, 0, 1000});
    Entity& target = CreateShip(frigateName, 1, {400, 0, 1000});
};

TEST_F(GalaxyEffectsTest, TheCameraSeesWhatItListedThisFrameAndNothingWhileInactive)
{
    CameraEffectView view(camera);
    EXPECT_FALSE(view.IsInView(shooter, 0));
    ListAsMesh(shooter);
    EXPECT_TRUE(view.IsInView(shooter, 0));
    EXPECT_TRUE(view.IsNearby(shooter, 0));
    EXPECT_FALSE(view.IsInView(target, 0));
    EXPECT_EQ(view.GetActiveCameraCount(), 1);

    GalaxyDebugView debug(camera, &effects);
    EXPECT_TRUE(debug.WasDrawnThisFrame(shooter));
    EXPECT_FALSE(debug.WasDrawnThisFrame(target));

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
    EXPECT_TRUE(batch->updatesInRealTime);
}

TEST_F(GalaxyEffectsTest, ABeamIsDrawnAsAStripFromTheShooterToItsTarget)
{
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

    Prim3D::Get().SetViewProjection(camera.GetCamera().GetViewProjection());
    devices.graphics.BeginFrame();
    effects.Update(0.01f);
    effects.Render();

    ASSERT_EQ(CountDrawsOf(u"Beam_Additive.fx"), 1);
    const RecordedFrame& frame = devices.graphics.GetFrame();
    const std::span<const Vertex3D> corners = frame.GetVertices3D(frame.GetDraws().front());
    ASSERT_EQ(corners.size(), 4u);
    // The strip runs along x from the shooter to the target, 20 wide across it.
    float leastX = 1e9f;
    float mostX = -1e9f;
    for (const Vertex3D& corner : corners)
    {
        leastX = std::min(leastX, corner.position.x);
        mostX = std::max(mostX, corner.position.x);
        EXPECT_NEAR(std::abs(corner.position.y), 10.0f, 0.01f);
        EXPECT_NEAR(corner.position.z, 1000.0f, 0.01f);
    }
    EXPECT_NEAR(leastX, 0.0f, 0.01f);
    EXPECT_NEAR(mostX, 400.0f, 0.01f);
}

} // namespace
} // namespace Velk
