#pragma once

namespace Velk
{

enum class HorizontalAlignment
{
    Left,
    Right,
    Center
};

enum class VerticalAlignment
{
    Top,
    Bottom,
    Center
};

/// How text is laid out in its area. Font has the common ones ready.
struct TextFormat
{
    bool operator==(const TextFormat&) const = default;

    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    bool noClip = false;   ///< The text may leave its area.
    bool wordWrap = false; ///< The first line is aligned in the area, and the others follow below it.
    bool noShadow = false;
};

} // namespace Velk
