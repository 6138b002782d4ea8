// How the window tree paints itself, and how it describes itself to a developer.

#include "engine/foundation/time/Clock.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/painter/WindowPainter.h"
#include "engine/ui/windows/ChildWalk.h"
#include "engine/ui/windows/Window.h"

namespace Velk
{
namespace
{

constexpr int focusBorderThickness = 4;
constexpr int dumpIndentWidth = 2;

/// In the dump, a window that consumes such an event takes the colour, which fades within a second.
struct EventFlash
{
    DispatchKind kind;
    NamedColor color;
};

constexpr EventFlash eventFlashes[] = {{DispatchKind::CursorUp, NamedColor::Red},
                                       {DispatchKind::Key, NamedColor::Blue},
                                       {DispatchKind::InputEvent, NamedColor::YellowGreen}};

// The flag is inverted on the way: TextFormat asks for the absence of a shadow.
TextFormat MakeLineFormat(HorizontalAlignment alignment, bool hasShadow)
{
    return {.horizontal = alignment, .vertical = VerticalAlignment::Center, .noClip = true, .noShadow = !hasShadow};
}

} // namespace

void Window::RenderTree(Point cursor)
{
    if (!visible)
        return;

    // Render and the children's handlers may destroy this window, so each later stage tests self
    // first.
    const WeakWindow self(this);
    Render(cursor);
    if (self)
        RenderChildren(cursor);
    if (self)
        RenderAfterChildren(cursor);

    // Drawn last so that the border lies over the window's own painting and that of its children.
    WindowPainter& painter = WindowPainter::Get();
    if (self && painter.ShowsWindowAreas() && IsFocused())
        painter.AddRectangleBorder(area, NamedColor::White, focusBorderThickness);
}

void Window::RenderChildren(Point cursor)
{
    // Paints from the bottom up, the reverse of OfferToChildren, so the child painted last is the
    // first to be offered input.
    ChildWalk walk(*this);
    while (Window* child = walk.TakeFirst())
        child->RenderTree(cursor);
}

void Window::RenderBrushInArea(const Brush* brush, const Rectangle& brushArea) const
{
    // Passes no enabled or focused state; a brush that has to show them goes through
    // MakeBrushItem.
    WindowPainter::Get().PaintBrush(brush, GetAlphaColor(), brushArea);
}

void Window::RenderBrushInArea(const BrushRef& brush, const Rectangle& brushArea) const
{
    RenderBrushInArea(brush.GetBrush(), brushArea);
}

void Window::RenderStretchedBrush(const Brush* brush, const Rectangle& brushArea) const
{
    if (brush)
        WindowPainter::Get().PaintBrushItem(MakeBrushItem(brush, brushArea, BrushDrawMode::StretchBoth));
}

BrushItem Window::MakeBrushItem(const Brush* brush, const Rectangle& brushArea, BrushDrawMode mode) const
{
    // Takes the enabled state from the tree, not just from the window's own condition, so that a
    // disabled ancestor shows too.
    return {brush, brushArea, GetAlphaColor(), mode, {.enabled = IsEnabledInTree(), .focused = IsFocused()}};
}

void Window::RenderText(StringView text, const Rectangle& textArea, FontId font, HorizontalAlignment alignment) const
{
    AddTextPaintItem(text, textArea, GetAlphaColor(), font, MakeLineFormat(alignment, false));
}

void Window::RenderTextWithShadow(StringView text, const Rectangle& textArea, FontId font,
                                  HorizontalAlignment alignment) const
{
    AddTextPaintItem(text, textArea, GetAlphaColor(), font, MakeLineFormat(alignment, true));
}

void Window::AddTextPaintItem(StringView text, const Rectangle& textArea, const Color& color, FontId font,
                              const TextFormat& format)
{
    WindowPainter::Get().PaintText({text, textArea, color, font, format});
}

void Window::DumpTree(DebugTextRender& page, Point cursor, int depth) const
{
    if (!visible)
        return;

    const int indent = dumpIndentWidth * depth;
    // The empty string padded to the indent's width makes the indentation: depth 3 gives 6 spaces.
    // E stands for the window's own condition, so it can appear below a disabled ancestor.
    const TempString line = FormatTempString("%*s[%s][%s]:%s (A=%.2f)", indent, "", IsEnabled() ? "E" : ".",
                                             IsFocused() ? "F" : ".", name, alpha);
    page.AddString(line, GetDumpColor(cursor), NamedColor::Black);

    int hiddenCount = 0;
    for (const Window* child : children)
    {
        // A hidden child returns at once without a line, so it is counted here instead. Only
        // direct children count, not what lies inside a hidden one.
        child->DumpTree(page, cursor, depth + 1);
        if (!child->visible)
            ++hiddenCount;
    }
    if (hiddenCount > 0)
        page.Print("%*sHidden Children x%d", indent + dumpIndentWidth, "", hiddenCount);
}

Color Window::GetDumpColor(Point cursor) const
{
    // The base colour, onto which the flashes are blended; being under the cursor wins over being
    // focused.
    Color color = NamedColor::White;
    if (area.ContainsStrictly(cursor))
        color = NamedColor::YellowGreen;
    else if (IsFocused())
        color = NamedColor::HotPink;

    const float now = Clock::Get().GetProgramTime();
    for (const EventFlash& flash : eventFlashes)
    {
        // Zero means never. Without this test, every window would seem to flash during the
        // program's first second. For an event at 10.0 and a time of 10.25 the factor is 0.25, a
        // quarter of the way back from the flash to the colour so far. Later entries blend over
        // earlier ones, so a fresh InputEvent covers a fresh Key.
        if (eventTimes[flash.kind] > 0.0f)
            color = Color::Lerp(flash.color, color, Clamp(now - eventTimes[flash.kind], 0.0f, 1.0f));
    }
    return color;
}

} // namespace Velk
