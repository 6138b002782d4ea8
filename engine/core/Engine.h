#pragma once

#include "engine/core/Core.h"
#include "engine/core/EngineOptions.h"
#include "engine/core/debug/DebugKeys.h"
#include "engine/core/debug/DebugMenu.h"
#include "engine/core/debug/Profiler.h"
#include "engine/core/debug/ProfilerCard.h"
#include "engine/foundation/containers/ListNodePools.h"
#include "engine/foundation/files/FileSystem.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/time/Clock.h"
#include "engine/foundation/time/GameTime.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/media/device/GammaRamp.h"
#include "engine/media/effects/PipelineEffectSystem.h"
#include "engine/media/fonts/FontSystem.h"
#include "engine/media/input/GamePads.h"
#include "engine/media/input/InputState.h"
#include "engine/media/meshes/MeshSystem.h"
#include "engine/media/movies/MoviePlayer.h"
#include "engine/media/primitives/Prim2D.h"
#include "engine/media/primitives/Prim3D.h"
#include "engine/media/sound/SoundSystem.h"
#include "engine/media/sound/music/MusicSystem.h"
#include "engine/media/textures/TextureSystem.h"
#include "engine/services/Directories.h"
#include "engine/services/Mods.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "engine/services/WatchedFiles.h"
#include "engine/ui/brushes/BrushAnimationSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "engine/ui/definitions/WindowDefs.h"
#include "engine/ui/dialogs/MessageWindow.h"
#include "engine/ui/look/WindowImplForVQ.h"
#include "engine/ui/painter/WindowPainter.h"
#include "engine/ui/windows/MainWindow.h"
#include "platform/devices/Devices.h"

namespace Velk
{

/// The start-up object: it builds the engine's global systems in the order of its members and destroys them in reverse.
/// Building it is cheap and touches no disk. One exists at a time, and a process may build any number in turn.
class Engine
{
public:
    explicit Engine(const EngineOptions& options = {}) : clock(options.timeSource), directories(options.userDataFolder)
    {}

private:
    ListNodePools listNodePools; ///< First, since any system may hold lists.
    Devices devices;
    Clock clock;
    GameTime gameTime;
    RandomStreams randomStreams;
    Core core;
    Profiler profiler;
    ProfilerCard profilerCard;
    GamePads gamePads;

    FileSystem fileSystem;
    Directories directories;
    Settings settings;
    Mods mods;
    WatchedFiles watchedFiles;
    DebugMenu debugMenu;
    DebugKeys debugKeys;
    InputState inputState;

    // The device outlives its listeners, and the textures and effects outlive all that draws with them.
    D3D9Device device;
    GammaRamp gammaRamp;
    MoviePlayer moviePlayer;
    TextureSystem textureSystem;
    PipelineEffectSystem pipelineEffectSystem;
    BrushSystem brushSystem;
    Prim2D prim2D;
    Prim3D prim3D;
    FontSystem fontSystem;
    MeshSystem meshSystem;
    SoundSystem soundSystem;
    StringSystem stringSystem;

    MainWindow mainWindow;
    WindowPainter windowPainter;
    WindowDefs windowDefs;
    BrushAnimationSystem brushAnimationSystem;
    WindowImplForVQ windowImpl;
    MusicSystem musicSystem;
    MessageWindow messageWindow;
};

} // namespace Velk
