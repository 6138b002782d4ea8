#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "platform/devices/window/HostWindow.h"

#include <variant>

namespace Velk
{

/// Has the engine follow what the user does to the host's window, if there is one.
class HostWindowEvents final : private HostWindowListener
{
public:
    /// Before the frame: acts on closing, focus, size and the cursor, and keeps what was typed.
    void Poll();

    /// After the frame, in which the application has read the keyboard, so that the modifiers are those of the typing.
    /// The developers' menus come first, and the user interface gets what they leave.
    void DeliverTyping();

private:
    struct Typed
    {
        std::variant<Key, char16_t> value;
        int repeatCount = 1;
    };

    void OnCloseRequested() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnResized(Size, WindowState) override { isResizePending = true; }
    void OnCursorMoved(Point position) override;
    void OnKeyTyped(Key key, int repeatCount) override { typing.PushBack({key, repeatCount}); }
    void OnCharacterTyped(char16_t character, int repeatCount) override { typing.PushBack({character, repeatCount}); }

    void FollowResize(Size clientSize);

    bool isResizePending = false;
    DynamicVector<Typed> typing;
};

} // namespace Velk
