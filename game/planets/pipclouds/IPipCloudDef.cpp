/*
 * Ties the settings of a pip cloud's definition to their labels in one fixed order, with the same
 * calls serving whichever way the archive runs.
 */
#include "game/planets/pipclouds/IPipCloudDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void IPipCloudDef::Describe(Fields& fields)
{
    fields("pipCloudType", pipCloudType);
    fields("empireWindowPipIcon", empireWindowPipIcon);
    fields("mainViewIconAreaOffsetFromCenter", mainViewIconAreaOffsetFromCenter);
    fields("mainViewOverlay", mainViewOverlay);
    fields("mainViewOverlayUnderCursor", mainViewOverlayUnderCursor);
    fields("mainViewIconMaxEntityCount", mainViewIconMaxEntityCount);
}

} // namespace Velk
