#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/text/StringView.h"
#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "engine/ui/definitions/WindowDef.h"
#include "engine/ui/windows/Window.h"

namespace Velk
{

/// The box in which a tutorial's step speaks to the player, anchored to the bottom bar, with an optional OK button,
/// pulsing frames around what the step points at, and the keys of the actions that it asks for. A modal step swallows
/// the player's clicks. It covers the HUD and hides outside tutorials.
class TutorialWindow final : public Window
{
public:
    static constexpr int maxHighlightAreas = 10;

    /// The OK button and the places, relative to the bottom bar's top-left corner.
    struct Def : WindowDef
    {
        void Describe(Fields& fields) override;

        FixedIconAndTextScreenButton okButton{u"okButton"};
        Rectangle backdropArea;
        Rectangle okButtonArea;
        Rectangle alternateBackdropArea; ///< While the research screen would cover the box.
        Rectangle alternateOkButtonArea;
        int messageWidth = 0; ///< Pixels at which the message wraps.
        int borderWidth = 0;  ///< Pixels of margin inside the box and the key hints' box.
    };

    TutorialWindow();

    /// Hides the window and forgets the step's message and frames.
    void Close();

    Def& GetDef() { return def; }
    StringView GetMessageStringId() const { return messageStringId; }

    void UpdateLayout() override;

private:
    bool OnCursorQuery(Point /*point*/) override { return false; }

    Def def;
    StringView messageStringId;                               ///< Empty while closed.
    FixedVector<Rectangle, maxHighlightAreas> highlightAreas; ///< Screen coordinates.
};

} // namespace Velk
