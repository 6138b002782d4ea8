#pragma once

#include <concepts>
#include <functional>

namespace Velk
{

/// Whom a widget tells of a change: a function without arguments, a borrowed callback, or nobody.
template<class Widget, class Callback, void (Callback::*notify)(Widget&)>
class WidgetAction
{
public:
    WidgetAction() = default;
    WidgetAction(Callback& callback) : action([&callback](Widget& widget) { (callback.*notify)(widget); }) {}
    WidgetAction(std::invocable auto function) : action([function](Widget&) { function(); }) {}

    bool IsSet() const { return bool(action); }

    void Run(Widget& widget) const
    {
        // A copy runs, since the action may destroy the widget that holds it.
        if (const auto running = action)
            running(widget);
    }

private:
    std::function<void(Widget&)> action;
};

} // namespace Velk
