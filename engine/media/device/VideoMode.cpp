/*
 * Picks device settings for a request in two steps. Every usable combination of each adapter is
 * scored, and the best one so far is turned into settings, with the nearest size, refresh rate and
 * depth format it offers. The request is thus a wish: the result may differ from it in any part
 * but the size of a window. The Find functions at the end look up adapters and combinations and
 * return pointers into the caller's data.
 */
#include "engine/media/device/VideoMode.h"

#include "engine/media/device/SurfaceFormats.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace Velk
{
namespace
{

// Each of the first three weights exceeds the sum of all that follow. The two formats and four
// details together earn at most 8, less than the 10 for the window mode; with it they make 18,
// less than 100, and then 118, less than 1000. A new award must keep these gaps, or details could
// outvote the adapter.
constexpr float adapterWeight = 1000.0f;
constexpr float hardwareWeight = 100.0f;
constexpr float windowedWeight = 10.0f;
constexpr float formatWeight = 2.0f;
constexpr float detailWeight = 1.0f;

constexpr int backBufferCount = 2;

/// Wide, because the settings file may ask for any number.
std::int64_t GetDifference(int a, int b)
{
    // Widening one operand before the subtraction is enough: 2000000000 minus -2000000000 would
    // overflow an int.
    return std::abs(std::int64_t(a) - b);
}

// Ranges from 0 to 1, and only the very same format earns 1. With 8 bits wanted, another 8-bit
// format gets 0.9, a 10-bit one 0.9 - 2/8 = 0.65 and a 5-bit one 0.9 - 3/8 = 0.525.
float GetFormatCloseness(SurfaceFormat format, SurfaceFormat wanted)
{
    if (format == wanted)
        return 1.0f;

    const int wantedBits = GetColorChannelBits(wanted);
    // Also keeps the division below from dividing by zero.
    if (wantedBits == 0)
        return 0.0f;

    constexpr float closenessOfEqualBits = 0.9f;
    const float bitError = float(GetDifference(GetColorChannelBits(format), wantedBits)) / float(wantedBits);
    return std::max(0.0f, closenessOfEqualBits - bitError);
}

DynamicVector<DisplayMode> GetDisplayModes(const Adapter& adapter, SurfaceFormat format)
{
    // A copy, so that the filter leaves the adapter's own list whole.
    DynamicVector<DisplayMode> modes = adapter.displayModes;
    modes.RemoveIf([format](const DisplayMode& mode) { return mode.format != format; });
    return modes;
}

template<class Items, class Value, class Member>
bool HasItemWith(const Items& items, const Value& value, Member member)
{
    return std::ranges::find(items, value, member) != items.end();
}

DisplayMode FindClosestDisplayMode(std::span<const DisplayMode> modes, const VideoModeRequest& request)
{
    // The minimum of an empty range is undefined, hence the default mode.
    if (modes.empty())
        return {};

    // Pixels and hertz are simply added. For 1024x768 at 60, the same size at 75 is 15 away, while
    // 1280x720 at 60 is 256 + 48 = 304 away. The first of equals wins.
    return std::ranges::min(modes, {}, [&](const DisplayMode& mode) {
        return GetDifference(mode.size.width, request.fullScreenSize.width) +
               GetDifference(mode.size.height, request.fullScreenSize.height) +
               GetDifference(mode.refreshRate, request.refreshRate);
    });
}

SurfaceFormat FindClosestDepthStencilFormat(std::span<const SurfaceFormat> formats, SurfaceFormat wanted)
{
    if (formats.empty())
        return SurfaceFormat::Unknown;

    // The extra 1 parts formats with equal bits. When D24S8 is wanted, it scores 0, D24FS8 1,
    // D24X4S4 5 and D16 17.
    return std::ranges::min(formats, {}, [wanted](SurfaceFormat format) {
        return GetDifference(GetDepthBits(format), GetDepthBits(wanted)) +
               GetDifference(GetStencilBits(format), GetStencilBits(wanted)) + (format == wanted ? 0 : 1);
    });
}

bool OffersMultiSampling(const DeviceCombination& combination, const VideoModeRequest& request)
{
    return std::ranges::any_of(combination.multiSampleTypes, [&](const MultiSampleSupport& support) {
        // The maximum is exclusive: a support with maxQuality 1 offers quality 0 alone.
        return support.type == request.multiSampleType && support.maxQuality > request.multiSampleQuality;
    });
}

} // namespace

std::optional<DeviceSettings> FindBestDeviceSettings(std::span<const Adapter> adapters, const VideoModeRequest& request)
{
    std::optional<DeviceSettings> best;
    float bestScore = 0.0f;
    for (const Adapter& adapter : adapters)
    {
        for (const DeviceCombination& combination : adapter.combinations)
        {
            // A windowed combination counts only in the format the desktop has now.
            if (combination.isWindowed && combination.adapterFormat != adapter.desktopMode.format)
                continue;

            const float score = ScoreDeviceCombination(adapter, combination, request);
            // Strictly greater, so the first of equals stays, and a combination that scores 0 is
            // never chosen.
            if (score > bestScore)
            {
                bestScore = score;
                best = FillDeviceSettings(adapter, combination, request);
            }
        }
    }
    return best;
}

float ScoreDeviceCombination(const Adapter& adapter, const DeviceCombination& combination,
                             const VideoModeRequest& request)
{
    float score = 0.0f;
    const auto award = [&score](float weight, bool isEarned) { score += isEarned ? weight : 0.0f; };

    award(adapterWeight, combination.adapterOrdinal == request.adapterOrdinal);
    award(hardwareWeight, combination.deviceType == DeviceType::Hardware);
    award(windowedWeight, combination.isWindowed == request.isWindowed);
    score += formatWeight * GetFormatCloseness(combination.adapterFormat, request.adapterFormat);
    score += formatWeight * GetFormatCloseness(combination.backBufferFormat, request.backBufferFormat);
    // Display modes matter only when full screen is asked for. Size and refresh rate each earn
    // their point separately, whichever mode of the list has them.
    if (!request.isWindowed)
    {
        const DynamicVector<DisplayMode> modes = GetDisplayModes(adapter, combination.adapterFormat);
        award(detailWeight, HasItemWith(modes, request.fullScreenSize, &DisplayMode::size));
        award(detailWeight, HasItemWith(modes, request.refreshRate, &DisplayMode::refreshRate));
    }
    award(detailWeight, HasItemWith(combination.multiSampleTypes, request.multiSampleType, &MultiSampleSupport::type));
    award(detailWeight, combination.depthStencilFormats.Contains(request.depthStencilFormat));
    return score;
}

DeviceSettings FillDeviceSettings(const Adapter& adapter, const DeviceCombination& combination,
                                  const VideoModeRequest& request)
{
    DeviceSettings settings;
    settings.adapterOrdinal = combination.adapterOrdinal;
    settings.deviceType = combination.deviceType;
    settings.adapterFormat = combination.adapterFormat;
    settings.backBufferFormat = combination.backBufferFormat;
    settings.backBufferCount = backBufferCount;
    settings.isWindowed = combination.isWindowed;
    settings.depthStencilFormat =
        FindClosestDepthStencilFormat(combination.depthStencilFormats, request.depthStencilFormat);
    // Without any depth format on offer, the device gets no automatic depth buffer.
    settings.hasAutoDepthStencil = settings.depthStencilFormat != SurfaceFormat::Unknown;

    if (combination.isWindowed)
    {
        // Taken as asked, since a window is not bound to the display modes; the refresh rate keeps
        // its default.
        settings.backBufferSize = request.windowedSize;
    }
    else
    {
        const DisplayMode mode = FindClosestDisplayMode(GetDisplayModes(adapter, combination.adapterFormat), request);
        settings.backBufferSize = mode.size;
        settings.refreshRate = mode.refreshRate;
    }

    // Type and quality are taken together or not at all; otherwise both keep their defaults.
    if (OffersMultiSampling(combination, request))
    {
        settings.multiSampleType = request.multiSampleType;
        settings.multiSampleQuality = request.multiSampleQuality;
    }
    return settings;
}

const Adapter* FindAdapter(std::span<const Adapter> adapters, int ordinal)
{
    const auto adapter = std::ranges::find(adapters, ordinal, &Adapter::ordinal);
    // Points into the caller's span, so it lasts only as long as those adapters do.
    return adapter != adapters.end() ? &*adapter : nullptr;
}

// The adapter format is not compared, so among combinations that differ only in it, the first is
// returned. Null when the adapter or the combination is not found.
const DeviceCombination* FindDeviceCombination(std::span<const Adapter> adapters, int adapterOrdinal,
                                               DeviceType deviceType, SurfaceFormat backBufferFormat, bool isWindowed)
{
    const Adapter* adapter = FindAdapter(adapters, adapterOrdinal);
    if (!adapter)
        return nullptr;

    for (const DeviceCombination& combination : adapter->combinations)
    {
        if (combination.deviceType == deviceType && combination.backBufferFormat == backBufferFormat &&
            combination.isWindowed == isWindowed)
            return &combination;
    }
    return nullptr;
}

} // namespace Velk
