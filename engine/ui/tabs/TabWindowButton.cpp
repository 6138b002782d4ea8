/*
 * Passes a tab button's questions about text, icon, colours and enabling on to its page, and its
 * press on to TabWindow::OpenTab. The page is held weakly, so once it is gone the button falls
 * back to the look of a gap.
 */
#include "engine/ui/tabs/TabWindowButton.h"

#include "engine/ui/tabs/TabContentWindow.h"
#include "engine/ui/tabs/TabWindow.h"

namespace Velk
{

TabWindowButton::TabWindowButton(TabWindow& tabWindow, int index, TabContentWindow* content)
    : ScreenButton(u"TabWindowButton", [&tabWindow, index] { tabWindow.OpenTab(index); }), content(content)
{
    // TabWindow::PlaceTab sets the area instead.
    SetPlaceFromDefinition(false);
    EnableWhen([this] { return GetContent() && GetContent()->IsTabEnabled(); });
}

TabContentWindow* TabWindowButton::GetContent() const
{
    // The cast holds because the constructor accepts nothing but a TabContentWindow and the
    // reference is not reassigned.
    return static_cast<TabContentWindow*>(content.Get());
}

WindowText TabWindowButton::GetText() const
{
    return content ? GetContent()->GetTabButtonText() : WindowText();
}

const Brush* TabWindowButton::GetIconBrush() const
{
    return content ? GetContent()->GetTabButtonIcon() : nullptr;
}

Color TabWindowButton::GetTextColor() const
{
    return content ? GetContent()->GetTabButtonTextColor() : GetAlphaColor();
}

Color TabWindowButton::GetIconColor() const
{
    return content ? GetContent()->GetTabButtonIconColor() : GetAlphaColor();
}

bool TabWindowButton::OnKeyEvent(const KeyEvent& event)
{
    // Opening a tab focuses its button, which must not then keep Enter from the screen.
    const bool isOpen = content && content->IsVisible();
    // Visibility stands for being open, since TabWindow shows only the current page.
    return !isOpen && ScreenButton::OnKeyEvent(event);
}

} // namespace Velk
