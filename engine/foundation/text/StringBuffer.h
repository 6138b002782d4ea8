#pragma once

#include "engine/foundation/text/Format.h"
#include "engine/foundation/text/StringView.h"

#include <cassert>
#include <span>
#include <string_view>

namespace Velk
{

/// Borrowed, writable text of a fixed capacity: how a function takes a FixedString of any size.
/// Every change leaves the text terminated, cuts what does not fit and returns whether all of it fitted.
/// What a change is given may be a part of the buffer's own text.
class StringBuffer
{
public:
    /// The units hold terminated text; their number is the capacity, terminator included.
    explicit StringBuffer(std::span<char16_t> units) : units(units) { assert(!units.empty()); }

    int GetCapacity() const { return int(units.size()); }
    int GetMaxLength() const { return GetCapacity() - 1; }
    StringView View() const { return units.data(); }
    operator StringView() const { return View(); }

    /// For filling the text in place: store up to GetMaxLength() units, then call Truncate.
    char16_t* GetData() const { return units.data(); }

    void Clear() { units[0] = 0; }
    void Truncate(int length);

    bool Assign(StringView text) { return CopyAt(0, text); }
    bool AssignUtf8(std::string_view utf8);
    bool Append(StringView text) { return CopyAt(int(View().size()), text); }
    bool Append(char16_t unit) { return Append(StringView(&unit, 1)); }
    bool AppendRepeated(StringView text, int count);

    template<class... Arguments>
    bool Format(FormatText format, const Arguments&... arguments)
    {
        return FormatAt(0, format, MakeFormatArguments(arguments...));
    }

    template<class... Arguments>
    bool AppendFormat(FormatText format, const Arguments&... arguments)
    {
        return FormatAt(int(View().size()), format, MakeFormatArguments(arguments...));
    }

    /// Replaces the text from `position` on.
    bool FormatAt(int position, FormatText format, FormatArguments arguments);

private:
    bool CopyAt(int position, StringView text);

    std::span<char16_t> units;
};

} // namespace Velk
