/*
 * Exercises how an entity is placed on the screen, from its position between two simulation
 * periods, through the screen point and icon size in its visibility record, to the icon's
 * rectangle, visibility, angle and layers. A fake camera and a fake painter supply the answers and
 * record the calls, and TestNodes play stars, planets and ships. Much of it turns on frame
 * numbers: what a record holds counts only when its frame fits the camera's, so the tests set or
 * advance the camera's frame on purpose.
 */
#include "engine/foundation/math/Scalar.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/GalaxyViewCamera.h"
#include "game/entity/IMainViewIcon.h"
#include "game/entity/IRender.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/SpatialSystem.h"
#include "tests/support/GalaxyTest.h"
#include "tests/support/TestNodes.h"

#include <gtest/gtest.h>

#include <deque>
#include <numbers>
#include <vector>

namespace Velk
{
namespace
{

/// A camera at the origin with the galaxy's axes, which puts everything at one screen point.
class FakeCamera final : public GalaxyViewCamera
{
public:
    int GetIndex() const override { return 0; }
    int GetFrame() const override { return frame; }
    bool IsActive() const override { return isActive; }
    const GalaxyPosition& GetPosition() const override { return position; }
    const Matrix33& GetRotation() const override { return rotation; }

    bool ProjectToScreen(const Vector3&, Point& screen, float& depth) const override
    {
        screen = screenPoint;
        depth = 0.5f;
        return isOnScreen;
    }

    // Hands out the queued sizes one per call. A test must queue one for each call it causes, as
    // front and pop_front on an empty deque are undefined. The queue is mutable because the method
    // is const.
    int GetProjectedSize(const Vector3&, float) const override
    {
        const int size = projectedSizes.front();
        projectedSizes.pop_front();
        return size;
    }

    bool IsAnyScreenOpen() const override { return isScreenOpen; }
    bool IsMeshHiddenInView(Entity& orbitBody) const override { return &orbitBody == hiddenBody; }
    bool IsStarMeshCulled(Entity& star) const override { return &star == culledStar; }

    void AddOverlayItem(Entity& entity, const Rectangle& iconRect, float, float, float, int flag) override
    {
        overlay.push_back({&entity, iconRect, flag});
    }

    struct OverlayItem
    {
        Entity* entity = nullptr;
        Rectangle iconRect;
        int flag = -1;
    };

    int frame = 7;
    bool isActive = true;
    bool isOnScreen = true;
    bool isScreenOpen = false;
    GalaxyPosition position;
    Matrix33 rotation;
    Point screenPoint{100, 100};
    mutable std::deque<int> projectedSizes;
    Entity* hiddenBody = nullptr;
    Entity* culledStar = nullptr;
    std::vector<OverlayItem> overlay;
};

// Draws nothing and counts the calls, so a test can tell whether an icon got its frame, its layer
// or its border.
class FakePainter final : public MainViewIconPainter
{
public:
    Switches GetSwitches() const override { return switches; }
    void BeginIcon() override { ++begun; }
    void AddIconFrame(Entity&, const Rectangle&) override { ++frames; }
    void LayerIcon() override { ++layered; }
    void AddBorder(const Rectangle&, int) override { ++borders; }

    Switches switches;
    int begun = 0;
    int frames = 0;
    int layered = 0;
    int borders = 0;
};

class RenderAndIconTest : public GalaxyTest
{
protected:
    RenderAndIconTest() : GalaxyTest(AddTestNodeClasses) {}

    TestNode& Make(std::initializer_list<EntityInterface> kinds = {})
    {
        auto& node = static_cast<TestNode&>(Create("CannonShellTech"));
        for (EntityInterface kind : kinds)
            node.MakeKind(kind);
        return node;
    }

    /// A planet whose icon shows, at a current screen point.
    TestNode& MakeShownPlanet(Point screenPoint)
    {
        TestNode& planet = Make({EntityInterface::IPlanet, EntityInterface::IOrbitBody});
        planet.meshDrawDistance = -10.0f;
        RenderVisibility& record = planet.GetVisibility(0);
        // With another frame number the point would count as out of date and icons would not be
        // pushed away from it.
        record.screenFrame = camera.frame;
        record.onScreen = true;
        record.screenX = screenPoint.x;
        record.screenY = screenPoint.y;
        return planet;
    }

    FakeCamera camera;
};

GalaxyPosition At(float x)
{
    GalaxyPosition position;
    position.sectorPosition = {x, 0.0f, 0.0f};
    return position;
}

TEST_F(RenderAndIconTest, ANewEntityIsDrawnWhereItJoinsAndThenOnePeriodBehind)
{
    // Made through the galaxy and not through Make, so that the ship has its place before the
    // flush lets it join. Both ends of the blend then start there, and it does not slide in from
    // the origin.
    auto& ship = static_cast<TestNode&>(*GetGalaxy().CreateEntity(EntityDefName(TestNode::definitionName)));
    ship.basis.position = At(1000.0f);
    GetGalaxy().FlushAddedEntities();
    EXPECT_EQ(ship.GetPreviousBasis().position, At(1000.0f));
    EXPECT_EQ(ship.GetNextBasis().position, At(1000.0f));

    RunTicks(1);
    ship.basis.position = At(1100.0f);
    RunTicks(9);
    EXPECT_EQ(ship.GetNextBasis().position, At(1000.0f)) << "no boundary before tick 10";

    // The eleventh tick run is tick 10, a boundary: the old next place becomes the previous one
    // and the ship's place of 1100 becomes the next.
    RunTicks(1);
    EXPECT_EQ(ship.GetStartTick(), 10);
    EXPECT_EQ(ship.GetPreviousBasis().position, At(1000.0f));
    EXPECT_EQ(ship.GetNextBasis().position, At(1100.0f));

    // The fraction is the ticks since the start over 10, plus the seconds over 0.1. Tick 15 gives
    // 0.5, tick 19 with 0.01 s gives 0.9 + 0.1, and tick 40 would give 3 but is held at 1.
    EXPECT_EQ(ship.GetInterpolationFraction(10, 0.0f), 0.0f);
    EXPECT_EQ(ship.GetInterpolationFraction(15, 0.0f), 0.5f);
    EXPECT_FLOAT_EQ(ship.GetInterpolationFraction(10, 0.05f), 0.5f);
    EXPECT_EQ(ship.GetInterpolationFraction(19, 0.01f), 1.0f);
    EXPECT_EQ(ship.GetInterpolationFraction(40, 0.0f), 1.0f) << "stalled ticks";

    // In frames 0 and 1 a record whose frame had merely started at 0 would pass for one drawn in
    // this frame or the one before.
    for (const int firstFrame : {0, 1})
    {
        camera.frame = firstFrame;
        EXPECT_EQ(ship.GetVisibility(0).GetRecentBasis(camera).position, At(1100.0f)) << "never drawn: where it is";
    }
    camera.frame = 7;
    // Halfway between 1000 and 1100, the blend is 1050 and is kept for frame 7. One frame later
    // GetRenderBasis no longer takes it, while GetRecentBasis still does.
    ship.BlendForFrame(camera, 15, 0.0f);
    EXPECT_EQ(ship.GetRenderBasis(camera).position, At(1050.0f));
    EXPECT_EQ(ship.GetDrawBasis(camera, false).position, At(1100.0f));
    EXPECT_EQ(ship.GetVisibility(0).GetRecentBasis(camera).position, At(1050.0f));

    ++camera.frame;
    EXPECT_EQ(ship.GetRenderBasis(camera).position, At(1100.0f)) << "not drawn in this frame";
    EXPECT_EQ(ship.GetVisibility(0).GetRecentBasis(camera).position, At(1050.0f)) << "drawn in the frame before";
}

TEST_F(RenderAndIconTest, TheSpatialSystemHoldsSpatialEntitiesUntilTheyAreDestroyed)
{
    TestNode& ship = Make();
    TestNode& other = Make();
    EXPECT_EQ(GetGalaxy().GetSpatialEntities().GetCount(), 2);

    GetGalaxy().RemoveEntity(ship);
    GetGalaxy().FlushRemovedEntities();
    EXPECT_EQ(GetGalaxy().GetSpatialEntities().GetCount(), 1);
    EXPECT_EQ(GetGalaxy().GetSpatialEntities().Front(), &other);

    SpatialSystem spatial;
    spatial.RemoveEntity(other);
    EXPECT_TRUE(spatial.GetEntities().IsEmpty());
}

TEST_F(RenderAndIconTest, TheIconSizeIgnoresSmallReversals)
{
    TestNode& ship = Make();
    RenderVisibility& record = ship.GetVisibility(0);
    // Sizes 21 and 26 are taken as they come, 25 is a step back of 1 and is ignored, and 22 is a
    // step back of 4 and is taken. The 7 is left for the off-screen update and would give a
    // rectangle of {97, 97, 103, 103} if it were used.
    camera.projectedSizes = {21, 26, 25, 22, 7};
    const int expected[] = {21, 26, 26, 22};
    for (int size : expected)
    {
        record.UpdateScreenRect(camera);
        EXPECT_EQ(record.iconSize, size);
    }
    EXPECT_EQ(record.screenFrame, camera.frame);
    EXPECT_EQ(record.iconRect, (Rectangle{89, 89, 111, 111}));

    camera.isOnScreen = false;
    record.UpdateScreenRect(camera);
    EXPECT_FALSE(record.onScreen);
    EXPECT_EQ(record.iconRect, (Rectangle{89, 89, 111, 111})) << "kept while off screen";
}

TEST_F(RenderAndIconTest, AnOddIconSizeGivesARectangleOfTheEvenSizeBelow)
{
    TestNode& ship = Make();
    RenderVisibility& record = ship.GetVisibility(0);
    camera.projectedSizes = {7};
    record.UpdateScreenRect(camera);
    EXPECT_EQ(record.iconRect, (Rectangle{97, 97, 103, 103}));
    // Halves are rounded down: 7 gives 3 and 5 gives 2, so x runs from 10 - 3 to 10 + 3 and y from
    // -10 - 2 to -10 + 2.
    EXPECT_EQ(GetCenteredRect({7, 5}, {10, -10}), (Rectangle{7, -12, 13, -8}));
}

TEST_F(RenderAndIconTest, IconsOnAPlanetFanOutByIdentifier)
{
    TestNode& planet = MakeShownPlanet({400, 300});
    std::vector<TestNode*> ships;
    while (ships.size() < 24)
        ships.push_back(&Make());
    auto findByID = [&](int id) -> const Entity& {
        for (TestNode* ship : ships)
            if (ship->GetID() == id)
                return *ship;
        ADD_FAILURE() << "no entity " << id;
        return *ships.front();
    };

    struct Case
    {
        int id;
        Point center;
        Rectangle expected;
    };
    // A 32 by 32 icon at {400, 300} covers 384 to 416 by 284 to 316; identifier 3 moves it by 31
    // and -4. Identifier 23 gets the same place, 4 another. At x 410 the push is 21, which ends at
    // the same 431, and at 420 the left edge of 404 has cleared the planet's 400.
    const Case cases[] = {
        {3, {400, 300}, {384 + 31, 284 - 4, 416 + 31, 316 - 4}},
        {23, {400, 300}, {384 + 31, 284 - 4, 416 + 31, 316 - 4}},
        {4, {400, 300}, {384 + 31, 284 + 3, 416 + 31, 316 + 3}},
        {3, {410, 300}, {394 + 21, 284 - 3, 426 + 21, 316 - 3}},
        {3, {420, 300}, {404, 284, 436, 316}}, // No longer over the planet's point.
    };
    for (const Case& test : cases)
        EXPECT_EQ(IMainViewIcon::ComputeIconRect(&planet, camera, test.center, {32, 32}, findByID(test.id)),
                  test.expected)
            << "identifier " << test.id << " at " << test.center.x;

    const Rectangle centered{384, 284, 416, 316};
    // An inactive camera, an out-of-date screen point or no planet each leave the icon centred.
    // The camera is made active again first, so that the second check rests on the frame alone.
    camera.isActive = false;
    EXPECT_EQ(IMainViewIcon::ComputeIconRect(&planet, camera, {400, 300}, {32, 32}, findByID(3)), centered);
    camera.isActive = true;
    ++camera.frame;
    EXPECT_EQ(IMainViewIcon::ComputeIconRect(&planet, camera, {400, 300}, {32, 32}, findByID(3)), centered)
        << "the planet's screen point is of another frame";
    EXPECT_EQ(IMainViewIcon::ComputeIconRect(nullptr, camera, {400, 300}, {32, 32}, findByID(3)), centered);
}

TEST_F(RenderAndIconTest, UpdateIconHandsTheIconToTheOverlay)
{
    TestNode& planet = MakeShownPlanet({400, 300});
    TestNode& ship = Make();
    planet.AddChild(ship);

    ship.PlaceIcon(camera, {400, 300}, 1.0f);
    ASSERT_EQ(camera.overlay.size(), 1u);
    EXPECT_EQ(camera.overlay[0].entity, &ship);
    EXPECT_EQ(camera.overlay[0].flag, 0);
    EXPECT_NE(camera.overlay[0].iconRect, (Rectangle{384, 284, 416, 316})) << "pushed off its planet";
}

TEST_F(RenderAndIconTest, AnIconShowsWhereNothingAboveHidesItAndItsMeshIsNotDrawn)
{
    TestNode& star = Make({EntityInterface::IStar, EntityInterface::IOrbitBody});
    TestNode& planet = Make({EntityInterface::IPlanet, EntityInterface::IOrbitBody});
    TestNode& ship = Make();
    star.AddChild(planet);
    planet.AddChild(ship);
    ship.meshDrawDistance = -10.0f; // Too far to draw.

    EXPECT_TRUE(IMainViewIcon::IsIconVisible(camera, ship, true, false));
    EXPECT_FALSE(IMainViewIcon::IsIconVisible(camera, ship, false, false));

    // Each cause is undone before the next, so one alone decides. The hidden body here is the
    // ship's parent, and the last argument skips that check.
    camera.hiddenBody = &planet;
    EXPECT_FALSE(IMainViewIcon::IsIconVisible(camera, ship, true, false));
    EXPECT_TRUE(IMainViewIcon::IsIconVisible(camera, ship, true, true)) << "the orbit body ignored";
    camera.hiddenBody = nullptr;

    camera.culledStar = &star;
    // Ignoring the orbit body does not help against a culled star, found here two levels above the
    // ship.
    EXPECT_FALSE(IMainViewIcon::IsIconVisible(camera, ship, true, true));
    camera.culledStar = nullptr;

    camera.isScreenOpen = true;
    EXPECT_FALSE(IMainViewIcon::IsIconVisible(camera, ship, true, false));
    camera.isScreenOpen = false;

    ship.meshDrawDistance = 1000.0f;
    EXPECT_FALSE(IMainViewIcon::IsIconVisible(camera, ship, true, false)) << "its mesh is drawn";
}

TEST_F(RenderAndIconTest, AnIconTurnsWithTheEntitysForwardAxisOnTheScreen)
{
    GalaxyBasis basis;
    const float quarter = float(std::numbers::pi / 2);
    struct Case
    {
        Vector3 forward;
        float angle;
    };
    // The angle is that of the forward axis in the screen's plane, negative for +y; the depth is
    // left out, so {1, 0, 5} gives 0 like {1, 0, 0}.
    const Case cases[] = {{{1, 0, 0}, 0.0f}, {{0, 1, 0}, -quarter}, {{0, -1, 0}, quarter}, {{1, 0, 5}, 0.0f}};
    for (const Case& test : cases)
    {
        basis.rotation.forward = test.forward;
        EXPECT_NEAR(IMainViewIcon::GetIconRotation(basis, camera), test.angle, 1e-6f)
            << test.forward.x << " " << test.forward.y << " " << test.forward.z;
    }
}

TEST_F(RenderAndIconTest, TheUserCanHideTheIconsOfEverythingButPlanetsAndStars)
{
    TestNode& star = Make({EntityInterface::IStar});
    TestNode& planet = Make({EntityInterface::IPlanet});
    TestNode& ship = Make();
    const Rectangle rect{0, 0, 32, 32};

    struct Case
    {
        MainViewIconPainter::Switches switches;
        int layered;
    };
    // Of three icons, each switch set here takes the layer from one and leaves 2; the frames still
    // number 3.
    const Case cases[] = {
        {{}, 3},
        {{.showMainViewIcons = false}, 2},
        {{.hideStarIcons = true}, 2},
        {{.hidePlanetIcons = true}, 2},
        {{.isAnyScreenOpen = true}, 2},
        {{.hideOtherIcons = true}, 2},
    };
    for (const Case& test : cases)
    {
        FakePainter painter;
        painter.switches = test.switches;
        for (TestNode* node : {&star, &planet, &ship})
            node->DrawIcon(painter, *node, IMainViewIcon::framePass, rect, 1.0f, 0.0f, 1.0f);
        EXPECT_EQ(painter.layered, test.layered);
        EXPECT_EQ(painter.frames, 3);
        EXPECT_EQ(painter.borders, 0);
    }

    FakePainter outlined;
    outlined.switches.outlineIcons = true;
    ship.DrawIcon(outlined, ship, 1, rect, 1.0f, 0.0f, 1.0f);
    EXPECT_EQ(outlined.frames, 0) << "frames only in the first pass";
    EXPECT_EQ(outlined.borders, 1);
    // Six draws in the loop and the outlined one: the node's own painting runs whatever the
    // switches say.
    EXPECT_EQ(ship.paintedIcons, 7);
}

} // namespace
} // namespace Velk
