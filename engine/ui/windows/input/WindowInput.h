/*
 * Packs an input event into one value that DispatchInput hands down the window tree. The kind
 * decides which handler Window::Handle calls and which other fields it reads; the rest keep their
 * defaults. Build it with the static functions, which give each cursor and wheel kind the point
 * that Handle dereferences.
 */
#pragma once

#include "engine/foundation/math/Point.h"
#include "engine/ui/windows/input/InputEvent.h"
#include "engine/ui/windows/input/KeyEvent.h"

#include <optional>

namespace Velk
{

enum class CursorButton
{
    Primary,
    Secondary,
    Middle
};

enum class DispatchKind
{
    CursorUp,
    CursorDown,
    PreCursorQuery,
    CursorQuery,
    ScrollWheelMoved,
    Key,
    InputEvent,
    EmptyInputEvent,
    // Not an event but the number of kinds, so it has to stay last.
    Count
};

/// One event on its way through the window tree: `root.DispatchInput(WindowInput::CursorDown(cursor, button))`.
struct WindowInput
{
    static WindowInput CursorUp(Point point, CursorButton button) { return {DispatchKind::CursorUp, point, button}; }
    static WindowInput CursorDown(Point point, CursorButton button)
    {
        return {DispatchKind::CursorDown, point, button};
    }
    // Having no point, it skips the area test and also reaches windows away from the cursor.
    static WindowInput PreCursorQuery() { return {DispatchKind::PreCursorQuery}; }
    static WindowInput CursorQuery(Point point) { return {DispatchKind::CursorQuery, point}; }
    static WindowInput ScrollWheelMoved(Point point, float notches)
    {
        return {.kind = DispatchKind::ScrollWheelMoved, .point = point, .wheelDelta = notches};
    }
    static WindowInput Key(const KeyEvent& event) { return {.kind = DispatchKind::Key, .keyEvent = event}; }
    static WindowInput Input(const InputEvent& event)
    {
        return {.kind = DispatchKind::InputEvent, .inputEvent = event};
    }
    static WindowInput EmptyInput() { return {DispatchKind::EmptyInputEvent}; }

    DispatchKind kind = DispatchKind::PreCursorQuery;
    std::optional<Point> point; ///< An event with a point reaches only the windows whose area holds it.
    CursorButton button = CursorButton::Primary;
    float wheelDelta = 0.0f;
    KeyEvent keyEvent;
    InputEvent inputEvent;
};

} // namespace Velk
