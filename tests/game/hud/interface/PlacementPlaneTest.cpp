#include "engine/services/Settings.h"
#include "game/entity/Entity.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/input/UserInputSystem.h"
#include "game/hud/interface/CommandOrders.h"
#include "game/hud/interface/UserInterface.h"
#include "game/net/commands/CommandSystem.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/player/IPlayer.h"
#include "game/player/race/IPlayerDef.h"
#include "game/view/camera/GalaxyCamera.h"
#include "game/view/scene/CameraSystem.h"
#include "tests/support/RacePages.h"
#include "tests/support/ScriptedGame.h"

#include <optional>

namespace Velk
{
namespace
{

/// The action grid as the bottom bar fills it for a planet: its first slot opens the module page, on which each slot
/// builds the module of the race's first page in that place.
class PlanetGrid final : public InterfaceHud
{
public:
    UserInputID GetGridSlotAction(int slot, bool isLeftClick) const override
    {
        if (!isLeftClick)
            return UserInputID::Invalid;
        if (UserInterface::Get().GetManagementPanel() == ManagementPanel::PlanetModulesOrbit0)
            return UserInputID(int(UserInputID::BuildPlanetModule0) + slot);
        return slot == 0 ? UserInputID::OpenOrbitManagement0 : UserInputID::Invalid;
    }
};

/// The keys of the grid's slots, row by row.
constexpr Key slotKeys[] = {Key::Q, Key::W, Key::E, Key::R, Key::T, Key::A, Key::S, Key::D, Key::F, Key::G};

class PlacementPlaneTest : public ScriptedGame
{
protected:
    PlacementPlaneTest()
    {
        UserInterface::Get().Start(GetGame(), GetView());
        UserInterface::Get().SetOrders(&orders);
        UserInterface::Get().SetHud(&grid);
        StartGame(3);
        EXPECT_TRUE(GetView().LookAtHome(0));
        RunFrames(3);
        for (Entity* entity : GetGalaxy().GetSpatialEntities())
            if (entity->GetIPlanet() && GetOwnerPlayerIndex(entity) == 0)
                home = entity;
    }
    ~PlacementPlaneTest() override
    {
        UserInterface::Get().SetHud(nullptr);
        UserInterface::Get().SetOrders(nullptr);
        UserInterface::Get().Stop();
    }

    /// Where the point of the home's plane at the distance from its centre, toward its right, is drawn.
    std::optional<Point> ProjectHomePlanePoint(float distance)
    {
        const GalaxyBasis& basis = home->GetISpatial()->GetBasis();
        const GalaxyPosition point = basis.position.Add(basis.rotation.right * distance);
        const GalaxyCamera& camera = CameraSystem::Get().GetCameraInfo().GetCamera();
        Point screen;
        if (!camera.ProjectToScreen(GalaxyPosition::GetVectorTo(camera.GetPosition(), point), screen))
            return std::nullopt;
        return screen;
    }

    std::optional<Point> ProjectHome()
    {
        const IRender* render = home->GetIRender();
        const RenderVisibility& visibility = render->GetVisibility(CameraSystem::mainCameraIndex);
        if (!visibility.onScreen)
            return std::nullopt;
        return Point{visibility.screenX, visibility.screenY};
    }

    CommandOrders orders{GetGame(), Selection::Get()};
    PlanetGrid grid;
    Entity* home = nullptr;
};

TEST_F(PlacementPlaneTest, APlanetSelectedAndAModulePlacedOnItsPlaneSendsOneBuildCommand)
{
    const std::optional<Point> planet = ProjectHome();
    ASSERT_TRUE(planet);
    Click(*planet);
    ASSERT_TRUE(Selection::Get().IsSelected(*home));

    TapKey(slotKeys[0]);
    ASSERT_EQ(UserInterface::Get().GetManagementPanel(), ManagementPanel::PlanetModulesOrbit0);
    const int slot =
        FindPageSlot(GetRacePages(GetGalaxy(), 0).planetModuleInfo.pages[0], u"PlanetModuleTechFrigateFactory");
    ASSERT_GE(slot, 0);
    TapKey(slotKeys[slot]);
    ASSERT_EQ(UserInterface::Get().GetMode(), TargetingMode::PlaceModule);

    // Halfway across the planet's ring, where modules stand.
    const PlanetModules& modules = home->GetIPlanet()->GetModules();
    const float distance = float((double(modules.GetPlacementGuideRadius()) + modules.GetModuleRingRadius()) * 0.5);
    const std::optional<Point> onRing = ProjectHomePlanePoint(distance);
    ASSERT_TRUE(onRing);
    CommandSystem& commands = GetGame().GetCommands();
    const int builds = commands.GetSentCount(CommandId::AddRemovePlanetModule);
    MoveCursor(*onRing);
    // The point that the cursor finds on the plane lies between the planet's surface and its gravity well's edge.
    const GalaxyBasis& centre = home->GetISpatial()->GetBasis();
    const float pointedAt =
        GalaxyPosition::GetVectorTo(centre.position, UserInterface::Get().GetPlacementPoint()).GetLength();
    EXPECT_NEAR(pointedAt, distance, distance * 0.05f);
    Click(*onRing);
    EXPECT_EQ(commands.GetSentCount(CommandId::AddRemovePlanetModule), builds + 1);
    EXPECT_EQ(UserInterface::Get().GetMode(), TargetingMode::NoTargeting);

    // The command places the module where the cursor pointed.
    for (int frame = 0; frame < 50 && modules.GetAllModules().GetCount() < 2; ++frame)
        RunFrame();
    ASSERT_EQ(modules.GetAllModules().GetCount(), 2);
    const float placedAt =
        GalaxyPosition::GetVectorTo(centre.position, modules.GetAllModules().Back()->GetISpatial()->GetBasis().position)
            .GetLength();
    EXPECT_NEAR(placedAt, distance, distance * 0.05f);
}

/// The home's game with heights allowed, the user's key for raising a plane bound, and the tactical grid shown, so
/// that the cursor points into the home's orbital plane.
class RaisedPlaneTest : public ScriptedGame
{
protected:
    RaisedPlaneTest()
    {
        UserInterface::Get().Start(GetGame(), GetView());
        UserInterface::Get().SetOrders(&orders);
        GameStart start = MakeGameStart(3);
        start.galaxySetup.allowMoveHeight = true;
        StartGame(start);
        UserInputSystem::Get().BeginRebinding(UserInputID::EnableZOffset);
        EXPECT_TRUE(UserInputSystem::Get().FinishRebinding({InputDevice::Keyboard, int(Key::J)}));
        Settings::Get().SetBool(SettingKey::ShowTacticalGrid, true);
        EXPECT_TRUE(GetView().LookAtHome(0));
        RunFrames(3);
        home = GetGalaxy().GetPlayerSystem().FindPlayer(0)->GetIPlayer()->GetHomePlanet();
    }
    ~RaisedPlaneTest() override
    {
        UserInterface::Get().SetOrders(nullptr);
        UserInterface::Get().Stop();
    }

    /// Where the point of the home's plane, raised by the height, at the distance from the home's axis toward the
    /// camera is drawn.
    std::optional<Point> ProjectPointInFront(float height, float distance)
    {
        const GalaxyCamera& camera = CameraSystem::Get().GetCameraInfo().GetCamera();
        const GalaxyBasis& basis = home->GetISpatial()->GetBasis();
        const Vector3& up = basis.rotation.up;
        Vector3 towardCamera = GalaxyPosition::GetVectorTo(basis.position, camera.GetPosition());
        towardCamera = towardCamera - up * Vector3::DotProduct(towardCamera, up);
        towardCamera = towardCamera * (1.0f / towardCamera.GetLength());
        const GalaxyPosition point = basis.position.Add(up * height + towardCamera * distance);
        Point screen;
        if (!camera.ProjectToScreen(GalaxyPosition::GetVectorTo(camera.GetPosition(), point), screen))
            return std::nullopt;
        return screen;
    }

    CommandOrders orders{GetGame(), Selection::Get()};
    Entity* home = nullptr;
};

TEST_F(RaisedPlaneTest, APointOfTheRaisedPlaneInFrontOfThePlanetPicksNothing)
{
    const float radius = home->GetIRender()->GetRenderRadius();
    // The cursor takes hold of the plane beside the planet and raises it.
    const std::optional<Point> beside = ProjectPointInFront(0.0f, radius * 2.0f);
    ASSERT_TRUE(beside);
    MoveCursor(*beside);
    PressKey(Key::J);
    for (int step = 1; step <= 6; ++step)
        MoveCursor({beside->x, beside->y - step * 10});
    ReleaseKey(Key::J);
    const float height = UserInterface::Get().GetPlacementPlaneOffset(*home);
    ASSERT_GT(height, 0.0f);
    ASSERT_LT(height, radius * 0.8f) << "so that the raised plane cuts the planet's sphere half a radius from its axis";

    // Half a radius from the axis the raised plane lies inside the sphere, which the cursor's ray meets first; a
    // radius from it the plane lies in front of the sphere, and the ray meets the plane first.
    const std::optional<Point> inside = ProjectPointInFront(height, radius * 0.5f);
    const std::optional<Point> inFront = ProjectPointInFront(height, radius);
    ASSERT_TRUE(inside && inFront);
    MoveCursor(*inside);
    EXPECT_EQ(UserInterface::Get().GetHoveredEntityOfPick(), home);
    MoveCursor(*inFront);
    EXPECT_EQ(UserInterface::Get().GetHoveredEntityOfPick(), nullptr);
}

} // namespace
} // namespace Velk
