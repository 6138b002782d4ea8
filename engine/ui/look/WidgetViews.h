#pragma once

// What a widget tells the WindowImpl about itself in order to be drawn. Areas are in screen pixels.

#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"
#include "engine/media/fonts/FontId.h"

#include <optional>

namespace Velk
{

enum class ScrollBarOrientation
{
    Horizontal,
    Vertical
};

struct ScrollBarView
{
    ScrollBarOrientation orientation = ScrollBarOrientation::Vertical;
    bool isDragging = false;
    Rectangle thumbArea;
    Rectangle beginArrowArea;
    Rectangle endArrowArea;

    // Shown to developers only.
    int minimum = 0;
    int position = 0;
    int maximum = 0;
};

struct TextEntryView
{
    /// A stretch of the displayed text.
    struct Segment
    {
        FixedString<512> text;
        Rectangle area;
    };

    Segment prefix;
    Segment beforeSelection;
    Segment selection;
    Segment afterSelection;

    FontId font = FontId::Invalid;
    Color textColor;
    bool drawBackdrop = true;

    bool isFocused = false;
    Rectangle caretArea;
    float caretOpacity = 0.0f;
};

struct TextListRowView
{
    StringView text;
    Rectangle area;
    FontId font = FontId::Invalid;
    Color color;
    std::optional<float> blinkAlpha; ///< Stands for the colour's alpha while the row blinks.
    bool wordWrap = false;
    bool isSelected = false;
};

} // namespace Velk
