#pragma once

#include "engine/foundation/math/Point.h"
#include "platform/devices/input/Key.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velk
{

/// One step of the path to a window: the shown window of that name, the `index`th of them in the order of the tree
/// (0 for the first), or the one in whose area the text `text` is drawn.
struct WindowPathStep
{
    std::u16string name;
    int index = 0;
    std::u16string text;
};

/// "MultiPlayerGameLobbyScreen/PlayerWindowGroup[Alice]/PlayerReadyToStartWindow": each step is looked for among the
/// shown windows below the one before it, at any depth.
struct WindowPath
{
    std::string text; ///< As the script wrote it.
    std::vector<WindowPathStep> steps;
};

/// What a window is waited for to be.
enum class AwaitedState
{
    Shown,
    Hidden,
    Enabled, ///< Shown, and taking input.
    Disabled ///< Shown, and taking none.
};

/// One line of a script of what the user does and looks at.
struct InputScriptStep
{
    enum class Kind
    {
        Click,       ///< The middle of the window, once it is shown and takes input.
        RightClick,  ///< Likewise.
        ClickRow,    ///< The middle of a row of the list, or of the first list in the window, once it has the row.
        Drag,        ///< From `from`, pressed, to `to`, released, between two frames, as a fast hand drags a box.
        Type,        ///< The characters of `text`, without the keys that would make them.
        Press,       ///< `key`, pressed, and released a pass later.
        Hold,        ///< `key`, pressed and held down until a `Release` of it.
        Release,     ///< `key`, released.
        Hover,       ///< The cursor to the middle of the window, once it is shown, where it rests.
        HoverAt,     ///< The cursor to the point `to`, where it rests.
        HoverOn,     ///< The cursor to what `text` names, once it is drawn in the galaxy view, where it rests.
        ClickOn,     ///< What `text` names, once it is drawn in the galaxy view.
        LookAt,      ///< The camera zooms to what `text` names, wherever it is, once the player owns it.
        WaitFor,     ///< Until the window is in `state`.
        WaitForText, ///< Until `text` is drawn in the window's area.
        WaitForTick, ///< Until a game runs and its clock has reached `number`.
        Frames,      ///< `number` frames pass.
        Tell,        ///< Writes what the window shows: its state and the texts drawn in its area.
        Picture      ///< Writes a picture of the last frame to the file `text`.
    };

    Kind kind = Kind::Frames;
    int line = 0;
    WindowPath path;
    std::string text;
    int number = 0;
    Key key = Key::None;
    AwaitedState state = AwaitedState::Shown;
    Point from; ///< In pixels of the window's client area.
    Point to;
};

/// The steps of a script, or a line that says what is wrong with it.
struct ParsedInputScript
{
    std::vector<InputScriptStep> steps;
    std::string error;
};

/// A line is a command and its arguments; a line that begins with '#' and an empty one say nothing.
///
///     click PATH                   right-click PATH              click-row PATH ROW            click-on ENTITY
///     hover PATH                   hover-at X Y                  hover-on ENTITY               drag X Y X Y
///     look-at ENTITY               type TEXT                     press KEY                     hold KEY
///     release KEY
///     wait-for PATH shown|hidden|enabled|disabled                wait-for-text PATH TEXT
///     wait-for-tick TICK           frames COUNT                  tell PATH                     picture FILE
///
/// TEXT is the rest of the line; KEY a key's name, such as Enter, Esc or F10, which goes down and up again as a
/// keyboard's key does, for the windows and the key bindings alike, or stays down from `hold` to `release`. ENTITY is
/// what the local player owns: `home`, the player's home planet, or an entity's kind or definition, such as
/// `CapitalShip` or `FrigateTechLight`, the first of them whose middle the galaxy view shows, or for `look-at` the
/// first of them in space.
ParsedInputScript ParseInputScript(std::string_view script);

} // namespace Velk
