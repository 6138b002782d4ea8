#include "game/screens/setup/SinglePlayerStarts.h"

#include "engine/services/Settings.h"
#include "game/galaxy/scenarios/GalaxyScenario.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/session/NetworkSystem.h"

namespace Velk
{

GalaxyScenario SinglePlayerStarts::LoadScenario(const GalaxySetup& galaxySetup)
{
    if (galaxySetup.useRandomScenario)
        return galaxySetup.randomScenario;
    GalaxyScenario scenario;
    // A file that fails to load leaves the scenario empty, and the game is set up on it all the same.
    if (galaxySetup.scenarioFileLocation != GalaxyScenarioFileLocation::Invalid)
        scenario.Load(galaxySetup.scenarioFileName.View(), galaxySetup.scenarioFileLocation);
    return scenario;
}

StringView SinglePlayerStarts::GetLocalPlayerName()
{
    return Settings::Get().GetPlayerName();
}

void SinglePlayerStarts::OpenLobby(const GalaxySetup& galaxySetup, const PlayerSetup& playerSetup) const
{
    network.ShowSinglePlayerLobby(galaxySetup, playerSetup);
}

void SinglePlayerStarts::Start(const GalaxySetup& galaxySetup, const PlayerSetup& playerSetup) const
{
    network.GetGame().StartSetUpGame(galaxySetup, playerSetup);
}

} // namespace Velk
