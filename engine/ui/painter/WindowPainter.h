#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/ui/painter/LayeredItem.h"
#include "engine/ui/painter/PaintList.h"
#include "engine/ui/painter/PaintRecords.h"

#include <memory>
#include <span>

namespace Velk
{

class DebugTextRender;
class File;

/// Collects what the windows paint and draws it, in that order, when it is flushed. Its pools are fixed, so a frame
/// allocates nothing; what does not fit is silently left out.
///
///     painter.SetCursor(cursor, isButtonHeld);
///     MainWindow::Get().RenderTree(cursor);
///     painter.Flush();
class WindowPainter : public GlobalSystem<WindowPainter>
{
public:
    using BrushItem = Velk::BrushItem;
    using TextItem = Velk::TextItem;
    using RectangleItem = Velk::RectangleItem;
    using RectangleBorderItem = Velk::RectangleBorderItem;
    using LineItem = Velk::LineItem;
    using LayeredItem = Velk::LayeredItem;
    using PaintItem = Velk::PaintItem;

    /// Chooses between the pictures of every enabled brush, so hovering and pressing show without a window's help.
    struct Cursor
    {
        bool IsHeldIn(const Rectangle& area) const { return isButtonHeld && area.ContainsStrictly(position); }

        Point position = {-1, -1};
        bool isButtonHeld = false; ///< The primary one.
    };

    /// Where a flush describes what it draws. All are borrowed, and any may be null.
    struct DebugSinks
    {
        File* traceFile = nullptr;
        DebugTextRender* brushesUnderCursor = nullptr;
        DebugTextRender* brushesRendered = nullptr;
    };

    const Cursor& GetCursor() const { return cursor; }
    void SetCursor(Point position, bool isButtonHeld) { cursor = {position, isButtonHeld}; }
    void SetDebugSinks(const DebugSinks& sinks) { debugSinks = sinks; }

    /// The developers' option "Show Window Areas".
    bool ShowsWindowAreas() const { return showsWindowAreas; }

    // Records without a place in the order of drawing, for the layers of a LayeredItem. Each gives the record's index,
    // or -1 when its pool is full or it has no brush or no text.

    int AddBrushItem(const BrushItem& item);
    int AddBrushAdditiveItem(const BrushItem& item);
    int AddTextItem(const TextItem& item);
    int AddRectangleItem(const RectangleItem& item);

    // Records that are drawn on top of all that was painted before.

    void PaintBrushItem(const BrushItem& item);
    void PaintBrushAdditiveItem(const BrushItem& item);
    void PaintBrush(const Brush* brush, const Color& color, const Rectangle& area);
    void PaintText(const TextItem& item);
    void PaintRectangle(const Rectangle& area, const Color& color, const Texture* texture = nullptr);
    void AddRectangleBorder(const Rectangle& area, const Color& color, int thickness);
    void AddLineItem(std::span<const Point> points, const Color& color);
    void AddLayeredItem(const LayeredItem& item);

    /// A border that is painted only while window areas are shown.
    void OutlineArea(const Rectangle& area, NamedColor color, int thickness = 1);

    /// Draws and forgets what was painted, and leaves no batch open.
    void Flush();

private:
    PaintList& GetList();
    void AddPaintItem(PaintItem::Kind kind, int index);

    std::unique_ptr<PaintList> list; ///< Large, and so made on first use.
    Cursor cursor;
    DebugSinks debugSinks;
    bool showsWindowAreas = false;
};

} // namespace Velk
