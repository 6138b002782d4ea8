#pragma once

#include "engine/foundation/text/DynamicString.h"

#include <cstdint>

namespace Velk
{

/// Holds parts of SDL open for as long as it lives. SDL counts the holders of each part, so any number may live.
class SdlLibrary
{
public:
    enum Part : std::uint32_t
    {
        Video = 1 << 0,
        Audio = 1 << 1,
        Controllers = 1 << 2
    };

    explicit SdlLibrary(std::uint32_t parts);
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

    /// False when SDL could not open them, as without a display for Video; GetError then says why.
    bool IsOpen() const { return isOpen; }
    StringView GetError() const { return error; }

private:
    std::uint32_t flags = 0;
    bool isOpen = false;
    DynamicString error;
};

/// SDL's latest error, for a report.
DynamicString GetSdlError();

} // namespace Velk
