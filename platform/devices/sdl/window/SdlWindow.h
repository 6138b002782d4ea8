#pragma once

#include "engine/foundation/text/DynamicString.h"
#include "platform/devices/sdl/SdlEventPump.h"
#include "platform/devices/window/HostWindow.h"

#include <vector>

struct SDL_Window;

namespace Velk
{

/// A desktop window that OpenGL can draw into. It begins framed and hidden, and unless it is placed first, it opens
/// centred on the desktop at the size it has then. Text input is on while it lives.
class SdlWindow final : public HostWindow, private SdlEventSink
{
public:
    struct Options
    {
        DynamicString title;
        Size clientSize = {1280, 720};
    };

    /// SDL's video must be open. IsOpen tells whether the desktop gave a window.
    SdlWindow(SdlEventPump& pump, const Options& options);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool IsOpen() const { return window != nullptr; }
    SDL_Window* GetSdlWindow() const { return window; }

    void Poll(HostWindowListener& listener) override;
    bool HasFocus() const override;

    /// As the window's events last told it: not before the cursor first comes over the window.
    bool HasCursor() const override { return hasCursor; }

    /// Nothing while minimised.
    Size GetClientSize() const override;
    void SetClientSize(Size size) override;
    WindowPlacement GetPlacement() const override;
    void SetPlacement(const WindowPlacement& placement) override;
    WindowStyle GetStyle() const override { return style; }
    void SetStyle(WindowStyle newStyle) override;
    bool IsVisible() const override;
    void SetVisible(bool isVisible) override;
    bool IsTopmost() const override { return isTopmost; }
    void SetTopmost(bool topmost) override;
    void SetCursorClipped(bool isClipped) override;
    void SetDisplayRequired(bool isRequired) override;

    /// As the window's events last told it, which is what the desktop has made of it.
    WindowState GetState() const { return state; }

private:
    struct Event
    {
        enum class Kind
        {
            Close,
            Focus,
            Resize,
            Cursor,
            KeyTyped,
            CharacterTyped
        };

        Kind kind = Kind::Close;
        bool hasFocus = false;
        Size size;
        WindowState state = WindowState::Normal;
        Point position;
        Key key = Key::None;
        char16_t character = 0;
    };

    void Take(const SDL_Event& event) override;
    void TakeWindowEvent(const SDL_Event& event);
    void TakeResize();
    void TakeText(const char* utf8);

    /// Remembers what the window is now, so that the events of a change made here are not delivered.
    void NoteShape();

    SdlEventPump& pump;
    SDL_Window* window = nullptr;
    std::vector<Event> events;
    std::vector<Event> delivered;
    WindowStyle style = WindowStyle::Framed;
    bool isTopmost = false;
    bool isPlaced = false; ///< Shown or placed, so that the desktop has a place for it.
    bool hasCursor = false;
    WindowState state = WindowState::Normal;
    Size normalSize; ///< The client size in the normal state.
    Size notedSize;
    WindowState notedState = WindowState::Normal;
};

} // namespace Velk
