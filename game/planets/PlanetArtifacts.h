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

    /// The artifact counts for the new owner instead of the previous one, each where it has reached the level.
    void OnPlanetOwnerChanged(int previousOwner, int newOwner, int newOwnersHighestStage);

    /// The player whose research counts the artifact now, -1 for none.
    int GetCountedPlayerIndex() const { return countedPlayerIndex; }

    /// After a load: the owner's research counts the artifact exactly when the owner has reached its level.
    void RestoreCountedPlayer(int ownerIndex, int ownersHighestStage);

    /// "artifactDefName", "artifactLevel", "hasArtifactBeenDiscoveredByAnyPlayer"; the name sums as its code units.
    void Describe(Fields& fields) override;

private:
    void Announce(int playerIndex, PlanetNotices& notices) const;

    /// Moves the artifact's count in research from the player who has it to `playerIndex` (-1 for none).
    void CountFor(int playerIndex);

    Entity& planet;
    EntityDefName artifactDefName;
    int artifactLevel = -1;
    bool hasArtifactBeenDiscoveredByAnyPlayer = false;
    /// At most one player's research counts a planet's artifact, so that colonising a planet whose level its new owner
    /// has reached, and exploring it, count it once. Not saved: a load derives it from the owner and the path.
    int countedPlayerIndex = -1;
};

} // namespace Velk
