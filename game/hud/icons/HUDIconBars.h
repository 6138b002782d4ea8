#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Point.h"

namespace Velk
{

class Entity;
class LayeredItem;

/// One status bar of an icon: a single fraction, or a split one whose two parts (hull and shields) share its width.
struct HUDIconBar
{
    enum class Kind
    {
        Single = 1,
        Split = 2,
    };

    struct Part
    {
        float fraction = 0.0f; ///< 0 to 1; more is drawn as 1.
        Color color;
    };

    Kind kind = Kind::Single;
    Part first;
    Part second; ///< Only for a split bar.
};

/// Up to three status bars, the lowest first. It lives on the stack of one drawing call.
class HUDIconBarList
{
public:
    static constexpr int maxBars = 3;

    void AddBar(float fraction, const Color& color);
    void AddSplitBar(const HUDIconBar::Part& first, const HUDIconBar::Part& second);

    const FixedVector<HUDIconBar, maxBars>& GetBars() const { return bars; }

private:
    FixedVector<HUDIconBar, maxBars> bars;
};

/// Every bar layout appends this many entries, two for each place, whatever the list holds.
constexpr int hudIconBarEntryCount = 2 * HUDIconBarList::maxBars;

/// The hull against its maximum, split with the shields when the entity has any.
void AddHullAndShieldsBar(HUDIconBarList& list, Entity& entity, float alpha);

/// Only for an entity whose antimatter pool holds some, now and by its definition.
void AddAntiMatterBar(HUDIconBarList& list, Entity& entity, float alpha);

/// Lays the bars out from `origin`, the lowest bar's bottom centre, each `width` pixels wide and stacked upward, and
/// appends six entries to the record. Bars have no backdrop: what lies beneath shows through an empty part.
void DrawHUDIconBars(LayeredItem& record, Point origin, int width, const HUDIconBarList& list);

} // namespace Velk
