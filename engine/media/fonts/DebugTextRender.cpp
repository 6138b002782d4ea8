/*
 * Draws collected lines of debug text, with an optional second column and highlighted search hits.
 * Render measures the lines first to place the second column, then splits each line again and
 * draws its parts. For each part the highlight goes down first, then the shadow, then the text.
 * All measuring goes through the debugger font of FontSystem, so sizes depend on its device font.
 */
#include "engine/media/fonts/DebugTextRender.h"

#include "engine/media/fonts/FontSystem.h"
#include "engine/media/primitives/Prim2D.h"

namespace Velk
{
namespace
{

constexpr int lineSpacing = 1;
constexpr Point shadowOffset = {1, 1};
constexpr StringView columnGap = u" ";
constexpr Color highlightColor = {0.0f, 0.0f, 1.0f, 0.6f};

const Font& GetFont()
{
    return FontSystem::Get().GetFont(FontId::Debugger);
}

int GetLineStep()
{
    // Without a device font the line height is -1, so the step is 0 and GetTextSize gives no
    // height.
    return GetFont().GetLineHeight() + lineSpacing;
}

Rectangle GetArea(StringView text, Point topLeft)
{
    return Rectangle::FromPositionAndSize(topLeft, {GetFont().GetTextWidth(text), GetFont().GetLineHeight()});
}

/// A line in two parts. One without the separator has only the first.
struct Columns
{
    StringView first;
    std::optional<StringView> second;
};

Columns Split(StringView text, std::optional<char16_t> separator)
{
    // Later separators stay in the second part: with ':', "a:b:c" gives "a" and "b:c".
    const std::size_t position = separator ? text.find(*separator) : StringView::npos;
    if (position == StringView::npos)
        return {.first = text};
    return {.first = text.substr(0, position), .second = text.substr(position + 1)};
}

int GetSecondColumnOffset(std::span<const DebugTextRender::StringInfo> lines, std::optional<char16_t> separator)
{
    int widest = 0;
    for (const DebugTextRender::StringInfo& line : lines)
    {
        // Lines without a separator do not push the column out: first parts 30 and 50 wide beside
        // an undivided line of 200 put it at 50 plus the gap.
        if (const Columns columns = Split(line.text, separator); columns.second)
            widest = Max(widest, GetFont().GetTextWidth(columns.first));
    }
    return widest + GetFont().GetTextWidth(columnGap);
}

void Highlight(StringView text, Point topLeft, StringView searchText)
{
    std::size_t position = searchText.empty() ? StringView::npos : text.find(searchText);
    if (position == StringView::npos)
        return;

    Prim2D& batch = Prim2D::Get();
    batch.Start(PipelineEffectId::Prim2D);
    // Each hit is placed by the width of the text before it, and the search goes on after the hit,
    // so "aa" is found once in "aaa".
    for (; position != StringView::npos; position = text.find(searchText, position + searchText.size()))
        batch.AddRectangle(highlightColor,
                           GetArea(searchText, GetArea(text.substr(0, position), topLeft).GetTopRight()));
    // The batch ends before the text is drawn, or its quads would cover the letters.
    batch.Stop();
}

void Draw(StringView text, Point topLeft, const DebugTextRender::StringInfo& line, StringView searchText)
{
    Highlight(text, topLeft, searchText);

    const Rectangle area = GetArea(text, topLeft);
    const TextFormat format = Font::GetLeftCenteredTextFormatNoShadow();
    GetFont().DrawText(text, area.Offset(shadowOffset), line.shadowColor, format);
    GetFont().DrawText(text, area, line.textColor, format);
}

} // namespace

void DebugTextRender::AddString(StringView text, const Color& textColor, const Color& shadowColor)
{
    lines.PushBack({text, textColor, shadowColor});
}

Size DebugTextRender::GetTextSize() const
{
    int widest = 0;
    for (const StringInfo& line : lines)
        widest = Max(widest, GetFont().GetTextWidth(line.text));
    return {widest, lines.GetCount() * GetLineStep()};
}

void DebugTextRender::Render(Point topLeft, const Style& style) const
{
    const Point secondColumn = {GetSecondColumnOffset(lines, style.columnSeparator), 0};
    for (const StringInfo& line : lines)
    {
        const Columns columns = Split(line.text, style.columnSeparator);
        Draw(columns.first, topLeft, line, style.searchText);
        if (columns.second)
            Draw(*columns.second, topLeft + secondColumn, line, style.searchText);
        topLeft += {0, GetLineStep()};
    }
}

} // namespace Velk
