#pragma once

#include "engine/foundation/errors/Errors.h"
#include "game/hud/gameover/GameOverNotices.h"
#include "game/net/commands/CommandNotices.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/session/GameNotices.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

namespace Velk
{

class Game;

/// The game program's console: reports go to the error stream and what the game tells its player to the output, each
/// as it happens. It takes the engine's reports while it lives.
class GameConsole final : public ErrorHandler, public GameNotices, public CommandNotices, public GameOverNotices
{
public:
    GameConsole();
    ~GameConsole() override;
    GameConsole(const GameConsole&) = delete;
    GameConsole& operator=(const GameConsole&) = delete;

    void HandleError(StringView message) override;

    /// How many reports, and chat lines of each player, were cut from a flood, once the program ends.
    void TellHiddenReports() const;

    /// Borrowed; null for none. While it runs, each line of the game tells its tick and game time.
    void SetGame(const Game* newGame) { game = newGame; }

    /// What the program does as a game ends, before its galaxy is cleared; nothing unless given.
    void SetGameEnding(std::function<void()> onEnding) { onGameEnding = std::move(onEnding); }

    void ShowSystemMessage(StringView text) override;
    void ShowMessageWindow(StringView title, StringView text) override;
    /// The file is whole some frames after the game that it holds was taken: the line names that game's tick.
    void ShowGameSaved(SavedGameKind kind, StringView name, int tick, StringView announcement) override;
    /// The game's text speaks of a saved game: a recording's failure is told as that of a recording, with its cause,
    /// in one line.
    void ShowSaveFailed(SavedGameKind kind, StringView path, StringView cause, StringView title,
                        StringView text) override;
    void OnGameEnding() override;
    void ShowPlayerChatMessage(int messageType, int fromPlayerIndex, StringView text) override;
    void AddLobbyChatLine(int slotIndex, StringView text) override;
    void OnGameOverDialogOpened() override;

private:
    /// Reports beyond these are counted rather than printed: a file that sets off a report on every line would bury
    /// whatever the user needs to read.
    static constexpr int maxShownReports = 20;

    /// A player's chat lines beyond these in a second of game time are counted rather than printed, so that a flood
    /// of chat buries nothing; the count is told with the player's next line that is printed.
    static constexpr int maxShownChatLinesPerSecond = 10;

    struct ChatWatch
    {
        int second = -1;
        int shownCount = 0;
        int hiddenCount = 0;
    };

    bool IsChatLineShown(int fromPlayerIndex);
    void PrintGameLine(const std::string& text) const;
    void TellHiddenChatLines(const ChatWatch& watch, int fromPlayerIndex) const;

    ErrorHandler* previous = nullptr;
    int reportCount = 0;
    std::array<ChatWatch, normalPlayerCount + 1> chatWatches{}; ///< The last for a sender of no player.
    const Game* game = nullptr;
    std::function<void()> onGameEnding;
};

} // namespace Velk
