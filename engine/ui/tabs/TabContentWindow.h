#pragma once

#include "engine/ui/windows/Window.h"

#include <functional>
#include <utility>

namespace Velk
{

/// A page of a TabWindow, which also says how the button of its tab looks.
class TabContentWindow : public Window
{
public:
    using Window::Window;

    /// By the condition that the holder set, and always without one.
    virtual bool IsTabEnabled() const { return !tabEnabledCondition || tabEnabledCondition(); }

    /// For a holder that locks its pages; empty for none.
    void SetTabEnabledCondition(std::function<bool()> condition) { tabEnabledCondition = std::move(condition); }

    /// Null for none.
    virtual const Brush* GetTabButtonIcon() const = 0;

    /// Empty for none.
    virtual WindowText GetTabButtonText() const = 0;

    virtual Color GetTabButtonIconColor() const { return GetAlphaColor(); }
    virtual Color GetTabButtonTextColor() const { return GetAlphaColor(); }

    // Each comes before the page is shown or hidden. A page is also told that it is closed when it is added.
    virtual void OnTabOpened() {}
    virtual void OnTabClosed() {}

    /// Lets a closed tab call for attention beside its button.
    virtual void RenderTabButtonIndicator(const Rectangle& /*indicatorArea*/) {}

private:
    std::function<bool()> tabEnabledCondition;
};

} // namespace Velk
