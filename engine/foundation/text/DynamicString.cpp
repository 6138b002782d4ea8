#include "engine/foundation/text/DynamicString.h"

namespace Velk
{

void DynamicString::AppendFormatted(FormatText format, FormatArguments arguments)
{
    const int oldLength = GetLength();
    units.resize(oldLength + FormatInto({}, format, arguments));
    FormatInto(std::span(units).subspan(oldLength), format, arguments);
}

} // namespace Velk
