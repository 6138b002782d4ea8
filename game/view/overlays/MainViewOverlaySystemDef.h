#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/math/Size.h"
#include "engine/media/fonts/FontId.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/definitions/WindowDef.h"
#include "game/entity/GalaxyViewCamera.h"
#include "game/view/overlays/HUDIconOverlayDef.h"

namespace Velk
{

/// The layout of the main view's flat decorations and of the entities' icons, read from the window definition
/// "MainViewOverlays" and written by nothing. Sizes and offsets are in pixels.
class MainViewOverlaySystemDef final : public WindowDef
{
public:
    /// The side of each kind of icon, x the width and y the height.
    struct IconSizes : Record
    {
        void Describe(Fields& fields) override;

        Size Get(MainViewIconKind kind) const;

        Point capitalShip;
        Point cannonShell;
        Point frigate;
        Point squad;
        Point module;
        Point planet;
        Point resourceAsteroid;
        Point star;
        Point solarSystem;
        Point solarSystemPlanet;
        Point fleet;
    };

    static constexpr StringView windowDefName = u"MainViewOverlays";

    void Describe(Fields& fields) override;

    IconSizes iconSizes;
    int planetPlayerThemeOffsetFromCenter = 0;
    int planetNameOffsetFromTop = 0;
    FontId planetNameFontId = FontId::Invalid;
    int meshBarsMinWidth = 0;
    int meshBarsMaxWidth = 0;
    Size capitalShipLevelOffset;
    float tacticalGridLineSpacing = 0.0f; ///< Galaxy units.
    HUDIconOverlayDef iconOverlayDef;
    BrushRef solarSystemIconPlanet;
    BrushRef solarSystemIconCapitalShip;
    BrushRef solarSystemIconFrigate;
    float farStarCloudFadeInBeginPerc = 0.0f;
    float farStarCloudFadeInEndPerc = 0.0f;
    Size fleetLeaderIconOffset;
};

} // namespace Velk
