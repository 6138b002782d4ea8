/*
 * Runs a column of tab buttons and the pages they open, with at most one tab open at a time.
 * OpenTab closes the current tab, stores the new index and shows its page, while NotifyPage tells
 * a page of the change and sets its visibility. The current field is the shared state, and it
 * changes before a page is told. Handlers of a page may open another tab or destroy windows, so
 * the code checks weak references and reads the current tab again after such calls. Render first
 * leaves a tab that has become disabled, then draws.
 */
#include "engine/ui/tabs/TabWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/ui/brushes/BrushAnimationSystem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "engine/ui/windows/WeakWindow.h"

#include <utility>

namespace Velk
{
namespace
{

const Brush* GetActiveIndicator()
{
    return BrushAnimationSystem::Get().GetCurrentFrame(BrushAnimationId::TabWindowActiveButtonIndicator);
}

} // namespace

TabWindow::TabWindow(TabWindowCallback& callback)
    : Window(u"tabWindow"), closeButton([&callback] { callback.OnTabWindowClosePressed(); })
{
    SetBlocksCursor(false);
    AddDescribedChildren(*this);
}

void TabWindow::Describe(Fields& fields)
{
    def.Describe(fields);
    fields("closeButton", closeButton);
}

void TabWindow::UpdateLayout()
{
    // Checked on each turn, so that the loop stops if placing a tab has destroyed this window.
    const WeakWindow self(this);
    if (const Window* parent = GetParent())
        SetArea(parent->GetArea().Offset(def.topLeftOffset));
    for (int index = 0; self && index < GetTabCount(); ++index)
        PlaceTab(index);
}

void TabWindow::PlaceTab(int index)
{
    // With buttons 40 high, the tab at index 3 starts 120 below the first. The offset is worked
    // out from the index, so a gap in the column takes up as much room as a page.
    const Point offset = def.buttonTopLeftOffset + Point{0, ToInt(double(index) * def.buttonSize.height)};
    buttons[index]->SetArea(Rectangle::FromPositionAndSize(GetArea().GetTopLeft(), offset, def.buttonSize));
    if (TabContentWindow* page = GetContent(index))
        page->SetArea(ToScreen(def.contentArea));
}

TabContentWindow* TabWindow::GetContent(int index) const
{
    // With noTab this gives null, which GetCurrentContent relies on.
    return buttons.IsValidIndex(index) ? buttons[index]->GetContent() : nullptr;
}

void TabWindow::AddTab(TabContentWindow* content)
{
    // The button keeps this index for good. It stays right because tabs are added at the end and
    // removed all at once.
    const int index = GetTabCount();
    TabWindowButton& button = *buttons.EmplaceBack(std::make_unique<TabWindowButton>(*this, index, content));
    button.SetInternalsOverride(&def.nonActiveButtonInternals);

    // Each step runs a handler of the page. While the button lives, so do this window and the tab's index.
    const WeakWindow tab(&button);
    // The page is told and hidden before it becomes a child.
    NotifyPage(content);
    // The page is looked up again through its button, because its own handler may have destroyed
    // it and the raw pointer would not show that.
    if (tab && GetContent(index))
        AddChildren(button, *content);
    if (tab)
        PlaceTab(index);
    if (tab && GetContent(index) && current == noTab)
        OpenTab(0);
}

void TabWindow::RemoveAllTabs()
{
    const WeakWindow self(this);
    // Closed while the buttons still exist, since closing needs both the button and its link to
    // the page.
    CloseCurrentTab();
    if (!self)
        return;

    for (const std::unique_ptr<TabWindowButton>& button : buttons)
    {
        if (TabContentWindow* page = button->GetContent())
            RemoveChild(*page);
    }
    buttons.Clear();
    // The page that was closing may have opened another tab, and its index would now point into an
    // empty column.
    current = noTab;
}

void TabWindow::OpenTab(int index)
{
    const WeakWindow self(this);
    // Comes before the index is tested, so OpenTab(noTab) is a way to close the tab. Opening the
    // current tab again closes its page and then opens it anew.
    CloseCurrentTab();

    // A tab that the closing page has opened stays open.
    if (!self || current != noTab || !buttons.IsValidIndex(index))
        return;

    // Must be set before ShowCurrentTab, which finds the button and the page through it.
    current = index;
    buttons[index]->TakeFocus();
    ShowCurrentTab();
}

void TabWindow::CloseCurrentTab()
{
    // Cleared before the page is told, so that NotifyPage takes it for a closed one. It also makes
    // a nested call from the page's handler return at once instead of closing the tab twice.
    const int closing = std::exchange(current, noTab);
    if (closing == noTab)
        return;

    buttons[closing]->SetInternalsOverride(&def.nonActiveButtonInternals);
    NotifyPage(GetContent(closing));
}

/// Tells the page whether it is the open one, and shows or hides it.
void TabWindow::NotifyPage(TabContentWindow* page)
{
    if (!page)
        return;

    // The handler may destroy this window, the page or both, so each is watched by itself.
    const WeakWindow self(this);
    const WeakWindow told(page);
    if (page == GetCurrentContent())
        page->OnTabOpened();
    else
        page->OnTabClosed();

    // Asked anew, because the page may have opened another tab.
    if (self && told)
        page->SetVisible(page == GetCurrentContent());
}

void TabWindow::SelectTabByContent(const Window& content)
{
    for (int index = 0; index < GetTabCount(); ++index)
    {
        // A gap gives null and never matches.
        if (GetContent(index) == &content)
            return OpenTab(index);
    }
}

void TabWindow::ShowCurrentTab()
{
    if (current == noTab)
        return;

    buttons[current]->SetInternalsOverride(&def.activeButtonInternals);
    NotifyPage(GetCurrentContent());
}

void TabWindow::LeaveDisabledTab()
{
    // A page's condition can change without notice, so it is asked at each Render. If tab 1 is
    // open and becomes disabled while tab 0 is disabled too, tab 2 opens, provided it is enabled.
    // If no tab is enabled, none stays open.
    const TabContentWindow* page = GetCurrentContent();
    if (!page || page->IsTabEnabled())
        return;

    for (int index = 0; index < GetTabCount(); ++index)
    {
        if (buttons[index]->IsEnabled())
            return OpenTab(index);
    }
    OpenTab(noTab);
}

void TabWindow::Render(Point /*cursor*/)
{
    const WeakWindow self(this);
    // Done before drawing, so that the frame shows the tab that replaces a disabled one.
    LeaveDisabledTab();
    if (!self)
        return;

    RenderFrame();
    RenderIndicators();
    if (self)
        OutlineAreas();
}

void TabWindow::RenderFrame() const
{
    // The order decides what covers what: the title lies over the backdrops and under its overlay.
    RenderBrushInArea(def.buttonsBackdrop, ToScreen(def.buttonsBackdropArea));
    RenderBrushInArea(def.buttonsBackdropDetail, ToScreen(def.buttonsBackdropDetailArea));
    RenderTextWithShadow(def.titleStringId.GetText(), ToScreen(def.titleArea), def.titleFontId,
                         HorizontalAlignment::Center);
    RenderBrushInArea(def.titleOverlay, ToScreen(def.titleOverlayArea));
    if (const TabContentWindow* page = GetCurrentContent())
        page->RenderBrush(def.contentBackdrop);
}

void TabWindow::RenderIndicators()
{
    // A page draws its own indicator below and may destroy this window in doing so.
    const WeakWindow self(this);
    for (int index = 0; self && index < GetTabCount(); ++index)
    {
        TabContentWindow* page = GetContent(index);
        if (!page)
            continue;

        const Rectangle indicatorArea = buttons[index]->ToScreen(def.buttonIndicatorArea);
        RenderBrushInArea(def.buttonIndicatorBackdrop, indicatorArea);
        // The open tab shows the animated indicator in place of the page's own.
        if (index == current)
            RenderBrushInArea(GetActiveIndicator(), indicatorArea);
        else
            page->RenderTabButtonIndicator(indicatorArea);
        WindowPainter::Get().OutlineArea(indicatorArea, NamedColor::Red);
    }
}

void TabWindow::OutlineAreas() const
{
    // The painter drops these while window areas are hidden, so no test is needed here.
    WindowPainter& painter = WindowPainter::Get();
    painter.OutlineArea(GetArea(), NamedColor::White, 2);
    painter.OutlineArea(ToScreen(def.buttonsBackdropArea), NamedColor::Red);
    painter.OutlineArea(ToScreen(def.buttonsBackdropDetailArea), NamedColor::Yellow);
    painter.OutlineArea(ToScreen(def.titleArea), NamedColor::Green);
    painter.OutlineArea(ToScreen(def.titleOverlayArea), NamedColor::YellowGreen);
}

} // namespace Velk
