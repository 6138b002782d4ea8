#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/math/Point.h"
#include "engine/foundation/math/Size.h"
#include "engine/foundation/text/StringView.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/definitions/WindowDef.h"

namespace Velk
{

class Entity;

/// The geometry and underlay brushes that every entity icon of the interface shares, wherever it is drawn: the
/// status bars' place and size, the owner's emblem, the count texts' corner offsets, and the frames and fills that
/// show hover, selection and a busy entity. Read from the window definition "HUDIcon"; written by nothing.
class HUDIconDef final : public GlobalSystem<HUDIconDef>, public WindowDef
{
public:
    static constexpr StringView windowDefName = u"HUDIcon";

    /// The frame drawn round an icon.
    struct FrameDef : Record
    {
        void Describe(Fields& fields) override;

        /// The HUD's frame for a HUD icon; in the main view one for a star and one for anything else.
        const Brush* GetBrush(Entity& entity, bool isHUDIcon) const;

        BrushRef hudIconUnderlay;
        BrushRef mainViewIconUnderlayNonStar;
        BrushRef mainViewIconUnderlayStar;
    };

    /// The fill drawn under an icon.
    struct FillDef : Record
    {
        void Describe(Fields& fields) override;

        /// A HUD icon's fill leaves room for the bars it carries: none for a star, one more for antimatter.
        const Brush* GetBrush(Entity& entity, bool isHUDIcon) const;

        BrushRef hudIconUnderlayWithAntiMatter;
        BrushRef hudIconUnderlayWithoutAntiMatter;
        BrushRef hudIconUnderlayNoBars;
        BrushRef mainViewIconUnderlayStar;
        BrushRef mainViewIconUnderlayNonStar;
    };

    /// The underlay of a busy entity, tinted by the blinking busy colour.
    struct IsBusyDef : Record
    {
        void Describe(Fields& fields) override;

        /// In the main view an orbit body takes the planet's underlay when the caller asks for it.
        const Brush* GetBrush(Entity& entity, bool isHUDIcon, bool planetUnderlay) const;

        BrushRef hudIconUnderlay;
        BrushRef mainViewIconUnderlayPlanet;
        BrushRef mainViewIconUnderlayNonPlanet;
    };

    HUDIconDef() = default;

    void Describe(Fields& fields) override;

    /// Reads the file, now and whenever it changes; Unregister undoes it.
    void Register() { RegisterDef(windowDefName); }
    void Unregister() { UnregisterDef(); }

    /// The count text's offset from an icon's corner: small icons have their own.
    Point GetNumberOffset(int iconWidth) const
    {
        return iconWidth <= smallIconWidth ? numberOffsetFromSmallIconCorner : numberOffsetFromIconCorner;
    }

    int barsOffsetFromIconBottom = 0; ///< Pixels from the icon's bottom edge up to the lowest bar's bottom.
    int barsOffsetFromIconEdge = 0;   ///< Pixels by which the bars are narrower than the icon.
    int barHeight = 0;
    int barVerticalGap = 0;
    int barHorizontalGap = 0; ///< Between the hull and the shields of a split bar.
    Point playerThemeIconOffsetFromIconCenter;
    Size playerThemeIconSize;
    Point numberOffsetFromIconCorner;
    Point numberOffsetFromSmallIconCorner;
    int smallIconWidth = 0; ///< Icons no wider than this are small.
    FrameDef frameDefUnderCursor;
    FrameDef frameDefSubSelected;
    FrameDef frameDefSelected;
    FillDef fillDefSubSelected;
    FillDef fillDefSelected;
    IsBusyDef isBusyDef;
};

} // namespace Velk
