/*
 * GoogleTest finds the PrintTo overloads by argument-dependent lookup, so they must stay in the
 * namespace of the types they print; without one it may fall back to an object's raw bytes.
 * Enumerations go through a stream operator instead.
 */
#pragma once

// How the engine's types appear in the message of a failed expectation.

#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/math/Vector3.h"
#include "engine/foundation/records/Enum.h"
#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/Utf.h"

#include <ostream>

namespace Velk
{

// The quotes make an empty text or a space at its end visible.
template<int Capacity>
void PrintTo(const FixedString<Capacity>& text, std::ostream* stream)
{
    *stream << '"' << ToUtf8(text) << '"';
}

inline void PrintTo(const DynamicString& text, std::ostream* stream)
{
    *stream << '"' << ToUtf8(text) << '"';
}

inline void PrintTo(const Vector3& vector, std::ostream* stream)
{
    *stream << '(' << vector.x << ", " << vector.y << ", " << vector.z << ')';
}

inline void PrintTo(const Color& color, std::ostream* stream)
{
    *stream << '(' << color.red << ", " << color.green << ", " << color.blue << ", " << color.alpha << ')';
}

inline void PrintTo(const Point& point, std::ostream* stream)
{
    *stream << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const Size& size, std::ostream* stream)
{
    *stream << '(' << size.width << ", " << size.height << ')';
}

// Prints the four edges, not a position and a size.
inline void PrintTo(const Rectangle& area, std::ostream* stream)
{
    *stream << '(' << area.left << ", " << area.top << ", " << area.right << ", " << area.bottom << ')';
}

// The constraint leaves enumerations without names to their usual output.
template<NamedEnum Enum>
std::ostream& operator<<(std::ostream& stream, Enum value)
{
    return stream << EnumName(value);
}

} // namespace Velk
