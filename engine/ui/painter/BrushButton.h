#pragma once

#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Rectangle.h"

namespace Velk
{

class Brush;

/// A button of three brushes that can be selected, as in a picker of colours or emblems. Any brush may be null.
struct BrushButton
{
    struct Skin
    {
        const Brush* backdrop = nullptr;
        const Brush* overlay = nullptr;
    };

    Rectangle area;
    bool isEnabled = true;
    bool isSelected = false;
    bool isFocused = false;
    float alpha = 1.0f;

    Skin unselected;
    Skin selected;

    const Brush* icon = nullptr;
    Color iconColor;
    Point iconOffset;
    Point pressedIconOffset; ///< Added while the button is selected or held down.
};

void PaintBrushButton(const BrushButton& button);

} // namespace Velk
