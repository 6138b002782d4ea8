/*
 * Binds the layout and the brushes of the statistics tabs to named fields, in one direction only:
 * values come in and are not put out.
 */
#include "game/screens/stats/StatsContentWindowSharedDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void StatsContentWindowSharedDef::Describe(Fields& fields)
{
    // Leaves before any field is named, so a field added below is likewise read but not written.
    if (fields.IsWriting())
        return;
    // The keys are plain strings apart from the members, so renaming a member does not change its
    // key.
    fields("gameStatTypeListArea", gameStatTypeListArea);
    fields("gameStatTypeListItemGap", gameStatTypeListItemGap);
    fields("minValueArea", minValueArea);
    fields("maxValueArea", maxValueArea);
    fields("maxTimeArea", maxTimeArea);
    fields("graphArea", graphArea);
    fields("graphBackdropArea", graphBackdropArea);
    fields("showPlayerButtonTopLeft", showPlayerButtonTopLeft);
    fields("showPlayerButtonSize", showPlayerButtonSize);
    fields("showPlayerButtonStride", showPlayerButtonStride);
    fields("spacingBetweenGraphLines", spacingBetweenGraphLines);
    fields("minValueUnderlay", minValueUnderlay);
    fields("minValueOverlay", minValueOverlay);
    fields("maxValueUnderlay", maxValueUnderlay);
    fields("maxValueOverlay", maxValueOverlay);
    fields("maxTimeUnderlay", maxTimeUnderlay);
    fields("maxTimeOverlay", maxTimeOverlay);
    fields("graphUnderlay", graphUnderlay);
    fields("graphOverlay", graphOverlay);
}

} // namespace Velk
