#include "engine/foundation/text/DynamicString.h"

#include <array>

namespace Velk
{

void DynamicString::AppendFormatted(FormatText format, FormatArguments arguments)
{
    // Formatted aside, because growing would move the text that an argument may have borrowed from this string.
    constexpr int maxShortLength = 256;
    std::array<char16_t, maxShortLength> shortText;
    const int length = FormatInto(shortText, format, arguments);
    if (length <= maxShortLength)
        return Append(StringView(shortText.data(), length));

    std::u16string longText(length, 0);
    FormatInto(longText, format, arguments);
    Append(longText);
}

} // namespace Velk
