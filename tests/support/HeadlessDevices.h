#pragma once

#include "platform/devices/headless/audio/SilentAudioDevice.h"
#include "platform/devices/headless/graphics/HeadlessGraphicsDevice.h"
#include "platform/devices/headless/input/ScriptedInput.h"
#include "platform/devices/headless/movies/NullMovieDevice.h"
#include "platform/devices/headless/window/MemoryClipboard.h"
#include "platform/devices/headless/window/ScriptedWindow.h"

namespace Velk
{

/// One of each headless device, installed in the running engine for as long as it lives: `HeadlessDevices devices;`.
/// The graphics device is not created yet; MediaFiles.h makes files for the devices to load.
class HeadlessDevices
{
public:
    HeadlessDevices() { Install(); }
    ~HeadlessDevices();
    HeadlessDevices(const HeadlessDevices&) = delete;
    HeadlessDevices& operator=(const HeadlessDevices&) = delete;

    /// For the new engine after a restart.
    void Install();

    /// Has the engine create the device, in a window. It first gives the working folder each effect file that it lacks,
    /// and points the engine at the folders "Textures" and "Mesh".
    void StartGraphics(Size windowSize = ScriptedWindow::initialClientSize);

    HeadlessGraphicsDevice graphics;
    SilentAudioDevice audio;
    NullMovieDevice movies;
    ScriptedWindow window;
    MemoryClipboard clipboard;
    ScriptedKeyboard keyboard;
    ScriptedMouse mouse;
    ScriptedJoystick joystick;
    ScriptedGamePads gamePads;
};

} // namespace Velk
