#include "engine/ui/widgets/scrollbars/ScrollBar.h"

#include "engine/foundation/math/Scalar.h"
#include "engine/ui/look/WindowImpl.h"
#include "engine/ui/windows/WeakWindow.h"

#include <cmath>
#include <utility>

namespace Velk
{
namespace
{

constexpr int linesPerRange = 20;
constexpr float repeatDelay = 0.4f;     ///< Seconds.
constexpr float repeatInterval = 0.02f; ///< Seconds.
constexpr int maxRepeatsPerFrame = 11;

} // namespace

ScrollBar::ScrollBar(StringView name, ScrollBarOrientation orientation, Action onChanged)
    : Window(name), onChanged(std::move(onChanged)), orientation(orientation)
{}

void ScrollBar::SetRange(int newMinimum, int newMaximum, int newPage)
{
    minimum = newMinimum;
    maximum = newMaximum;
    page = newPage;
    position = ClampPosition(position);
}

int ScrollBar::ClampPosition(int wanted) const
{
    return Clamp(wanted, minimum, WrappingSubtract(maximum, page));
}

void ScrollBar::SetPosition(int newPosition)
{
    position = ClampPosition(newPosition);
    onChanged.Run(*this);
}

void ScrollBar::MoveBy(double distance)
{
    SetPosition(ToInt(position + distance));
}

double ScrollBar::GetStepSize(Step step) const
{
    if (step == Step::Page && page != 0)
        return page;
    return Max(1.0, std::trunc(GetSpan() / linesPerRange));
}

void ScrollBar::ScrollBy(float notches)
{
    MoveBy(-double(ToInt(notches)) * wheelStep);
}

void ScrollBar::DragBy(int pixels)
{
    const double room = GetLength(GetTrackArea()) - GetLength(GetThumbArea());
    const double range = GetSpan() - page;
    if (room <= 0.0 || range <= 0.0)
        return;

    const double dragged = dragRemainder + pixels * range / room;
    const double move = std::floor(dragged);
    dragRemainder = dragged - move;
    MoveBy(move);
}

int ScrollBar::Along(Point point) const
{
    return orientation == ScrollBarOrientation::Horizontal ? point.x : point.y;
}

Rectangle ScrollBar::WithEnds(const Rectangle& rectangle, int begin, int end) const
{
    if (orientation == ScrollBarOrientation::Horizontal)
        return {begin, rectangle.top, end, rectangle.bottom};
    return {rectangle.left, begin, rectangle.right, end};
}

Rectangle ScrollBar::GetTrackArea() const
{
    const Brush* backdrop = WindowImpl::Get().GetScrollBarBackdropBrush(orientation);
    return backdrop ? backdrop->GetContentArea(GetArea()) : GetArea();
}

Rectangle ScrollBar::GetBeginArrowArea() const
{
    return WithEnds(GetArea(), GetBegin(GetArea()), GetBegin(GetTrackArea()));
}

Rectangle ScrollBar::GetEndArrowArea() const
{
    return WithEnds(GetArea(), GetEnd(GetTrackArea()), GetEnd(GetArea()));
}

int ScrollBar::GetShortestThumb() const
{
    const Brush* overlay = WindowImpl::Get().GetScrollBarThumbOverlayBrush(orientation, IsDragging());
    const Size size = overlay ? overlay->GetSize() : Size();
    return Along({size.width, size.height});
}

Rectangle ScrollBar::GetThumbArea() const
{
    const Rectangle track = GetTrackArea();
    if (GetSpan() <= page)
        return track;

    const int length = Max(ToInt(std::ceil(GetLength(track) * page / GetSpan())), GetShortestThumb());
    const double room = GetLength(track) - length;
    const int begin = ToInt(GetBegin(track) + room * (double(position) - minimum) / (GetSpan() - page));
    return WithEnds(track, begin, WrappingAdd(begin, length));
}

ScrollBar::Part ScrollBar::HitTest(Point point) const
{
    const int place = Along(point);
    const Rectangle thumb = GetThumbArea();
    if (place < GetBegin(thumb))
        return place <= GetEnd(GetBeginArrowArea()) ? Part::BeginArrow : Part::TrackBefore;
    if (place > GetEnd(thumb))
        return place >= GetBegin(GetEndArrowArea()) ? Part::EndArrow : Part::TrackAfter;
    return Part::Thumb;
}

void ScrollBar::StepFor(Part part)
{
    switch (part)
    {
    case Part::BeginArrow:
        return StepDecrease(Step::Line);
    case Part::EndArrow:
        return StepIncrease(Step::Line);
    case Part::TrackBefore:
        return StepDecrease(Step::Page);
    case Part::TrackAfter:
        return StepIncrease(Step::Page);
    case Part::Thumb:
        return;
    }
}

bool ScrollBar::OnCursorDown(Point point, CursorButton /*button*/)
{
    pressedPart = HitTest(point);
    sincePress.Start();
    nextRepeatTime = 0.0f;
    dragAnchor = point;
    dragRemainder = 0.0;
    StepFor(*pressedPart);
    return true;
}

bool ScrollBar::OnScrollWheelMoved(Point /*point*/, float notches)
{
    ScrollBy(notches);
    return true;
}

bool ScrollBar::OnKeyEvent(const KeyEvent& event)
{
    if (!IsFocused())
        return false;

    if (event.kind == KeyEvent::Kind::Up)
        StepDecrease(Step::Page);
    else if (event.kind == KeyEvent::Kind::Down)
        StepIncrease(Step::Page);
    else
        return false;
    return true;
}

bool ScrollBar::OnInputEvent(const InputEvent& event)
{
    if (!AcceptsInputEvents() || event.type != InputEvent::Type::Step)
        return false;

    if (event.stepY < 0)
        StepIncrease(Step::Page);
    else if (event.stepY > 0)
        StepDecrease(Step::Page);
    else if (event.stepX < 0)
        StepDecrease(Step::Line);
    else if (event.stepX > 0)
        StepIncrease(Step::Line);
    return true;
}

void ScrollBar::Render(Point cursor)
{
    const WeakWindow self(this);
    if (IsDragging())
        FollowCursor(cursor);
    else if (pressedPart && HitTest(cursor) == pressedPart)
        RepeatHeldPart();
    if (!self)
        return;

    WindowImpl::Get().DrawScrollBar(*this, {.orientation = orientation,
                                            .isDragging = IsDragging(),
                                            .thumbArea = GetThumbArea(),
                                            .beginArrowArea = GetBeginArrowArea(),
                                            .endArrowArea = GetEndArrowArea(),
                                            .minimum = minimum,
                                            .position = position,
                                            .maximum = maximum});
}

void ScrollBar::FollowCursor(Point cursor)
{
    if (GetArea().GetHeight() > 0 && maximum > minimum)
        DragBy(Along(cursor - std::exchange(dragAnchor, cursor)));
}

void ScrollBar::RepeatHeldPart()
{
    const float heldTime = sincePress.GetElapsedTime();
    int repeatCount = 0;
    if (heldTime > repeatDelay)
    {
        for (; nextRepeatTime < heldTime && repeatCount < maxRepeatsPerFrame; ++repeatCount)
            nextRepeatTime += repeatInterval;
    }

    // Neither the delay nor a slow frame leaves steps to catch up on.
    if (heldTime <= repeatDelay || repeatCount == maxRepeatsPerFrame)
        nextRepeatTime = heldTime;

    const WeakWindow self(this);
    const Part part = *pressedPart;
    for (int i = 0; self && i < repeatCount; ++i)
        StepFor(part);
}

} // namespace Velk
