/*
 * Reads the main view's overlay settings, with the icon sizes as a nested record, and picks the
 * size that belongs to a kind of icon. Both records are described for reading only.
 */
#include "game/view/overlays/MainViewOverlaySystemDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void MainViewOverlaySystemDef::IconSizes::Describe(Fields& fields)
{
    // Each record makes this test for itself, so the sizes stay unwritten even if they are
    // described on their own.
    if (!fields.IsReading())
        return;
    fields("capitalShip", capitalShip);
    fields("cannonShell", cannonShell);
    fields("frigate", frigate);
    fields("squad", squad);
    fields("module", module);
    fields("planet", planet);
    fields("resourceAsteroid", resourceAsteroid);
    fields("star", star);
    fields("solarSystem", solarSystem);
    fields("solarSystemPlanet", solarSystemPlanet);
    fields("fleet", fleet);
}

// Finds the entry of the kind and returns its x and y as a size: a squad entry of 24 and 16 gives
// {24, 16}.
Size MainViewOverlaySystemDef::IconSizes::Get(MainViewIconKind kind) const
{
    // Starting from the capital ship's entry keeps the pointer valid for a value that no case
    // names. A kind added to the enumeration needs a case here, or it silently takes the capital
    // ship's size.
    const Point* size = &capitalShip;
    switch (kind)
    {
    case MainViewIconKind::Star:
        size = &star;
        break;
    case MainViewIconKind::Planet:
        size = &planet;
        break;
    case MainViewIconKind::ResourceAsteroid:
        size = &resourceAsteroid;
        break;
    case MainViewIconKind::Squad:
        size = &squad;
        break;
    case MainViewIconKind::CapitalShip:
        size = &capitalShip;
        break;
    case MainViewIconKind::Frigate:
        size = &frigate;
        break;
    case MainViewIconKind::Fleet:
        size = &fleet;
        break;
    }
    return {size->x, size->y};
}

void MainViewOverlaySystemDef::Describe(Fields& fields)
{
    if (!fields.IsReading())
        return;
    // The sizes form a record of their own, whose keys are those listed in its own description
    // above, not keys of this level.
    fields("iconSizes", iconSizes);
    fields("planetPlayerThemeOffsetFromCenter", planetPlayerThemeOffsetFromCenter);
    fields("planetNameOffsetFromTop", planetNameOffsetFromTop);
    fields("planetNameFontId", planetNameFontId);
    fields("meshBarsMinWidth", meshBarsMinWidth);
    fields("meshBarsMaxWidth", meshBarsMaxWidth);
    fields("capitalShipLevelOffset", capitalShipLevelOffset);
    fields("tacticalGridLineSpacing", tacticalGridLineSpacing);
    fields("iconOverlayDef", iconOverlayDef);
    fields("solarSystemIconPlanet", solarSystemIconPlanet);
    fields("solarSystemIconCapitalShip", solarSystemIconCapitalShip);
    fields("solarSystemIconFrigate", solarSystemIconFrigate);
    fields("farStarCloudFadeInBeginPerc", farStarCloudFadeInBeginPerc);
    fields("farStarCloudFadeInEndPerc", farStarCloudFadeInEndPerc);
    fields("fleetLeaderIconOffset", fleetLeaderIconOffset);
}

} // namespace Velk
