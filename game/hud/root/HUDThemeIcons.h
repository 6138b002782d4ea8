#pragma once

#include "game/entitytypes/interface/EmpireWindowNode.h"

namespace Velk
{

/// The owners' theme pictures of entities as the HUD draws them, for the entities that show one in their own
/// drawing: the empire window's row nodes and a newly colonised planet's emblem.
class HUDThemeIcons final : public EntityThemeIcons
{
public:
    ThemeIcon GetEntityPlayerThemeIcon(Entity& entity, PlayerThemeType kind, float alpha) const override;
};

} // namespace Velk
