/*
 * Runs the user interface without a game, on headless devices. StartInterface comes first and
 * loads the skin. After that each user action changes a device and calls RunFrame, which polls the
 * devices; their reports come back to this object's On methods and go on to the main window. The
 * frame then ends in Update, which draws the window tree and records it, and the query methods
 * read the record of that last frame.
 */
#include "tests/support/ScriptedInterface.h"

#include "engine/foundation/files/FilePath.h"
#include "engine/foundation/text/Utf.h"
#include "engine/media/fonts/FontSystem.h"
#include "engine/media/input/InputState.h"
#include "engine/media/sound/SoundSystem.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushAnimationSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "engine/ui/definitions/WindowDefs.h"
#include "engine/ui/look/WindowImpl.h"
#include "engine/ui/painter/WindowPainter.h"
#include "engine/ui/widgets/lists/ListWindowBase.h"
#include "engine/ui/windows/MainWindow.h"
#include "platform/devices/Devices.h"
#include "tests/support/SoundFiles.h"
#include "tests/support/TestFiles.h"

#include <cstdio>
#include <filesystem>

namespace Velk
{
namespace
{

void CopySkin()
{
    using Options = std::filesystem::copy_options;
    // Skipping files that exist lets a test put its own version into the working folder before the
    // interface starts.
    std::filesystem::copy(GetSourcePath("tests/data/ui"), ".", Options::recursive | Options::skip_existing);

    // The fonts that have no file of their own look like labels.
    for (const FontId font : EnumValues<FontId>())
    {
        const std::string path = ToUtf8(Format("Font/%s.font", EnumName(font)));
        // Needs the label font in the copied skin: the copy throws if its source is missing.
        if (!std::filesystem::exists(path))
            std::filesystem::copy("Font/Label.font", path);
    }
}

// Opacity is left out of the comparison, so a half-transparent shadow counts too, and so does any
// text drawn in plain black.
bool IsShadow(const RecordedText& text)
{
    return text.color.WithAlpha(1.0f) == NamedColor::Black;
}

} // namespace

// The skin is copied before anything is loaded, because the loads read it from the working folder.
// The render callback is what makes RenderFrame call Update.
void ScriptedInterface::StartInterface()
{
    CopySkin();
    devices.Install();
    devices.StartGraphics(screenSize);
    D3D9Device::Get().SetRenderCallback(this);

    StringSystem::Get().Reload();
    FontSystem::Get().LoadFonts();
    BrushSystem::Get().LoadBrushSets();
    BrushAnimationSystem::Get().Load();
    LoadUISounds();
    WindowImpl::Get().RegisterDefs(WindowDefs::Get());
}

void ScriptedInterface::RunFrame()
{
    InputState::Get().Update(*this);
    // The installed window, which a test may have put in the place of the scripted one.
    if (HostWindow* window = Devices::Get().window)
        window->Poll(*this);

    // The cursor is asked about in every frame, even when it rests, so that a window which opened
    // or moved beneath it can react.
    MainWindow::Get().DispatchInput(WindowInput::PreCursorQuery());
    MainWindow::Get().DispatchInput(WindowInput::CursorQuery(cursor));
    SoundSystem::Get().UpdateHoverSound();
    SoundSystem::Get().Update();
    D3D9Device::Get().RenderFrame();
}

void ScriptedInterface::Update(bool /*isImmediateFrame*/)
{
    devices.graphics.Clear(background);
    drawnBrushes.Clear();

    WindowPainter& painter = WindowPainter::Get();
    painter.SetCursor(cursor, isButtonHeld);
    painter.SetDebugSinks({.brushesRendered = &drawnBrushes});
    MainWindow::Get().RenderTree(cursor);
    // Flushed while the sink is still set, and the sink is removed afterwards, so that the painter
    // keeps no pointer to this object's list between frames.
    painter.Flush();
    painter.SetDebugSinks({});
}

void ScriptedInterface::OnMouseButton(int /*index*/, MouseButton button, bool isDown)
{
    // Only the left button counts as held for the painter, while the presses and releases of all
    // buttons are sent on. The state changes before the dispatch, so it is up to date while
    // windows handle the input.
    if (button == MouseButton::Left)
        isButtonHeld = isDown;

    const auto makeInput = isDown ? WindowInput::CursorDown : WindowInput::CursorUp;
    MainWindow::Get().DispatchInput(makeInput(cursor, CursorButton(button)));
}

void ScriptedInterface::OnMouseAxis(int /*index*/, MouseAxis axis, float value)
{
    if (axis == MouseAxis::Wheel)
        MainWindow::Get().DispatchInput(WindowInput::ScrollWheelMoved(cursor, value));
}

void ScriptedInterface::OnKeyTyped(Key key, int repeatCount)
{
    MainWindow::Get().TypeKey(key, repeatCount);
}

void ScriptedInterface::OnCharacterTyped(char16_t character, int repeatCount)
{
    MainWindow::Get().TypeCharacter(character, repeatCount);
}

void ScriptedInterface::MoveCursor(Point position)
{
    devices.window.MoveCursor(position);
    RunFrame();
}

void ScriptedInterface::Press(MouseButton button)
{
    devices.mouse.Press(button);
    RunFrame();
}

void ScriptedInterface::Release(MouseButton button)
{
    devices.mouse.Release(button);
    RunFrame();
}

// Three frames: the move has its own, so that the cursor is in place before the button goes down.
void ScriptedInterface::Click(Point position, MouseButton button)
{
    MoveCursor(position);
    Press(button);
    Release(button);
}

// Aims at the center of the window's area, so another window lying over that point would get the
// click.
void ScriptedInterface::Click(const Window& window, MouseButton button)
{
    Click(window.GetArea().GetCenter(), button);
}

void ScriptedInterface::ClickRow(const ListWindowBase& list, int index)
{
    // For a row without an area value() throws, which fails the test instead of clicking somewhere
    // else.
    Click(list.FindRowArea(index).value().GetCenter());
}

void ScriptedInterface::Drag(Point from, Point to)
{
    MoveCursor(from);
    Press();
    MoveCursor(to);
    Release();
}

void ScriptedInterface::TurnWheel(float notches)
{
    devices.mouse.TurnWheel(notches);
    RunFrame();
}

void ScriptedInterface::TypeText(StringView text)
{
    devices.window.TypeText(text);
    RunFrame();
}

// The modifier goes through the keyboard's state and the key through the window's typing. The
// modifier is held during the frame and let go after it, so the interface learns of its release
// only in the next frame.
void ScriptedInterface::TypeKey(Key key, Key modifier)
{
    if (modifier != Key::None)
        devices.keyboard.Press(modifier);
    devices.window.TypeKey(key);
    RunFrame();
    if (modifier != Key::None)
        devices.keyboard.Release(modifier);
}

std::vector<std::string> ScriptedInterface::TakeSounds()
{
    return TakePlayedSounds(devices.audio);
}

std::vector<std::string> ScriptedInterface::GetDrawnTexts() const
{
    const RecordedFrame& frame = devices.graphics.GetFrame();
    std::vector<std::string> texts;
    for (const RecordedText& text : frame.GetTexts())
    {
        // Without this a text with a shadow would be listed twice.
        if (!IsShadow(text))
            texts.push_back(ToUtf8(frame.GetCharacters(text)));
    }
    return texts;
}

// Goes on to the last match on purpose: a shadow has the same characters and lies under its text,
// so it is drawn earlier, and the result has the text's own color and place.
std::optional<RecordedText> ScriptedInterface::FindDrawnText(std::string_view characters) const
{
    const RecordedFrame& frame = devices.graphics.GetFrame();
    std::optional<RecordedText> found;
    for (const RecordedText& text : frame.GetTexts())
    {
        if (ToUtf8(frame.GetCharacters(text)) == characters)
            found = text;
    }
    return found;
}

std::vector<std::string> ScriptedInterface::GetDrawnBrushes() const
{
    std::vector<std::string> brushes;
    for (const DebugTextRender::StringInfo& line : drawnBrushes.GetLines())
    {
        const std::string description = ToUtf8(line.text);
        // Cuts at the first space, which keeps the name and the part in parentheses:
        // "Panel(Normal) Area[10,20,300,40]" gives "Panel(Normal)". A line without a space is kept
        // whole.
        brushes.push_back(description.substr(0, description.find(' ')));
    }
    return brushes;
}

// Returns the first match in drawing order, unlike FindDrawnText, which returns the last.
std::optional<Rectangle> ScriptedInterface::FindDrawnBrush(std::string_view name) const
{
    // The starred part skips what stands in the parentheses without storing it, so four numbers
    // make a full match. For "Panel", the line "Panel(Normal) Area[10,20,300,40]" gives position
    // 10, 20 and size 300 by 40. The parenthesis right after the name keeps "PanelSmall" from
    // matching. The name becomes part of the format, so it must not hold a percent sign.
    const std::string pattern = std::string(name) + "(%*[^)]) Area[%d,%d,%d,%d]";
    for (const DebugTextRender::StringInfo& line : drawnBrushes.GetLines())
    {
        Point topLeft;
        Size size;
        const std::string description = ToUtf8(line.text);
        if (std::sscanf(description.c_str(), pattern.c_str(), &topLeft.x, &topLeft.y, &size.width, &size.height) == 4)
            return Rectangle::FromPositionAndSize(topLeft, size);
    }
    return std::nullopt;
}

} // namespace Velk
