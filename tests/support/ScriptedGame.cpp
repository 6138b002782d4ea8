/*
 * Plays the whole game on headless devices, frame by frame. MakeGame and DestroyGame bracket the
 * life of the game and its view, and RestartProgram runs one after the other with an engine
 * restart between them. The methods for the user's input set a device's state and then run a
 * frame, in which the game sees it; longer gestures are chains of these, so their number of frames
 * is part of what they do.
 */
#include "tests/support/ScriptedGame.h"

#include "engine/media/device/D3D9Device.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "game/galaxy/Galaxy.h"
#include "game/rules/GameClock.h"

namespace Velk
{

ScriptedGame::ScriptedGame(Size screenSize, const std::function<void()>& changeData) : screenSize(screenSize)
{
    CopyData("data");
    // Must come between the copy and MakeGame: earlier there is nothing to change, later the data
    // is already loaded.
    if (changeData)
        changeData();
    MakeGame();
}

ScriptedGame::~ScriptedGame()
{
    DestroyGame();
}

// The view is made from an initialized game, whose galaxy it needs, and becomes the drawing's
// scene only once it has its viewport.
void ScriptedGame::MakeGame()
{
    devices.StartGraphics(screenSize);
    StringSystem::Get().Load();
    BrushSystem::Get().LoadBrushSets();
    game = std::make_unique<Game>(&frontEnd, &notices, &saves, &network);
    EXPECT_TRUE(game->Initialize());
    view = std::make_unique<GalaxyView>(*game);
    view->Initialize(game->GetGalaxy());
    view->SetViewport(D3D9Device::Get().GetBackBufferSize());
    game->GetDrawing().SetScene(view.get());
}

// The scene is cleared first, so that the drawing never points to a view that is gone. Game and
// view are both shut down before either is deleted.
void ScriptedGame::DestroyGame()
{
    game->GetDrawing().SetScene(nullptr);
    view->Shutdown();
    game->Shutdown();
    game.reset();
    view.reset();
}

void ScriptedGame::RestartProgram()
{
    DestroyGame();
    D3D9Device::Get().ReleaseDevice();
    Restart();
    // The engine has started anew, so the headless devices must be put in place again before the
    // game is made.
    devices.Install();
    MakeGame();
}

void ScriptedGame::StartGame(int seed, PlayerAIDifficulty difficulty)
{
    StartGame(MakeGameStart(seed, difficulty));
}

GameStart ScriptedGame::MakeGameStart(int seed, PlayerAIDifficulty difficulty)
{
    GameStart start{.seed = seed};
    start.galaxySetup.scenarioFileName = u"Crossing";
    start.galaxySetup.scenarioFileLocation = GalaxyScenarioFileLocation::BuiltInSmall;
    // Closes all slots first and then opens two, so that no slot keeps a default that would add a
    // player.
    for (PlayerSetupSlot& slot : start.playerSetup.slots)
    {
        slot.actualRace = EntityDefName(u"PlayerTech");
        slot.status = PlayerSetupSlotStatus::Closed;
    }
    start.playerSetup.slots[0].status = PlayerSetupSlotStatus::Human;
    PlayerSetupSlot& opponent = start.playerSetup.slots[1];
    opponent.status = PlayerSetupSlotStatus::AI;
    opponent.teamIndex = 1;
    opponent.aiDifficulty = difficulty;
    return start;
}

// A failed ASSERT leaves only this function: the test is marked as failed, but its next lines
// still run.
void ScriptedGame::StartGame(const GameStart& start)
{
    ASSERT_TRUE(game->StartGame(start));
}

// The running game ends before the load is tried, so a false result does not bring it back.
bool ScriptedGame::LoadSavedGame(StringView name)
{
    game->EndGame(false);
    return game->StartGame({.savedGameKind = SavedGameKind::SaveSinglePlayer, .savedGameName = DynamicString(name)});
}

void ScriptedGame::RunFrame()
{
    windowEvents.Poll();
    game->Update();
    game->Render(false);
    // Typing reaches the windows after the frame is drawn, as in the game program's loop.
    windowEvents.DeliverTyping();
}

void ScriptedGame::RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame)
        RunFrame();
}

// Only the clock ends the loop, so the game must be advancing. If the tick is already reached, no
// frame runs and `eachFrame` is not called.
std::uint32_t ScriptedGame::RunFramesUntilTick(int tick, const std::function<void()>& eachFrame)
{
    while (GameClock::Get().GetTick() < tick)
    {
        RunFrame();
        eachFrame();
    }
    return GetGalaxy().GetCheckSum(true);
}

void ScriptedGame::PressKey(Key key)
{
    devices.keyboard.Press(key);
    RunFrame();
}

void ScriptedGame::ReleaseKey(Key key)
{
    devices.keyboard.Release(key);
    RunFrame();
}

// Takes three frames: the modifiers go down without one, so they arrive together with the key, and
// come up in a last one.
void ScriptedGame::TapKey(Key key, std::initializer_list<Key> modifiers)
{
    for (const Key modifier : modifiers)
        devices.keyboard.Press(modifier);
    PressKey(key);
    ReleaseKey(key);
    for (const Key modifier : modifiers)
        devices.keyboard.Release(modifier);
    RunFrame();
}

void ScriptedGame::MoveCursor(Point position)
{
    devices.window.MoveCursor(position);
    RunFrame();
}

void ScriptedGame::PressButton(MouseButton button)
{
    devices.mouse.Press(button);
    RunFrame();
}

void ScriptedGame::ReleaseButton(MouseButton button)
{
    devices.mouse.Release(button);
    RunFrame();
}

void ScriptedGame::Click(Point position, MouseButton button)
{
    MoveCursor(position);
    PressButton(button);
    ReleaseButton(button);
}

void ScriptedGame::Drag(Point from, Point to, MouseButton button)
{
    MoveCursor(from);
    PressButton(button);
    MoveCursor(to);
    ReleaseButton(button);
}

void ScriptedGame::DragWithinFrame(Point from, Point to, MouseButton button)
{
    MoveCursor(from);
    // The events carry their own positions, because by the time the frame reads them the cursor is
    // already at `to`.
    devices.mouse.PressAt(button, from);
    devices.window.MoveCursor(to);
    devices.mouse.ReleaseAt(button, to);
    RunFrame();
}

void ScriptedGame::TurnWheel(float notches)
{
    devices.mouse.TurnWheel(notches);
    RunFrame();
}

} // namespace Velk
