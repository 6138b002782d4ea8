#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/text/StringView.h"
#include "engine/ui/buttons/ButtonAction.h"
#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "engine/ui/definitions/WindowDef.h"
#include "engine/ui/windows/Window.h"
#include "game/rules/records/TutorialHighlightArea.h"
#include "game/rules/records/UserInputID.h"

#include <span>

namespace Velk
{

class Galaxy;

/// The box in which a tutorial's step speaks to the player, anchored to the bottom bar, with an optional OK button,
/// pulsing frames around what the step points at, and the keys of the actions that it asks for. A modal step swallows
/// the player's clicks, but those on the top bar's game menu button. It covers the HUD and hides outside tutorials.
class TutorialWindow final : public Window, private ScreenButtonCallback
{
public:
    static constexpr int maxHighlightAreas = 10;
    static constexpr int maxInputIds = 5;

    /// The OK button and the places, relative to the bottom bar's top-left corner.
    struct Def : WindowDef
    {
        void Describe(Fields& fields) override;

        FixedIconAndTextScreenButton okButton;
        Rectangle backdropArea;
        Rectangle okButtonArea;
        Rectangle alternateBackdropArea; ///< While the research screen would cover the box.
        Rectangle alternateOkButtonArea;
        int messageWidth = 0; ///< Pixels at which the message wraps.
        int borderWidth = 0;  ///< Pixels of margin inside the box and the key hints' box.
    };

    /// The OK button tells the galaxy's tutorial.
    explicit TutorialWindow(Galaxy& galaxy);

    /// A step opens: its message, whether it swallows clicks, its OK button, the frames of the HUD's area of the kind
    /// and the keys of the inputs. The frames close in anew.
    void Show(std::span<const UserInputID> inputIds, StringView messageStringId, bool isModal, bool hasOkButton,
              TutorialHighlightArea highlightKind);

    /// Hides the window and forgets the step.
    void Close();

    /// In screen pixels; the window draws whatever the list holds.
    void SetHighlightAreas(std::span<const Rectangle> areas);
    std::span<const Rectangle> GetHighlightAreas() const { return highlightAreas; }

    Def& GetDef() { return def; }
    StringView GetMessageStringId() const { return messageStringId; }
    bool IsModal() const { return isModal; }

    /// Where the box and the OK button sit this frame: the alternate places while the research screen would cover the
    /// box.
    Rectangle GetBackdropArea() const;

    void UpdateLayout() override;

private:
    bool OnCursorDown(Point point, CursorButton /*button*/) override { return TakesClick(point); }
    bool OnCursorUp(Point point, CursorButton /*button*/) override { return TakesClick(point); }
    bool OnCursorQuery(Point /*point*/) override { return false; }
    void Render(Point cursor) override;
    void OnScreenButtonPressed(ScreenButton& button, PressKind kind) override;

    bool TakesClick(Point point) const;
    void PlaceBoxAndButton();
    void RenderHighlight(const Rectangle& area, float now) const;
    void RenderKeyHints() const;

    Galaxy& galaxy;
    Def def;
    StringView messageStringId; ///< Empty while closed.
    bool isModal = false;
    FixedVector<Rectangle, maxHighlightAreas> highlightAreas; ///< Screen coordinates.
    float openTime = 0.0f;                                    ///< Real seconds of the program's clock.
    FixedVector<UserInputID, maxInputIds> inputIds;
};

} // namespace Velk
