#pragma once

#include "platform/devices/input/InputListener.h"

namespace Velk
{

/// The mouse's buttons, motion and wheel. The position of the cursor comes through the window.
class Mouse
{
public:
    virtual ~Mouse() = default;

    /// Claims the device again, as after a change of video mode. Harmless while it is held.
    virtual void Acquire() = 0;

    /// Delivers the changes since the last call, in order.
    virtual void Poll(InputListener& listener) = 0;
};

} // namespace Velk
