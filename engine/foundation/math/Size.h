#pragma once

namespace Velk
{

/// An extent in pixels.
struct Size
{
    constexpr bool operator==(const Size&) const = default;

    int width = 0;
    int height = 0;
};

} // namespace Velk
