#pragma once

#include "game/view/overlays/EntityIconPieces.h"

namespace Velk
{

/// The HUD's icon pieces as the galaxy view's decorations and icons draw them.
class HUDIconPieces final : public EntityIconPieces
{
public:
    void AddIconFrame(LayeredItem& record, Entity* entity, const Rectangle& frameArea, const Rectangle& fillArea,
                      float alpha) const override;
    void AddBars(LayeredItem& record, Entity* entity, Point origin, int width, float alpha) const override;
    std::optional<EntityThemeIcon> GetThemeIcon(Entity& entity, PlayerThemeType kind, float alpha) const override;
};

} // namespace Velk
