/*
 * Turns device changes into actions on logical inputs and keeps the bindings that link the two.
 * The bindings live in mappings; controls is a sorted index derived from them, so IndexControls
 * has to run after each change and before the next device report. A report enters through a
 * listener method, finds its inputs with FindBoundInputs, updates their state and ends in
 * TriggerInput, which passes the result to the target or to an engine service. While an input
 * waits for a new binding, the next release of a button or key goes to FinishRebinding instead,
 * which also saves the file.
 */
#include "game/hud/input/UserInputSystem.h"

#include "engine/archive/VersionedFileArchive.h"
#include "engine/core/Core.h"
#include "engine/foundation/records/Fields.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/media/input/GamePads.h"
#include "engine/media/input/InputState.h"
#include "engine/services/Directories.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "game/hud/input/UserInputTable.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace Velk
{
namespace
{

/// Raise it with any change to the inputs. A file of another version is replaced by the defaults.
constexpr int fileVersion = 122;

using enum UserInputID;

// Reads the modifiers as they are at the call, not as they were when some key went down. For a
// rebinding that means the moment of release: letting go of F while Control is still held records
// Control with F.
KeyModifiers GetHeldModifiers()
{
    const InputState& state = InputState::Get();
    return {.isShiftDown = state.IsShiftDown(), .isControlDown = state.IsControlDown(), .isAltDown = state.IsAltDown()};
}

} // namespace

// The one place that knows the file's name.
DynamicString GetUIMappingsPath()
{
    return Directories::Get().GetFilePath(Directory::Setting, u"uimappings.setting");
}

// Reads and writes the bindings file, one entry per input, directly from and into the system's
// mappings. An object of it serves a single load or save and is then dropped.
class UserInputSystem::CustomVersionedFileArchive final : public VersionedFileArchive
{
public:
    explicit CustomVersionedFileArchive(UserInputSystem& system)
        : VersionedFileArchive(GetUIMappingsPath(), ArchiveType::Text, fileVersion), system(system)
    {}

private:
    // Reading and writing share Describe, so the two cannot drift apart in their names or their
    // order.
    void ReadBody(Archive& archive) override { Describe(Fields::Reading(archive)); }
    void WriteBody(Archive& archive) const override { Describe(Fields::Writing(archive)); }

    // Const although reading changes the mappings: they belong to the system, which is held by a
    // reference that is not const.
    void Describe(Fields fields) const
    {
        // Entries follow the order of the enumeration and are named by the table, so renaming or
        // reordering inputs changes the file's layout, and fileVersion has to rise with it.
        for (const UserInputID input : EnumValues<UserInputID>())
            fields(GetUserInputName(input), system.mappings[input]);
    }

    UserInputSystem& system;
};

void UserInputSystem::Initialize()
{
    // The defaults go in first, so the mappings are already filled when the file is read over
    // them.
    SetDefaultMappings();
    CustomVersionedFileArchive(*this).Load();
    // SetDefaultMappings has indexed the defaults, but loading may have replaced them; without
    // this second pass the devices would still follow the defaults.
    IndexControls();
}

void UserInputSystem::SaveMappings()
{
    // What WriteBody writes is the mappings as they stand at this call, including what the player
    // has changed.
    CustomVersionedFileArchive(*this).SaveDefaults();
}

// Changes memory only. RestoreDefaultMappings saves afterwards, while Initialize goes on to load
// the file.
void UserInputSystem::SetDefaultMappings()
{
    // AddMapping appends, so the old bindings must go first; otherwise a default would land behind
    // or over what the player had chosen.
    mappings = {};
    // Places in a row's defaults that hold no binding have an Invalid device and are skipped. An
    // input without defaults ends up with no bindings at all.
    for (const UserInputID input : EnumValues<UserInputID>())
        for (const MappingInfo& mapping : GetUserInputInfo(input).defaults)
            if (mapping.device != InputDevice::Invalid)
                mappings[input].AddMapping(mapping);
    IndexControls();
}

// Rebuilds the index from nothing, so it can be called at any time and as often as needed.
void UserInputSystem::IndexControls()
{
    controls.Clear();
    for (const UserInputID input : EnumValues<UserInputID>())
    {
        const auto& bindings = mappings[input].bindings;
        for (int binding = 0; binding < bindings.GetCount(); ++binding)
        {
            const MappingInfo& mapping = bindings[binding];
            // An input is filed once per control, even when both of its bindings name that control
            // with different modifiers. This keeps a control's entries within the capacity of
            // BoundInputs, which has one place per input.
            const bool isFirstOnControl =
                std::ranges::none_of(bindings.begin(), bindings.begin() + binding, [&](const MappingInfo& earlier) {
                    return earlier.device == mapping.device && earlier.deviceInputId == mapping.deviceInputId;
                });
            if (isFirstOnControl)
                controls.PushBack({mapping.device, mapping.deviceInputId, input, binding});
        }
    }
    // FindBoundInputs relies on this order for its binary search. Within a control, the order of
    // the inputs decides which of them is offered a release first.
    std::ranges::sort(controls, {},
                      [](const ControlBinding& bound) { return std::tuple(bound.device, bound.control, bound.input); });
}

UserInputSystem::BoundInputs UserInputSystem::FindBoundInputs(InputDevice device, int control) const
{
    // Compares an entry with a bare device and control, leaving out the input, so the search lands
    // on the first entry of the control's run.
    const auto isBefore = [](const ControlBinding& bound, std::pair<InputDevice, int> key) {
        return std::pair(bound.device, bound.control) < key;
    };
    BoundInputs inputs;
    // The entries of one control stand side by side, so the walk stops at the first that differs.
    // An unbound control gives an empty list.
    for (const ControlBinding* bound =
             std::lower_bound(controls.begin(), controls.end(), std::pair(device, control), isBefore);
         bound != controls.end() && bound->device == device && bound->control == control; ++bound)
        inputs.PushBack(*bound);
    return inputs;
}

void UserInputSystem::ClearMappings(UserInputID input)
{
    mappings[input].bindings.Clear();
    IndexControls();
    SaveMappings();
}

void UserInputSystem::RestoreDefaultMappings()
{
    SetDefaultMappings();
    SaveMappings();
}

bool UserInputSystem::FinishRebinding(const MappingInfo& mapping)
{
    if (!IsRebinding())
        return false;

    // The waiting input must be used before the next line forgets it. If the input already has two
    // bindings, the new one replaces the second.
    mappings[rebindingInputId].AddMapping(mapping);
    rebindingInputId = UserInputID::Invalid;
    IndexControls();
    SaveMappings();
    return true;
}

void UserInputSystem::Update()
{
    // Both calls report back into this object through its listener methods, so the actions run
    // inside Update.
    InputState::Get().Update(*this);
    GamePads::Get().PollConnected(*this);
}

void UserInputSystem::HandleDeviceInput(InputDevice device, int control, bool isDown)
{
    // Presses are still handled below while an input waits, so the key being bound may already
    // hold other inputs.
    if (!isDown && IsRebinding())
    {
        FinishRebinding({device, control, GetHeldModifiers()});
        // The release is used up by the rebinding and reaches no input, so whatever the press held
        // has to be let go here or it would stay held.
        ReleaseControl(device, control);
        return;
    }

    // A press holds every input on the control whose modifiers match; a release lets go of them in order, each acting,
    // until one takes it.
    for (const ControlBinding& bound : FindBoundInputs(device, control))
    {
        const UserInputID input = bound.input;
        // Skips a repeated press of what is already held, and the release of what the press never
        // held, for example because its modifiers did not match.
        if (inputs[input].isDown == isDown)
            continue;
        // Modifiers count only for the press. A release works even if Control was let go before
        // the key, so no input gets stuck.
        if (isDown && !DoModifiersMatch(bound))
            continue;

        // The state has to change before TriggerInput, which reads it to tell a press from a
        // release.
        inputs[input].isDown = isDown;
        if (TriggerInput(input))
        {
            // Inputs after the one that took the release would otherwise stay held until the control's next release.
            if (!isDown)
                ReleaseControl(device, control);
            // A press ends here only for the cursor's buttons, as TriggerInput does not report a
            // press of other inputs as taken. Inputs that come later on that button are then not
            // held.
            return;
        }
    }
}

void UserInputSystem::HandleMouseAxis(int axis, float value)
{
    // The result of TriggerInput is ignored, so each input on the axis hears the report. The value
    // remains in the input's state until the next report.
    for (const ControlBinding& bound : FindBoundInputs(InputDevice::MouseAxis, axis))
    {
        const UserInputID input = bound.input;
        inputs[input].mouseAxisValue = value;
        TriggerInput(input);
    }
}

void UserInputSystem::HandleGamepadAxis(int axis, float value)
{
    for (const ControlBinding& bound : FindBoundInputs(InputDevice::GamepadAxis, axis))
    {
        const UserInputID input = bound.input;
        inputs[input].gamepadAxisValue = value;
        TriggerInput(input);
    }
}

void UserInputSystem::HandleGamepadPad(int pad, Point direction)
{
    for (const ControlBinding& bound : FindBoundInputs(InputDevice::GamepadPad, pad))
    {
        const UserInputID input = bound.input;
        inputs[input].padX = direction.x;
        inputs[input].padY = direction.y;
        TriggerInput(input);
    }
}

bool UserInputSystem::TriggerInput(UserInputID input)
{
    const UserInput& state = inputs[input];
    // Logical inputs act on release only: on a press the left side is false and
    // PerformLogicalInput is not called.
    const bool isHandled = !state.isDown && PerformLogicalInput(input);
    // The cursor's inputs are handed on for presses, releases and axis reports alike, and count as
    // taken.
    switch (input)
    {
    case CursorMoveX:
        target->OnCursorAxisX(state.mouseAxisValue);
        return true;
    case CursorMoveY:
        target->OnCursorAxisY(state.mouseAxisValue);
        return true;
    case CursorButton0:
    case CursorButton1:
    case CursorButton2:
        PerformCursorButton(input, state.isDown);
        return true;
    case ScrollWheel:
        target->OnScrollWheel(state.mouseAxisValue);
        return true;
    default:
        return isHandled;
    }
}

bool UserInputSystem::PerformLogicalInput(UserInputID input)
{
    // The target is never null; the inert one stands in when no game runs, so comparing addresses
    // tells whether there is a game.
    const bool isGameRunning = target != &inertTarget;
    switch (input)
    {
    case ToggleFullScreen:
        Core::Get().ToggleFullScreen();
        return true;
    case ToggleHud:
        if (isGameRunning)
            target->ToggleHud();
        // Without a game the toggle counts as not taken, and the release goes on to the next input
        // held on the same control.
        return isGameRunning;
    case ToggleQuickNpcWindow:
        if (isGameRunning)
            target->ToggleQuickNpcWindow();
        return isGameRunning;
    case TakeScreenShot:
        D3D9Device::Get().RequestScreenshot();
        return true;
    default:
        // An input that is no user action is left untaken, as is an action that the target
        // declines.
        return IsUserAction(input) && target->PerformUserInputAction(input, true);
    }
}

void UserInputSystem::PerformCursorButton(UserInputID input, bool isDown)
{
    // Swapping exchanges the first two buttons only: with the setting on, CursorButton0 arrives as
    // Secondary and CursorButton1 as Primary, while CursorButton2 stays Middle.
    const bool isSwapped = Settings::Get().GetBool(SettingKey::AreMouseButtonsSwapped);
    CursorButton button = CursorButton::Middle;
    if (input == CursorButton0)
        button = isSwapped ? CursorButton::Secondary : CursorButton::Primary;
    else if (input == CursorButton1)
        button = isSwapped ? CursorButton::Primary : CursorButton::Secondary;

    target->OnCursorButton(button, isDown);
}

bool UserInputSystem::DoModifiersMatch(const ControlBinding& bound) const
{
    // The modifiers must be exactly those of the binding, not merely include them. With Control
    // and Shift held, F matches the binding of ToggleFullScreen but not that of CreateFleet, which
    // asks for Shift alone.
    return GetUserInputInfo(bound.input).ignoresModifiers ||
           mappings[bound.input].bindings[bound.binding].modifiers == GetHeldModifiers();
}

void UserInputSystem::ReleaseControl(InputDevice device, int control)
{
    // Only the state changes. TriggerInput is not called, so no action runs and the target hears
    // nothing.
    for (const ControlBinding& bound : FindBoundInputs(device, control))
        inputs[bound.input].isDown = false;
}

void UserInputSystem::OnKey(int /*index*/, Key key, bool isDown)
{
    HandleDeviceInput(InputDevice::Keyboard, int(key), isDown);
}

void UserInputSystem::OnMouseButton(int /*index*/, MouseButton button, bool isDown)
{
    HandleDeviceInput(InputDevice::MouseButtons, int(button), isDown);
}

void UserInputSystem::OnMouseAxis(int /*index*/, MouseAxis axis, float value)
{
    HandleMouseAxis(int(axis), value);
}

void UserInputSystem::OnGamepadButton(int /*index*/, int button, bool isDown)
{
    HandleDeviceInput(InputDevice::GamepadButtons, button, isDown);
}

void UserInputSystem::OnGamepadAxis(int /*index*/, int axis, float value)
{
    HandleGamepadAxis(axis, value);
}

void UserInputSystem::OnGamepadPad(int /*index*/, int pad, Point direction)
{
    HandleGamepadPad(pad, direction);
}

int UserInputSystem::GetCategoryCount() const
{
    return enumCount<UserInputCategory>;
}

DynamicVector<int> UserInputSystem::ListInputs(int category) const
{
    DynamicVector<int> inputs;
    for (const UserInputID input : EnumValues<UserInputID>())
    {
        // Two things keep an input out of the list: another category, or no display name.
        // DoEscapeAction belongs to Globals but has no display name, so the player cannot rebind
        // it there.
        if (GetUserInputCategory(input) == UserInputCategory(category) && !GetUserInputDisplayNameId(input).IsEmpty())
            inputs.PushBack(int(input));
    }
    return inputs;
}

WindowText UserInputSystem::GetCategoryText(int category) const
{
    return StringSystem::Get().GetString(GetUserInputCategoryNameId(UserInputCategory(category)));
}

WindowText UserInputSystem::GetInputText(int input) const
{
    return StringSystem::Get().GetString(GetUserInputDisplayNameId(UserInputID(input)));
}

} // namespace Velk
