#pragma once

namespace Velk
{

class Window;

/// A pointer to a window that becomes null when the window is destroyed. Any handler may destroy any window, so code
/// that goes on after calling one checks first:
///
///     const WeakWindow self(this);
///     callback.OnChanged(*this);
///     if (self)
///         ScrollToCaret();
class WeakWindow
{
public:
    explicit WeakWindow(Window* window = nullptr) { Attach(window); }
    WeakWindow(const WeakWindow& other) : WeakWindow(other.window) {}
    WeakWindow& operator=(const WeakWindow& other);
    virtual ~WeakWindow() { Detach(); }

    Window* Get() const { return window; }
    Window* operator->() const { return window; }
    explicit operator bool() const { return window != nullptr; }

private:
    friend class Window;

    virtual void OnChildRemoved(int /*index*/) {}

    void Attach(Window* target);
    void Detach();

    Window* window = nullptr;
    WeakWindow* next = nullptr; ///< Among those of the same window.
};

} // namespace Velk
