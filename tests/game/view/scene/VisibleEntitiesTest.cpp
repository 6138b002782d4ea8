/*
 * Checks how the entities that the sensors see are sorted into the camera's lists of meshes, near
 * planets and icons, and what marks this leaves on their visibility records. The fixture places
 * entities relative to the camera's view and collects a frame in three steps: clear the lists,
 * refresh the sensors' set, update the scene. Two tests take these steps apart to get a ship that
 * the sensors have missed or forgotten. Records outlive a frame, so a mark in them counts only if
 * its frame number is the current one.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/entity/Entity.h"
#include "game/entity/IMainViewIcon.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/rules/DebugSwitches.h"
#include "game/view/scene/CameraSystem.h"
#include "tests/support/GalaxyTest.h"

#include <string_view>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

/// Further than any ship's mesh is drawn, so that ships there show icons.
constexpr float iconDistance = 200000.0f;

class VisibleEntitiesTest : public GalaxyTest
{
protected:
    VisibleEntitiesTest()
    {
        LoadNewGameData(); // The meshes, by whose size ships are drawn as meshes near the camera.
        system.Initialize(GetGalaxy());
        GalaxyCamera& camera = system.GetCamera();
        camera.SetViewport({{0, 0, 1280, 720}, 0.0f, 1.0f});
        camera.UpdateProjection();
        camera.GetFrustum().Build();
        system.GetController().Update();
    }

    // The camera system is a singleton that outlives the test. This runs before the base class is
    // destroyed, so the system lets go while the fixture's galaxy still exists.
    ~VisibleEntitiesTest() override { system.Shutdown(); }

    /// `ahead` units along the camera's view and `right` units to its right.
    Entity& CreateAt(std::string_view definition, float ahead, float right = 0.0f)
    {
        Entity& entity = Create(definition);
        Place(entity, ahead, right);
        return entity;
    }

    // Works in the camera's own axes, so a negative `ahead` lies behind it. The snap follows the
    // new position, so that an entity moved in mid-test is drawn from there in the next frame.
    void Place(Entity& entity, float ahead, float right = 0.0f)
    {
        const GalaxyCamera& camera = system.GetCamera();
        const Matrix33& axes = camera.GetRotation();
        entity.GetISpatialModification()->GetModifiableBasis().position =
            camera.GetPosition().Add(axes.forward * ahead + axes.right * right);
        entity.GetIRender()->SnapToSpatialBasis();
    }

    // The refresh must come before the update, which sorts only what the sensors have found. The
    // step of 0 seconds leaves time to AdvanceTime.
    void Collect()
    {
        system.ClearSceneLists();
        GetGalaxy().GetSensorSystem().RefreshVisibleEntities();
        system.UpdateScene(&GetGalaxy(), 0.0f);
    }

    const SceneEntityLists& Lists() const { return system.GetCameraInfo().GetSceneLists(); }

    static std::vector<Entity*> Of(const EntityList& list) { return {list.begin(), list.end()}; }

    CameraSystem& system = CameraSystem::Get();
};

TEST_F(VisibleEntitiesTest, MeshesInTheViewAreListedAndOrbitBodiesNearEnoughAlsoOutsideIt)
{
    DebugSwitches::Get().forceMeshVisiblePlanet = true;
    Entity& ahead = CreateAt("PlanetTerran", 20000.0f);
    Entity& behind = CreateAt("PlanetTerran", -20000.0f);
    Entity& ship = CreateAt("FrigateTechScout", 300.0f);
    GetGalaxy().GetSensorSystem().RefreshVisibleEntities();
    // Created after the refresh, so it is not in the sensors' set, although it lies in view just
    // 10 units beside the other ship.
    Entity& unseen = CreateAt("FrigateTechScout", 300.0f, 10.0f);
    system.UpdateScene(&GetGalaxy(), 0.0f);

    EXPECT_THAT(Of(Lists().meshes), ElementsAre(&ahead, &ship));
    EXPECT_THAT(Of(Lists().nearPlanets), ElementsAre(&ahead, &behind));
    const int frame = Lists().frameNumber;
    const RenderVisibility& outside = behind.GetIRender()->GetVisibility(0);
    // The planet behind the camera was considered in this frame, and so is a near planet, but it
    // did not reach the mesh list.
    EXPECT_EQ(outside.candidateFrame, frame);
    EXPECT_NE(outside.meshListFrame, frame);
    EXPECT_EQ(ship.GetIRender()->GetVisibility(0).meshListFrame, frame);
    EXPECT_NE(unseen.GetIRender()->GetVisibility(0).distanceFrame, frame) << "the sensors did not see it";
}

TEST_F(VisibleEntitiesTest, IconsAreListedFarthestFirstAndEqualDistancesKeepTheOrderOfThePotentials)
{
    Entity& near = CreateAt("FrigateTechScout", iconDistance);
    Entity& far = CreateAt("FrigateTechScout", iconDistance * 2.0f);
    Entity& first = CreateAt("FrigateTechScout", iconDistance * 1.5f);
    Entity& second = CreateAt("FrigateTechScout", iconDistance * 1.5f);
    Collect();

    EXPECT_THAT(Of(Lists().meshes), IsEmpty());
    // The distances are 400000, 300000, 300000 and 200000; the two equal ones stay in the order of
    // their creation.
    EXPECT_THAT(Of(Lists().icons), ElementsAre(&far, &first, &second, &near));
}

TEST_F(VisibleEntitiesTest, AnIconThatStopsShowingStaysWhileItFadesOut)
{
    Entity& ship = CreateAt("FrigateTechScout", iconDistance);
    Collect();
    AdvanceTime(1.0);
    Collect();
    // A reference, so the checks below see the fader change with each later frame.
    const Fader& fader = ship.GetIMainViewIcon()->GetIconVisibility(0).fader;
    ASSERT_THAT(Of(Lists().icons), ElementsAre(&ship));
    ASSERT_GT(fader.GetValue(), 0.0f);

    Place(ship, 300.0f); // Near enough for its mesh.
    Collect();
    EXPECT_FALSE(fader.IsRising());
    EXPECT_THAT(Of(Lists().icons), ElementsAre(&ship)) << "still fading out";
    AdvanceTime(10.0);
    Collect();
    AdvanceTime(0.1);
    Collect();
    EXPECT_EQ(fader.GetValue(), 0.0f);
    EXPECT_THAT(Of(Lists().icons), IsEmpty());
    EXPECT_THAT(Of(Lists().meshes), ElementsAre(&ship));
}

TEST_F(VisibleEntitiesTest, AFrameTakesOneIconFewerThanItHasRoomFor)
{
    Entity& ship = CreateAt("FrigateTechScout", iconDistance);
    CameraInfo& info = system.GetCameraInfo();
    // Each item's left edge is its index, so the last one kept, 1998, shows that the first items
    // stay and the one too many is dropped.
    for (int i = 0; i < MainViewOverlayItemList::capacity; ++i)
        info.AddOverlayItem(ship, {i, 0, i + 1, 1}, 0.0f, 0.0f, 1.0f, 0);
    EXPECT_EQ(info.GetOverlayItems().GetItemCount(), 1999);
    EXPECT_EQ(info.GetOverlayItems().GetItem(1998).screenArea.left, 1998);

    // Moved off its default, so that the check below proves that clearing restores it.
    info.GetOverlayItems().nearIconScale = 0.5f;
    system.ClearSceneLists();
    EXPECT_EQ(info.GetOverlayItems().GetItemCount(), 0);
    EXPECT_EQ(info.GetOverlayItems().nearIconScale, 1.0f);
    EXPECT_EQ(info.GetOverlayItems().nearestBody, nullptr);
}

TEST_F(VisibleEntitiesTest, AProjectionCountsOnlyInTheFrameThatMadeIt)
{
    Entity& ship = CreateAt("FrigateTechScout", 300.0f);
    Collect();
    const RenderVisibility& record = ship.GetIRender()->GetVisibility(0);
    ASSERT_TRUE(record.onScreen);
    EXPECT_TRUE(system.IsRenderVisibleInActiveCamera(record));

    // Collect would refresh the sensors' set, so the frame is built without it to keep the ship
    // forgotten. Nothing then rewrites the record: onScreen stays true, but from an older frame.
    GetGalaxy().GetSensorSystem().ForgetVisibleEntity(ship);
    system.ClearSceneLists();
    system.UpdateScene(&GetGalaxy(), 0.0f);
    EXPECT_TRUE(record.onScreen);
    EXPECT_FALSE(system.IsRenderVisibleInActiveCamera(record));
}

} // namespace
} // namespace Velk
