#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/entity/Entity.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/hud/icons/HUDIconDef.h"
#include "game/hud/icons/HUDIconPieces.h"
#include "game/view/overlays/MainViewOverlays.h"
#include "game/view/overlays/OverlayInterface.h"
#include "game/view/scene/CameraSystem.h"
#include "tests/support/GalaxyTest.h"
#include "tests/support/HeadlessDevices.h"

#include <string_view>
#include <vector>

namespace Velk
{
namespace
{

/// An interface that holds the input that shows every bar, and shows or hides the HUD.
class BarsInterface final : public OverlayInterface
{
public:
    bool IsInputHeld(OverlayInput input) const override { return input == OverlayInput::ShowAllBars; }
    bool IsHudShown() const override { return isHudShown; }

    bool isHudShown = true;
};

class MainViewOverlaysTest : public GalaxyTest
{
protected:
    MainViewOverlaysTest()
    {
        devices.StartGraphics({1280, 720});
        LoadNewGameData();
        HUDIconDef::Get().Register();
        system.Initialize(GetGalaxy());
        GalaxyCamera& camera = system.GetCamera();
        camera.SetViewport({{0, 0, 1280, 720}, 0.0f, 1.0f});
        camera.UpdateProjection();
        camera.GetFrustum().Build();
        system.GetController().Update();
    }

    ~MainViewOverlaysTest() override { system.Shutdown(); }

    /// A ship `ahead` units along the camera's view, drawn as a mesh near it and as an icon far away.
    Entity& CreateShipAhead(float ahead)
    {
        Entity& ship = Create("FrigateTechScout");
        const GalaxyCamera& camera = system.GetCamera();
        ship.GetISpatialModification()->GetModifiableBasis().position =
            camera.GetPosition().Add(camera.GetRotation().forward * ahead);
        ship.GetIRender()->SnapToSpatialBasis();
        return ship;
    }

    /// The 2D triangles that the painter drew of the decorations.
    int Render()
    {
        system.ClearSceneLists();
        GetGalaxy().GetSensorSystem().RefreshVisibleEntities();
        system.UpdateScene(&GetGalaxy(), 0.0f);
        devices.graphics.BeginFrame();
        MainViewOverlays::RenderMainViewOverlays(system.GetCameraInfo(), GetGalaxy(), ui, pieces);
        WindowPainter::Get().Flush();
        int triangles = 0;
        for (const RecordedDraw& draw : devices.graphics.GetFrame().GetDraws())
            if (draw.kind == RecordedDraw::Kind::Vertices2D)
                triangles += draw.GetPrimitiveCount();
        return triangles;
    }

    HeadlessDevices devices;
    CameraSystem& system = CameraSystem::Get();
    BarsInterface ui;
    HUDIconPieces pieces;
};

TEST_F(MainViewOverlaysTest, AShipsBarsAreDrawnUnderItsMeshAndUnderItsIcon)
{
    CreateShipAhead(300.0f);
    // One bar split between the hull and the shields, each part a rectangle of two triangles; a scout has no
    // antimatter.
    EXPECT_EQ(Render(), 4);
    CreateShipAhead(200000.0f);
    Render();
    AdvanceTime(1.0); // The icon fades in.
    EXPECT_EQ(Render(), 8);
}

TEST_F(MainViewOverlaysTest, NothingIsDrawnWhileTheHudIsHidden)
{
    CreateShipAhead(300.0f);
    ui.isHudShown = false;
    EXPECT_EQ(Render(), 0);
}

} // namespace
} // namespace Velk
