#include "game/planets/PlanetArtifacts.h"

#include "engine/foundation/records/Fields.h"
#include "game/player/records/PerNormalPlayerArray.h"

namespace Velk
{

void PlanetArtifacts::SetArtifact(const EntityDefName& name, int level)
{
    artifactDefName = name;
    artifactLevel = level;
}

bool PlanetArtifacts::IsArtifactAvailableTo(int playerIndex, int highestReachedStage) const
{
    return playerIndex >= 0 && playerIndex < normalPlayerCount && HasArtifact() && artifactLevel <= highestReachedStage;
}

void PlanetArtifacts::Describe(Fields& fields)
{
    fields("artifactDefName", artifactDefName);
    fields("artifactLevel", artifactLevel);
    fields("hasArtifactBeenDiscoveredByAnyPlayer", hasArtifactBeenDiscoveredByAnyPlayer);
}

} // namespace Velk
