#pragma once

namespace Velk
{

/// A step or a button of a controller, for working windows without a cursor.
struct InputEvent
{
    enum class Type
    {
        Step,
        Button
    };

    static constexpr int acceptButton = 0;
    static constexpr int cancelButton = 1;

    Type type = Type::Step;
    int button = 0;
    bool isRepeat = false; ///< The button is still held since an earlier event.

    // Each is -1, 0 or 1.
    int stepX = 0;
    int stepY = 0;
};

} // namespace Velk
