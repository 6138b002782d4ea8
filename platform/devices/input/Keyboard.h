#pragma once

#include "engine/foundation/text/StringView.h"
#include "platform/devices/input/InputListener.h"
#include "platform/devices/input/Key.h"

namespace Velk
{

/// The keys as switches. Typed text comes through the window.
class Keyboard
{
public:
    virtual ~Keyboard() = default;

    /// Claims the device again, as after a change of video mode. Harmless while it is held.
    virtual void Acquire() = 0;

    /// Delivers the presses and releases since the last call, in order.
    virtual void Poll(InputListener& listener) = 0;

    /// What the key is called in the user's layout; empty for a code without a key.
    virtual StringView GetKeyName(Key key) const = 0;
};

} // namespace Velk
