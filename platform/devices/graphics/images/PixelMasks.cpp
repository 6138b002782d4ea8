/*
 * Cuts each channel out of a stored pixel by its mask and stretches it to the range of a Pixel
 * channel.
 */
#include "platform/devices/graphics/images/PixelMasks.h"

#include <bit>

namespace Velk
{
namespace
{

std::uint8_t UnpackChannel(std::uint32_t bits, std::uint32_t mask, std::uint8_t valueWithoutBits)
{
    // This also keeps the division below from a divisor of 0.
    if (mask == 0)
        return valueWithoutBits;

    const int shift = std::countr_zero(mask);
    const std::uint64_t value = (bits & mask) >> shift;
    const std::uint64_t maxValue = mask >> shift;
    if (maxValue == Pixel::maxChannel)
        return std::uint8_t(value);
    // Adding half the divisor rounds to the nearest value: with a maxChannel of 255, 16 in five
    // bits gives (16 * 255 + 15) / 31 = 132.
    return std::uint8_t((value * Pixel::maxChannel + maxValue / 2) / maxValue);
}

} // namespace

Pixel PixelMasks::Unpack(std::uint32_t bits) const
{
    return {UnpackChannel(bits, blue, 0), UnpackChannel(bits, green, 0), UnpackChannel(bits, red, 0),
            UnpackChannel(bits, alpha, Pixel::maxChannel)};
}

} // namespace Velk
