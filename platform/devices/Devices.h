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

/// One device of each kind. None is owned, and any may be null.
struct DeviceSet
{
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

/// The devices that the host chose at start-up. The converter has none at all.
class Devices : public GlobalSystem<Devices>, public DeviceSet
{
public:
    /// Replaces all of them. A host whose devices go before the engine does installs an empty set first.
    void Install(const DeviceSet& devices) { static_cast<DeviceSet&>(*this) = devices; }
};

} // namespace Velk
