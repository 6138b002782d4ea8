/*
 * Fills an adapter with the combinations of settings it supports, and checks requested settings
 * against such lists. A check narrows from the list of adapters to one with the right ordinal,
 * then to a single combination that has to satisfy the whole request, so formats from two
 * combinations never add up to a match. The display modes are consulted separately, for full
 * screen only.
 */
#include "platform/devices/graphics/Adapter.h"

#include "platform/devices/graphics/images/Image.h"

#include <algorithm>

namespace Velk
{
namespace
{

// The adapter ordinal and device type keep their defaults here; the caller fills in the ordinal.
DeviceCombination MakeCombination(SurfaceFormat adapterFormat, SurfaceFormat backBufferFormat, bool isWindowed)
{
    DeviceCombination combination;
    combination.adapterFormat = adapterFormat;
    combination.backBufferFormat = backBufferFormat;
    combination.isWindowed = isWindowed;
    combination.depthStencilFormats = {SurfaceFormat::D16, SurfaceFormat::D24S8, SurfaceFormat::D32};
    for (const auto type : {MultiSampleType::None, MultiSampleType::TwoSamples, MultiSampleType::FourSamples})
        combination.multiSampleTypes.PushBack({.type = type, .maxQuality = 1, .conflictingDepthStencilFormats = {}});
    return combination;
}

bool Offers(const DeviceCombination& combination, const DeviceSettings& settings)
{
    const auto hasMultiSampleType = [&](const MultiSampleSupport& support) {
        // The bound is exclusive: a maxQuality of 1 admits quality 0 alone.
        return support.type == settings.multiSampleType && support.maxQuality > settings.multiSampleQuality;
    };
    // The depth format counts only when an automatic depth buffer is asked for. Without
    // multisampling, the list of sample types and the quality are ignored.
    return combination.deviceType == settings.deviceType && combination.adapterFormat == settings.adapterFormat &&
           combination.backBufferFormat == settings.backBufferFormat && combination.isWindowed == settings.isWindowed &&
           (!settings.hasAutoDepthStencil || combination.depthStencilFormats.Contains(settings.depthStencilFormat)) &&
           (settings.multiSampleType == MultiSampleType::None ||
            std::ranges::any_of(combination.multiSampleTypes, hasMultiSampleType));
}

bool Offers(const Adapter& adapter, const DeviceSettings& settings)
{
    // Compared whole, so size, refresh rate and format must all equal those of one listed mode; a
    // mode at 60 hertz does not serve a request for 59.
    const DisplayMode mode{settings.backBufferSize, settings.refreshRate, settings.adapterFormat};
    return adapter.ordinal == settings.adapterOrdinal && IsSurfaceSize(settings.backBufferSize) &&
           (settings.isWindowed || adapter.displayModes.Contains(mode)) &&
           std::ranges::any_of(adapter.combinations,
                               [&](const DeviceCombination& combination) { return Offers(combination, settings); });
}

} // namespace

bool IsSurfaceSize(Size size)
{
    return Image::IsValidExtent(size.width) && Image::IsValidExtent(size.height);
}

bool OffersSettings(std::span<const Adapter> adapters, const DeviceSettings& settings)
{
    return std::ranges::any_of(adapters, [&](const Adapter& adapter) { return Offers(adapter, settings); });
}

void AddTrueColorCombinations(Adapter& adapter)
{
    // Appends four combinations, two formats by two window states. The adapter's ordinal and
    // desktop format must be set beforehand, since both are copied into them.
    for (const SurfaceFormat backBufferFormat : {SurfaceFormat::A8R8G8B8, SurfaceFormat::X8R8G8B8})
    {
        for (const bool isWindowed : {true, false})
        {
            adapter.combinations.PushBack(MakeCombination(adapter.desktopMode.format, backBufferFormat, isWindowed));
            adapter.combinations.Back().adapterOrdinal = adapter.ordinal;
        }
    }
}

} // namespace Velk
