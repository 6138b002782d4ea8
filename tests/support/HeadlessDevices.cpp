#include "tests/support/HeadlessDevices.h"

#include "platform/devices/Devices.h"

namespace Velk
{

HeadlessDevices::~HeadlessDevices()
{
    if (Devices* devices = Devices::Find())
        devices->Install({});
}

void HeadlessDevices::Install()
{
    Devices::Get().Install({&graphics, &audio, &movies, &window, &clipboard, &keyboard, &mouse, &joystick, &gamePads});
}

} // namespace Velk
