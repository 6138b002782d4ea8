#pragma once

#include "engine/ui/buttons/ScreenButton.h"
#include "engine/ui/definitions/StringId.h"

namespace Velk
{

/// The usual button, whose definition names its icon and its text too:
///
///     FixedIconAndTextScreenButton quitButton{[this] { Quit(); }};
class FixedIconAndTextScreenButton : public ScreenButton
{
public:
    using ScreenButton::ScreenButton;

    void Describe(Fields& fields) override;

    WindowText GetText() const override { return text.GetText(); }
    const Brush* GetIconBrush() const override { return icon.GetBrush(); }

private:
    BrushRef icon;
    StringId text;
};

} // namespace Velk
