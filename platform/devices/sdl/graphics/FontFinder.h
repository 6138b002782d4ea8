#pragma once

#include "engine/foundation/text/StringView.h"

#include <string>

namespace Velk
{

/// The typeface that a font asks for, by fontconfig: the file of the closest face the desktop has, or of the free font
/// that stands in for any; empty when there is neither.
std::string FindTypefaceFile(StringView typeface);

/// Makes a font file's faces known to this process alone.
bool AddTypefaceFile(StringView path);

} // namespace Velk
