/*
 * Binds the button steps of the NPC screen to their labels in the window definition. Describe
 * walks the nested windows down to the five values that the game needs and steps over the labels
 * of pure layout beside them. The nesting of the calls mirrors that of the data, so a value that
 * moves to another window must move here too.
 */
#include "game/session/NPCScreenStepsDef.h"

#include "engine/foundation/records/Fields.h"

#include <initializer_list>

namespace Velk
{
namespace
{

/// The labels of the screen's own layout, which the steps leave to the screen: each line, and whatever is nested
/// under it, is passed over.
void PassOver(Fields& fields, std::initializer_list<Label> labels)
{
    // The empty body stores nothing, so whatever the frame holds leaves the definition's fields
    // untouched.
    for (const Label label : labels)
        fields.Framed(label, [] {});
}

} // namespace

void NPCScreenStepsDef::Describe(Fields& fields)
{
    PassOver(fields, {"tabWindow"});
    fields.Framed("pirateContentWindow", [&] {
        PassOver(fields,
                 {"tabButtonIcon", "tabButtonText", "portraitFrameArea", "portraitPictureArea", "portraitUnderlay",
                  "portraitOverlay", "portraitOverlayWhenPiratesDead", "strengthWindowDef", "targetWindowDef"});
        fields.Framed("bountyWindowDef", [&] {
            PassOver(fields, {"area", "activePlayerBountyWindowArea", "changeBountyWindowsFirstArea",
                              "changeBountyWindowsStride", "backdrop"});
            // This window lies two levels below the pirate page, whereas the market's steps lie
            // one level below theirs.
            fields.Framed("changeBountyWindowDef",
                          [&] { fields("changeBountyButtonPressAmount", changeBountyButtonPressAmount); });
        });
    });
    fields.Framed("marketContentWindow", [&] {
        PassOver(fields, {"tabButtonIcon", "tabButtonText", "metalPictureArea", "crystalPictureArea", "titleArea",
                          "titleTextArea", "metalPictureBrush", "crystalPictureBrush", "titleBackdrop", "titleOverlay",
                          "titleFont", "titleString"});
        fields.Framed("sharedResourceWindowDef", [&] {
            fields("bucketQuantityButtonPressAmount", bucketQuantityButtonPressAmount);
            fields("bucketPriceButtonPressAmount", bucketPriceButtonPressAmount);
            fields("buyButtonPressAmount", buyButtonPressAmount);
            fields("sellButtonPressAmount", sellButtonPressAmount);
        });
    });
}

} // namespace Velk
