#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/services/Settings.h"
#include "engine/ui/brushes/Brush.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/entity/Entity.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/hud/icons/HUDIconDef.h"
#include "game/hud/icons/HUDIconPieces.h"
#include "game/view/overlays/EntityIconPieces.h"
#include "game/view/overlays/MainViewOverlays.h"
#include "game/view/overlays/OverlayInterface.h"
#include "game/view/scene/CameraSystem.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/GalaxyTest.h"
#include "tests/support/HeadlessDevices.h"

#include <optional>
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

/// Pieces with an emblem for every entity, that keep the areas of the frames asked for.
class FramedPieces final : public EntityIconPieces
{
public:
    FramedPieces()
    {
        ReadFromText("name \"Emblem\"\ncontent \"Margins\"\n"
                     "stretchMargins\nleft 0\nright 0\ntop 0\nbottom 0\n"
                     "contentMargins\nleft 0\nright 0\ntop 0\nbottom 0\n"
                     "fileName \"Emblem\"\npixelBox [ 0 , 0 , 16 , 12 ]\n",
                     emblem);
    }

    void AddIconFrame(LayeredItem& record, Entity* entity, const Rectangle& frameArea, const Rectangle& fillArea,
                      float alpha) const override
    {
        if (entity)
            frames.push_back({frameArea, fillArea});
        EntityIconPieces::AddIconFrame(record, entity, frameArea, fillArea, alpha);
    }

    std::optional<EntityThemeIcon> GetThemeIcon(Entity&, PlayerThemeType, float) const override
    {
        return EntityThemeIcon{&emblem, NamedColor::White};
    }

    struct FrameAreas
    {
        Rectangle frame;
        Rectangle fill;
    };

    Brush emblem;
    mutable std::vector<FrameAreas> frames;
};

// The brackets of hover and selection frame the mesh as it lies on the screen; the emblem, and the busy underlay and
// selection fill behind it, keep to the emblem's strip across the mesh.
TEST_F(MainViewOverlaysTest, AMeshsFrameBracketsTheMeshRatherThanItsEmblemsStrip)
{
    Settings::Get().SetBool(SettingKey::ShowMeshPlayerOwnerIconAlways, true);
    Entity& ship = CreateShipAhead(300.0f);
    ship.GetIPlayerOwned()->SetPlayerIndex(0);
    FramedPieces framed;
    system.ClearSceneLists();
    GetGalaxy().GetSensorSystem().RefreshVisibleEntities();
    system.UpdateScene(&GetGalaxy(), 0.0f);
    MainViewOverlays::RenderMainViewOverlays(system.GetCameraInfo(), GetGalaxy(), ui, framed);
    WindowPainter::Get().Flush();

    const Rectangle& mesh = ship.GetIRender()->GetVisibility(system.GetCameraInfo().GetIndex()).iconRect;
    ASSERT_GT(mesh.GetHeight(), 12) << "the mesh stands taller on the screen than the emblem";
    ASSERT_EQ(framed.frames.size(), 1u);
    EXPECT_EQ(framed.frames[0].frame, mesh);
    // The emblem is 12 pixels high, its strip's bottom a quarter of that above the mesh's centre.
    const int stripBottom = mesh.GetCenter().y - 3;
    EXPECT_EQ(framed.frames[0].fill, (Rectangle{mesh.left, stripBottom - 12, mesh.right, stripBottom}))
        << "a unit under attack blinks behind its emblem, not over its whole mesh";
}

TEST_F(MainViewOverlaysTest, NothingIsDrawnWhileTheHudIsHidden)
{
    CreateShipAhead(300.0f);
    ui.isHudShown = false;
    EXPECT_EQ(Render(), 0);
}

} // namespace
} // namespace Velk
