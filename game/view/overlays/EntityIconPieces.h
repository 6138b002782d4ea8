#pragma once

#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Point.h"
#include "engine/foundation/math/Rectangle.h"

#include <optional>

namespace Velk
{

class Brush;
class Entity;
class LayeredItem;
enum class PlayerThemeType;

/// An owner's emblem and the colour it is drawn in.
struct EntityThemeIcon
{
    const Brush* brush = nullptr;
    Color color;
};

/// The pieces of an entity's icon that the galaxy view's decorations take from the HUD, which draws them alike in
/// every window: the frame and fill of hover, selection and a busy entity, the status bars, and the owner's emblem.
/// Each appends its fixed number of entries whether it draws or not, so that every record of one kind keeps the same
/// places. The inert one draws nothing and finds no emblem.
class EntityIconPieces
{
public:
    static constexpr int frameEntryCount = 2;
    static constexpr int barEntryCount = 6;

    virtual ~EntityIconPieces() = default;

    /// The underlays of an icon over the galaxy view: the frame of hover and selection over `frameArea`, the busy
    /// underlay or the selection fill over `fillArea`. An orbit body takes the planet's busy underlay.
    virtual void AddIconFrame(LayeredItem& record, Entity* entity, const Rectangle& frameArea,
                              const Rectangle& fillArea, float alpha) const;

    /// The entity's status bars from `origin`, the lowest bar's bottom centre, stacked upward; none for null.
    virtual void AddBars(LayeredItem& record, Entity* entity, Point origin, int width, float alpha) const;

    virtual std::optional<EntityThemeIcon> GetThemeIcon(Entity& /*entity*/, PlayerThemeType /*kind*/,
                                                        float /*alpha*/) const
    {
        return std::nullopt;
    }
};

} // namespace Velk
