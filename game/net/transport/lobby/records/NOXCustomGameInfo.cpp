/*
 * Lays out a custom game's record and its summary, and sets how the game starts. A game to be
 * hosted is constructed first and then given either a scenario or a saved game.
 */
#include "game/net/transport/lobby/records/NOXCustomGameInfo.h"

#include "game/net/transport/wire/GameOptionsLayout.h"
#include "game/net/transport/wire/WireFields.h"

namespace Velk
{

NOXCustomGameInfo::NOXCustomGameInfo(bool onProxyServer, int port, StringView gameName, StringView password,
                                     const CustomGameSummary& summary)
    : onProxyServer(onProxyServer), port(port), gameName(gameName), password(password), summary(summary)
{}

void NOXCustomGameInfo::Describe(WireFields& wire)
{
    wire(onProxyServer);
    wire.Align();
    wire(port);
    wire(gameName);
    wire(password);
    wire(isNewGame);
    // One byte wherever it falls, unlike Align, which fills up to a boundary.
    wire.Padding(1);
    wire(scenarioOrFile);
    wire(hostOption);
    DescribeCustomGameSummary(wire, summary);
}

void NOXCustomGameInfo::SetNewGameScenario(StringView scenarioName)
{
    // Both setters write the same three fields, so the later call wins entirely: a scenario chosen
    // after a saved game puts hostOption back to -1.
    isNewGame = true;
    scenarioOrFile = scenarioName;
    hostOption = noHostOption;
}

void NOXCustomGameInfo::SetSavedGame(StringView fileName, int saveKind)
{
    isNewGame = false;
    scenarioOrFile = fileName;
    hostOption = saveKind;
}

void DescribeCustomGameSummary(WireFields& wire, CustomGameSummary& summary)
{
    wire(summary.isSetUp);
    wire(summary.isInProgress);
    wire.Align();
    wire(summary.humanCount);
    wire(summary.aiCount);
    wire(summary.availableCount);
    wire(summary.availableForFriendCount);
    DescribeGameOptions(wire, summary.options);
}

} // namespace Velk
