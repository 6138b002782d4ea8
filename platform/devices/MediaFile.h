#pragma once

#include "engine/foundation/text/StringView.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Velk
{

/// The whole of a file that a device is given by path. A file that cannot be read is reported.
std::optional<std::vector<std::uint8_t>> ReadMediaFile(StringView path);

} // namespace Velk
