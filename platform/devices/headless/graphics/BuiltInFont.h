#pragma once

#include "engine/foundation/math/Point.h"
#include "engine/foundation/math/Size.h"
#include "engine/foundation/text/StringView.h"

namespace Velk
{

/// A fixed-width font for printable ASCII, scaled to any height. Every character takes one cell, half as wide as it is
/// high, rounded up. Control characters are blank, and any other character is a box.
class BuiltInFont
{
public:
    static constexpr int defaultHeight = 12;
    static constexpr int maxHeight = 1024;

    /// A height that is not positive gives the default.
    explicit BuiltInFont(int height);

    Size GetCellSize() const { return cellSize; }
    int GetTextWidth(StringView text) const;

    /// How much of a pixel of the cell the glyph covers, from 0 to 1.
    float GetCoverage(char32_t character, Point pixel) const;

private:
    Size cellSize;
};

} // namespace Velk
