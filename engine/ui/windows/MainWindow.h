#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/media/device/D3D9DeviceChangeCallback.h"
#include "engine/ui/windows/Window.h"

namespace Velk
{

/// The root of the user interface. It covers the back buffer and consumes nothing itself, so what no window wants goes
/// on to the game.
class MainWindow final : public Window, public GlobalSystem<MainWindow>, private D3D9DeviceChangeCallback
{
public:
    MainWindow();
    ~MainWindow() override;

    /// The first child, of the same area. Screens go into it, and so stay beneath the main window's other children.
    Window& GetProxyTopLevelChild() { return proxyTopLevelChild; }

    /// Shift extends a selection and reverses Tab; Control works the clipboard.
    KeyModifiers GetModifiers() const;

    // What the host's window hears of typing; true when a focus group took it.
    bool TypeKey(Key key, int repeatCount = 1);
    bool TypeCharacter(char16_t character, int repeatCount = 1);

private:
    void OnAreaChanged() override;
    void OnDeviceReset() override;

    Window proxyTopLevelChild{u"ProxyTopLevelChild"};
};

} // namespace Velk
