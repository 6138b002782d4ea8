#pragma once

#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/definitions/StringId.h"
#include "engine/ui/definitions/WindowDef.h"
#include "engine/ui/tabs/TabContentWindow.h"

namespace Velk
{

/// The usual page, whose definition begins with the icon and the text of its tab's button.
class FixedIconAndTextTabContentWindow : public TabContentWindow, public WindowDef
{
public:
    using TabContentWindow::TabContentWindow;

    void Describe(Fields& fields) override;

    const Brush* GetTabButtonIcon() const override { return tabButtonIcon.GetBrush(); }
    WindowText GetTabButtonText() const override { return tabButtonText.GetTextIfSet(); }

private:
    BrushRef tabButtonIcon;
    StringId tabButtonText;
};

} // namespace Velk
