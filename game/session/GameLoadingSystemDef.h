#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/media/fonts/FontId.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/definitions/WindowDef.h"

namespace Velk
{

/// The layout of the loading screen, from the window definition "LoadScreen". Areas are relative to the top-left
/// corner of the screen's area.
struct GameLoadingSystemDef final : WindowDef
{
    void Describe(Fields& fields) override;

    Rectangle characterArea;
    Rectangle pictureBackdropArea;
    Rectangle pictureArea;
    Rectangle tipBackdropArea;
    Rectangle tipTextArea;
    Rectangle barBackdropArea;
    Rectangle barProgressArea; ///< The whole extent of the fill.
    LoadOnDemandBrushRef barBackdrop;
    LoadOnDemandBrushRef barOverlay;
    LoadOnDemandBrushRef barProgress;
    LoadOnDemandBrushRef tipBackdrop;
    LoadOnDemandBrushRef tipOverlay;
    LoadOnDemandBrushRef pictureBackdrop;
    LoadOnDemandBrushRef pictureOverlay;
    FontId tipTextFont = FontId::Invalid;
    DynamicVector<LoadOnDemandBrushRef> pictureBrushes;
    DynamicVector<FixedString<256>> tips; ///< String identifiers.
};

} // namespace Velk
