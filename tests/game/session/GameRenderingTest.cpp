/*
 * Draws whole frames of a Game on a headless device and checks which calls a frame makes, in what
 * order and with what arguments. The scene, post process, interface, overlay and a test window are
 * doubles that append names to one shared list, so the order holds across all of them. RunFrame
 * empties that list and has the device render, which reaches the game through Core. Input is set
 * before a frame and is handled during it. The later tests use an initialized game over the game's
 * data.
 */
#include "engine/core/Core.h"
#include "engine/foundation/files/File.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/media/input/InputState.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "engine/ui/windows/MainWindow.h"
#include "game/entity/EntityDefName.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/rules/DebugSwitches.h"
#include "game/session/Game.h"
#include "tests/support/DrawingTest.h"
#include "tests/support/GameStarts.h"
#include "tests/support/TestFiles.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using Calls = std::vector<std::string>;

// Gives "left,top,right,bottom", so {10, 10, 13, 13} becomes "10,10,13,13". The post process
// double and the box selection test both use it, which lets an area be compared as part of a
// call's name.
std::string Describe(const Rectangle& area)
{
    return std::to_string(area.left) + "," + std::to_string(area.top) + "," + std::to_string(area.right) + "," +
           std::to_string(area.bottom);
}

// Writes to a list that it doesn't own. The draw calls that differ by pass carry the pass in their
// name, so a frame that mixes up first and second or bloom and plain fails on the text alone.
class RecordingScene final : public GameScene
{
public:
    explicit RecordingScene(Calls& calls) : calls(calls) {}

    void UpdateScene(Galaxy& /*galaxy*/) override { calls.push_back("scene.UpdateScene"); }
    void UpdateEffects(float simulatedSeconds) override
    {
        calls.push_back("scene.UpdateEffects");
        // Kept apart from the call names, because the length of the step is compared as a number
        // and with a tolerance.
        effectSteps.push_back(simulatedSeconds);
    }
    void SetViewport(Size backBufferSize) override { viewports.push_back(backBufferSize); }
    void RefreshSharedEffectParameters() override { calls.push_back("scene.RefreshSharedEffectParameters"); }
    void DrawSkybox(bool isBloomPass) override
    {
        calls.push_back(isBloomPass ? "scene.DrawSkybox bloom" : "scene.DrawSkybox");
    }
    void DrawStarscape() override { calls.push_back("scene.DrawStarscape"); }
    void DrawGravityWells(ScenePass pass) override { calls.push_back("scene.DrawGravityWells " + Name(pass)); }
    void DrawScenePass(ScenePass pass) override
    {
        calls.push_back("scene.DrawScenePass " + Name(pass));
        // Real painting, unlike the other scene calls, so that the WindowPainter has something to
        // flush in both passes. The dump test counts such flushes.
        WindowPainter::Get().PaintRectangle({0, 0, 10, 10}, NamedColor::Red);
    }
    void DrawCameraScene(bool isBloomPass) override
    {
        calls.push_back(isBloomPass ? "scene.DrawCameraScene bloom" : "scene.DrawCameraScene");
    }
    void DrawExhaustTrails() override { calls.push_back("scene.DrawExhaustTrails"); }
    void DrawEffects() override { calls.push_back("scene.DrawEffects"); }
    void DrawLensFlare() override { calls.push_back("scene.DrawLensFlare"); }
    void DrawMainViewOverlays() override { calls.push_back("scene.DrawMainViewOverlays"); }
    void ClearSceneLists() override { calls.push_back("scene.ClearSceneLists"); }
    void StartWheelZoom(bool zoomIn) override { calls.push_back(zoomIn ? "scene.ZoomIn" : "scene.ZoomOut"); }

    std::vector<float> effectSteps;
    std::vector<Size> viewports;

private:
    static std::string Name(ScenePass pass) { return pass == ScenePass::First ? "first" : "second"; }

    Calls& calls;
};

class RecordingPostProcess final : public GamePostProcess
{
public:
    explicit RecordingPostProcess(Calls& calls) : calls(calls) {}

    bool IsEnabled() const override { return isEnabled; }
    // Calls back into the scene from within Render, as a bloom pass, so what that pass draws lands
    // in the list between "post.Render" and "post.ClearFlags".
    void Render(GamePostProcessRenderSceneCallback& scene) override
    {
        calls.push_back("post.Render");
        scene.RenderScene(true);
    }
    void ClearFlags() override { calls.push_back("post.ClearFlags"); }
    // True even while isEnabled is false, so the selection box tests see their box here without
    // switching the post process on.
    bool DrawsSelectionBoxes() const override { return true; }
    void DrawSelectionBox(const Rectangle& area) override
    {
        calls.push_back("post.DrawSelectionBox " + Describe(area));
    }

    bool isEnabled = false;

private:
    Calls& calls;
};

class RecordingUserInterface final : public GameUserInterface
{
public:
    explicit RecordingUserInterface(Calls& calls) : calls(calls), keys(calls) {}

    void Update() override { calls.push_back("ui.Update"); }
    void Render() override { calls.push_back("ui.Render"); }
    void RenderHud() override
    {
        calls.push_back("ui.RenderHud");
        // The brush is null unless a test sets hudBrush. Its area reaches from 0 to 64 each way:
        // the brush list test puts the cursor at {10, 10} to be over it and at {300, 300} to be
        // clear of it.
        WindowPainter::Get().PaintBrush(hudBrush, NamedColor::White, {0, 0, 64, 64});
    }
    void OnCursorDown(Point /*cursor*/, CursorButton /*button*/) override { calls.push_back("ui.CursorDown"); }
    void OnCursorUp(Point /*cursor*/, CursorButton /*button*/) override { calls.push_back("ui.CursorUp"); }
    // The answer steers the release of a button: with true the interface gets the release, even
    // where a window lies under the cursor.
    bool HandleClickSelection(Point /*cursor*/, CursorButton /*button*/) override
    {
        calls.push_back("ui.ClickSelection");
        return isClickOnEntity;
    }
    void OnCursorQuery(Point /*cursor*/) override { calls.push_back("ui.CursorQuery"); }
    void ResetHover() override { calls.push_back("ui.ResetHover"); }
    void ForgetPickedEntities() override { calls.push_back("ui.ForgetPickedEntities"); }
    void ClearCursorHoverTarget() override { calls.push_back("ui.ClearCursorHoverTarget"); }
    std::optional<Rectangle> GetBoxSelection() const override { return boxSelection; }
    // Points at a member, so the bindings live exactly as long as this object.
    InputListener* GetBindings() override { return &keys; }

    bool isClickOnEntity = false;
    std::optional<Rectangle> boxSelection;
    const Brush* hudBrush = nullptr;

private:
    class KeyRecorder final : public InputListener
    {
    public:
        explicit KeyRecorder(Calls& calls) : calls(calls) {}
        void OnKey(int /*index*/, Key /*key*/, bool isDown) override
        {
            calls.push_back(isDown ? "ui.KeyDown" : "ui.KeyUp");
        }

    private:
        Calls& calls;
    };

    Calls& calls;
    KeyRecorder keys;
};

class RecordingOverlay final : public GameDeveloperOverlay
{
public:
    explicit RecordingOverlay(Calls& calls) : calls(calls) {}

    void DrawDebugOverlay() override { calls.push_back("overlay.Draw"); }
    // Hands out the file for the one chosen group and null for the others, so a single frame
    // writes a single group's dump. The file belongs to the test.
    File* GetRenderingDump(RenderingDump which) const override { return which == dump ? file : nullptr; }

    RenderingDump dump = RenderingDump::Icons;
    File* file = nullptr;

private:
    Calls& calls;
};

/// Takes every cursor event in its area.
class RecordingWindow final : public Window
{
public:
    explicit RecordingWindow(Calls& calls) : Window(u"Recording"), calls(calls) {}

private:
    // True means that the event is taken, which keeps it from the interface and the camera. The
    // overrides can be private because the calls come through the base class.
    bool OnCursorDown(Point /*point*/, CursorButton /*button*/) override
    {
        calls.push_back("window.CursorDown");
        return true;
    }
    bool OnCursorUp(Point /*point*/, CursorButton /*button*/) override
    {
        calls.push_back("window.CursorUp");
        return true;
    }
    void OnPreCursorQuery() override { calls.push_back("window.PreCursorQuery"); }
    bool OnCursorQuery(Point /*point*/) override
    {
        calls.push_back("window.CursorQuery");
        return true;
    }
    bool OnScrollWheelMoved(Point /*point*/, float /*notches*/) override
    {
        calls.push_back("window.ScrollWheelMoved");
        return true;
    }

    Calls& calls;
};

/// Counts the refreshes that autosaves ask for.
class RecordingSavedView final : public SavedGameView
{
public:
    explicit RecordingSavedView(Calls& calls) : calls(calls) {}

    void RefreshBeforeAutoSave() override { calls.push_back("view.RefreshBeforeAutoSave"); }

private:
    Calls& calls;
};

/// A game whose view, interface and overlay write down what the frame asks of them, drawn on the headless device
/// as the engine draws it.
class GameRenderingTest : public DrawingTest
{
protected:
    static constexpr Rectangle windowArea = {0, 0, 100, 100};
    static constexpr Point overWindow = {50, 50};
    static constexpr Point overGalaxy = {300, 300};

    GameRenderingTest()
    {
        game.GetDrawing().SetScene(&scene);
        game.GetDrawing().SetPostProcess(&postProcess);
        game.GetDrawing().SetUserInterface(&userInterface);
        game.GetDrawing().SetDeveloperOverlay(&overlay);
        // The device renders through Core, and Core passes the frame on to its functor, so both
        // links are needed before RenderFrame reaches the game. The doubles are attached first, so
        // that the game has them by the time it can be called.
        Core::Get().SetFunctor(&game);
        D3D9Device::Get().SetRenderCallback(&Core::Get());
        window.SetArea(windowArea);
        MainWindow::Get().AddChild(window);
    }

    // MainWindow, the device and Core outlive the fixture and hold pointers into it. They are let
    // go here, while the members still exist, because members are destroyed after this body has
    // run.
    ~GameRenderingTest() override
    {
        MainWindow::Get().RemoveChild(window);
        D3D9Device::Get().SetRenderCallback(nullptr);
        Core::Get().SetFunctor(nullptr);
    }

    void RunFrame(bool isImmediateFrame = false)
    {
        // Clearing first makes the list hold one frame's calls. Whatever was recorded between two
        // frames is lost as well, so a test that looks for such calls has to check before it draws
        // again.
        calls.clear();
        D3D9Device::Get().RenderFrame(isImmediateFrame);
    }

    /// The calls from the first of these names to the second, both included.
    Calls Slice(const std::string& first, const std::string& last) const
    {
        // Searches for the last name from the first one onwards. If the first is missing, begin is
        // already the end and the second search finds nothing, so the result is empty; it is empty
        // too if the last name comes only before the first.
        const auto begin = std::ranges::find(calls, first);
        const auto end = std::find(begin, calls.end(), last);
        return end == calls.end() ? Calls() : Calls(begin, end + 1);
    }

    /// What the cursor's buttons and wheel reached.
    Calls GetCursorRouting() const
    {
        // Static, so the lambda below can use it without a capture. Cursor queries are left out
        // because they come with frames in which no button or wheel was touched.
        static const std::set<std::string> routing = {"window.CursorDown", "window.CursorUp", "window.ScrollWheelMoved",
                                                      "ui.CursorDown",     "ui.CursorUp",     "ui.ClickSelection",
                                                      "scene.ZoomIn",      "scene.ZoomOut"};
        Calls reached;
        std::ranges::copy_if(calls, std::back_inserter(reached),
                             [](const std::string& call) { return routing.contains(call); });
        return reached;
    }

    // The order of these members matters. The list comes first because the doubles take a
    // reference to it, and the game comes last so that it is destroyed before the doubles and the
    // view it points to.
    Calls calls;
    RecordingScene scene{calls};
    RecordingPostProcess postProcess{calls};
    RecordingUserInterface userInterface{calls};
    RecordingOverlay overlay{calls};
    RecordingWindow window{calls};
    RecordingSavedView savedView{calls};
    Game game{nullptr, nullptr, &savedView};
};

TEST_F(GameRenderingTest, UpdatesThenDrawsTheSceneThenTheInterface)
{
    InputState::Get().SetCursorPosition(overGalaxy);
    RunFrame();

    // The first frame has no earlier galaxy to match, so it begins by forgetting the picked
    // entities. Everything up to "ui.ClearCursorHoverTarget" is updating and hovering; drawing
    // follows, and the scene lists are cleared last, once nothing draws from them any more.
    EXPECT_THAT(calls,
                ElementsAre("ui.ForgetPickedEntities", "scene.UpdateScene", "ui.Update", "scene.UpdateEffects",
                            "ui.ResetHover", "window.PreCursorQuery", "ui.CursorQuery", "ui.ClearCursorHoverTarget",
                            "scene.RefreshSharedEffectParameters", "scene.DrawSkybox", "scene.DrawStarscape",
                            "scene.DrawGravityWells first", "scene.DrawScenePass first", "scene.DrawCameraScene",
                            "scene.DrawScenePass second", "scene.DrawExhaustTrails", "scene.DrawEffects",
                            "scene.DrawLensFlare", "scene.DrawGravityWells second", "scene.DrawMainViewOverlays",
                            "ui.Render", "ui.RenderHud", "overlay.Draw", "scene.ClearSceneLists"));
}

/// Its screens show a galaxy of their own while they are shown, as the front end's menus do.
class ScreensOverAGalaxy final : public GameFrontEnd
{
public:
    bool IsShowingScreen() const override { return isShowing; }
    Galaxy* GetScreenGalaxy() override { return &galaxy; }

    bool isShowing = true;

private:
    // Separate from the galaxy of the game itself, so turning isShowing on or off changes which
    // galaxy a frame shows.
    Galaxy galaxy;
};

// What the cursor picked lies in the galaxy that the frame showed, and a galaxy that goes tells of no entity that it
// takes along.
TEST_F(GameRenderingTest, TheInterfaceForgetsWhatItPickedBeforeAFrameThatShowsAnotherGalaxy)
{
    ScreensOverAGalaxy screens;
    Game withScreens{&screens, nullptr, &savedView};
    withScreens.GetDrawing().SetScene(&scene);
    withScreens.GetDrawing().SetUserInterface(&userInterface);
    Core::Get().SetFunctor(&withScreens);
    // A change of galaxy from one frame to the next is what counts, not whether screens are shown.
    // The second and fourth frames repeat the galaxy before them and forget nothing; the third and
    // fifth switch over and forget once more.
    for (const auto& [isShowingScreens, isForgotten] :
         {std::pair(true, true), {true, false}, {false, true}, {false, false}, {true, true}})
    {
        screens.isShowing = isShowingScreens;
        RunFrame();
        // Forgetting has to come before the scene and the interface are updated, or they could
        // still use entities of the galaxy that was shown before.
        const Calls forgetThenUpdate = {"ui.ForgetPickedEntities", "scene.UpdateScene", "ui.Update"};
        EXPECT_EQ(Slice("ui.ForgetPickedEntities", "ui.Update"), isForgotten ? forgetThenUpdate : Calls())
            << isShowingScreens;
    }
    // The second game is local and is destroyed at the end of this body, before the fixture's
    // destructor clears the functor, so Core must be pointed away from it here.
    Core::Get().SetFunctor(&game);
}

TEST_F(GameRenderingTest, ACursorAwayFromTheWindowHoversNothing)
{
    InputState::Get().SetCursorPosition(overWindow);
    // The position stays over the window, so it must be this flag and not the coordinates that
    // stops the query.
    InputState::Get().SetCursorInWindow(false);
    RunFrame();
    EXPECT_EQ(std::ranges::count(calls, "window.PreCursorQuery"), 1) << "what was hovered is let go";
    EXPECT_EQ(std::ranges::count(calls, "window.CursorQuery"), 0);
    EXPECT_EQ(std::ranges::count(calls, "ui.CursorQuery"), 0);
}

TEST_F(GameRenderingTest, AnImmediateFrameStillDrawsTheHudButNotTheInterfaceOrTheOverlay)
{
    RunFrame(true);

    // Compared with a normal frame, "ui.Render" and "overlay.Draw" are missing from this stretch
    // while "ui.RenderHud" stays.
    EXPECT_THAT(Slice("scene.DrawMainViewOverlays", "scene.ClearSceneLists"),
                ElementsAre("scene.DrawMainViewOverlays", "ui.RenderHud", "scene.ClearSceneLists"));
}

TEST_F(GameRenderingTest, ThePostProcessDrawsItsPassesWithoutTheBackgroundsAndIsClearedAfterwards)
{
    postProcess.isEnabled = true;
    RunFrame();

    // The bloom pass goes without the starscape, the gravity wells and the two scene passes, which
    // a plain frame draws in between.
    EXPECT_THAT(Slice("post.Render", "post.ClearFlags"),
                ElementsAre("post.Render", "scene.RefreshSharedEffectParameters", "scene.DrawSkybox bloom",
                            "scene.DrawCameraScene bloom", "scene.DrawExhaustTrails", "scene.DrawEffects",
                            "post.ClearFlags"));
    EXPECT_THAT(calls, Not(Contains("scene.DrawStarscape")));
}

TEST_F(GameRenderingTest, TheGreenScreenFillsTheScreenInsteadOfTheSkybox)
{
    // A frame with the switch off comes first, to show that no ordinary clear is green. Otherwise
    // the check below could pass for the wrong reason.
    RunFrame();
    for (const RecordedClear& clear : GetFrame().GetClears())
        EXPECT_NE(clear.color, Color(NamedColor::Green));

    DebugSwitches::Get().showGreenScreen = true;
    RunFrame();

    ASSERT_THAT(GetFrame().GetSteps(), Not(IsEmpty()));
    // The clear must be the very first step, since it would wipe out anything drawn before it.
    // Only the skybox gives way: the camera's scene is still drawn over the green.
    EXPECT_EQ(GetFrame().GetSteps()[0], RecordedFrame::Step::Clear);
    EXPECT_EQ(GetFrame().GetClears()[0].color, Color(NamedColor::Green));
    EXPECT_THAT(calls, Not(Contains("scene.DrawSkybox")));
    EXPECT_THAT(calls, Contains("scene.DrawCameraScene"));
}

TEST_F(GameRenderingTest, TheInterpolationTimeIsTheRealTimeSinceTheTickBeganUpToOneTick)
{
    struct Case
    {
        double sinceTick;
        float interpolation;
    };
    // A tick lasts 0.01 s. Exactly 0.010 still counts, but 0.011 gives 0 and not 0.010, so a time
    // past one tick is dropped instead of being held at the limit.
    for (const Case& test : {Case{0.004, 0.004f}, Case{0.010, 0.010f}, Case{0.011, 0.0f}, Case{1.0, 0.0f}})
    {
        AdvanceTime(test.sinceTick);
        RunFrame();
        EXPECT_NEAR(game.GetDrawing().GetTickInterpolationTime(), test.interpolation, 1e-5f) << test.sinceTick;
        game.SimulateTick(); // which starts the tick timer again
    }
}

TEST_F(GameRenderingTest, EffectsMoveOnByTheGameTimeSimulatedSinceTheLastFrame)
{
    for (int tick = 0; tick < 3; ++tick)
        game.SimulateTick();
    RunFrame();
    RunFrame();

    ASSERT_EQ(scene.effectSteps.size(), 2U);
    // Three ticks of 0.01 s were simulated before the first frame. None ran between the two
    // frames, so the second step is 0: the effects follow simulated time and not the number of
    // frames drawn.
    EXPECT_NEAR(scene.effectSteps[0], 0.03f, 1e-6f);
    EXPECT_EQ(scene.effectSteps[1], 0.0f);
}

TEST_F(GameRenderingTest, OnlyABoxSelectionOfMoreThanTwoPixelsEachWayIsDrawnAndHoldsTheQueryToTheGalaxy)
{
    struct Case
    {
        Rectangle box;
        bool isShown;
    };
    InputState::Get().SetCursorPosition(overWindow);
    // A box from 10 to 12 is 2 wide and too small, while one from 10 to 13 is 3 and enough. The
    // first two cases are large one way and small the other, so both sides have to pass the limit.
    for (const Case& test : {Case{{10, 10, 12, 60}, false}, Case{{10, 10, 60, 12}, false}, Case{{10, 10, 13, 13}, true},
                             Case{{200, 100, 400, 300}, true}})
    {
        userInterface.boxSelection = test.box;
        RunFrame();

        EXPECT_EQ(std::ranges::count(calls, "post.DrawSelectionBox " + Describe(test.box)), test.isShown ? 1 : 0)
            << Describe(test.box);
        // The cursor is over the window throughout and outside the boxes that are shown, so it is
        // the box being shown, not the cursor lying in it, that sends the query past the window to
        // the galaxy.
        EXPECT_EQ(std::ranges::count(calls, "window.CursorQuery"), test.isShown ? 0 : 1) << Describe(test.box);
        EXPECT_EQ(std::ranges::count(calls, "ui.CursorQuery"), test.isShown ? 1 : 0) << Describe(test.box);
    }
}

TEST_F(GameRenderingTest, ACursorEventThatAWindowTakesNeverReachesTheUserInterface)
{
    struct Case
    {
        Point cursor;
        bool isClickOnEntity;
        Calls pressed;
        Calls released;
    };
    // A release is offered to the click selection first. In the last case that finds an entity, so
    // the interface gets the release although the window had taken the press; in the first case
    // the window gets both.
    const Case cases[] = {
        {overWindow, false, {"window.CursorDown"}, {"ui.ClickSelection", "window.CursorUp"}},
        {overGalaxy, false, {"ui.CursorDown"}, {"ui.ClickSelection", "ui.CursorUp"}},
        {overWindow, true, {"window.CursorDown"}, {"ui.ClickSelection", "ui.CursorUp"}},
    };
    for (const Case& test : cases)
    {
        InputState::Get().SetCursorPosition(test.cursor);
        userInterface.isClickOnEntity = test.isClickOnEntity;

        devices.mouse.Press(MouseButton::Left);
        RunFrame();
        EXPECT_EQ(GetCursorRouting(), test.pressed);
        // The drawing notes the button as held whoever took the press, so the state holds for the
        // window and for the galaxy alike.
        EXPECT_TRUE(game.GetDrawing().IsCursorButtonDown(CursorButton::Primary));
        EXPECT_TRUE(WindowPainter::Get().GetCursor().isButtonHeld);

        devices.mouse.Release(MouseButton::Left);
        RunFrame();
        EXPECT_EQ(GetCursorRouting(), test.released);
        EXPECT_FALSE(game.GetDrawing().IsCursorButtonDown(CursorButton::Primary));
    }
}

TEST_F(GameRenderingTest, EachButtonKeepsItsOwnState)
{
    InputState::Get().SetCursorPosition(overGalaxy);
    devices.mouse.Press(MouseButton::Right);
    RunFrame();

    EXPECT_TRUE(game.GetDrawing().IsCursorButtonDown(CursorButton::Secondary));
    EXPECT_FALSE(game.GetDrawing().IsCursorButtonDown(CursorButton::Primary));
    // The painter's cursor shows a held button for the primary one alone, as the test before this
    // one saw it set by a left press.
    EXPECT_FALSE(WindowPainter::Get().GetCursor().isButtonHeld);
}

TEST_F(GameRenderingTest, TheWheelZoomsTheCameraWhereNoWindowTakesIt)
{
    InputState::Get().SetCursorPosition(overWindow);
    devices.mouse.TurnWheel(1.0f);
    RunFrame();
    EXPECT_THAT(GetCursorRouting(), ElementsAre("window.ScrollWheelMoved"));

    InputState::Get().SetCursorPosition(overGalaxy);
    devices.mouse.TurnWheel(1.0f);
    RunFrame();
    EXPECT_THAT(GetCursorRouting(), ElementsAre("scene.ZoomIn"));

    devices.mouse.TurnWheel(-1.0f);
    RunFrame();
    EXPECT_THAT(GetCursorRouting(), ElementsAre("scene.ZoomOut"));

    calls.clear();
    // Called directly and without a frame, hence the clearing by hand above. Zero notches zoom
    // out, so zooming in takes a value above zero.
    game.GetDrawing().OnScrollWheel(0.0f);
    EXPECT_THAT(GetCursorRouting(), ElementsAre("scene.ZoomOut"));
}

TEST_F(GameRenderingTest, KeysGoOnToTheUserInterface)
{
    devices.keyboard.Tap(Key::A);
    RunFrame();

    EXPECT_THAT(calls, Contains("ui.KeyDown"));
    EXPECT_THAT(calls, Contains("ui.KeyUp"));
}

TEST_F(GameRenderingTest, ADumpHoldsTheFlushesOfItsOwnGroupOnly)
{
    struct Case
    {
        RenderingDump dump;
        int flushes;
    };
    for (const Case& test :
         {Case{RenderingDump::Icons, 2}, Case{RenderingDump::IconOverlays, 1}, Case{RenderingDump::Windows, 1}})
    {
        // Each case opens the same name for writing, so the file starts out empty and the flushes
        // of an earlier case aren't counted again.
        File file = File::Open(u"Dump.txt", FileMode::Write, FileType::Text);
        overlay.dump = test.dump;
        overlay.file = &file;
        RunFrame();
        // The overlay must not keep a pointer to a file that is about to be closed and that goes
        // out of scope with this pass. Closing comes before reading, so that the whole text is on
        // disk.
        overlay.file = nullptr;
        ASSERT_TRUE(file.Close());

        const std::string text = ReadWholeFile("Dump.txt");
        int flushes = 0;
        // Counts the matches by searching on from one character after the last one found, until
        // find gives npos.
        for (std::size_t at = text.find("WindowPainter -> Flush"); at != std::string::npos;
             at = text.find("WindowPainter -> Flush", at + 1))
            ++flushes;
        EXPECT_EQ(flushes, test.flushes) << int(test.dump);
    }
}

/// The game as the engine starts it, over the game's data.
class InitializedGameRenderingTest : public GameRenderingTest
{
protected:
    // The base constructor has already built and attached the game by now. Strings and brushes are
    // loaded here, while Initialize is left to the tests, since the brush list test does without
    // it.
    InitializedGameRenderingTest()
    {
        CopyData("data");
        StringSystem::Get().Load();
        BrushSystem::Get().LoadBrushSets();
    }
};

TEST_F(InitializedGameRenderingTest, ADeviceResetFitsTheCameraAndTheRootWindowToTheBackBuffer)
{
    ASSERT_TRUE(game.Initialize());
    EXPECT_THAT(scene.viewports, ElementsAre(Size(screenSize)));

    DeviceSettings settings = D3D9Device::Get().GetSettings();
    settings.backBufferSize = {800, 600};
    ASSERT_TRUE(D3D9Device::Get().ChangePresentParameters(settings, false));

    EXPECT_THAT(scene.viewports, ElementsAre(Size(screenSize), Size{800, 600}));
    EXPECT_EQ(MainWindow::Get().GetArea(), (Rectangle{0, 0, 800, 600}));
    game.Shutdown();

    // A reset after Shutdown must no longer reach the scene, so the count stays at the two
    // viewports from Initialize and from the change to 800 by 600.
    D3D9Device::Get().ChangePresentParameters(D3D9Device::Get().GetSettings(), true);
    EXPECT_EQ(scene.viewports.size(), 2U);
}

TEST_F(InitializedGameRenderingTest, TheBrushListsAreFilledOnlyWhileTheirSwitchesAreOn)
{
    struct Case
    {
        bool showRendered;
        bool showUnderCursor;
        Point cursor;
        std::size_t rendered;
        std::size_t underCursor;
    };
    userInterface.hudBrush = BrushSystem::Get().FindBrush(u"GameEventPing");
    ASSERT_NE(userInterface.hudBrush, nullptr);
    DebugSwitches& switches = DebugSwitches::Get();
    DebugOverlayText& text = game.GetDrawing().GetDebugOverlayText();
    // The last case has both switches on but the cursor off the brush, so the brush is listed as
    // rendered and not as under the cursor. That shows the two lists are filled independently.
    for (const Case& test : {Case{false, false, {10, 10}, 0, 0}, Case{true, false, {10, 10}, 1, 0},
                             Case{false, true, {10, 10}, 0, 1}, Case{true, true, {300, 300}, 1, 0}})
    {
        switches.showBrushesRendered = test.showRendered;
        switches.showBrushesUnderCursor = test.showUnderCursor;
        InputState::Get().SetCursorPosition(test.cursor);
        RunFrame();

        EXPECT_EQ(text.brushesRenderedLines.GetLines().size(), test.rendered);
        EXPECT_EQ(text.brushesUnderCursorLines.GetLines().size(), test.underCursor);
        // The test empties both lists itself, so that each case counts the lines of its own frame.
        text.brushesRenderedLines.Clear();
        text.brushesUnderCursorLines.Clear();
    }
}

TEST_F(InitializedGameRenderingTest, OneSeedSumsAlikeWhetherItsFramesAreDrawnOrNot)
{
    Settings::Get().SetInt(SettingKey::CalculateCheckSumDetail, 3);
    Settings::Get().SetInt(SettingKey::CalculateCheckSumTickFrequency, 1);
    ASSERT_TRUE(game.Initialize());
    InputState::Get().SetCursorPosition(overGalaxy);
    // Indexed by isDrawn: the undrawn run fills sums[0] and the drawn run sums[1]. Both start from
    // the same 11, so any difference between them must come from drawing.
    std::vector<std::uint32_t> sums[2];
    for (const bool isDrawn : {false, true})
    {
        SCOPED_TRACE(isDrawn ? "drawn" : "undrawn");
        ASSERT_TRUE(game.StartGame(MakeComputersOnCrossingStart(11)));
        for (int frame = 0; frame < 300; ++frame)
        {
            game.Update();
            if (isDrawn)
                RunFrame();
            // Taken after the frame, if there is one, so a frame that disturbs the simulation
            // shows up in the sums that follow, with the first differing entry marking roughly
            // where.
            sums[isDrawn].push_back(game.GetSyncMonitor().GetCheckSum());
        }
        game.EndGame(false);
    }
    // The list still holds the last drawn frame, which proves that the second run really drew its
    // scene.
    EXPECT_THAT(calls, Contains("scene.DrawCameraScene"));
    // Sums that never changed would be equal in both runs whatever drawing did, so the comparison
    // below means something only if they move.
    EXPECT_NE(sums[0].front(), sums[0].back()) << "the computers play";
    EXPECT_EQ(sums[0], sums[1]);
    game.Shutdown();
}

TEST_F(InitializedGameRenderingTest, TheInterfaceForgetsWhatItPickedInAGameThatEndedBeforeTheNextFrame)
{
    ASSERT_TRUE(game.Initialize());
    ASSERT_TRUE(game.StartGame(MakeComputersOnCrossingStart(11)));
    RunFrame();
    game.Update();
    RunFrame();
    EXPECT_THAT(calls, Not(Contains("ui.ForgetPickedEntities"))) << "the same galaxy, played on";

    // Ending the game empties the galaxy but keeps the object, so comparing the galaxy's address
    // with that of the last frame isn't enough to know that the picked entities are gone.
    game.EndGame(false);
    RunFrame();
    EXPECT_THAT(calls, Contains("ui.ForgetPickedEntities")) << "the same galaxy, cleared";
    game.Shutdown();
}

TEST_F(InitializedGameRenderingTest, AnAutosaveRefreshesTheEmpireWindowAndDrawsAFrameAtOnceBeforeItSaves)
{
    Settings::Get().SetBool(SettingKey::IsAutoSaveOn, true);
    Settings::Get().SetInt(SettingKey::AutoSaveTickFrequency, 1);
    ASSERT_TRUE(game.Initialize());
    ASSERT_TRUE(game.StartGame(MakeComputersOnCrossingStart(11)));
    // The start's own due tick is skipped; the first autosave comes at tick 100.
    for (int frame = 0; frame < 100; ++frame)
        game.Update();
    // RunFrame is never called in this test, so the list has been growing since the fixture was
    // built, and a HUD call in it could come only from a frame that the game drew itself.
    EXPECT_THAT(calls, Not(Contains("ui.RenderHud"))) << "no frame is drawn but the autosave's";
    game.Update();
    // The slice is empty unless the HUD is drawn after the refresh, so this checks the order as
    // well as the two calls.
    EXPECT_THAT(Slice("view.RefreshBeforeAutoSave", "ui.RenderHud"), Not(IsEmpty())) << "a frame after the refresh";
    EXPECT_THAT(calls, Not(Contains("ui.Render"))) << "an immediate one";
    // Waits for saves that still run in the background before the game they belong to is ended and
    // shut down.
    game.GetSaves().FinishBackgroundSaves();
    game.EndGame(false);
    game.Shutdown();
}

} // namespace
} // namespace Velk
