/*
 * Draws the records of a PaintList in the order of its items and, where debug sinks are set,
 * describes them in the same pass. Render cuts the items into runs with FindRun: neighbouring
 * layered items of one key go to DrawLayers together, while an item of another kind is drawn
 * alone. The drawing methods look up their record by index and choose the batch's mode before they
 * draw, through SetMode or UsePlainBatch. The mode field tells what the batch was last set to, so
 * starting or stopping the batch elsewhere would put the two out of step.
 */
#include "engine/ui/painter/PaintListRenderer.h"

#include "engine/foundation/files/File.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "engine/media/fonts/FontSystem.h"
#include "engine/media/primitives/Prim2D.h"

#include <utility>

namespace Velk
{
namespace
{

/// A strip that is one pixel thick across the axis along which the segment runs furthest. Its corners run clockwise.
Prim2D::Corners MakeSegmentQuad(Point from, Point to)
{
    // From (0,0) to (5,2) the segment is flat, so the strip is thick in y: (0,0), (5,2), (5,3),
    // (0,1). From (0,0) to (1,4) it is steep: the ends are swapped and the strip is thick in x,
    // which gives (1,4), (0,0), (1,0), (2,4).
    const Point offset = to - from;
    const bool isSteep = AbsInt(offset.y) > AbsInt(offset.x);
    // Across is always added towards positive x or y, so the direction of the segment alone
    // decides which way the corners turn. Steep segments must run upwards and flat ones to the
    // right.
    if (isSteep ? offset.y > 0 : offset.x < 0)
        std::swap(from, to);

    const Point across = isSteep ? Point{1, 0} : Point{0, 1};
    return {from, to, to + across, from + across};
}

} // namespace

// The list, the cursor and the sinks are kept as references and must outlive the renderer.
PaintListRenderer::PaintListRenderer(const PaintList& list, const WindowPainter::Cursor& cursor,
                                     const WindowPainter::DebugSinks& sinks)
    : list(list), cursor(cursor), sinks(sinks), batch(Prim2D::Get())
{}

template<class... Arguments>
void PaintListRenderer::Trace(FormatText format, const Arguments&... arguments) const
{
    if (sinks.traceFile)
        sinks.traceFile->Printf(format, arguments...);
}

void PaintListRenderer::Render()
{
    TraceCounts();

    std::span<const PaintItem> left = list.items;
    while (!left.empty())
    {
        // A run holds at least one item, so the rest shrinks on each turn and the loop ends.
        const std::span<const PaintItem> run = FindRun(left);
        if (run.front().kind == PaintItem::Kind::Layered)
            DrawLayers(run);
        else
            Draw(run.front());
        left = left.subspan(run.size());
    }
    // The last item may have left a batch running, and nothing after this would stop it.
    SetMode(Mode::NoBatch);
}

/// The first item and, when it is layered, the layered items of its key that follow it.
std::span<const PaintItem> PaintListRenderer::FindRun(std::span<const PaintItem> items) const
{
    const auto isLayered = [](const PaintItem& item) { return item.kind == PaintItem::Kind::Layered; };
    const auto getKey = [this](const PaintItem& item) { return list.layeredItems[item.index].GetKey(); };
    if (!isLayered(items.front()))
        return items.first(1);

    // Only neighbours are joined, because reaching past a different item would change what covers
    // what. Layered items with the keys A, A, B, A give runs of 2, 1 and 1.
    int count = 1;
    while (count < std::ssize(items) && isLayered(items[count]) && getKey(items[count]) == getKey(items.front()))
        ++count;
    return items.first(count);
}

void PaintListRenderer::DrawLayers(std::span<const PaintItem> run)
{
    // Going level by level saves changes of mode. Two items that each have a brush below a text
    // are drawn as brush, brush, text, text, which starts the batch once instead of twice. The
    // first item sets the number of levels, and an item with fewer layers sits out the higher
    // ones.
    const int levelCount = list.layeredItems[run.front().index].GetLayers().GetCount();
    for (int level = 0; level < levelCount; ++level)
    {
        for (const PaintItem& item : run)
        {
            const auto& layers = list.layeredItems[item.index].GetLayers();
            if (layers.IsValidIndex(level))
                Draw(layers[level]);
        }
    }
}

void PaintListRenderer::Draw(const LayeredItem::Layer& layer)
{
    // An empty layer draws nothing but still takes up its level, so the layers above it stay in
    // step with those of the other items.
    switch (layer.kind)
    {
    case LayeredItem::Kind::Brush:
        return DrawBrush(list.brushes[layer.index], Mode::Plain);
    case LayeredItem::Kind::BrushAdditive:
        return DrawBrush(list.brushesAdditive[layer.index], Mode::Additive);
    case LayeredItem::Kind::Text:
        return DrawText(list.texts[layer.index]);
    case LayeredItem::Kind::Rectangle:
        return DrawRectangle(list.rectangles[layer.index]);
    case LayeredItem::Kind::Empty:
        return;
    }
}

void PaintListRenderer::Draw(const PaintItem& item)
{
    // Layered items reach the screen through DrawLayers, so that case has nothing to do here.
    switch (item.kind)
    {
    case PaintItem::Kind::Brush:
        return DrawBrush(list.brushes[item.index], Mode::Plain);
    case PaintItem::Kind::BrushAdditive:
        return DrawBrush(list.brushesAdditive[item.index], Mode::Additive);
    case PaintItem::Kind::Text:
        return DrawText(list.texts[item.index]);
    case PaintItem::Kind::Rectangle:
        return DrawRectangle(list.rectangles[item.index]);
    case PaintItem::Kind::RectangleBorder:
        return DrawRectangleBorder(list.rectangleBorders[item.index]);
    case PaintItem::Kind::Line:
        return DrawLine(list.lines[item.index]);
    case PaintItem::Kind::Layered:
        return;
    }
}

void PaintListRenderer::DrawBrush(const BrushItem& item, Mode brushMode)
{
    SetMode(brushMode);
    // Chosen once, so that the picture drawn and the one described are the same.
    const Brush::State state = ChooseState(item);
    item.brush->Draw(state, item.area, item.mode, item.color, item.depth, item.angle);
    DescribeBrush(item, state);
}

void PaintListRenderer::DrawText(const TextItem& item)
{
    // The font draws outside the batch, so a running one is stopped first. The next brush,
    // rectangle or line starts it again.
    SetMode(Mode::NoBatch);
    FontSystem::Get().GetFont(item.font).DrawText(item.text, item.area, item.color, item.format);
    Trace("FontText:%s\n", item.text);
}

void PaintListRenderer::DrawRectangle(const RectangleItem& item)
{
    UsePlainBatch(item.texture);
    batch.AddRectangle(item.color, item.area);
    Trace("Rectangle\n");
}

void PaintListRenderer::DrawRectangleBorder(const RectangleBorderItem& item)
{
    UsePlainBatch(nullptr);
    batch.AddRectangleBorder(item.color, item.area, item.thickness);
    Trace("RectangleBorder\n");
}

void PaintListRenderer::DrawLine(const LineItem& item)
{
    UsePlainBatch(nullptr);
    // Starting at 1 gives one strip fewer than there are points: four points make three strips,
    // and a single point or none makes no strip.
    for (int i = 1; i < item.points.GetCount(); ++i)
        batch.AddQuad(MakeSegmentQuad(item.points[i - 1], item.points[i]), item.color, item.color);
    Trace("Line\n");
}

void PaintListRenderer::SetMode(Mode newMode)
{
    // The exchange stores the new mode even when it returns early, so below this line the field
    // already holds the new value.
    if (std::exchange(mode, newMode) == newMode)
        return;

    if (mode == Mode::NoBatch)
        batch.Stop();
    else
        batch.Start(mode == Mode::Additive ? PipelineEffectId::Prim2DAdditive : PipelineEffectId::Prim2D);
}

void PaintListRenderer::UsePlainBatch(const Texture* texture)
{
    // Borders and lines pass null, which takes off a texture that an earlier rectangle left on the
    // batch.
    SetMode(Mode::Plain);
    if (batch.GetTexture() != texture)
        batch.SetTexture(texture);
}

Brush::State PaintListRenderer::ChooseState(const BrushItem& item) const
{
    // The order of the tests is the order of precedence: disabled beats the cursor, and the cursor
    // beats the focus. A focused brush under the cursor shows as Pressed while the button is held
    // and as CursorOver otherwise. A hot brush follows the button too, even with the cursor
    // elsewhere.
    if (!item.flags.enabled)
        return Brush::State::Disabled;
    if (item.flags.hot || item.area.ContainsStrictly(cursor.position))
        return cursor.isButtonHeld ? Brush::State::Pressed : Brush::State::CursorOver;
    return item.flags.focused ? Brush::State::Focused : Brush::State::Normal;
}

void PaintListRenderer::DescribeBrush(const BrushItem& item, Brush::State state) const
{
    const Brush::StateInfo& picture = item.brush->GetStateInfo(state);
    const auto describeOn = [&](DebugTextRender& page) {
        const Rectangle& area = item.area;
        const Rectangle& box = picture.pixelBox;
        page.Print("%s(%s) Area[%d,%d,%d,%d] Tex[%d,%d,%d,%d]", item.brush->GetName(), EnumName(state), area.left,
                   area.top, area.GetWidth(), area.GetHeight(), box.left, box.top, box.GetWidth(), box.GetHeight());
    };

    // This goes by the cursor's real position, so a brush that is merely flagged hot is not
    // listed.
    if (sinks.brushesUnderCursor && item.area.ContainsStrictly(cursor.position))
        describeOn(*sinks.brushesUnderCursor);
    if (sinks.brushesRendered)
        describeOn(*sinks.brushesRendered);
    // Trace tests the file itself, but only after its arguments are evaluated. Testing here as
    // well spares looking up the names.
    if (sinks.traceFile)
        Trace("Brush:%s (%s)\n", picture.GetTextureName(), item.brush->GetName());
}

void PaintListRenderer::TraceCounts() const
{
    // Written before anything is drawn. The counts are of whole pools, so the brushes include
    // those that only layers refer to.
    Trace("\nWindowPainter -> Flush\n");
    Trace("PaintItems      : %d\n", list.items.GetCount());
    Trace("LayeredItems    : %d\n", list.layeredItems.GetCount());
    Trace("Brushes         : %d\n", list.brushes.GetCount());
    Trace("BrushesAdditive : %d\n", list.brushesAdditive.GetCount());
    Trace("FontText        : %d\n", list.texts.GetCount());
    Trace("Rectangle       : %d\n", list.rectangles.GetCount());
    Trace("RectangleBorder : %d\n", list.rectangleBorders.GetCount());
    Trace("Line            : %d\n", list.lines.GetCount());
    Trace("\n");
}

} // namespace Velk
