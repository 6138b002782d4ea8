/*
 * Watches a game frame by frame and prints how it goes. The optional report is also the state: it
 * is empty between games, filled after the first frame that leaves a game running, and emptied as
 * the game ends. BeforeFrame has to run ahead of AfterFrame, which compares the ticks from both
 * sides of the frame.
 */
#include "play/FrontEndGameProgress.h"

#include "engine/foundation/time/Clock.h"
#include "game/rules/GameClock.h"
#include "game/session/Game.h"
#include "play/GameOptions.h"
#include "play/GameProgressLines.h"

namespace Velk
{

FrontEndGameProgress::FrontEndGameProgress(const GameProgramOptions& options, Game& game)
    : game(game), ticksPerLine(options.reportEvery.value_or(ticksPerProgressLine)),
      areAllEventsTold(options.areAllEventsTold)
{}

void FrontEndGameProgress::BeforeFrame()
{
    tickBefore = GameClock::Get().GetTick();
}

void FrontEndGameProgress::AfterFrame()
{
    if (!game.IsGameRunning())
    {
        report.reset();
        return;
    }
    const int tick = GameClock::Get().GetTick();
    if (!report)
    {
        report.emplace(game, areAllEventsTold);
        firstTick = tick;
        startCounter = Clock::Get().GetCounter();
        PrintProgress(game, *report);
        printedTick = tick;
        return;
    }
    PrintToldLines(*report);
    // Compares quotients, since a frame may run several ticks and step over the exact multiple: at
    // 100 ticks per line, going from 198 to 203 prints a line because 1 becomes 2.
    if (tick / ticksPerLine != tickBefore / ticksPerLine)
    {
        PrintProgress(game, *report);
        printedTick = tick;
    }
}

void FrontEndGameProgress::OnGameEnding()
{
    if (!report)
        return;
    const int tick = GameClock::Get().GetTick();
    // The counter runs in nanoseconds, so the factor gives seconds.
    const PlayedTicks played{tick - firstTick, double(Clock::Get().GetCounter() - startCounter) * 1e-9};
    PrintToldLines(*report);
    // Keeps the final tick from being printed twice when the last progress line already fell on
    // it.
    if (tick != printedTick)
        PrintProgress(game, *report);
    PrintEndOfGame(game, *report, played);
    report.reset();
}

} // namespace Velk
