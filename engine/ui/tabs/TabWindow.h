#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "engine/ui/definitions/WindowDef.h"
#include "engine/ui/tabs/TabContentWindow.h"
#include "engine/ui/tabs/TabWindowButton.h"
#include "engine/ui/tabs/TabWindowDef.h"
#include "engine/ui/windows/Window.h"

#include <memory>

namespace Velk
{

class TabWindowCallback
{
public:
    virtual ~TabWindowCallback() = default;
    virtual void OnTabWindowClosePressed() = 0;
};

/// Shows one page at a time, beside a column of tab buttons, under a title and with a close button. It has its parent's
/// size, and lets clicks between its parts through. The pages belong to the screen that adds them.
class TabWindow : public Window, public WindowDef
{
public:
    static constexpr int noTab = -1;

    /// The callback is borrowed.
    explicit TabWindow(TabWindowCallback& callback);

    void Describe(Fields& fields) override;
    void UpdateLayout() override;

    /// Null leaves a gap in the column. While no tab is open, adding a page opens the first tab.
    void AddTab(TabContentWindow* content);
    void AddTabs(auto&... pages) { (AddTab(&pages), ...); }
    void RemoveAllTabs();

    int GetTabCount() const { return buttons.GetCount(); }
    TabWindowButton& GetTabButton(int index) const { return *buttons[index]; }
    ScreenButton& GetCloseButton() { return closeButton; }

    /// Closes the open tab, even when it is the same, and gives the focus to the new tab's button. An index that no tab
    /// has leaves none open.
    void OpenTab(int index);

    /// Does nothing for a window that is no page.
    void SelectTabByContent(const Window& content);

    /// Tells the open page again that it is opened, as when its screen comes back.
    void ShowCurrentTab();

    int GetCurrentTab() const { return current; }

    /// Null when no tab is open.
    TabContentWindow* GetCurrentContent() const { return GetContent(current); }

protected:
    void Render(Point cursor) override;

private:
    TabContentWindow* GetContent(int index) const;
    void PlaceTab(int index);
    void CloseCurrentTab();
    void NotifyPage(TabContentWindow* page);
    void LeaveDisabledTab();

    void RenderFrame() const;
    void RenderIndicators();
    void OutlineAreas() const;

    TabWindowDef def;
    FixedIconAndTextScreenButton closeButton;
    DynamicVector<std::unique_ptr<TabWindowButton>> buttons;
    int current = noTab;
};

} // namespace Velk
