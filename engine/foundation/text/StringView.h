#pragma once

#include <string_view>

namespace Velk
{

/// Borrowed UTF-16 text: what every operation takes that only looks at a string. Not zero-terminated.
using StringView = std::u16string_view;

} // namespace Velk
