/*
 * Keeps one SDL window and translates its events for a HostWindowListener. The pump calls Take,
 * which queues translated events, and Poll delivers them in order of arrival. The window's state
 * and the cursor's presence are updated as events are taken, so they can be ahead of what the
 * listener has heard. Setters that change the shape call NoteShape, and TakeResize drops an event
 * that tells no other size or state than the noted one.
 */
#include "platform/devices/sdl/window/SdlWindow.h"

#include "engine/foundation/text/Utf.h"
#include "platform/devices/sdl/input/ScanCodes.h"

#include <SDL2/SDL.h>

#include <string>
#include <utility>

namespace Velk
{

SdlWindow::SdlWindow(SdlEventPump& pump, const Options& options) : pump(pump), normalSize(options.clientSize)
{
    constexpr std::uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN;
    window = SDL_CreateWindow(ToUtf8(options.title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              options.clientSize.width, options.clientSize.height, flags);
    // Nothing has been started yet, so the destructor returns early on the same test.
    if (!window)
        return;
    SDL_StartTextInput();
    NoteShape();
    pump.AddSink(*this);
}

SdlWindow::~SdlWindow()
{
    if (!window)
        return;
    pump.RemoveSink(*this);
    SDL_StopTextInput();
    // The screen saver setting is SDL's and not the window's, so SetDisplayRequired(true) would
    // otherwise outlive the window.
    SDL_EnableScreenSaver();
    SDL_DestroyWindow(window);
}

void SdlWindow::Poll(HostWindowListener& listener)
{
    pump.Pump();
    // A listener may cause another pump while it is being called; new events then join the other
    // list and the loop's list stays unchanged.
    delivered.swap(events);
    for (const Event& event : delivered)
    {
        switch (event.kind)
        {
        case Event::Kind::Close:
            listener.OnCloseRequested();
            break;
        case Event::Kind::Focus:
            listener.OnFocusChanged(event.hasFocus);
            break;
        case Event::Kind::Resize:
            listener.OnResized(event.size, event.state);
            break;
        case Event::Kind::Cursor:
            listener.OnCursorMoved(event.position);
            break;
        case Event::Kind::KeyTyped:
            listener.OnKeyTyped(event.key, 1);
            break;
        case Event::Kind::CharacterTyped:
            listener.OnCharacterTyped(event.character, 1);
            break;
        }
    }
    delivered.clear();
}

void SdlWindow::Take(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_QUIT:
        events.push_back({.kind = Event::Kind::Close});
        break;
    case SDL_WINDOWEVENT:
        TakeWindowEvent(event);
        break;
    case SDL_MOUSEMOTION:
        events.push_back({.kind = Event::Kind::Cursor, .position = {event.motion.x, event.motion.y}});
        break;
    case SDL_KEYDOWN:
        // Repeats are kept, unlike in SdlKeyboard, and each is delivered with a count of 1.
        if (const Key key = GetKeyOfScanCode(event.key.keysym.scancode); key != Key::None)
            events.push_back({.kind = Event::Kind::KeyTyped, .key = key});
        break;
    case SDL_TEXTINPUT:
        TakeText(event.text.text);
        break;
    default:
        break;
    }
}

void SdlWindow::TakeWindowEvent(const SDL_Event& event)
{
    if (event.window.windowID != SDL_GetWindowID(window))
        return;
    switch (event.window.event)
    {
    case SDL_WINDOWEVENT_CLOSE:
        events.push_back({.kind = Event::Kind::Close});
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        events.push_back({.kind = Event::Kind::Focus, .hasFocus = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED});
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        // Set before TakeResize, which reads it both directly and through GetClientSize.
        state = WindowState::Minimized;
        TakeResize();
        break;
    case SDL_WINDOWEVENT_MAXIMIZED:
        state = WindowState::Maximized;
        TakeResize();
        break;
    case SDL_WINDOWEVENT_RESTORED:
        state = WindowState::Normal;
        TakeResize();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        TakeResize();
        break;
    case SDL_WINDOWEVENT_ENTER:
    case SDL_WINDOWEVENT_LEAVE:
        hasCursor = event.window.event == SDL_WINDOWEVENT_ENTER;
        break;
    default:
        break;
    }
}

// One change of the window can bring several events, such as a maximised and a size one. The first
// that tells a new shape is queued and a repeat of it is dropped. Minimising from 1280 by 720
// queues an empty size, while normalSize stays 1280 by 720 for GetPlacement.
void SdlWindow::TakeResize()
{
    const Size size = GetClientSize();
    if (size == notedSize && state == notedState)
        return;
    notedSize = size;
    notedState = state;
    if (state == WindowState::Normal)
        normalSize = size;
    events.push_back({.kind = Event::Kind::Resize, .size = size, .state = state});
}

// A character beyond U+FFFF becomes two events, its surrogates in order: U+1F600 arrives as D83D
// and then DE00.
void SdlWindow::TakeText(const char* utf8)
{
    const std::u16string text = ToUtf16(utf8);
    for (const char16_t character : text)
        events.push_back({.kind = Event::Kind::CharacterTyped, .character = character});
}

// Asks SDL directly, so the answer can be newer than the last delivered focus event.
bool SdlWindow::HasFocus() const
{
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

Size SdlWindow::GetClientSize() const
{
    if (GetState() == WindowState::Minimized)
        return {};
    Size size;
    SDL_GetWindowSize(window, &size.width, &size.height);
    return size;
}

void SdlWindow::SetClientSize(Size size)
{
    SDL_SetWindowSize(window, size.width, size.height);
    NoteShape();
}

WindowPlacement SdlWindow::GetPlacement() const
{
    // The remembered normal size is given, since SDL_GetWindowSize tells only the current one.
    WindowPlacement placement = {.position = {}, .clientSize = normalSize, .state = GetState()};
    SDL_GetWindowPosition(window, &placement.position.x, &placement.position.y);
    return placement;
}

void SdlWindow::SetPlacement(const WindowPlacement& placement)
{
    isPlaced = true;
    // Restored first, so that the position and size are meant for a normal window; the wanted
    // state comes last.
    SDL_RestoreWindow(window);
    SDL_SetWindowPosition(window, placement.position.x, placement.position.y);
    SDL_SetWindowSize(window, placement.clientSize.width, placement.clientSize.height);
    if (placement.state == WindowState::Maximized)
        SDL_MaximizeWindow(window);
    else if (placement.state == WindowState::Minimized)
        SDL_MinimizeWindow(window);
    NoteShape();
}

void SdlWindow::SetStyle(WindowStyle newStyle)
{
    style = newStyle;
    SDL_SetWindowBordered(window, style == WindowStyle::Framed ? SDL_TRUE : SDL_FALSE);
    // Taking the frame away or putting it back can change the client size.
    NoteShape();
}

bool SdlWindow::IsVisible() const
{
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN) != 0;
}

void SdlWindow::SetVisible(bool isVisible)
{
    // Made before its size was known, it would open with its corner where its centre was meant to be.
    if (isVisible && !isPlaced)
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    // Hiding never clears this, so a window that is shown again is not centred anew.
    isPlaced = isPlaced || isVisible;
    if (isVisible)
        SDL_ShowWindow(window);
    else
        SDL_HideWindow(window);
}

void SdlWindow::SetTopmost(bool topmost)
{
    isTopmost = topmost;
    SDL_SetWindowAlwaysOnTop(window, topmost ? SDL_TRUE : SDL_FALSE);
}

void SdlWindow::SetCursorClipped(bool isClipped)
{
    SDL_SetWindowGrab(window, isClipped ? SDL_TRUE : SDL_FALSE);
}

void SdlWindow::SetDisplayRequired(bool isRequired)
{
    if (isRequired)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void SdlWindow::NoteShape()
{
    notedSize = GetClientSize();
    notedState = GetState();
    if (notedState == WindowState::Normal)
        normalSize = notedSize;
}

} // namespace Velk
