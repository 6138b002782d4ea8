#pragma once

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/text/StringView.h"

namespace Velk
{

enum class SavedGameKind;

/// Where the game tells its user what happens: the chat window's game-system lines and the message window.
class GameNotices
{
public:
    virtual ~GameNotices() = default;

    virtual void ShowSystemMessage(StringView /*text*/) {}
    virtual void ShowMessageWindow(StringView /*title*/, StringView /*text*/) {}

    /// A save or a recording that was to be announced is whole in its file, which holds the game of `tick`, or its
    /// recording up to that tick: a game-system line tells the game's `announcement`.
    virtual void ShowGameSaved(SavedGameKind /*kind*/, StringView /*name*/, int /*tick*/, StringView announcement)
    {
        ShowSystemMessage(announcement);
    }

    /// A save or a recording could not be written to `path`. `cause` is the report of the fault when it was held back
    /// to be told here, and empty when none was or it was made as it happened; it is reported before the message
    /// window tells the game's `text` under its `title`.
    virtual void ShowSaveFailed(SavedGameKind /*kind*/, StringView /*path*/, StringView cause, StringView title,
                                StringView text)
    {
        if (!cause.empty())
            ReportError("%s\n", cause);
        ShowMessageWindow(title, text);
    }

    /// The game that runs is about to end, its players as its last tick left them.
    virtual void OnGameEnding() {}
};

} // namespace Velk
