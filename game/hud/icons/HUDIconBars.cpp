/*
 * Measures an entity's hull, shields and antimatter as shares of their maxima and draws them as
 * stacked coloured rectangles. The two functions that take an entity append a bar to the caller's
 * list, or leave it alone where the entity has nothing to measure; DrawHUDIconBars then turns the
 * finished list into record entries. The order of the adding calls is the order on the screen, the
 * first bar lying lowest. Sizes come from HUDIconDef and colours from HUDColor.
 */
#include "game/hud/icons/HUDIconBars.h"

#include "engine/foundation/math/Scalar.h"
#include "engine/ui/painter/LayeredItem.h"
#include "game/abilities/IAntiMatterPool.h"
#include "game/entity/Entity.h"
#include "game/hud/icons/HUDIconDef.h"
#include "game/units/combat/IDamage.h"
#include "game/view/colors/HUDColor.h"

#include <algorithm>
#include <cmath>

namespace Velk
{
namespace
{

/// The hull's share of a split bar; the shields take the rest but the gap.
constexpr double splitBarHullShare = 0.75;

/// Halves go to the even neighbour.
int Nearest(double value)
{
    // nearbyint follows the current rounding mode, by default to even: 2.5 gives 2, 3.5 gives 4.
    return ToInt(std::nearbyint(value));
}

/// Of the maximum, capped at 1; 0 for a maximum that is not above 0.
float ShareOf(float current, float maximum)
{
    return maximum > 0.0f ? std::min(float(double(current) / maximum), 1.0f) : 0.0f;
}

void AddRectangle(LayeredItem& record, int left, int top, int width, int height, const Color& color)
{
    record.AddRectangle({.area = {left, top, left + width, top + height}, .color = color});
}

/// A bar is never drawn wider than its place, nor inside out; NaN is empty.
float Clamp01(float fraction)
{
    // Any comparison with NaN is false, so NaN takes the 0 branch; std::min alone would pass it
    // on.
    return fraction > 0.0f ? std::min(fraction, 1.0f) : 0.0f;
}

} // namespace

void HUDIconBarList::AddBar(float fraction, const Color& color)
{
    // A bar beyond the third is dropped without notice.
    if (!bars.IsFull())
        bars.PushBack({.kind = HUDIconBar::Kind::Single, .first = {Clamp01(fraction), color}});
}

void HUDIconBarList::AddSplitBar(const HUDIconBar::Part& first, const HUDIconBar::Part& second)
{
    if (!bars.IsFull())
        bars.PushBack({.kind = HUDIconBar::Kind::Split,
                       .first = {Clamp01(first.fraction), first.color},
                       .second = {Clamp01(second.fraction), second.color}});
}

void AddHullAndShieldsBar(HUDIconBarList& list, Entity& entity, float alpha)
{
    const IDamage* damage = entity.GetIDamage();
    if (!damage)
        return;
    const HUDColor& colors = HUDColor::Get();
    const float hull = ShareOf(damage->GetCurrentHullPoints(), damage->GetMaxHullPoints());
    const Color hullColor = colors.GetHullColor(hull, alpha);
    const float maxShields = damage->GetMaxShieldPoints();
    if (maxShields <= 0.0f)
    {
        list.AddBar(hull, hullColor);
        return;
    }
    const float shields = ShareOf(damage->GetCurrentShieldPoints(), maxShields);
    list.AddSplitBar({hull, hullColor}, {shields, colors.GetShieldsColor(shields, alpha)});
}

void AddAntiMatterBar(HUDIconBarList& list, Entity& entity, float alpha)
{
    const IAntiMatterPool* pool = entity.GetIAntiMatterPool();
    // The current amount is not tested, so a drained pool still adds a bar, with share 0.
    if (!pool || pool->GetBaseMaxAntiMatter() <= 0.0f || pool->GetMaxAntiMatter() <= 0.0f)
        return;
    const float share = ShareOf(pool->GetAntiMatter(), pool->GetMaxAntiMatter());
    list.AddBar(share, HUDColor::Get().GetAntiMatterColor(share, alpha));
}

void DrawHUDIconBars(LayeredItem& record, Point origin, int width, const HUDIconBarList& list)
{
    const HUDIconDef& def = HUDIconDef::Get();
    const int height = def.barHeight;
    const int left = origin.x - width / 2;
    int top = origin.y - height;
    const auto& bars = list.GetBars();
    // Walks every place, not just the filled ones, to keep the entry count fixed. With height 4,
    // gap 1 and origin.y 100 the tops are 96, 91 and 86.
    for (int place = 0; place < HUDIconBarList::maxBars; ++place, top -= height + def.barVerticalGap)
    {
        if (!bars.IsValidIndex(place))
        {
            record.AddEmpty();
            record.AddEmpty();
            continue;
        }
        const HUDIconBar& bar = bars[place];
        if (bar.kind == HUDIconBar::Kind::Single)
        {
            AddRectangle(record, left, top, Nearest(double(bar.first.fraction) * width), height, bar.first.color);
            // Stands in for the second part that a split bar would draw.
            record.AddEmpty();
            continue;
        }
        // Subtracting makes both parts and the gap add up to the width exactly: width 40 and gap 2
        // give hull 30 and shields 8, which start at left + 32.
        const int hullWidth = Nearest(double(width) * splitBarHullShare);
        const int shieldsWidth = width - hullWidth - def.barHorizontalGap;
        AddRectangle(record, left, top, Nearest(double(bar.first.fraction) * hullWidth), height, bar.first.color);
        AddRectangle(record, left + hullWidth + def.barHorizontalGap, top,
                     Nearest(double(bar.second.fraction) * shieldsWidth), height, bar.second.color);
    }
}

} // namespace Velk
