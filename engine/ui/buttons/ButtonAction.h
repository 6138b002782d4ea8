#pragma once

#include "engine/ui/buttons/Button.h"

#include <concepts>
#include <functional>

namespace Velk
{

class ScreenButton;

/// An owner that tells its buttons apart in one place.
class ScreenButtonCallback
{
public:
    virtual ~ScreenButtonCallback() = default;
    virtual void OnScreenButtonPressed(ScreenButton& button, PressKind kind) = 0;
};

/// What a press of a ScreenButton does: a function, which may take the PressKind, a borrowed callback, or nothing.
class ButtonAction
{
public:
    ButtonAction() = default;

    ButtonAction(ScreenButtonCallback& callback)
        : action([&callback](ScreenButton& button, PressKind kind) { callback.OnScreenButtonPressed(button, kind); })
    {}

    ButtonAction(std::invocable auto function) : action([function](ScreenButton&, PressKind) { function(); }) {}

    ButtonAction(std::invocable<PressKind> auto function)
        : action([function](ScreenButton&, PressKind kind) { function(kind); })
    {}

    void Run(ScreenButton& button, PressKind kind) const
    {
        // A copy runs, since the action may destroy the button that holds it.
        if (const auto running = action)
            running(button, kind);
    }

private:
    std::function<void(ScreenButton&, PressKind)> action;
};

} // namespace Velk
