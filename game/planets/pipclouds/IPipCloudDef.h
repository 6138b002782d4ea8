#pragma once

#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/records/Record.h"
#include "engine/ui/brushes/BrushRef.h"
#include "game/planets/records/PipCloudType.h"

namespace Velk
{

/// How the entities of one kind at an orbit body or in a fleet are shown as a cloud of pips.
struct IPipCloudDef : Record
{
    void Describe(Fields& fields) override;

    PipCloudType pipCloudType = PipCloudType::Invalid;
    BrushRef empireWindowPipIcon;
    Rectangle mainViewIconAreaOffsetFromCenter; ///< Relative to the centre of the orbit body's icon.
    BrushRef mainViewOverlay;
    BrushRef mainViewOverlayUnderCursor;
    int mainViewIconMaxEntityCount = 0; ///< At this count every segment is lit. With 0 or less none is drawn.
};

} // namespace Velk
