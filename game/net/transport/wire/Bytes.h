#pragma once

#include "engine/foundation/containers/DynamicVector.h"

#include <cstdint>
#include <span>

namespace Velk
{

/// Borrowed bytes of a message. Those that a callback is given are valid only during the call.
using ByteSpan = std::span<const std::uint8_t>;
using ByteVector = DynamicVector<std::uint8_t>;

} // namespace Velk
