#pragma once

#include "engine/foundation/GlobalSystem.h"

namespace Velk
{

class AudioDevice;
class Clipboard;
class GamePadHub;
class GraphicsDevice;
class HostWindow;
class Joystick;
class Keyboard;
class Mouse;
class MovieDevice;

/// The devices that the host chose at start-up. None is owned, and any may be null: the converter has none at all.
class Devices : public GlobalSystem<Devices>
{
public:
    GraphicsDevice* graphics = nullptr;
    AudioDevice* audio = nullptr;
    MovieDevice* movies = nullptr;
    HostWindow* window = nullptr;
    Clipboard* clipboard = nullptr;
    Keyboard* keyboard = nullptr;
    Mouse* mouse = nullptr;
    Joystick* joystick = nullptr;
    GamePadHub* gamePads = nullptr;
};

} // namespace Velk
