#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/math/Point.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/records/Record.h"
#include "engine/media/fonts/FontId.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/definitions/StringId.h"
#include "game/screens/research/ResearchArrowKind.h"
#include "game/screens/research/ResearchSubjectButton.h"

namespace Velk
{

/// The look of one figure of the fleet tree, shared by all of them: places relative to the figure's area.
struct FleetTreeValueSharedDef final : Record
{
    void Describe(Fields& fields) override;

    Rectangle labelArea;
    Rectangle valueArea;
    Rectangle iconArea;
    FontId labelFont = FontId::Invalid;
    FontId valueFont = FontId::Invalid;
    BrushRef backdrop;
    BrushRef overlay;
};

/// One figure of the fleet tree: where it lies in its block, its icon and its label.
struct FleetTreeValueSpecificDef final : Record
{
    void Describe(Fields& fields) override;

    Rectangle area; ///< Relative to the block's top-left corner.
    BrushRef icon;
    StringId labelStringId;
};

/// The fleet tree's picture of the fleet level and its figures, now and at the next level.
struct FleetTreeDef final : Record
{
    void Describe(Fields& fields) override;

    // Relative to the block's top-left corner.
    Rectangle pictureBackdropArea;
    Rectangle pictureArea;
    BrushRef pictureBackdrop;
    BrushRef pictureOverlay;
    FleetTreeValueSharedDef valueSharedDef;
    FleetTreeValueSpecificDef currentCapitalShipMaxSlots;
    FleetTreeValueSpecificDef nextCapitalShipMaxSlots;
    FleetTreeValueSpecificDef currentShipMaxSlots;
    FleetTreeValueSpecificDef nextShipMaxSlots;
    FleetTreeValueSpecificDef currentUpkeep;
    FleetTreeValueSpecificDef nextUpkeep;
};

/// What the four trees of the research screen share.
struct ResearchTreeSharedDef final : Record
{
    void Describe(Fields& fields) override;

    Point pictureTopLeft; ///< Of a block's picture, from the block's top-left corner.
    FleetTreeDef fleetTreeDef;
    EnumArray<ResearchArrowKind, BrushRef> arrowBrushes;
    int tierStartOffset = 0; ///< Pixels.
    int tierStride = 0;      ///< Pixels for each tier.
};

/// The grid of one tree's blocks.
struct ResearchSubjectBlockSharedDef final : Record
{
    void Describe(Fields& fields) override;

    Rectangle titleArea; ///< Relative to the block's top-left corner.
    FontId titleFontId = FontId::Invalid;
    Point buttonTopLeftOffset; ///< From the block's top-left corner to the button of column 0, row 0.
    Point buttonSize;
    Point buttonSpacing; ///< The gaps between neighbouring buttons, across and down.
    ResearchSubjectButton::SpecificDef buttonSpecificDef;
    bool isBackdropStretched = false;
};

} // namespace Velk
