#pragma once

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

    /// The game that runs is about to end, its players as its last tick left them.
    virtual void OnGameEnding() {}
};

} // namespace Velk
