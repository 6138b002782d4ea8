/*
 * Fills the places of the frame and the bars with empty entries and reads none of the other
 * arguments, so a null entity does no harm here.
 */
#include "game/view/overlays/EntityIconPieces.h"

#include "engine/ui/painter/LayeredItem.h"

namespace Velk
{

void EntityIconPieces::AddIconFrame(LayeredItem& record, Entity* /*entity*/, const Rectangle& /*frameArea*/,
                                    const Rectangle& /*fillArea*/, float /*alpha*/) const
{
    // The count is the constant that overriding classes share, so both sides change together.
    for (int entry = 0; entry < frameEntryCount; ++entry)
        record.AddEmpty();
}

void EntityIconPieces::AddBars(LayeredItem& record, Entity* /*entity*/, Point /*origin*/, int /*width*/,
                               float /*alpha*/) const
{
    for (int entry = 0; entry < barEntryCount; ++entry)
        record.AddEmpty();
}

} // namespace Velk
