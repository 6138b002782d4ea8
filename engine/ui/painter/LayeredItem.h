#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/ui/painter/PaintRecords.h"

namespace Velk
{

/// The layers of one widget, from the bottom up. Items of the same key that are painted one after the other are drawn
/// layer by layer, so a row of buttons costs as few draws as one. The first of them says how many layers are drawn.
///
///     LayeredItem layers(LayeredItem::screenButtonKey);
///     layers.AddBrush(MakeBrushItem(underlay, GetArea()));
///     layers.AddText({caption, GetArea(), color, font, format});
///     WindowPainter::Get().AddLayeredItem(layers);
class LayeredItem
{
public:
    static constexpr int maxLayers = 20;

    // The keys of the kit's widgets. Each kind has its own, so that no two kinds are drawn as one.
    static constexpr int scrollBarKey = 2;
    static constexpr int checkBoxKey = 4;
    static constexpr int screenButtonKey = 54;

    enum class Kind
    {
        Brush,
        BrushAdditive,
        Text,
        Rectangle,
        Empty
    };

    struct Layer
    {
        Kind kind = Kind::Empty;
        int index = -1; ///< In the painter's pool of that kind.
    };

    LayeredItem() = default;
    explicit LayeredItem(int key) : key(key) {}

    // Each puts its record into the painter and takes a layer, which stays empty when there is nothing to draw.
    void AddBrush(const BrushItem& item);
    void AddBrushAdditive(const BrushItem& item);
    void AddText(const TextItem& item);
    void AddRectangle(const RectangleItem& item);
    void AddEmpty() { layers.PushBack({}); }

    /// For a record that the painter holds already, or -1 for one that it refused.
    void Add(Kind kind, int index);

    int GetKey() const { return key; }
    const FixedVector<Layer, maxLayers>& GetLayers() const { return layers; }

private:
    int key = 0;
    FixedVector<Layer, maxLayers> layers;
};

} // namespace Velk
