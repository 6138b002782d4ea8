/*
 * Holds UTF-16 text in a standard string and lets anything convertible to a StringView be
 * assigned, compared or formatted into it. The formatting templates only pack their arguments;
 * AppendFormatted does the work once for all argument types, and the free Format starts from an
 * empty string and takes the same path.
 */
#pragma once

#include "engine/foundation/text/Format.h"
#include "engine/foundation/text/StringView.h"

#include <concepts>
#include <string>
#include <utility>

namespace Velk
{

/// Text of any length, on the heap.
class DynamicString
{
public:
    DynamicString() = default;
    // Takes over the buffer of a temporary; a named u16string goes to the template below and is
    // copied.
    DynamicString(std::u16string&& text) : units(std::move(text)) {}

    template<std::convertible_to<StringView> Text>
    DynamicString(const Text& text) : units(StringView(text))
    {}

    /// Keeps the memory it has when that is enough.
    template<std::convertible_to<StringView> Text>
    DynamicString& operator=(const Text& text)
    {
        units = StringView(text);
        return *this;
    }

    // The view borrows this string's memory, so a change to the string can leave it dangling.
    StringView View() const { return units; }
    operator StringView() const { return units; }

    int GetLength() const { return int(units.size()); }
    bool IsEmpty() const { return units.empty(); }
    char16_t operator[](int index) const { return units[index]; }

    void Clear() { units.clear(); }
    void Append(StringView text) { units += text; }
    void Append(char16_t unit) { units += unit; }

    template<class... Arguments>
    void AppendFormat(FormatText format, const Arguments&... arguments)
    {
        AppendFormatted(format, MakeFormatArguments(arguments...));
    }

    void AppendFormatted(FormatText format, FormatArguments arguments);

    template<std::convertible_to<StringView> Text>
    bool operator==(const Text& text) const
    {
        return View() == StringView(text);
    }

private:
    std::u16string units;
};

template<class... Arguments>
DynamicString Format(FormatText format, const Arguments&... arguments)
{
    DynamicString text;
    text.AppendFormat(format, arguments...);
    return text;
}

} // namespace Velk
