#include "game/galaxy/scenarios/GalaxyScenarioNamePicker.h"

#include "engine/services/StringSystem.h"
#include "game/galaxy/scenarios/records/GalaxyScenarioNameInfo.h"

namespace Velk
{

GalaxyScenarioNamePicker::GalaxyScenarioNamePicker(RandomStream& stream)
{
    starNames.names = NameSystem::Get().GetShuffledNames(CapitalShipNameType::Star, stream);
    planetNames.names = NameSystem::Get().GetShuffledNames(CapitalShipNameType::Planet, stream);
}

StringView GalaxyScenarioNamePicker::ShuffledPool::GetInGameName(const GalaxyScenarioNameInfo& nameInfo)
{
    if (!nameInfo.inGameName.IsEmpty() || names.IsEmpty())
        return nameInfo.GetInGameNameText();

    // A name that the loaded table lacks still takes its turn, as it does on the peers that have it.
    const int position = names[counter++ % names.GetCount()];
    if (position < 0)
        return nameInfo.GetInGameNameText();
    return StringSystem::Get().GetEntries()[position].value;
}

} // namespace Velk
