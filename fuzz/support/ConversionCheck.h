#pragma once

#include "convert/Conversion.h"

#include <string_view>

namespace Velk
{

/// Any file must be safe to convert, a failure must create nothing, and whatever converts once must convert again.
void CheckConversion(DataKind kind, std::string_view bytes);

} // namespace Velk
