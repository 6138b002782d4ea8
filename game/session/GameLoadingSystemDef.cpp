/*
 * Ties each part of the loading screen's layout to its label in the definition file: areas first,
 * then brushes and the font, and last the lists from which the screen picks at random.
 */
#include "game/session/GameLoadingSystemDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void GameLoadingSystemDef::Describe(Fields& fields)
{
    fields("characterArea", characterArea);
    fields("pictureBackdropArea", pictureBackdropArea);
    fields("pictureArea", pictureArea);
    fields("tipBackdropArea", tipBackdropArea);
    fields("tipTextArea", tipTextArea);
    fields("barBackdropArea", barBackdropArea);
    fields("barProgressArea", barProgressArea);
    fields("barBackdrop", barBackdrop);
    fields("barOverlay", barOverlay);
    fields("barProgress", barProgress);
    fields("tipBackdrop", tipBackdrop);
    fields("tipOverlay", tipOverlay);
    fields("pictureBackdrop", pictureBackdrop);
    fields("pictureOverlay", pictureOverlay);
    fields("tipTextFont", tipTextFont);
    // Each list has a label for its count and one for its items. RenderPicture and RenderTip can
    // do without a choice from them.
    fields.List("pictureCount", "pictureBrush", pictureBrushes);
    fields.List("tipCount", "tip", tips);
}

} // namespace Velk
