#pragma once

#include "engine/media/fonts/DebugTextRender.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "game/entity/GalaxyViewCamera.h"
#include "game/rules/DebugSwitches.h"
#include "game/session/Game.h"
#include "game/session/GameFrontEnd.h"
#include "game/session/devtools/DebugMenuContext.h"
#include "game/session/devtools/DebugOverlay.h"
#include "game/session/devtools/GameDebugMenu.h"
#include "tests/support/DrawingTest.h"

#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace Velk
{

/// Looks along +z from the origin, and puts every point at the middle of the screen plus its x and y.
class TestCamera final : public GalaxyViewCamera
{
public:
    int GetIndex() const override { return 0; }
    int GetFrame() const override { return 0; }
    bool IsActive() const override { return true; }
    const GalaxyPosition& GetPosition() const override { return position; }
    const Matrix33& GetRotation() const override { return rotation; }
    bool ProjectToScreen(const Vector3& fromCamera, Point& screen, float& depth) const override
    {
        screen = {320 + int(fromCamera.x), 240 + int(fromCamera.y)};
        depth = fromCamera.z;
        return fromCamera.z > 0.0f;
    }
    int GetProjectedSize(const Vector3& /*fromCamera*/, float radius) const override { return int(radius); }

    GalaxyPosition position;
    Matrix33 rotation;
};

/// A selection that the test sets; the first entity is the focus.
class TestSelection final : public DebugMenuSelection
{
public:
    std::span<Entity* const> GetEntities() const override { return entities; }
    Entity* GetPrimaryEntity() const override { return entities.empty() ? nullptr : entities.front(); }

    std::vector<Entity*> entities;
};

/// A galaxy view of the test camera that drew every entity but those that the test hides.
class TestOverlayView final : public DebugOverlayView
{
public:
    const GalaxyViewCamera* GetMainCamera() const override { return &camera; }
    bool WasDrawnThisFrame(Entity& entity) const override { return !hidden.contains(&entity); }
    std::optional<Point> GetFrameStripCorner() const override { return corner; }

    TestCamera camera;
    std::set<const Entity*> hidden;
    std::optional<Point> corner;
};

/// Screens whose page of the overlay holds the lines that the test gives.
class TestFrontEnd final : public GameFrontEnd
{
public:
    void PrintDebugText(DebugTextRender& page) const override
    {
        for (const std::u16string& line : lines)
            page.Print("%s", StringView(line));
    }

    std::vector<std::u16string> lines;
};

/// The overlay over a game of the game's data, drawn on the headless device. The entity classes are registered before
/// the definitions load.
class DebugOverlayFixture : public DrawingTest
{
protected:
    explicit DebugOverlayFixture(void (*registerClasses)())
    {
        CopyData("data");
        registerClasses();
        StringSystem::Get().Load();
        BrushSystem::Get().LoadBrushSets();
        LoadFonts();
        EXPECT_TRUE(game.Initialize());
    }

    ~DebugOverlayFixture() override { game.Shutdown(); }

    /// Draws the overlay alone in a frame of its own.
    void Draw()
    {
        BeginFrame();
        overlay.DrawDebugOverlay();
    }

    DebugSwitches& switches = DebugSwitches::Get();
    TestSelection selection;
    TestOverlayView view;
    TestFrontEnd frontEnd;
    Game game{&frontEnd};
    GameDebugMenu menu{game};
    DebugOverlay overlay{game, menu, {.selection = &selection, .view = &view}};
};

} // namespace Velk
