#pragma once

#include "engine/foundation/text/Format.h"
#include "engine/ui/brushes/Brush.h"
#include "engine/ui/painter/WindowPainter.h"

#include <span>

namespace Velk
{

class Prim2D;

/// One flush of the WindowPainter. Items that follow each other share a batch for as long as their mode is the same.
class PaintListRenderer
{
public:
    PaintListRenderer(const PaintList& list, const WindowPainter::Cursor& cursor,
                      const WindowPainter::DebugSinks& sinks);

    void Render();

private:
    enum class Mode
    {
        NoBatch, ///< Text is drawn at once.
        Plain,
        Additive
    };

    std::span<const PaintItem> FindRun(std::span<const PaintItem> items) const;
    void DrawLayers(std::span<const PaintItem> run);
    void Draw(const LayeredItem::Layer& layer);
    void Draw(const PaintItem& item);

    void DrawBrush(const BrushItem& item, Mode brushMode);
    void DrawText(const TextItem& item);
    void DrawRectangle(const RectangleItem& item);
    void DrawRectangleBorder(const RectangleBorderItem& item);
    void DrawLine(const LineItem& item);

    void SetMode(Mode newMode);
    void UsePlainBatch(const Texture* texture);
    Brush::State ChooseState(const BrushItem& item) const;

    void DescribeBrush(const BrushItem& item, Brush::State state) const;
    void TraceCounts() const;

    template<class... Arguments>
    void Trace(FormatText format, const Arguments&... arguments) const;

    const PaintList& list;
    const WindowPainter::Cursor& cursor;
    const WindowPainter::DebugSinks& sinks;
    Prim2D& batch;
    Mode mode = Mode::NoBatch;
};

} // namespace Velk
