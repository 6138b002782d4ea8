#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/math/Point.h"
#include "engine/foundation/math/Size.h"
#include "engine/foundation/records/Enum.h"
#include "engine/media/fonts/FontId.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/definitions/WindowDef.h"
#include "game/view/overlays/HUDIconOverlayDef.h"

namespace Velk
{

/// The one layout of every info card, read from the window definition "InfoCard": fonts, offsets, gaps, least widths,
/// the sizes of the small icons inside rows, and how many items a card lists one by one. The card builders read it
/// and never write it. All values are screen pixels of the HUD's layout.
struct InfoCardDef : WindowDef
{
    /// A column of text that the definition keeps; no card places text by it.
    struct TextPositionInfo
    {
        void Describe(Fields& fields);

        int offset = 0;
        int width = 0;
    };

    enum class TextPosition
    {
        Invalid = -1,
        Label,
        SubLabel,
        DefaultStatistic,
        Count
    };

    friend constexpr EnumNames<TextPosition> NamesOf(TextPosition) { return {"Label", "SubLabel", "DefaultStatistic"}; }

    void Describe(Fields& fields) override;

    FontId fontDefault = FontId::Invalid;    ///< Of every row, text line and wrapped block.
    FontId fontEntityName = FontId::Invalid; ///< Of titles, and of an entity's name in its title.
    FontId fontPlayerName = FontId::Invalid; ///< Of the owner's name above an entity's name.
    FontId fontPlayerRace = FontId::Invalid;
    Point offsetFromBottomBarBottomRight; ///< Of the card's anchor.
    Point offsetFromTopCenterWhenFullScreenDialogOpen;
    int categoryGapHeight = 0; ///< Added before each new category of rows.
    int minWidth = 0;          ///< Of a card's content, and the room that a placement must leave.
    int minWidthForMultiLineString = 0;
    int entityIconOffsetFromLeft = 0;
    int entityIconOffsetFromTopAndBottom = 0;
    Size entityIconSize; ///< A title's text area is as high as its icon.
    int entityNameOffsetFromIcon = 0;
    int entityNameTopTextOffsetFromCenter = 0; ///< Of the owner's line when a title has two.
    int entityNameBottomTextOffsetFromCenter = 0;
    Point bigNumberOffset; ///< From the top-left corner of a title's text area.
    EnumArray<TextPosition, TextPositionInfo> textPositions;
    HUDIconOverlayDef iconOverlayDef; ///< Over the icon of an entity's title.
    Size stringInfoIconSizeDefault;   ///< Of every icon inside a row, a price's resource icons included.
    Size stringInfoTextSizeCredits;   ///< Of a price's credits.
    Size stringInfoTextSizeResource;  ///< Of a price's metal, and of its crystal.
    int maxIndividualPlanetIncomeItems = 0;
    int maxIndividualOrderItems = 0;
    int maxIndividualCapitalShips = 0;
    BrushRef nextResearchValueIcon; ///< Between a current and a next value of research and buffs.
};

} // namespace Velk
