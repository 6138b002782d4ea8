#pragma once

#include "engine/foundation/time/Timer.h"
#include "engine/ui/look/WidgetViews.h"
#include "engine/ui/widgets/WidgetAction.h"
#include "engine/ui/windows/Window.h"

#include <optional>

namespace Velk
{

class ScrollBar;

class ScrollBarCallback
{
public:
    virtual ~ScrollBarCallback() = default;

    /// After every move, even one that leaves the position as it was.
    virtual void OnScrollBarChanged(ScrollBar& bar) = 0;
};

/// Two arrows, a track and a thumb that choose a position from the minimum up to the maximum less a page.
class ScrollBar : public Window
{
public:
    using Action = WidgetAction<ScrollBar, ScrollBarCallback, &ScrollBarCallback::OnScrollBarChanged>;

    enum class Part
    {
        BeginArrow,
        EndArrow,
        Thumb,
        TrackBefore,
        TrackAfter
    };

    /// A line is a twentieth of the range, and at least 1. A bar without a page steps by lines only.
    enum class Step
    {
        Line,
        Page
    };

    ScrollBar(StringView name, ScrollBarOrientation orientation, Action onChanged = {});

    int GetMinimum() const { return minimum; }
    int GetMaximum() const { return maximum; }
    int GetPage() const { return page; }
    int GetPosition() const { return position; }
    bool IsDragging() const { return pressedPart == Part::Thumb; }
    /// An arrow, the track or the thumb is held down.
    bool IsPressed() const { return pressedPart.has_value(); }

    /// Lets go of a press or a drag, as when the position is set from outside.
    void ReleasePress()
    {
        pressedPart.reset();
        dragRemainder = 0.0;
    }

    /// The page is how much of the range is in view. It brings the position into the range, but tells nobody.
    void SetRange(int newMinimum, int newMaximum, int newPage = 0);

    /// How far a notch of the wheel moves the position.
    void SetWheelStep(int step) { wheelStep = step; }

    // The moves. Each stops at the ends and tells the callback.

    void SetPosition(int newPosition);
    void StepDecrease(Step step) { MoveBy(-GetStepSize(step)); }
    void StepIncrease(Step step) { MoveBy(GetStepSize(step)); }

    /// Whole notches only. Turning the wheel away from the user decreases the position.
    void ScrollBy(float notches);

    /// As if the thumb were dragged. What is too little to move the position counts toward the next drag.
    void DragBy(int pixels);

    Rectangle GetTrackArea() const;
    Rectangle GetThumbArea() const;
    Rectangle GetBeginArrowArea() const;
    Rectangle GetEndArrowArea() const;

    /// By the point's place along the bar alone.
    Part HitTest(Point point) const;

protected:
    void OnAddedToTree() override { RegisterWithFocusGroup(); }
    bool OnCursorDown(Point point, CursorButton button) override;
    void OnCursorUpAnywhere(Point /*point*/, CursorButton /*button*/) override { pressedPart.reset(); }
    bool OnScrollWheelMoved(Point point, float notches) override;
    bool OnKeyEvent(const KeyEvent& event) override;
    bool OnInputEvent(const InputEvent& event) override;
    void Render(Point cursor) override;

private:
    int Along(Point point) const;
    int GetBegin(const Rectangle& rectangle) const { return Along(rectangle.GetTopLeft()); }
    int GetEnd(const Rectangle& rectangle) const { return Along(rectangle.GetBottomRight()); }
    double GetLength(const Rectangle& rectangle) const { return double(GetEnd(rectangle)) - GetBegin(rectangle); }
    Rectangle WithEnds(const Rectangle& rectangle, int begin, int end) const;
    int GetShortestThumb() const;

    double GetSpan() const { return double(maximum) - minimum; }
    double GetStepSize(Step step) const;
    int ClampPosition(int wanted) const;
    void MoveBy(double distance);
    void StepFor(Part part);
    void FollowCursor(Point cursor);
    void RepeatHeldPart();

    Action onChanged;
    ScrollBarOrientation orientation;
    int wheelStep = 0;
    int minimum = 0;
    int maximum = 0;
    int page = 0;
    int position = 0;

    // The press that is being held.
    std::optional<Part> pressedPart;
    Timer sincePress;
    float nextRepeatTime = 0.0f; ///< Seconds after the press.
    Point dragAnchor;            ///< Where the cursor was when the thumb last followed it.
    double dragRemainder = 0.0;  ///< The fraction of a position that has been dragged but not moved.
};

} // namespace Velk
