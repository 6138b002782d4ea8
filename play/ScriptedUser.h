#pragma once

#include "platform/devices/Devices.h"
#include "platform/devices/headless/audio/SilentAudioDevice.h"
#include "platform/devices/headless/graphics/HeadlessGraphicsDevice.h"
#include "platform/devices/headless/input/ScriptedInput.h"
#include "platform/devices/headless/movies/NullMovieDevice.h"
#include "platform/devices/headless/window/MemoryClipboard.h"
#include "platform/devices/headless/window/ScriptedWindow.h"
#include "play/InputScript.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace Velk
{

class Game;
class Window;

/// A user who works the game through the devices of a window on no desktop, as a script says, and writes what the
/// script asks to be told. The frames may be drawn on a display's graphics device instead, for pictures of what a
/// player sees; the texts of such frames are not recorded, so a script there neither waits for a text nor tells. Before
/// each pass of the main loop it acts for that pass; each move of the cursor, press or release of a button or a key and
/// each text is one pass of its own, so that the frame after it shows what it did. The cursor rests where the last step
/// left it, and a held key stays down, until a later step moves or releases them. A step that waits fails the script
/// once it has waited for longer than `waitTimeout`.
class ScriptedUser
{
public:
    static constexpr std::chrono::seconds waitTimeout{120};

    /// `tell` takes each line that the script has told.
    ScriptedUser(std::vector<InputScriptStep> steps, std::function<void(const std::string&)> tell);

    /// The devices of the window, which the user works.
    DeviceSet GetDeviceSet();

    /// Before the devices are installed: the frames are drawn on this device, which outlives the user.
    void DrawOn(GraphicsDevice& display) { drawing = &display; }

    /// Before each pass of the main loop of the game.
    void BeforePass(Game& game);

    /// Every step has been taken, or one has failed.
    bool IsFinished() const { return next == steps.size() || !failure.empty(); }
    /// What went wrong, and on which line; empty while nothing has.
    const std::string& GetFailure() const { return failure; }

private:
    enum class Progress
    {
        Done,   ///< The next step may follow in the same pass.
        Acted,  ///< It has worked a device: the next step comes after a pass.
        Waiting ///< It is taken again before the next pass.
    };

    Progress Take(const InputScriptStep& step, Game& game);
    Progress Click(const InputScriptStep& step, MouseButton button);
    Progress ClickRow(const InputScriptStep& step);
    Progress ClickOn(const InputScriptStep& step, Game& game);
    Progress Hover(const InputScriptStep& step);
    Progress HoverOn(const InputScriptStep& step, Game& game);
    Progress LookAt(const InputScriptStep& step, Game& game);
    /// Moves the cursor to the point, then presses and releases the button over it, a pass each.
    Progress ClickAt(Point point, MouseButton button);
    /// Moves the cursor to the first point; then, in one pass, presses there, moves to the other and releases there.
    Progress DragWithinFrame(Point from, Point to);
    /// Presses the key, then releases it, a pass each.
    Progress Press(Key key);
    /// As a desktop tells of a key that goes down: to the keyboard, which the key bindings read, and to the window,
    /// which hands it to the focused window.
    void PressDown(Key key);
    /// The action of the step's phase, one a pass, until all have been taken.
    Progress ActInPasses(std::initializer_list<std::function<void()>> actions);
    Progress Tell(const InputScriptStep& step);

    /// Where the galaxy view drew the middle of what the step names in its last frame, or nothing while it shows none.
    std::optional<Point> FindOnScreen(const InputScriptStep& step, Game& game) const;

    /// The shown window at the end of the path, or null.
    Window* FindWindow(const WindowPath& path) const;
    Window* FindStep(Window& under, const WindowPathStep& step, int& skipped) const;
    bool IsInState(const Window* window, AwaitedState state) const;
    /// The texts of the last frame that begin in the area, in the order of drawing, without their shadows.
    std::vector<std::u16string> FindTexts(const Rectangle& area) const;
    bool IsDrawnIn(const std::u16string& text, const Rectangle& area) const;
    std::string DescribeWaiting(const InputScriptStep& step) const;
    /// Whether the step reads texts that the frames do not record, which fails the script.
    bool IsUnrecordedTextRead(const InputScriptStep& step);

    HeadlessGraphicsDevice graphics;
    GraphicsDevice* drawing = &graphics;
    SilentAudioDevice audio;
    NullMovieDevice movies;
    ScriptedWindow window;
    MemoryClipboard clipboard;
    ScriptedKeyboard keyboard;
    ScriptedMouse mouse;
    ScriptedJoystick joystick;
    ScriptedGamePads gamePads;

    std::vector<InputScriptStep> steps;
    std::function<void(const std::string&)> tell;
    std::size_t next = 0;
    /// How far the step in hand has gone: the passes of a click or a key.
    int phase = 0;
    std::optional<std::int64_t> waitingSince;
    std::string failure;
};

} // namespace Velk
