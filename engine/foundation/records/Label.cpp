#include "engine/foundation/records/Label.h"

#include <algorithm>

namespace Velk
{

void FormattedLabel::Assign(std::string_view format, FormatArguments arguments)
{
    std::array<char16_t, maxLength> units;
    length = std::min(FormatInto(units, format, arguments), maxLength);
    std::transform(units.begin(), units.begin() + length, characters.begin(), [](char16_t unit) { return char(unit); });
}

} // namespace Velk
