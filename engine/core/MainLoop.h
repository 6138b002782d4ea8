#pragma once

#include "engine/core/Core.h"
#include "engine/core/HostWindowEvents.h"

#include <chrono>
#include <functional>

namespace Velk
{

/// Takes an application through one run: the engine's start-up, the passes of the loop and the shutdown. The engine and
/// its devices outlive it, and can serve another run afterwards.
///
///     Engine engine;
///     Devices::Get().Install(hostDevices);
///     return MainLoop(application).Run() ? EXIT_SUCCESS : EXIT_FAILURE;
class MainLoop
{
public:
    /// The game simulates one tick in each pass, so this is what makes it run in real time.
    static constexpr std::chrono::milliseconds passTime{10};

    explicit MainLoop(Core::Functor& application) : application(application) {}
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;
    ~MainLoop() { Shutdown(); }

    /// Starts up, runs a pass every passTime until Core is asked to exit, and shuts down. False if it could not start.
    bool Run();

    // The steps of Run, for a host that keeps time itself.

    /// Loads the user's settings and the engine's data, applies the video mode and initialises the application.
    /// When the application fails to, everything is shut down again. A host that puts settings of its own over the
    /// user's, as a command line does, does so in `overrideSettings`, which runs once the user's are loaded.
    bool StartUp(const std::function<void()>& overrideSettings = {});

    void RunPass();

    /// Points the textures and the meshes at their data folders, as the start-up does before anything loads; a host
    /// that loads the data without a main loop does so first. Until then each searches the whole of both data roots.
    static void UseDataFolders();

    /// Does nothing unless it has started.
    void Shutdown();

private:
    Core::Functor& application;
    HostWindowEvents windowEvents;
    bool isStarted = false;
};

} // namespace Velk
