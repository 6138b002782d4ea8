#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/text/DynamicString.h"
#include "engine/ui/widgets/mappings/UIMappingSource.h"
#include "game/hud/input/UserInputMappings.h"
#include "game/hud/input/UserInputTarget.h"
#include "game/rules/records/UserInputID.h"
#include "platform/devices/input/InputListener.h"

namespace Velk
{

/// The live state of one logical input: whether its control is held, and what its axis or pad last reported.
struct UserInput
{
    bool isDown = false;
    int padX = 0;
    int padY = 0;
    float mouseAxisValue = 0.0f;
    float gamepadAxisValue = 0.0f;
};

/// The bindings of the logical inputs, and what the devices do to them. Each change of a device is matched against the
/// inputs bound to its control: a bound input is held while its control is, and acts when the control is released; the
/// cursor's inputs act on both. To a UIMappingList, an input is the number of its UserInputID.
class UserInputSystem final : public GlobalSystem<UserInputSystem>, public UIMappingSource, public InputListener
{
public:
    /// Borrowed for as long as a game runs; null when it ends. The toggles of the HUD and of the quick faction window
    /// act only while one is set.
    void SetTarget(UserInputTarget* newTarget) { target = newTarget ? newTarget : &inertTarget; }

    /// Once a frame where nothing else polls the devices: polls the keyboard, the mouse and the game pads, and handles
    /// each change they report.
    void Update();

    /// Hears the changes of the devices. The game's frame polls them itself and hands on here what no window takes,
    /// through its user interface's bindings.
    InputListener& GetDeviceListener() { return *this; }

    /// A button or key of the device changed.
    void HandleDeviceInput(InputDevice device, int control, bool isDown);
    void HandleMouseAxis(int axis, float value);
    void HandleGamepadAxis(int axis, float value);
    void HandleGamepadPad(int pad, Point direction);

    /// Acts on the input's current state; true when that took the change, which then reaches no other input.
    bool TriggerInput(UserInputID input);

    bool IsInputDown(UserInputID input) const { return inputs[input].isDown; }
    const UserInput& GetInput(UserInputID input) const { return inputs[input]; }

    /// Reads "uimappings.setting" over the defaults. A missing or outdated file is written anew.
    void Initialize();
    void SaveMappings();

    const UserInputMappings& GetMappings(UserInputID input) const { return mappings[input]; }
    FixedString<256> FormatMappings(UserInputID input) const { return FormatMappingInfo(mappings[input]); }

    // What the player can change. Each change is saved at once.

    void ClearMappings(UserInputID input);
    void RestoreDefaultMappings();

    /// Has the input wait for its new binding, which is the next key or button that is released.
    void BeginRebinding(UserInputID input) { rebindingInputId = input; }
    bool IsRebinding() const { return IsValid(rebindingInputId); }

    /// Adds the binding to the input that waits for one; false when none does.
    bool FinishRebinding(const MappingInfo& mapping);

private:
    class CustomVersionedFileArchive;

    /// An input bound to a control, by the first of its bindings to that control.
    struct ControlBinding
    {
        InputDevice device = InputDevice::Invalid;
        int control = -1;
        UserInputID input = UserInputID::Invalid;
        int binding = 0;
    };
    using BoundInputs = FixedVector<ControlBinding, enumCount<UserInputID>>;

    void OnKey(int index, Key key, bool isDown) override;
    void OnMouseButton(int index, MouseButton button, bool isDown) override;
    void OnMouseAxis(int index, MouseAxis axis, float value) override;
    void OnGamepadButton(int index, int button, bool isDown) override;
    void OnGamepadAxis(int index, int axis, float value) override;
    void OnGamepadPad(int index, int pad, Point direction) override;

    void SetDefaultMappings();

    /// Files every input under the controls that it is bound to; after each change of the bindings.
    void IndexControls();

    /// The inputs bound to the control, in the order of the inputs. A copy, so that what they do may change the
    /// bindings.
    BoundInputs FindBoundInputs(InputDevice device, int control) const;
    bool DoModifiersMatch(const ControlBinding& bound) const;

    /// Every input bound to the control lets go of it, and none acts.
    void ReleaseControl(InputDevice device, int control);

    /// What a released input does itself, before the cursor's inputs are handed on.
    bool PerformLogicalInput(UserInputID input);
    void PerformCursorButton(UserInputID input, bool isDown);

    int GetCategoryCount() const override;
    DynamicVector<int> ListInputs(int category) const override;
    WindowText GetCategoryText(int category) const override;
    WindowText GetInputText(int input) const override;
    WindowText GetMappingsText(int input) const override { return FormatMappings(UserInputID(input)); }

    EnumArray<UserInputID, UserInput> inputs;
    EnumArray<UserInputID, UserInputMappings> mappings;
    DynamicVector<ControlBinding> controls; ///< By device, control and input.
    UserInputID rebindingInputId = UserInputID::Invalid;
    UserInputTarget inertTarget;
    UserInputTarget* target = &inertTarget;
};

DynamicString GetUIMappingsPath();

} // namespace Velk
