#pragma once

#include "engine/foundation/text/StringView.h"

namespace Velk
{

/// A typeface at one height, held by a graphics device. It knows single lines: the engine aligns and wraps.
class DeviceFont
{
public:
    virtual ~DeviceFont() = default;

    virtual int GetLineHeight() const = 0;

    /// In pixels, spaces at either end included.
    virtual int GetTextWidth(StringView text) const = 0;
};

} // namespace Velk
