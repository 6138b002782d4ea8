#include "engine/ui/dialogs/DialogWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/media/sound/SoundSystem.h"
#include "engine/ui/brushes/Brush.h"
#include "engine/ui/painter/WindowPainter.h"
#include "engine/ui/windows/MainWindow.h"
#include "engine/ui/windows/WeakWindow.h"

namespace Velk
{

DialogWindow::DialogWindow(StringView name, DialogButtons buttons) : FocusWindow(name)
{
    cancelButton.SetVisible(buttons == DialogButtons::Both || buttons == DialogButtons::CancelOnly);
    acceptButton.SetVisible(buttons == DialogButtons::Both || buttons == DialogButtons::AcceptOnly);
    cancelButton.SetPlaceFromDefinition(false);
    acceptButton.SetPlaceFromDefinition(false);
    AddChildren(cancelButton, acceptButton);
    ClearFocus();
    SetVisible(false);
}

void DialogWindow::Describe(Fields& fields)
{
    fields("backdropDimPercentage", backdropDimPercentage);
    fields("backdropBrush", backdropBrush);
    fields("titleOverlayBrush", titleOverlayBrush);
    fields("size", size);
    fields("contentRefArea", contentRefArea);
    fields("titleRefArea", titleRefArea);
    fields("titleOverlayRefArea", titleOverlayRefArea);
    if (cancelButton.IsVisible())
        fields("cancelButton", cancelButton);
    if (acceptButton.IsVisible())
        fields("acceptButton", acceptButton);
}

void DialogWindow::UpdateLayout()
{
    const WeakWindow self(this);
    SetArea(MainWindow::Get().GetArea());
    if (!self)
        return;

    for (ScreenButton* button : {&cancelButton, &acceptButton})
        button->SetArea(button->GetInternals().area.Offset(GetFrameTopLeft()));
}

Point DialogWindow::GetFrameTopLeft() const
{
    const Rectangle& surroundings = GetParent() ? GetParent()->GetArea() : GetArea();
    return surroundings.GetCenter() - Point{size.width / 2, size.height / 2};
}

bool DialogWindow::IsWindowEnabled(const Window& child) const
{
    return &child != &acceptButton || CanAccept();
}

void DialogWindow::Open()
{
    if (!IsVisible())
        SoundSystem::Get().PlayUISoundEvent(UISoundEvent::WindowOpen);

    const WeakWindow self(this);
    SetVisible(true);

    // Enter accepts a dialog that has just opened, whichever button closed it the last time.
    if (self && cancelButton.IsFocused())
        ClearFocus();
    if (self)
        OnOpened();
}

void DialogWindow::Close()
{
    if (IsVisible())
        SoundSystem::Get().PlayUISoundEvent(UISoundEvent::WindowClose);

    const WeakWindow self(this);
    SetVisible(false);
    if (self)
        OnClosed();
}

void DialogWindow::Accept()
{
    const WeakWindow self(this);
    if (OnAccept() && self)
        Close();
}

void DialogWindow::Cancel()
{
    const WeakWindow self(this);
    if (OnCancel() && self)
        Close();
}

bool DialogWindow::OnInputEventFirst(const InputEvent& event)
{
    if (event.button == InputEvent::cancelButton)
        Cancel();
    return true;
}

bool DialogWindow::OnUnclaimedKeyEvent(const KeyEvent& event)
{
    if (event.kind == KeyEvent::Kind::Cancel)
    {
        const WeakWindow self(this);
        OnCancel();
        if (self)
            Close();
    }
    else if (event.kind == KeyEvent::Kind::Enter && acceptButton.IsVisible() && CanAccept())
    {
        Accept();
    }
    return true;
}

void DialogWindow::Render(Point /*cursor*/)
{
    WindowPainter& painter = WindowPainter::Get();
    if (backdropDimPercentage > 0.0f)
    {
        const Color dimming = Color::FromNamedColorAlpha(NamedColor::Black, backdropDimPercentage);
        painter.PaintRectangle(MainWindow::Get().GetArea(), GetAlphaColor(dimming));
    }

    const Point frame = GetFrameTopLeft();
    RenderBackdrop(frame);
    RenderTitle(frame);
    painter.OutlineArea(GetContentArea(), NamedColor::SeaGreen, 2);
}

void DialogWindow::RenderBackdrop(Point frame) const
{
    const Brush* backdrop = backdropBrush.GetBrush();
    if (!backdrop)
        return;

    if (backdrop->GetStretchMargins() == Brush::Margins{})
        RenderBrushInArea(backdrop, Rectangle::FromPositionAndSize(frame, backdrop->GetSize()));
    else
        RenderStretchedBrush(backdrop, Rectangle::FromPositionAndSize(frame, size));
}

void DialogWindow::RenderTitle(Point frame) const
{
    const std::optional<WindowText> title = GetTitleText();
    if (!title)
        return;

    const Rectangle titleArea = titleRefArea.Offset(frame);
    const Rectangle overlayArea = titleOverlayRefArea.Offset(frame);
    RenderTextWithShadow(*title, titleArea, FontId::WindowTitle, HorizontalAlignment::Center);
    RenderBrushInArea(titleOverlayBrush, overlayArea);
    WindowPainter::Get().OutlineArea(titleArea, NamedColor::Green);
    WindowPainter::Get().OutlineArea(overlayArea, NamedColor::YellowGreen);
}

} // namespace Velk
