/*
 * Reads the shared icon geometry and underlay brushes by field name and picks the brush that suits
 * an entity. Each Describe binds names to members, the outer one passing its nested frame, fill
 * and busy records to the same Fields. The GetBrush methods choose by HUD or main view and, where
 * it matters, by what interfaces the entity offers.
 */
#include "game/hud/icons/HUDIconDef.h"

#include "engine/foundation/records/Fields.h"
#include "game/abilities/IAntiMatterPool.h"
#include "game/entity/Entity.h"

namespace Velk
{
namespace
{

// Asks for the base maximum alone, so the fill chosen by it stays the same while the pool drains
// and refills. An entity without a pool counts as having none.
bool HasAntiMatter(Entity& entity)
{
    const IAntiMatterPool* pool = entity.GetIAntiMatterPool();
    return pool && pool->GetBaseMaxAntiMatter() > 0.0f;
}

} // namespace

void HUDIconDef::FrameDef::Describe(Fields& fields)
{
    // Any pass that is not reading ends here, before a field is touched.
    if (!fields.IsReading())
        return;
    fields("hudIconUnderlay", hudIconUnderlay);
    fields("mainViewIconUnderlayNonStar", mainViewIconUnderlayNonStar);
    fields("mainViewIconUnderlayStar", mainViewIconUnderlayStar);
}

const Brush* HUDIconDef::FrameDef::GetBrush(Entity& entity, bool isHUDIcon) const
{
    // Unlike the fill, the frame makes no exception for stars among HUD icons.
    if (isHUDIcon)
        return hudIconUnderlay.GetBrush();
    const bool isStar = entity.GetIStar() != nullptr;
    return (isStar ? mainViewIconUnderlayStar : mainViewIconUnderlayNonStar).GetBrush();
}

void HUDIconDef::FillDef::Describe(Fields& fields)
{
    if (!fields.IsReading())
        return;
    fields("hudIconUnderlayWithAntiMatter", hudIconUnderlayWithAntiMatter);
    fields("hudIconUnderlayWithoutAntiMatter", hudIconUnderlayWithoutAntiMatter);
    fields("hudIconUnderlayNoBars", hudIconUnderlayNoBars);
    fields("mainViewIconUnderlayStar", mainViewIconUnderlayStar);
    fields("mainViewIconUnderlayNonStar", mainViewIconUnderlayNonStar);
}

const Brush* HUDIconDef::FillDef::GetBrush(Entity& entity, bool isHUDIcon) const
{
    const bool isStar = entity.GetIStar() != nullptr;
    if (!isHUDIcon)
        return (isStar ? mainViewIconUnderlayStar : mainViewIconUnderlayNonStar).GetBrush();
    // Tested before antimatter, so a star's pool is never looked at.
    if (isStar)
        return hudIconUnderlayNoBars.GetBrush();
    return (HasAntiMatter(entity) ? hudIconUnderlayWithAntiMatter : hudIconUnderlayWithoutAntiMatter).GetBrush();
}

void HUDIconDef::IsBusyDef::Describe(Fields& fields)
{
    if (!fields.IsReading())
        return;
    fields("hudIconUnderlay", hudIconUnderlay);
    fields("mainViewIconUnderlayPlanet", mainViewIconUnderlayPlanet);
    fields("mainViewIconUnderlayNonPlanet", mainViewIconUnderlayNonPlanet);
}

const Brush* HUDIconDef::IsBusyDef::GetBrush(Entity& entity, bool isHUDIcon, bool planetUnderlay) const
{
    if (isHUDIcon)
        return hudIconUnderlay.GetBrush();
    const bool isOrbitBody = entity.GetIOrbitBody() != nullptr;
    // Both conditions must hold: an orbit body gets the other underlay when planetUnderlay is
    // false.
    return (planetUnderlay && isOrbitBody ? mainViewIconUnderlayPlanet : mainViewIconUnderlayNonPlanet).GetBrush();
}

void HUDIconDef::Describe(Fields& fields)
{
    if (!fields.IsReading())
        return;
    fields("barsOffsetFromIconBottom", barsOffsetFromIconBottom);
    fields("barsOffsetFromIconEdge", barsOffsetFromIconEdge);
    fields("barHeight", barHeight);
    fields("barVerticalGap", barVerticalGap);
    fields("barHorizontalGap", barHorizontalGap);
    fields("playerThemeIconOffsetFromIconCenter", playerThemeIconOffsetFromIconCenter);
    fields("playerThemeIconSize", playerThemeIconSize);
    fields("numberOffsetFromIconCorner", numberOffsetFromIconCorner);
    fields("numberOffsetFromSmallIconCorner", numberOffsetFromSmallIconCorner);
    fields("smallIconWidth", smallIconWidth);
    // The three frames share one type and so the same inner field names; only these outer names
    // tell them apart, as with the two fills.
    fields("frameDefUnderCursor", frameDefUnderCursor);
    fields("frameDefSubSelected", frameDefSubSelected);
    fields("frameDefSelected", frameDefSelected);
    fields("fillDefSubSelected", fillDefSubSelected);
    fields("fillDefSelected", fillDefSelected);
    fields("isBusyDef", isBusyDef);
}

} // namespace Velk
