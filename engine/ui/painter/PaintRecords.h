#pragma once

// What windows hand to the WindowPainter. A brush or a texture in a record must live until the next flush.

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/media/fonts/FontId.h"
#include "engine/media/fonts/TextFormat.h"
#include "engine/ui/brushes/BrushDrawMode.h"

#include <optional>

namespace Velk
{

class Brush;
class Texture;

/// As much text as one record holds. Windows give their captions in it, so a formatted one needs no other home.
using WindowText = FixedString<256>;

/// With the cursor, they choose the picture of a brush.
struct BrushFlags
{
    bool enabled = true;
    bool focused = false;
    bool hot = false; ///< As if the cursor were over the brush, wherever it is.
};

struct BrushItem
{
    const Brush* brush = nullptr;
    Rectangle area;
    Color color;
    BrushDrawMode mode = BrushDrawMode::Centered;
    BrushFlags flags;
    float depth = 0.0f;
    std::optional<float> angle; ///< Radians.
};

struct TextItem
{
    WindowText text;
    Rectangle area;
    Color color;
    FontId font = FontId::Invalid;
    TextFormat format;
};

struct RectangleItem
{
    Rectangle area;
    Color color;
    const Texture* texture = nullptr;
};

struct RectangleBorderItem
{
    Rectangle area;
    Color color;
    int thickness = 1;
};

/// A line, one pixel thick, from each point to the next.
struct LineItem
{
    FixedVector<Point, 100> points;
    Color color;
};

} // namespace Velk
