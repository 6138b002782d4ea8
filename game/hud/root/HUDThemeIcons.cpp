/*
 * Turns the optional icon of the free function into the interface's plain pair, with a null brush
 * standing for no icon.
 */
#include "game/hud/root/HUDThemeIcons.h"

#include "game/hud/icons/EntityIconDrawing.h"

namespace Velk
{

EntityThemeIcons::ThemeIcon HUDThemeIcons::GetEntityPlayerThemeIcon(Entity& entity, PlayerThemeType kind,
                                                                    float alpha) const
{
    // The qualified name picks the free function; unqualified, it would find this member instead.
    const std::optional<EntityThemeIcon> icon = Velk::GetEntityPlayerThemeIcon(entity, kind, alpha);
    if (!icon)
        return {nullptr, {0.0f, 0.0f, 0.0f, 0.0f}};
    return {icon->brush, icon->color};
}

} // namespace Velk
