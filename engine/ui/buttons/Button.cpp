#include "engine/ui/buttons/Button.h"

#include "engine/media/sound/SoundSystem.h"

namespace Velk
{

void Button::PressFromCode(PressKind kind)
{
    SoundSystem::Get().PlayUISoundEvent(UISoundEvent::ButtonPress);
    OnButtonPressed(kind);
}

bool Button::OnCursorUp(Point /*point*/, CursorButton button)
{
    if (button == CursorButton::Primary)
        PressFromCode(PressKind::PrimaryClick);
    else if (button == CursorButton::Secondary)
        PressFromCode(PressKind::SecondaryClick);
    return true;
}

bool Button::OnCursorQuery(Point /*point*/)
{
    SoundSystem::Get().SetHoveredWindow(this);
    return true;
}

bool Button::OnKeyEvent(const KeyEvent& event)
{
    if (event.kind != KeyEvent::Kind::Enter || !IsFocused())
        return false;
    PressFromCode(PressKind::Key);
    return true;
}

bool Button::OnInputEventFirst(const InputEvent& event)
{
    if (event.button != InputEvent::acceptButton || !IsFocused())
        return false;
    PressFromCode(PressKind::InputEvent);
    return true;
}

} // namespace Velk
