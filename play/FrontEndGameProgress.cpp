#include "play/FrontEndGameProgress.h"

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
        if (report)
            PrintProgress(game, *report);
        report.reset();
        return;
    }
    if (!report)
    {
        report.emplace(game, areAllEventsTold);
        PrintProgress(game, *report);
        return;
    }
    PrintToldLines(*report);
    const int tick = GameClock::Get().GetTick();
    if (tick / ticksPerLine != tickBefore / ticksPerLine)
        PrintProgress(game, *report);
}

} // namespace Velk
