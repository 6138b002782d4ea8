#pragma once

#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Point.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/ui/painter/PaintRecords.h"
#include "game/view/overlays/EntityIconPieces.h"

#include <optional>

namespace Velk
{

class Brush;
class Entity;
class LayeredItem;
struct HUDIconOverlayDef;
enum class PlayerThemeType;

// The pieces of every entity icon of the interface, wherever it is drawn: the empire window's entries, the icons over
// the galaxy view, the action grid's slots, the research buttons and the cards' titles. Each appends a fixed number
// of entries to the caller's layered record, an empty one where a piece has nothing to show, so that every record of
// one kind holds the same places: frame 2, bars 6, bars with the emblem 7, overlays 2. They read the entity as it
// is now and change nothing; no entity, or one of no kind they know, gives empty entries.

/// Entries that each piece appends.
constexpr int iconFrameEntryCount = EntityIconPieces::frameEntryCount;
constexpr int iconBarsAndThemeEntryCount = 7;
constexpr int iconOverlayEntryCount = 2;

/// A busy entity's underlay: its brush, none for an entity that is not busy, in the blinking busy colour.
struct EntityIconBusyState
{
    const Brush* brush = nullptr;
    Color color = {1.0f, 1.0f, 1.0f, 1.0f};
};

/// The frame for hover or selection over `frameArea`, then the busy underlay or the selection fill over `fillArea`.
/// `isHUDIcon` is false for the icons over the galaxy view, where `planetUnderlay` gives orbit bodies the planet's
/// busy underlay. A fleet is framed by its leader's selection, but hovered as itself.
void DrawEntityIconFrame(Entity* entity, LayeredItem& record, const Rectangle& frameArea, const Rectangle& fillArea,
                         float alpha, bool isHUDIcon, bool planetUnderlay);

/// An icon's frame and fill over its one area.
inline void DrawEntityIconFrame(Entity* entity, LayeredItem& record, const Rectangle& area, float alpha, bool isHUDIcon,
                                bool planetUnderlay)
{
    DrawEntityIconFrame(entity, record, area, area, alpha, isHUDIcon, planetUnderlay);
}

/// The first busy state that holds for the entity, as the local player sees it: a fresh ping, damage or bombing, a
/// threatened planet, docking, a planet's culture turning, a new rally target, the bottom bar's hovered button.
EntityIconBusyState GetEntityIconBusyState(Entity& entity, float alpha, bool isHUDIcon, bool planetUnderlay);

/// The status bars of the entity's kind, laid out from `origin`, the lowest bar's bottom centre (6 entries).
void DrawEntityHUDIcon(LayeredItem& record, Entity* entity, Point origin, int width, float alpha);

/// The bars placed inside the icon's area, then the owner's emblem when `showThemeIcon` asks for it (7 entries).
void DrawEntityIconBarsAndThemeIcon(LayeredItem& record, const Rectangle& area, Entity* entity, float alpha,
                                    bool showThemeIcon);

/// The owner's theme picture of the kind, in the owner's display colour; an unowned colonisable planet shows the
/// theme of the unowned or of the unknown. None outside a game and for entities of no one that are no such planet.
std::optional<EntityThemeIcon> GetEntityPlayerThemeIcon(Entity& entity, PlayerThemeType kind, float alpha);

/// Not for research subjects, abilities and prototypes; a planet only with an owner that the local player sees.
bool ShouldDrawEntityThemeIcon(Entity& entity);
void DrawEntityThemeIcon(LayeredItem& record, const Rectangle& area, Entity& entity, float alpha);

/// The badges over the icon: unspent points and unassigned squads, a home or an artifact planet, an extractor's
/// resource, and else a fleet's leader or how full a stack is. `stackState` is 0 none, 1 partly, 2 almost, 3 full.
void DrawEntityIconOverlays(LayeredItem& record, const Rectangle& area, float alpha, Entity* entity,
                            bool showOwnerOverlays, int stackState, const HUDIconOverlayDef& overlayDef);

/// A count as the string tables write it: empty for 0. With a maximum, also for 0.
WindowText FormatEntityCount(int count);
WindowText FormatEntityCountWithMax(int count, int maximum);

} // namespace Velk
