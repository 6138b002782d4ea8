#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Point.h"
#include "engine/foundation/math/Size.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"

#include <optional>
#include <span>

namespace Velk
{

/// A page of text for developers: lines are collected, then drawn one below the other in the debugger's font.
class DebugTextRender
{
public:
    struct StringInfo
    {
        FixedString<256> text;
        Color textColor;
        Color shadowColor;
    };

    struct Style
    {
        /// Splits each line at the first such character, which is dropped; what follows starts in a common column.
        std::optional<char16_t> columnSeparator;

        /// Is highlighted wherever it occurs.
        StringView searchText;
    };

    void AddString(StringView text, const Color& textColor, const Color& shadowColor);

    template<class... Arguments>
    void Print(FormatText format, const Arguments&... arguments)
    {
        PrintColored(NamedColor::White, format, arguments...);
    }

    template<class... Arguments>
    void PrintColored(const Color& color, FormatText format, const Arguments&... arguments)
    {
        AddString({}, color, transparentBlack);
        lines.Back().text.Format(format, arguments...);
    }

    std::span<const StringInfo> GetLines() const { return lines; }

    /// Keeps the memory, so a page that is filled in every frame allocates nothing.
    void Clear() { lines.Clear(); }

    Size GetTextSize() const;

    /// Not within a batch of Prim2D.
    void Render(Point topLeft, const Style& style = {}) const;

private:
    static constexpr Color transparentBlack = {0.0f, 0.0f, 0.0f, 0.0f};

    DynamicVector<StringInfo> lines;
};

} // namespace Velk
