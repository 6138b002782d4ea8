#include "play/GamePictures.h"

#include "engine/core/MainLoop.h"
#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/text/Utf.h"
#include "engine/foundation/time/Clock.h"
#include "engine/foundation/time/Timer.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/media/input/InputState.h"
#include "engine/ui/windows/MainWindow.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/root/HUD.h"
#include "game/rules/GameClock.h"
#include "game/session/Game.h"
#include "game/view/space/PostProcess.h"
#include "platform/devices/Devices.h"

#include <algorithm>
#include <chrono>

namespace Velk
{
namespace
{

/// Icons fade in, and the camera settles, over this much real time before a picture is taken.
constexpr double settleSeconds = 0.6;

/// The camera looks where the next picture will this many ticks before it, so that what it shows has started its
/// effects: weapons and explosions make theirs only near the camera.
constexpr int aimLeadTicks = 300;
constexpr std::chrono::milliseconds frameInterval{15};

} // namespace

GamePictures::GamePictures(const GameProgramOptions& options, Game& game)
    : options(options), game(game), planned(options.screenshots), isWanted(!planned.empty() || options.isWindowed),
      isHeadless(!options.isWindowed), view(game), orders(game, Selection::Get())
{
    std::ranges::stable_sort(planned, {}, &PlannedScreenshot::tick);
    if (!isWanted || !isHeadless)
        return;

    Devices::Get().Install({.graphics = &graphics, .window = &window});
    // Nobody points at a game without a window: its pictures show nothing hovered where the cursor would rest.
    window.MoveCursorAway();
    InputState::Get().SetCursorInWindow(false);
    MainLoop::UseDataFolders();
}

GamePictures::~GamePictures()
{
    if (!isWanted)
        return;
    game.GetDrawing().SetScene(nullptr);
    game.GetDrawing().SetPostProcess(nullptr);
    game.GetHotReload().SetView(nullptr);
    if (isViewStarted && !isHeadless)
    {
        UserInterface::Get().SetOrders(nullptr);
        UserInterface::Get().Stop();
    }
    if (isViewStarted)
    {
        MainWindow::Get().RemoveChild(HUD::Get());
        view.SetIconPieces(nullptr);
        HUD::Get().DestroyChildWindows();
        view.Shutdown();
    }
    if (!isHeadless)
        return;
    D3D9Device::Get().ReleaseDevice();
    Devices::Get().Install({});
}

void GamePictures::StartView()
{
    if (!isWanted)
        return;
    // Without a window the device is made only now that the engine knows the data folders, which its effects are
    // read from. The game's frames and the view hear of the device only from their initialisation on, so a window's
    // is made again for them to load what they draw with.
    D3D9Device& device = D3D9Device::Get();
    if (isHeadless)
    {
        device.SetPendingVideoMode({.windowedSize = {options.pictureSize.width, options.pictureSize.height}});
        device.ApplyPendingVideoMode();
    }
    else
        device.ChangePresentParameters(device.GetSettings(), true);
    view.Initialize(game.GetGalaxy());
    view.SetViewport(device.GetBackBufferSize());
    game.GetDrawing().SetScene(&view);
    game.GetDrawing().SetPostProcess(&PostProcess::Get());
    game.GetHotReload().SetView(&reloads);
    // In a window a player selects and orders through the view; pictures alone are taken with no interface over them.
    if (!isHeadless)
    {
        UserInterface::Get().Start(game, view);
        UserInterface::Get().SetOrders(&orders);
    }
    else
        view.SetOverlayInterface(&pictureOverlays);
    HUD& hud = HUD::Get();
    hud.CreateChildWindows(game);
    view.SetIconPieces(&hud.GetIconPieces());
    MainWindow::Get().AddChild(hud);
    isViewStarted = true;
}

void GamePictures::TakeDuePictures()
{
    const int tick = GameClock::Get().GetTick();
    while (!planned.empty() && planned.front().tick <= tick)
    {
        if (!TakePicture(planned.front()))
            hasFailed = true;
        planned.erase(planned.begin());
    }
    if (planned.empty() || planned.front().tick - tick > aimLeadTicks)
        return;
    // Without a window nothing else draws the frames that the effects start in.
    if (AimCamera() && isHeadless && isViewStarted)
        DrawFrame();
}

bool GamePictures::DrawFrame()
{
    GraphicsDevice* device = D3D9Device::Get().GetGraphics();
    if (!device)
        return false;
    device->BeginFrame();
    game.GetDrawing().Render(false);
    return true;
}

bool GamePictures::AimCamera()
{
    // A window's pictures show what its player sees, unless the options say where to look.
    if (!isHeadless && !options.focusSlot && !options.focusEntity)
        return true;
    if (!options.focusEntity)
    {
        if (options.focusSlot)
            view.LookAcrossHome(*options.focusSlot);
        else
            view.LookAtWholeGalaxy();
        return true;
    }
    Entity* entity = game.GetGalaxy().FindEntityById(*options.focusEntity);
    const std::optional<float> distance =
        options.focusDistance ? std::optional(float(*options.focusDistance)) : std::nullopt;
    return entity && view.LookAcross(*entity, distance);
}

bool GamePictures::TakePicture(const PlannedScreenshot& picture)
{
    if (!AimCamera())
    {
        ReportError("Failed to take the picture '%s': there is no entity %d in space.\n", picture.file,
                    *options.focusEntity);
        return false;
    }
    Timer settling;
    settling.Start();
    do
    {
        if (!DrawFrame())
        {
            ReportError("Failed to take the picture '%s': the graphics device is not ready.\n", picture.file);
            return false;
        }
        Clock::Get().Sleep(frameInterval);
    } while (settling.GetElapsedTime() < settleSeconds);

    DrawFrame();
    return D3D9Device::Get().GetGraphics()->SaveScreenshot(ToUtf16(picture.file));
}

} // namespace Velk
