#pragma once

#include "engine/foundation/records/Record.h"
#include "game/entity/EntityDefName.h"

namespace Velk
{

class Entity;
class PlanetNotices;

/// The one artifact that a planet may hide: a research subject of the Artifact field, found by raising the planet's
/// ArtifactLevel upgrade path to the artifact's level, which counts for whoever owns the planet afterwards.
class PlanetArtifacts : public Record
{
public:
    explicit PlanetArtifacts(Entity& planet) : planet(planet) {}

    /// When the galaxy is made.
    void SetArtifact(const EntityDefName& name, int level);

    bool HasArtifact() const { return artifactDefName.IsSet(); }
    const EntityDefName& GetArtifactDefName() const { return artifactDefName; }
    int GetArtifactLevel() const { return artifactLevel; }
    bool HasBeenDiscoveredByAnyPlayer() const { return hasArtifactBeenDiscoveredByAnyPlayer; }

    /// Whether a normal player that has reached `highestReachedStage` on the planet's ArtifactLevel path has the
    /// artifact there.
    bool IsArtifactAvailableTo(int playerIndex, int highestReachedStage) const;

    /// The player has explored the planet to `highestReachedStage` (the level counts only when it is the artifact's,
    /// unless `ignoreLevel`): the artifact counts for the player's research, and the local player hears of it. Whether
    /// it was discovered now.
    bool OnExplored(int playerIndex, int highestReachedStage, bool ignoreLevel, PlanetNotices& notices);

    /// "artifactDefName", "artifactLevel", "hasArtifactBeenDiscoveredByAnyPlayer"; the name sums as its code units.
    void Describe(Fields& fields) override;

private:
    void Announce(int playerIndex, PlanetNotices& notices) const;

    Entity& planet;
    EntityDefName artifactDefName;
    int artifactLevel = -1;
    bool hasArtifactBeenDiscoveredByAnyPlayer = false;
};

} // namespace Velk
