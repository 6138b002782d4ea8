/*
 * Ties the window tree to the device and to typing. A device reset sets the area to the back
 * buffer's size, and OnAreaChanged passes it on to the proxy child. Keys and characters are turned
 * into key events and sent down through DispatchInput.
 */
#include "engine/ui/windows/MainWindow.h"

#include "engine/media/device/D3D9Device.h"
#include "engine/media/input/InputState.h"

namespace Velk
{

MainWindow::MainWindow() : Window(u"MainWindow")
{
    SetBlocksCursor(false);
    proxyTopLevelChild.SetBlocksCursor(false);
    AddChild(proxyTopLevelChild);
    // Paired with the removal in the destructor, so that the device does not call a window that is
    // gone.
    D3D9Device::Get().AddListener(*this);
}

MainWindow::~MainWindow()
{
    D3D9Device::Get().RemoveListener(*this);
}

KeyModifiers MainWindow::GetModifiers() const
{
    const InputState& input = InputState::Get();
    return {input.IsShiftDown(), input.IsControlDown(), input.IsAltDown()};
}

bool MainWindow::TypeKey(Key key, int repeatCount)
{
    const std::optional<KeyEvent> event = KeyEvent::FromKey(key, GetModifiers(), repeatCount);
    // A key for which there is no event is not dispatched and counts as not taken.
    return event && DispatchInput(WindowInput::Key(*event));
}

bool MainWindow::TypeCharacter(char16_t character, int repeatCount)
{
    return DispatchInput(WindowInput::Key(KeyEvent::FromCharacter(character, repeatCount)));
}

void MainWindow::OnAreaChanged()
{
    proxyTopLevelChild.SetArea(GetArea());
}

void MainWindow::OnDeviceReset()
{
    SetArea(Rectangle::FromPositionAndSize({}, D3D9Device::Get().GetBackBufferSize()));
}

} // namespace Velk
