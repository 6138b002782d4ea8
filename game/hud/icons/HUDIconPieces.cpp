/*
 * Forwards the galaxy view's requests for icon pieces to the shared drawing functions, so its
 * icons match the rest of the interface.
 */
#include "game/hud/icons/HUDIconPieces.h"

#include "game/hud/icons/EntityIconDrawing.h"

namespace Velk
{

void HUDIconPieces::AddIconFrame(LayeredItem& record, Entity* entity, const Rectangle& frameArea,
                                 const Rectangle& fillArea, float alpha) const
{
    // False selects the main view's brushes; true lets orbit bodies take the planet's busy
    // underlay.
    DrawEntityIconFrame(entity, record, frameArea, fillArea, alpha, false, true);
}

void HUDIconPieces::AddBars(LayeredItem& record, Entity* entity, Point origin, int width, float alpha) const
{
    DrawEntityHUDIcon(record, entity, origin, width, alpha);
}

std::optional<EntityThemeIcon> HUDIconPieces::GetThemeIcon(Entity& entity, PlayerThemeType kind, float alpha) const
{
    return GetEntityPlayerThemeIcon(entity, kind, alpha);
}

} // namespace Velk
