/*
 * Turns error reports and game notices into printed lines, and hands some of the notices on to the
 * HUD when there is one. Counters hold back two kinds of flood: reports over the life of the
 * console, and chat lines by sender and second of game time. The destructor gives back the error
 * handler but prints nothing, so the program has to call TellHiddenReports itself.
 */
#include "play/GameConsole.h"

#include "engine/foundation/text/Utf.h"
#include "game/hud/root/HUD.h"
#include "game/rules/GameClock.h"
#include "game/rules/LocalPlayer.h"
#include "game/session/Game.h"
#include "play/GameProgramReport.h"
#include "play/ProgramOutput.h"

#include <utility>

namespace Velk
{

// Installs itself and keeps the handler it replaced in one step. Since the destructor puts that
// handler back, consoles whose lives overlap must end in the reverse order of their making.
GameConsole::GameConsole() : previous(std::exchange(GetErrorHooks().handler, this)) {}

GameConsole::~GameConsole()
{
    GetErrorHooks().handler = previous;
}

void GameConsole::HandleError(StringView message)
{
    // The count goes on past the limit because TellHiddenReports needs the total: of 25 reports,
    // 20 are printed and 5 are told as not shown.
    if (++reportCount > maxShownReports)
        return;
    std::string text = ToUtf8(message);
    // Strips every newline at the end, not just one; those inside the message stay.
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    PrintError(text);
}

void GameConsole::TellHiddenReports() const
{
    for (int index = 0; index < normalPlayerCount; ++index)
        TellHiddenChatLines(chatWatches[std::size_t(index)], index);
    if (reportCount > maxShownReports)
        PrintError("and " + std::to_string(reportCount - maxShownReports) + " more reports, not shown");
}

void GameConsole::ShowSystemMessage(StringView text)
{
    PrintGameLine(ToUtf8(text));
    if (HUD* hud = HUD::Find())
        hud->AddGameSystemMessage(text);
}

void GameConsole::ShowMessageWindow(StringView title, StringView text)
{
    PrintError(ToUtf8(title) + ": " + ToUtf8(text));
}

void GameConsole::ShowGameSaved(SavedGameKind kind, StringView name, int tick, StringView announcement)
{
    const std::string ofTick = std::to_string(tick);
    PrintGameLine(IsRecordingKind(kind) ? "Recording written: " + ToUtf8(name) + ", up to tick " + ofTick
                                        : ToUtf8(announcement) + ", the game of tick " + ofTick);
    if (HUD* hud = HUD::Find())
        hud->AddGameSystemMessage(announcement);
}

void GameConsole::ShowSaveFailed(SavedGameKind kind, StringView path, StringView cause, StringView title,
                                 StringView text)
{
    // Only recordings get their own wording here; any other kind goes to the base class.
    if (!IsRecordingKind(kind))
        return GameNotices::ShowSaveFailed(kind, path, cause, title, text);
    // A held cause names the file itself.
    PrintError(ToUtf8(title) + ": The recording could not be written" +
               (cause.empty() ? " to " + ToUtf8(path) + "." : ": " + ToUtf8(cause)));
}

void GameConsole::OnGameEnding()
{
    // Calling an empty std::function throws, so a console without a callback has to be let through
    // here.
    if (onGameEnding)
        onGameEnding();
}

void GameConsole::ShowPlayerChatMessage(int messageType, int fromPlayerIndex, StringView text)
{
    // The limit holds for the console alone: the HUD gets every message, even one that is counted
    // as hidden.
    if (IsChatLineShown(fromPlayerIndex))
        PrintGameLine("chat from player " + std::to_string(fromPlayerIndex) + ": " + ToUtf8(text));
    if (HUD* hud = HUD::Find())
        hud->ShowPlayerChatMessage(messageType, fromPlayerIndex, text);
}

void GameConsole::AddLobbyChatLine(int slotIndex, StringView text)
{
    // Goes past PrintGameLine, so no tick stands in front of the line.
    PrintLine("lobby chat from slot " + std::to_string(slotIndex) + ": " + ToUtf8(text));
}

void GameConsole::OnGameOverDialogOpened()
{
    PrintGameLine("the game-over dialog opens for player " + std::to_string(LocalPlayer::Get().GetIndex()));
}

bool GameConsole::IsChatLineShown(int fromPlayerIndex)
{
    const bool isPlayer = fromPlayerIndex >= 0 && fromPlayerIndex < normalPlayerCount;
    // Every index outside the players' range, such as -1, shares the one extra watch at the end of
    // the array, and with it one limit.
    ChatWatch& watch = chatWatches[std::size_t(isPlayer ? fromPlayerIndex : normalPlayerCount)];
    const int second = GameClock::Get().GetTick() / GameClock::ticksPerSecond;
    // The first line of a new second tells how many the previous one hid, then starts both counts
    // again. The order matters, as the reset wipes the hidden count. A fresh watch holds second
    // -1, which no tick from 0 up can match.
    if (second != watch.second)
    {
        TellHiddenChatLines(watch, fromPlayerIndex);
        watch = {second, 0, 0};
    }
    // Of 13 lines from one sender in the same second, 10 are printed and 3 are counted here.
    if (watch.shownCount == maxShownChatLinesPerSecond)
    {
        ++watch.hiddenCount;
        return false;
    }
    ++watch.shownCount;
    return true;
}

void GameConsole::PrintGameLine(const std::string& text) const
{
    // The pointer is tested first, as a console may have no game; without a running one the text
    // goes out bare.
    PrintLine(game && game->IsGameRunning() ? GameProgramReport::FormatWhen(GameClock::Get().GetTick()) + ": " + text
                                            : text);
}

void GameConsole::TellHiddenChatLines(const ChatWatch& watch, int fromPlayerIndex) const
{
    if (watch.hiddenCount > 0)
        PrintGameLine(std::to_string(watch.hiddenCount) + " more chat lines from player " +
                      std::to_string(fromPlayerIndex) + " were not shown");
}

} // namespace Velk
