/*
 * Plays a script of steps on headless input devices, called once for each pass of the main loop.
 * BeforePass gives the step at `next` to Take, and the Progress that comes back says whether to go
 * on to the next step, end the pass or try the same step again. A step that spans several passes
 * keeps its place in `phase`. Windows are looked up by path in the live window tree, texts in the
 * last frame that the headless graphics device recorded, and entities through OwnedEntityName. Any
 * text in `failure` ends the script.
 */
#include "play/ScriptedUser.h"

#include "engine/foundation/text/Utf.h"
#include "engine/foundation/time/Clock.h"
#include "engine/ui/widgets/lists/ListWindowBase.h"
#include "engine/ui/windows/MainWindow.h"
#include "game/entity/Entity.h"
#include "game/entity/IRender.h"
#include "game/galaxy/Galaxy.h"
#include "game/hud/interface/UserInterface.h"
#include "game/rules/GameClock.h"
#include "game/session/Game.h"
#include "game/view/scene/CameraSystem.h"
#include "play/OwnedEntityName.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Velk
{
namespace
{

using Kind = InputScriptStep::Kind;

bool IsShadow(const RecordedText& text)
{
    // Alpha is left out of the comparison, so a half-transparent black counts as a shadow. So does
    // any text that is itself drawn in black.
    return text.color.WithAlpha(1.0f) == NamedColor::Black;
}

std::string Quote(const std::u16string& text)
{
    return "\"" + ToUtf8(text) + "\"";
}

/// The window itself, or else the first shown list among those it holds, as a list of saved files holds its rows.
const ListWindowBase* FindList(const Window* window)
{
    if (!window)
        return nullptr;
    if (const auto* list = dynamic_cast<const ListWindowBase*>(window))
        return list;
    // Goes depth first, and a hidden child is passed over with all that it holds.
    for (const Window* child : window->GetChildren())
    {
        if (const ListWindowBase* list = child->IsVisible() ? FindList(child) : nullptr)
            return list;
    }
    return nullptr;
}

} // namespace

ScriptedUser::ScriptedUser(std::vector<InputScriptStep> steps, std::function<void(const std::string&)> tell)
    : steps(std::move(steps)), tell(std::move(tell))
{
    // The hand is off the mouse until the script first points: the cursor rests over no entity and at no edge of the
    // window that would scroll the view.
    window.MoveCursorAway();
}

DeviceSet ScriptedUser::GetDeviceSet()
{
    // These point at the user's own members, so the user must outlive their use. `drawing` is read
    // now: DrawOn has to come before this call to have an effect.
    return {drawing, &audio, &movies, &window, &clipboard, &keyboard, &mouse, &joystick, &gamePads};
}

void ScriptedUser::BeforePass(Game& game)
{
    while (!IsFinished())
    {
        const InputScriptStep& step = steps[next];
        const Progress progress = Take(step, game);
        if (progress == Progress::Waiting)
        {
            const std::int64_t now = Clock::Get().GetCounter();
            // The time runs from the first pass in which the step had to wait, and is cleared when
            // the step is over, so each step has the full timeout to itself.
            if (!waitingSince)
                waitingSince = now;
            else if (std::chrono::nanoseconds(now - *waitingSince) > waitTimeout)
                failure = "line " + std::to_string(step.line) + ": " + DescribeWaiting(step);
            return;
        }
        // A step of several passes is still in hand, so `next` stays. A click acts in three
        // passes; in the fourth it reports Done, and the step after it is taken in that same pass.
        // A step that acts once leaves `phase` at 0 and is over right away.
        if (progress == Progress::Acted && phase > 0)
            return;
        ++next;
        phase = 0;
        waitingSince.reset();
        if (progress == Progress::Acted)
            return;
    }
}

ScriptedUser::Progress ScriptedUser::Take(const InputScriptStep& step, Game& game)
{
    // Done does not carry the script on here: the failure just set ends the loop in BeforePass.
    if (IsUnrecordedTextRead(step))
        return Progress::Done;
    switch (step.kind)
    {
    case Kind::Click:
        return Click(step, MouseButton::Left);
    case Kind::RightClick:
        return Click(step, MouseButton::Right);
    case Kind::ClickRow:
        return ClickRow(step);
    case Kind::ClickOn:
        return ClickOn(step, game);
    case Kind::LookAt:
        return LookAt(step, game);
    case Kind::Hover:
        return Hover(step);
    case Kind::HoverAt:
        window.MoveCursor(step.to);
        return Progress::Acted;
    case Kind::HoverOn:
        return HoverOn(step, game);
    case Kind::Drag:
        return DragWithinFrame(step.from, step.to);
    case Kind::Type:
        window.TypeText(ToUtf16(step.text));
        return Progress::Acted;
    case Kind::Press:
        return Press(step.key);
    // Nothing lets the key go when the step ends; a later Release or Press of the same key does.
    case Kind::Hold:
        PressDown(step.key);
        return Progress::Acted;
    case Kind::Release:
        keyboard.Release(step.key);
        return Progress::Acted;
    case Kind::WaitFor:
        return IsInState(FindWindow(step.path), step.state) ? Progress::Done : Progress::Waiting;
    case Kind::WaitForText:
    {
        const Window* found = FindWindow(step.path);
        return found && IsDrawnIn(ToUtf16(step.text), found->GetArea()) ? Progress::Done : Progress::Waiting;
    }
    case Kind::WaitForTick:
        // The clock counts only while a game runs, so a tick left from before does not end the
        // wait.
        return game.IsGameRunning() && GameClock::Get().GetTick() >= step.number ? Progress::Done : Progress::Waiting;
    case Kind::Frames:
        // Here `phase` counts passes: for 2 frames, two calls return Acted, and the third finds 2
        // and lets the next step follow in its pass. Zero frames take no pass.
        if (phase == step.number)
            return Progress::Done;
        ++phase;
        return Progress::Acted;
    case Kind::Tell:
        return Tell(step);
    case Kind::Picture:
        if (!drawing->SaveScreenshot(ToUtf16(step.text)))
            failure = "line " + std::to_string(step.line) + ": no picture could be written to " + step.text;
        return Progress::Done;
    }
    return Progress::Done;
}

ScriptedUser::Progress ScriptedUser::Click(const InputScriptStep& step, MouseButton button)
{
    // The target is looked up only before the first pass. Once the cursor has moved, the press and
    // the release follow even if the window has closed or been disabled meanwhile, so no button is
    // left down.
    if (phase == 0)
    {
        const Window* target = FindWindow(step.path);
        if (!IsInState(target, AwaitedState::Enabled))
            return Progress::Waiting;
        return ClickAt(target->GetArea().GetCenter(), button);
    }
    // The empty point is never used: only the action of phase 0 reads it.
    return ClickAt({}, button);
}

ScriptedUser::Progress ScriptedUser::ClickRow(const InputScriptStep& step)
{
    if (phase == 0)
    {
        const ListWindowBase* list = FindList(FindWindow(step.path));
        const std::optional<Rectangle> row = list ? list->FindRowArea(step.number) : std::nullopt;
        // Waits for the row to have an area as well as for the list to be enabled, since a list
        // may be shown before its rows are there.
        if (!row || !IsInState(list, AwaitedState::Enabled))
            return Progress::Waiting;
        return ClickAt(row->GetCenter(), MouseButton::Left);
    }
    return ClickAt({}, MouseButton::Left);
}

ScriptedUser::Progress ScriptedUser::ClickOn(const InputScriptStep& step, Game& game)
{
    if (phase == 0)
    {
        // The point is taken once, so a body that moves during the click is not followed.
        const std::optional<Point> point = FindOnScreen(step, game);
        return point ? ClickAt(*point, MouseButton::Left) : Progress::Waiting;
    }
    return ClickAt({}, MouseButton::Left);
}

ScriptedUser::Progress ScriptedUser::Hover(const InputScriptStep& step)
{
    // Unlike a click, this needs the window only to be shown: the cursor may rest over a disabled
    // one.
    const Window* target = FindWindow(step.path);
    if (!target)
        return Progress::Waiting;
    window.MoveCursor(target->GetArea().GetCenter());
    return Progress::Acted;
}

ScriptedUser::Progress ScriptedUser::HoverOn(const InputScriptStep& step, Game& game)
{
    const std::optional<Point> point = FindOnScreen(step, game);
    if (!point)
        return Progress::Waiting;
    window.MoveCursor(*point);
    return Progress::Acted;
}

ScriptedUser::Progress ScriptedUser::ClickAt(Point point, MouseButton button)
{
    // With a pass between them, the game can react to the cursor over the point before the button
    // goes down, and see the button down before it goes up.
    return ActInPasses(
        {[&] { window.MoveCursor(point); }, [&] { mouse.Press(button); }, [&] { mouse.Release(button); }});
}

ScriptedUser::Progress ScriptedUser::DragWithinFrame(Point from, Point to)
{
    return ActInPasses({[&] { window.MoveCursor(from); },
                        [&] {
                            // Press and release carry their own points, because the cursor moves
                            // between them within a single pass.
                            mouse.PressAt(MouseButton::Left, from);
                            window.MoveCursor(to);
                            mouse.ReleaseAt(MouseButton::Left, to);
                        }});
}

ScriptedUser::Progress ScriptedUser::Press(Key key)
{
    return ActInPasses({[&] { PressDown(key); }, [&] { keyboard.Release(key); }});
}

void ScriptedUser::PressDown(Key key)
{
    keyboard.Press(key);
    window.TypeKey(key);
}

ScriptedUser::Progress ScriptedUser::ActInPasses(std::initializer_list<std::function<void()>> actions)
{
    // All actions have been taken in earlier passes. This call works no device, so the next step
    // may use the pass.
    if (phase >= std::ssize(actions))
        return Progress::Done;
    // The list is built anew at each call and only the action of this phase runs, before the call
    // returns; that is why the actions may capture the caller's locals by reference.
    std::data(actions)[phase]();
    ++phase;
    return Progress::Acted;
}

ScriptedUser::Progress ScriptedUser::Tell(const InputScriptStep& step)
{
    const Window* found = FindWindow(step.path);
    if (!found)
    {
        tell(step.path.text + ": hidden");
        return Progress::Done;
    }
    // A line reads like `path: shown, enabled: "One", "Two"`, and ends after the state when the
    // window holds no texts.
    std::string line = step.path.text + (found->IsEnabledInTree() ? ": shown, enabled" : ": shown, disabled");
    const std::vector<std::u16string> texts = FindTexts(found->GetArea());
    for (std::size_t index = 0; index < texts.size(); ++index)
        line += (index == 0 ? ": " : ", ") + Quote(texts[index]);
    tell(line);
    return Progress::Done;
}

std::optional<Point> ScriptedUser::FindOnScreen(const InputScriptStep& step, Game& game) const
{
    if (!game.IsGameRunning())
        return std::nullopt;
    const OwnedEntityName named(game.GetGalaxy(), step.text);
    const CameraSystem& cameras = CameraSystem::Get();
    // Goes on past entities that match but are out of view, so any one of the kind that can be
    // seen will serve.
    for (Entity* entity : game.GetGalaxy().GetSpatialEntities())
    {
        const IRender* render = entity->GetIRender();
        if (!render || !named.Names(*entity))
            continue;
        const RenderVisibility& visibility = render->GetVisibility(cameras.GetCameraInfo().GetIndex());
        const Point middle{visibility.screenX, visibility.screenY};
        // A body seen from close by may lie on the screen with its middle beyond the window's edge.
        if (cameras.IsRenderVisibleInActiveCamera(visibility) && MainWindow::Get().GetArea().Contains(middle))
            return middle;
    }
    return std::nullopt;
}

ScriptedUser::Progress ScriptedUser::LookAt(const InputScriptStep& step, Game& game)
{
    // Takes the first entity named, whether or not it is on the screen.
    Entity* entity = game.IsGameRunning() ? OwnedEntityName(game.GetGalaxy(), step.text).FindFirst() : nullptr;
    if (!entity)
        return Progress::Waiting;
    UserInterface::Get().ZoomCameraToEntity(entity);
    return Progress::Done;
}

Window* ScriptedUser::FindWindow(const WindowPath& path) const
{
    // An empty path names the main window itself.
    Window* found = &MainWindow::Get();
    for (const WindowPathStep& step : path.steps)
    {
        // Counted afresh for each step of the path. The search goes on under the first window that
        // fits; if the next step finds nothing there, no other match is tried.
        int skipped = 0;
        found = FindStep(*found, step, skipped);
        if (!found)
            return nullptr;
    }
    return found;
}

Window* ScriptedUser::FindStep(Window& under, const WindowPathStep& step, int& skipped) const
{
    for (Window* child : under.GetChildren())
    {
        if (!child->IsVisible())
            continue;
        // A step without a text matches by name alone.
        if (child->GetName() == step.name && (step.text.empty() || IsDrawnIn(step.text, child->GetArea())))
        {
            // `skipped` is shared by the whole recursion, so the index counts matches at any
            // depth, parents before their children. For index 2, the first two matches raise it to
            // 2 and the third is returned.
            if (skipped == step.index)
                return child;
            ++skipped;
        }
        if (Window* found = FindStep(*child, step, skipped))
            return found;
    }
    return nullptr;
}

bool ScriptedUser::IsInState(const Window* found, AwaitedState state) const
{
    switch (state)
    {
    case AwaitedState::Shown:
        // A screen of the front end is seen once it has faded in.
        return found != nullptr && found->GetAlpha() >= 1.0f;
    case AwaitedState::Hidden:
        // FindWindow gives null both for a window that does not exist and for one that is not
        // visible, so either counts as hidden. One that is still fading in is neither shown nor
        // hidden.
        return found == nullptr;
    case AwaitedState::Enabled:
        return found && found->IsEnabledInTree();
    case AwaitedState::Disabled:
        // A window that was not found is neither enabled nor disabled, so both waits go on until
        // it appears.
        return found && !found->IsEnabledInTree();
    }
    return false;
}

std::vector<std::u16string> ScriptedUser::FindTexts(const Rectangle& area) const
{
    // Read from the headless device even when the frames are drawn elsewhere, which is why
    // IsUnrecordedTextRead stops such steps first.
    const RecordedFrame& frame = graphics.GetFrame();
    std::vector<std::u16string> texts;
    for (const RecordedText& text : frame.GetTexts())
    {
        if (!IsShadow(text) && area.Contains(text.topLeft))
            texts.emplace_back(std::u16string_view(frame.GetCharacters(text)));
    }
    return texts;
}

bool ScriptedUser::IsDrawnIn(const std::u16string& text, const Rectangle& area) const
{
    const std::vector<std::u16string> texts = FindTexts(area);
    // The whole text must be equal: "Save" does not find "Save game".
    return std::ranges::find(texts, text) != texts.end();
}

bool ScriptedUser::IsUnrecordedTextRead(const InputScriptStep& step)
{
    // A text within the path makes a step of any kind depend on recorded frames, a click included.
    const bool isTextInPath =
        std::ranges::any_of(step.path.steps, [](const WindowPathStep& pathStep) { return !pathStep.text.empty(); });
    const bool readsTexts = step.kind == Kind::Tell || step.kind == Kind::WaitForText || isTextInPath;
    if (!readsTexts || drawing == &graphics)
        return false;
    // Fails at once, where the step would otherwise look for texts in a frame that was never
    // drawn.
    failure = "line " + std::to_string(step.line) + ": the texts of frames drawn on a display are not recorded";
    return true;
}

std::string ScriptedUser::DescribeWaiting(const InputScriptStep& step) const
{
    const std::string waited = " after " + std::to_string(waitTimeout.count()) + " s";
    switch (step.kind)
    {
    case Kind::WaitForText:
        return "no text \"" + step.text + "\" in " + step.path.text + waited;
    case Kind::WaitForTick:
        return "no game reached tick " + std::to_string(step.number) + waited;
    case Kind::ClickRow:
        return "no row " + std::to_string(step.number) + " to click in " + step.path.text + waited;
    case Kind::HoverOn:
    case Kind::ClickOn:
        return "the galaxy view shows no " + step.text + " of the local player" + waited;
    case Kind::LookAt:
        return "the local player owns no " + step.text + waited;
    // Covers the steps that wait for a window by its path, such as Click, Hover and WaitFor.
    default:
        return step.path.text + " is not as the script waits for it" + waited;
    }
}

} // namespace Velk
