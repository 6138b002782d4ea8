#pragma once

#include "engine/foundation/text/StringView.h"
#include "game/rules/NameSystem.h"

namespace Velk
{

class RandomStream;
struct GalaxyScenarioNameInfo;

/// Names the stars and planets of one galaxy while it is built. One that has an in-game name keeps it; the others take
/// the names of a shuffled pool in turn, and start over when it is used up.
class GalaxyScenarioNamePicker
{
public:
    /// One draw for each star name, then one for each planet name.
    explicit GalaxyScenarioNamePicker(RandomStream& stream);

    StringView PickStarName(const GalaxyScenarioNameInfo& nameInfo) { return starNames.GetInGameName(nameInfo); }
    StringView PickPlanetName(const GalaxyScenarioNameInfo& nameInfo) { return planetNames.GetInGameName(nameInfo); }

private:
    struct ShuffledPool
    {
        StringView GetInGameName(const GalaxyScenarioNameInfo& nameInfo);

        NameSystem::NameStringIndices names;
        int counter = 0;
    };

    ShuffledPool starNames;
    ShuffledPool planetNames;
};

} // namespace Velk
