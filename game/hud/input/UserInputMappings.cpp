/*
 * Holds up to two bindings for one input, names their fields for reading and writing, and turns
 * them into the text shown to the player. Each Describe method serves both directions, so a
 * binding is written under the names it is read by. FormatMappingInfo walks the bindings in the
 * order they were added and has AppendMapping write each one.
 */
#include "game/hud/input/UserInputMappings.h"

#include "engine/foundation/records/Fields.h"
#include "engine/media/input/InputState.h"

namespace Velk
{
namespace
{

void AppendMapping(StringBuffer text, const MappingInfo& mapping)
{
    // The modifiers come out in the fixed order Alt, Control, Shift, whatever order they were
    // pressed in.
    if (mapping.modifiers.isAltDown)
        text.AppendFormat("%s+", InputState::GetKeyName(Key::LeftAlt));
    if (mapping.modifiers.isControlDown)
        text.AppendFormat("%s+", InputState::GetKeyName(Key::LeftControl));
    if (mapping.modifiers.isShiftDown)
        text.AppendFormat("%s+", InputState::GetKeyName(Key::LeftShift));

    // Only keyboard controls have key names; a control of another device shows as its device's
    // name and its number.
    if (mapping.device == InputDevice::Keyboard)
        text.Append(InputState::GetKeyName(Key(mapping.deviceInputId)));
    else
        text.AppendFormat("%s:%d", GetInputDeviceName(mapping.device), mapping.deviceInputId);
}

} // namespace

void MappingInfo::Describe(Fields& fields)
{
    fields("Device", device);
    fields("DeviceInputID", deviceInputId);
    fields("isAltDown", modifiers.isAltDown);
    // The names in the file are fixed apart from the members: isControlDown is stored as
    // "isCtrlDown".
    fields("isCtrlDown", modifiers.isControlDown);
    fields("isShiftDown", modifiers.isShiftDown);
}

void UserInputMappings::Describe(Fields& fields)
{
    fields.List("NumMappings", "Mapping", bindings);
}

void UserInputMappings::AddMapping(const MappingInfo& mapping)
{
    // PushBack refuses when both places are taken. Adding K to H and Numpad1 therefore leaves H
    // and K.
    if (!bindings.PushBack(mapping))
        bindings.Back() = mapping;
}

FixedString<256> FormatMappingInfo(const UserInputMappings& mappings)
{
    FixedString<256> text;
    StringView separator;
    for (const MappingInfo& mapping : mappings.bindings)
    {
        text.Append(separator);
        AppendMapping(text, mapping);
        separator = u", ";
    }
    return text;
}

} // namespace Velk
