#pragma once

#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/StringView.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Velk
{

/// The names of the techniques of an effect's source, in their order; an unnamed one has an empty name. Comments and
/// strings are passed over.
std::vector<DynamicString> FindTechniqueNames(std::string_view source);

/// The same of an effect file; nothing when the file cannot be read, which is reported.
std::optional<std::vector<DynamicString>> ReadTechniqueNames(StringView path);

} // namespace Velk
