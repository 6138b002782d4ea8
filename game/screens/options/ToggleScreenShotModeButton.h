#pragma once

#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/buttons/ScreenButton.h"
#include "engine/ui/definitions/StringId.h"

namespace Velk
{

/// Hides the map's overlays for screenshots, or brings them back, and shows which of the two a press would undo.
class ToggleScreenShotModeButton : public ScreenButton
{
public:
    ToggleScreenShotModeButton();

    void Describe(Fields& fields) override;

    WindowText GetText() const override;
    const Brush* GetIconBrush() const override;

private:
    BrushRef onIcon;
    BrushRef offIcon;
    StringId onText;
    StringId offText;
};

} // namespace Velk
