#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "platform/devices/input/Key.h"

namespace Velk
{

class DebugMenu2;

/// The keyboard of the developers' tools. Control+Shift+F11 shows or hides DebugMenu, and Control+Shift+F12 the
/// application's menu of pages. Characters go to that menu while it is shown, with Alt for the reverse choice, and else
/// to the profiler's card while that is.
class DebugKeys : public GlobalSystem<DebugKeys>
{
public:
    /// The menu is borrowed; null for none.
    void SetPageMenu(DebugMenu2* menu) { pageMenu = menu; }

    // Each is true when a tool took it.
    bool TypeKey(Key key);
    bool TypeCharacter(char16_t character);

private:
    DebugMenu2* pageMenu = nullptr;
};

} // namespace Velk
