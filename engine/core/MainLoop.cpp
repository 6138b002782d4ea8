#include "engine/core/MainLoop.h"

#include "engine/core/debug/Profiler.h"
#include "engine/foundation/time/Clock.h"
#include "engine/media/fonts/FontSystem.h"
#include "engine/media/input/GamePads.h"
#include "engine/media/input/InputState.h"
#include "engine/media/meshes/MeshSystem.h"
#include "engine/media/movies/MoviePlayer.h"
#include "engine/media/sound/SoundSystem.h"
#include "engine/media/sound/music/MusicSystem.h"
#include "engine/media/textures/TextureSystem.h"
#include "engine/services/Directories.h"
#include "engine/services/Mods.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "engine/services/WatchedFiles.h"
#include "engine/ui/brushes/BrushSystem.h"

#include <cassert>
#include <optional>
#include <utility>

namespace Velk
{
namespace
{

/// Spaces the passes evenly. A late wake-up shortens the next wait, but time that slow passes lose is not made up.
class Pacer
{
public:
    void WaitForNextPass()
    {
        due += MainLoop::passTime;
        if (const std::chrono::nanoseconds now = GetTime(); now < due)
            Clock::Get().Sleep(due - now);
        else
            due = now;
    }

private:
    static std::chrono::nanoseconds GetTime() { return std::chrono::nanoseconds(Clock::Get().GetCounter()); }

    std::chrono::nanoseconds due = GetTime();
};

/// Comes before all else: a save of the settings would otherwise replace the user's with the defaults, and they name
/// the data roots.
void LoadUserSettings()
{
    Settings::Get().Load();
    Mods::Get().ApplySettings();
}

/// For trying the game without its art: each mesh is a sphere of a common size with the points that ships look for.
MeshSystem::Mock MakeMockMesh()
{
    constexpr float radius = 100.0f;
    return {radius, {u"Hangar", u"Weapon:0", u"Weapon:1", u"Weapon:2"}};
}

void LoadData()
{
    MainLoop::UseDataFolders();
    const bool isMeshMock = Settings::Get().GetBool(SettingKey::MeshMock);
    MeshSystem::Get().SetMockMode(isMeshMock ? std::optional(MakeMockMesh()) : std::nullopt);

    StringSystem::Get().Load();
    FontSystem::Get().LoadFonts();
    BrushSystem::Get().LoadBrushSets();
    SoundSystem::Get().LoadSoundData();
    MusicSystem::Get().LoadMusicData();
}

/// The pipeline effects are loaded with the device.
void StartDevices()
{
    const Settings& settings = Settings::Get();
    Core& core = Core::Get();
    D3D9Device::Get().SetRenderCallback(&core);
    D3D9Device::Get().SetInputAcquirer(&InputState::Get());

    core.SetWindowedClientSize(
        {settings.GetInt(SettingKey::VideoWindowedWidth), settings.GetInt(SettingKey::VideoWindowedHeight)});
    Core::ApplyVideoMode(core.GetVideoModeFromSettings());
    GamePads::Get().FindPads();

    // No sound starts until an update has seen that the window has the focus.
    SoundSystem::Get().Update();
}

void StopDevices()
{
    MusicSystem::Get().ClearContexts();
    SoundSystem::Get().StopAll();
    MeshSystem::Get().FlushPendingReleases();

    D3D9Device& device = D3D9Device::Get();
    device.ReleaseDevice();
    device.SetRenderCallback(nullptr);
    device.SetInputAcquirer(nullptr);
}

void UpdateApplication(Core::Functor& application)
{
    const Profiler::Section section("Update");
    application.Update();
    WatchedFiles::Get().ProcessChangedFiles();
}

void UpdateMedia()
{
    const Profiler::Section section("Media");
    SoundSystem::Get().Update();
    MusicSystem::Get().Update();
    MoviePlayer::Get().Update();
}

void RenderFrame()
{
    const Profiler::Section section("Render");
    D3D9Device::Get().RenderFrame();
}

} // namespace

bool MainLoop::Run()
{
    if (!StartUp())
        return false;

    for (Pacer pacer; !Core::Get().IsExitRequested(); pacer.WaitForNextPass())
        RunPass();

    Shutdown();
    return true;
}

bool MainLoop::StartUp(const std::function<void()>& overrideSettings)
{
    assert(!isStarted && "The run has begun already.");
    isStarted = true;
    Core::Get().WithdrawExitRequest();

    LoadUserSettings();
    if (overrideSettings)
        overrideSettings();
    LoadData();
    StartDevices();
    WatchedFiles::Get().Start();

    // Installed first, so that it can draw a loading screen while it initialises.
    Core::Get().SetFunctor(&application);
    if (!application.Initialize())
        Shutdown();
    return isStarted;
}

void MainLoop::UseDataFolders()
{
    const Directories& directories = Directories::Get();
    TextureSystem::Get().SetTextureFolder(directories.GetDirectory(Directory::Textures));
    MeshSystem::Get().SetMeshFolder(directories.GetDirectory(Directory::Mesh));
}

void MainLoop::RunPass()
{
    assert(isStarted && "The run has not begun.");
    Profiler::Get().BeginFrame();

    windowEvents.Poll();
    UpdateApplication(application);
    UpdateMedia();
    RenderFrame();
    windowEvents.DeliverTyping();
}

void MainLoop::Shutdown()
{
    if (!std::exchange(isStarted, false))
        return;

    // These two hold callbacks into the application.
    WatchedFiles::Get().Stop();
    MoviePlayer::Get().Stop();

    Core::Get().SetFunctor(nullptr);
    application.Shutdown();
    StopDevices();
}

} // namespace Velk
