#pragma once

#include "engine/ui/buttons/ScreenButton.h"
#include "engine/ui/windows/WeakWindow.h"

namespace Velk
{

class TabContentWindow;
class TabWindow;

/// The button that opens one tab. Its page decides what it shows and whether it can be pressed.
class TabWindowButton final : public ScreenButton
{
public:
    TabWindowButton(TabWindow& tabWindow, int index, TabContentWindow* content);

    /// Null for a gap in the column, and once the page is destroyed.
    TabContentWindow* GetContent() const;

    WindowText GetText() const override;
    const Brush* GetIconBrush() const override;
    Color GetTextColor() const override;
    Color GetIconColor() const override;

private:
    bool OnKeyEvent(const KeyEvent& event) override;

    WeakWindow content;
};

} // namespace Velk
