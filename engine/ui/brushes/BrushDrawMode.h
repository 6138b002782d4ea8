#pragma once

namespace Velk
{

/// How a brush covers an area. Along an axis that is not stretched, it has its own size and is centred.
/// A flip mirrors the picture of each piece, and leaves the pieces in their places.
enum class BrushDrawMode
{
    Invalid = -1,
    StretchBoth,
    StretchHorizontal,
    StretchVertical,
    StretchVerticalFlipHorizontal,
    StretchVerticalFlipVertical,
    Centered,
    Tiled,
    CenteredExactSize, ///< Reports an area of another size.
    CenteredFlipHorizontal,
    CenteredFlipVertical,
    Count
};

} // namespace Velk
