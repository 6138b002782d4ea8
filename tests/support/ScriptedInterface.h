#pragma once

#include "engine/foundation/math/Point.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "engine/ui/windows/input/WindowInput.h"
#include "tests/support/HeadlessDevices.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velk
{

class ListWindowBase;
class Window;

/// The user interface on headless devices, in the skin of tests/data/ui, with a script for a user. It plays the game's
/// part: each frame polls the devices, hands their events to the MainWindow and draws it.
class ScriptedInterface : private InputListener, private HostWindowListener, private D3D9RenderCallback
{
public:
    static constexpr Size screenSize = {800, 600};
    static constexpr Color background = {0.03f, 0.05f, 0.09f};

    /// Copies the skin into the working folder, where files that exist already stay, and starts the running engine's
    /// graphics, fonts, brushes, texts, sounds and look. Call it again after a restart.
    void StartInterface();

    /// Time stands still unless the test moves it.
    void RunFrame();

    // What the user does. Each works the devices and then runs a frame.

    void MoveCursor(Point position);
    void Press(MouseButton button = MouseButton::Left);
    void Release(MouseButton button = MouseButton::Left);
    void Click(Point position, MouseButton button = MouseButton::Left);
    void Click(const Window& window, MouseButton button = MouseButton::Left);
    void ClickRow(const ListWindowBase& list, int index);
    void Drag(Point from, Point to);
    void TurnWheel(float notches);
    void TypeText(StringView text);

    /// The modifier is a key such as Key::LeftShift, held for as long.
    void TypeKey(Key key, Key modifier = Key::None);

    /// The sounds that are playing, in the order in which they began; it stops them. Each lasts a second.
    std::vector<std::string> TakeSounds();

    // What the last frame showed, in the order of drawing.

    /// Without their shadows.
    std::vector<std::string> GetDrawnTexts() const;

    /// The last that was drawn with exactly these characters.
    std::optional<RecordedText> FindDrawnText(std::string_view characters) const;

    /// Each with its state: "Button(CursorOver)".
    std::vector<std::string> GetDrawnBrushes() const;

    /// Where the brush of that name was first drawn.
    std::optional<Rectangle> FindDrawnBrush(std::string_view name) const;

    HeadlessDevices devices;

private:
    void OnMouseButton(int index, MouseButton button, bool isDown) override;
    void OnMouseAxis(int index, MouseAxis axis, float value) override;
    void OnCursorMoved(Point position) override { cursor = position; }
    void OnKeyTyped(Key key, int repeatCount) override;
    void OnCharacterTyped(char16_t character, int repeatCount) override;
    void Update(bool isImmediateFrame) override;

    Point cursor = {-1, -1};
    bool isButtonHeld = false;
    DebugTextRender drawnBrushes;
};

} // namespace Velk
