#pragma once

#include "engine/foundation/math/Color.h"
#include "engine/foundation/text/StringView.h"

namespace Velk
{

/// Dims the whole screen and writes the text in its middle.
void DrawDebugBanner(StringView text, const Color& color);

} // namespace Velk
