#include "engine/foundation/records/Enum.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/text/StringUtilities.h"

namespace Velk
{

int FindName(NameTable names, StringView text)
{
    for (int value = 0; value < std::ssize(names); ++value)
    {
        if (names[value].size() == text.size() && StringEquals(text, names[value]))
            return value;
    }
    return -1;
}

int ConvertName(NameTable names, StringView text)
{
    const int value = FindName(names, text);
    if (value < 0 && !StringEquals(text, invalidEnumName))
        ReportError("Failed to convert '%s' to an enum value.\n", text);
    return value;
}

} // namespace Velk
