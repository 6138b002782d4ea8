#pragma once

#include "engine/ui/windows/Window.h"

namespace Velk
{

/// A page of a TabWindow, which also says how the button of its tab looks.
class TabContentWindow : public Window
{
public:
    using Window::Window;

    virtual bool IsTabEnabled() const { return true; }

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
};

} // namespace Velk
