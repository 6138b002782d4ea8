#include "tests/support/GameStarts.h"

#include "game/entity/EntityDefName.h"
#include "game/galaxy/scenarios/GalaxySetup.h"

namespace Velk
{

GameStart MakeComputersOnCrossingStart(int seed)
{
    GameStart start{.seed = seed};
    start.galaxySetup.scenarioFileName = u"Crossing";
    start.galaxySetup.scenarioFileLocation = GalaxyScenarioFileLocation::BuiltInSmall;
    for (PlayerSetupSlot& slot : start.playerSetup.slots)
        slot.actualRace = EntityDefName(u"PlayerTech");
    start.playerSetup.slots[0].status = start.playerSetup.slots[1].status = PlayerSetupSlotStatus::AI;
    start.playerSetup.slots[1].teamIndex = 1;
    return start;
}

} // namespace Velk
