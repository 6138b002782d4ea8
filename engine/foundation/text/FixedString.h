#pragma once

#include "engine/foundation/text/StringBuffer.h"

#include <array>
#include <concepts>

namespace Velk
{

/// Zero-terminated text of at most Capacity - 1 units, held in place.
/// A change cuts what does not fit and returns whether all of it fitted.
template<int Capacity>
class FixedString
{
public:
    static constexpr int capacity = Capacity;

    FixedString() = default;

    template<std::convertible_to<StringView> Text>
    FixedString(const Text& text)
    {
        Assign(text);
    }

    template<std::convertible_to<StringView> Text>
    FixedString& operator=(const Text& text)
    {
        Assign(text);
        return *this;
    }

    StringView View() const { return units.data(); }
    StringBuffer GetBuffer() { return StringBuffer(units); }
    operator StringView() const { return View(); }
    operator StringBuffer() & { return GetBuffer(); }

    int GetLength() const { return int(View().size()); }
    bool IsEmpty() const { return units[0] == 0; }
    char16_t operator[](int index) const { return units[index]; }

    void Clear() { units[0] = 0; }
    void Truncate(int length) { GetBuffer().Truncate(length); }
    bool Assign(StringView text) { return GetBuffer().Assign(text); }
    bool Append(StringView text) { return GetBuffer().Append(text); }
    bool Append(char16_t unit) { return GetBuffer().Append(unit); }

    template<class... Arguments>
    bool Format(FormatText format, const Arguments&... arguments)
    {
        return GetBuffer().Format(format, arguments...);
    }

    template<class... Arguments>
    bool AppendFormat(FormatText format, const Arguments&... arguments)
    {
        return GetBuffer().AppendFormat(format, arguments...);
    }

    template<std::convertible_to<StringView> Text>
    bool operator==(const Text& text) const
    {
        return View() == StringView(text);
    }

private:
    std::array<char16_t, Capacity> units = {};
};

using TempString = FixedString<2400>;

/// Formatted text for passing on at once. Unlike the free Format, it never touches the heap.
template<class... Arguments>
TempString FormatTempString(FormatText format, const Arguments&... arguments)
{
    TempString text;
    text.Format(format, arguments...);
    return text;
}

} // namespace Velk
