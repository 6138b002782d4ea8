#pragma once

// How the engine's types appear in the message of a failed expectation.

#include "engine/foundation/records/Enum.h"
#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/Utf.h"

#include <ostream>

namespace Velk
{

template<int Capacity>
void PrintTo(const FixedString<Capacity>& text, std::ostream* stream)
{
    *stream << '"' << ToUtf8(text) << '"';
}

inline void PrintTo(const DynamicString& text, std::ostream* stream)
{
    *stream << '"' << ToUtf8(text) << '"';
}

template<NamedEnum Enum>
std::ostream& operator<<(std::ostream& stream, Enum value)
{
    return stream << EnumName(value);
}

} // namespace Velk
