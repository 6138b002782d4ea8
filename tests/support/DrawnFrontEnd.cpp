#include "tests/support/DrawnFrontEnd.h"

#include "engine/media/device/D3D9Device.h"
#include "engine/media/fonts/FontSystem.h"
#include "engine/media/meshes/MeshSystem.h"
#include "engine/media/sound/SoundSystem.h"
#include "engine/media/textures/TextureSystem.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "engine/ui/windows/MainWindow.h"
#include "platform/devices/Devices.h"

namespace Velk
{

DrawnFrontEnd::DrawnFrontEnd(Size screenSize)
{
    Devices::Get().Install({.graphics = &graphics, .window = &window, .keyboard = &keyboard, .mouse = &mouse});
    TextureSystem::Get().SetTextureFolder(u"Textures");
    MeshSystem::Get().SetMeshFolder(u"Mesh");
    Settings::Get().SetBool(SettingKey::ShowIntroMovies, false);
    StringSystem::Get().Load();
    FontSystem::Get().LoadFonts();
    BrushSystem::Get().LoadBrushSets();
    SoundSystem::Get().LoadSoundData();
    D3D9Device::Get().SetPendingVideoMode({.windowedSize = screenSize});
    D3D9Device::Get().ApplyPendingVideoMode();
    hasInitialized = game.Initialize();
    view.Initialize(game.GetGalaxy());
    view.SetViewport(screenSize);
    game.GetDrawing().SetScene(&view);
    game.SetNetwork(&network);
    MainWindow::Get().AddChild(frontEnd);
    NetworkSystem::InitPlayerProfile();
    frontEnd.SetNetwork(&network);
    frontEnd.CreateScreens(game);
}

DrawnFrontEnd::~DrawnFrontEnd()
{
    network.Shutdown();
    game.EndGame(false);
    frontEnd.Close();
    frontEnd.DestroyScreens();
    MainWindow::Get().RemoveChild(frontEnd);
    game.GetDrawing().SetScene(nullptr);
    view.Shutdown();
    game.SetNetwork(nullptr);
    game.Shutdown();
    D3D9Device::Get().ReleaseDevice();
    Devices::Get().Install({});
}

void DrawnFrontEnd::RunFrame()
{
    game.Update();
    DrawFrame();
}

void DrawnFrontEnd::DrawFrame()
{
    graphics.BeginFrame();
    game.GetDrawing().Render(false);
}

} // namespace Velk
