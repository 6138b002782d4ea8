/*
 * Reads the layout records of the research trees and decides which arrow joins two grid places.
 * The strings in the Describe methods are the keys of the data, so renaming one needs the same
 * change in the data. The arrow choice depends only on the two places.
 */
#include "game/screens/research/ResearchTreeDefs.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void FleetTreeValueSharedDef::Describe(Fields& fields)
{
    fields("labelArea", labelArea);
    fields("valueArea", valueArea);
    fields("iconArea", iconArea);
    fields("labelFont", labelFont);
    fields("valueFont", valueFont);
    fields("backdrop", backdrop);
    fields("overlay", overlay);
}

void FleetTreeValueSpecificDef::Describe(Fields& fields)
{
    fields("area", area);
    fields("icon", icon);
    fields("labelStringId", labelStringId);
}

void FleetTreeDef::Describe(Fields& fields)
{
    fields("pictureBackdropArea", pictureBackdropArea);
    fields("pictureArea", pictureArea);
    fields("pictureBackdrop", pictureBackdrop);
    fields("pictureOverlay", pictureOverlay);
    fields("valueSharedDef", valueSharedDef);
    fields("currentCapitalShipMaxSlots", currentCapitalShipMaxSlots);
    fields("nextCapitalShipMaxSlots", nextCapitalShipMaxSlots);
    fields("currentShipMaxSlots", currentShipMaxSlots);
    fields("nextShipMaxSlots", nextShipMaxSlots);
    fields("currentUpkeep", currentUpkeep);
    fields("nextUpkeep", nextUpkeep);
}

void ResearchTreeSharedDef::Describe(Fields& fields)
{
    // The data nests this value under "basicTreeDef", though the struct holds it as a direct
    // member.
    fields.Nested("basicTreeDef", [&] { fields("pictureTopLeft", pictureTopLeft); });
    fields("fleetTreeDef", fleetTreeDef);
    fields.Nested("arrowBrushes", [&] { fields.Keyed("%s", arrowBrushes); });
    fields("tierStartOffset", tierStartOffset);
    fields("tierStride", tierStride);
}

void ResearchSubjectBlockSharedDef::Describe(Fields& fields)
{
    fields("titleArea", titleArea);
    fields("titleFontId", titleFontId);
    fields("buttonTopLeftOffset", buttonTopLeftOffset);
    fields("buttonSize", buttonSize);
    fields("buttonSpacing", buttonSpacing);
    fields("buttonSpecificDef", buttonSpecificDef);
    fields("isBackdropStretched", isBackdropStretched);
}

// Gives Invalid for a pair that no arrow can join, and callers must handle that. Blocks are
// compared only for being different, not for which comes first.
ResearchArrowKind FindResearchArrowKind(const GridPlace& prerequisite, const GridPlace& subject)
{
    using enum ResearchArrowKind;
    if (prerequisite.block != subject.block)
    {
        // Between blocks only into a block's first row, or out of one's first row into a lower row.
        if (subject.row == 0 && subject.column == prerequisite.column)
            return BlockDown1;
        // From column 4 of another block, a subject in row 0 gets this kind at column 5; at column
        // 6 it falls through to Invalid.
        if (subject.row == 0 && subject.column == prerequisite.column + 1)
            return Right1BlockDown1;
        if (subject.row != 0 && prerequisite.row == 0)
            return BlockUp1;
        return Invalid;
    }
    struct Step
    {
        int columns;
        int rows;
        ResearchArrowKind kind;
    };
    // Columns count to the right and rows downward, so -1 is one row up. The steps are all
    // distinct, so their order does not matter. A new kind needs an entry here and, unless it
    // starts at the button's top right corner, a case in GetArrowTopLeft.
    constexpr Step steps[] = {{1, 0, Right1},      {2, 0, Right2}, {3, 0, Right3},     {4, 0, Right4},
                              {1, 1, Right1Down1}, {0, 1, Down1},  {1, -1, Up1Right1}, {2, -1, Up1Right2}};
    // From column 3, row 2 to column 5, row 1 the step is 2 and -1, which is Up1Right2. A step to
    // the left matches nothing.
    const int columns = subject.column - prerequisite.column;
    const int rows = subject.row - prerequisite.row;
    for (const Step& step : steps)
    {
        if (step.columns == columns && step.rows == rows)
            return step.kind;
    }
    return Invalid;
}

} // namespace Velk
