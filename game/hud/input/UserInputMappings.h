#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/ui/windows/input/KeyEvent.h"
#include "game/hud/input/InputDevice.h"

namespace Velk
{

class Fields;

/// One binding: a control, and the modifier keys that are held when it is pressed.
struct MappingInfo
{
    void Describe(Fields& fields);
    bool operator==(const MappingInfo&) const = default;

    InputDevice device = InputDevice::Invalid;
    int deviceInputId = -1;
    KeyModifiers modifiers = {};
};

/// The bindings of one logical input, in the order in which they were added.
struct UserInputMappings
{
    void Describe(Fields& fields);
    bool operator==(const UserInputMappings&) const = default;

    /// A third takes the place of the second.
    void AddMapping(const MappingInfo& mapping);

    FixedVector<MappingInfo, 2> bindings;
};

/// As the player reads them: "Ctrl+Shift+F, MOUSE_BUTTONS:2". Keys are named as in the user's keyboard layout.
FixedString<256> FormatMappingInfo(const UserInputMappings& mappings);

} // namespace Velk
