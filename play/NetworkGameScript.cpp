/*
 * Turns the options of a network game into commands sent at set ticks, and prints the commands
 * that have run. BeforeFrame compares the clock with the tick it saw last, so that a plan fires
 * once though several frames may show the same tick. Chat and pauses go through the game's command
 * system; the divergence does not. AfterFrame keeps its place in the list of executed clumps from
 * one frame to the next.
 */
#include "play/NetworkGameScript.h"

#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/text/Utf.h"
#include "game/net/commands/chat/InGameChatMessageCommand.h"
#include "game/net/commands/chat/LobbyChatMessageCommand.h"
#include "game/net/commands/flow/TogglePausedCommand.h"
#include "game/rules/GameClock.h"
#include "game/rules/LocalPlayer.h"
#include "game/session/Game.h"
#include "play/GameOptions.h"
#include "play/ProgramOutput.h"

#include <memory>

namespace Velk
{

NetworkGameScript::NetworkGameScript(const GameProgramOptions& options, Game& game)
    : options(options), game(game), firstTick(GameClock::Get().GetTick())
{}

void NetworkGameScript::BeforeFrame()
{
    const int tick = GameClock::Get().GetTick();
    const bool isNewTick = tick != lastTick;
    lastTick = tick;
    // `lastTick` starts at -1, so the first call counts as a new tick and the lobby line goes out
    // then, once.
    if (isNewTick && tick == firstTick && !options.lobbyChat.empty())
        SayInLobby();
    for (const PlannedChat& chat : options.chats)
    {
        if (isNewTick && chat.tick == tick)
            SendChat(chat.text);
    }
    for (const PlannedPause& pause : options.pauses)
    {
        if (isNewTick && pause.tick == tick)
            TogglePause(pause.frames);
    }
    // Counts calls, not ticks, and starts in the call that sends the pause: with 3 frames the
    // count falls to 2 there, to 1 in the next call and to 0 in the one after, which sends the
    // second toggle.
    if (framesUntilUnpause > 0 && --framesUntilUnpause == 0)
        TogglePause(0);
    // At the first frame from that tick on, since a frame may run more than one tick.
    if (!hasDiverged && options.divergeTick && tick >= *options.divergeTick)
    {
        // The value is dropped: the draw alone moves this program's simulation stream on, with no
        // command to tell the other players.
        RandomStreams::Get().simulation.GetFloat();
        hasDiverged = true;
    }
}

void NetworkGameScript::AfterFrame()
{
    const CommandSystem& commands = game.GetCommands();
    for (; printedClumps < commands.GetExecutedClumpCount(); ++printedClumps)
    {
        // The loop still steps past a clump that is no longer kept, so it is neither printed nor
        // looked at again.
        if (!commands.IsClumpKept(printedClumps))
            continue;
        const CommandSystem::SimulationCommandClump& clump = commands.GetClump(printedClumps);
        std::string names;
        for (const std::unique_ptr<Command>& command : clump.commands)
            names += (names.empty() ? "" : ", ") + std::string(GetCommandName(command->GetId()));
        PrintLine("tick " + std::to_string(clump.executeTick) + " ran " + std::to_string(clump.commands.GetCount()) +
                  " commands: " + names);
    }
}

void NetworkGameScript::SendChat(const std::string& text)
{
    InGameChatMessageCommand chat;
    chat.SetMessage(ToUtf16(text));
    chat.SetFromPlayer(LocalPlayer::Get().GetIndex());
    for (int index = 0; index < normalPlayerCount; ++index)
        chat.SetRecipient(index, true);
    game.GetCommands().SendCommand(chat);
}

void NetworkGameScript::SayInLobby()
{
    LobbyChatMessageCommand line;
    line.SetText(ToUtf16(options.lobbyChat));
    line.SetSenderSlot(LocalPlayer::Get().GetIndex());
    game.GetCommands().SendCommand(line);
}

void NetworkGameScript::TogglePause(int frames)
{
    TogglePausedCommand toggle;
    toggle.playerIndex = LocalPlayer::Get().GetIndex();
    game.GetCommands().SendCommand(toggle);
    // Zero, as the second toggle passes, leaves no countdown running.
    framesUntilUnpause = frames;
}

} // namespace Velk
