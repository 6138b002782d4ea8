#pragma once

#include "game/player/records/PerNormalPlayerArray.h"

namespace Velk
{

class Entity;
class Fields;
class PlayerRelations;

/// A planet's part that owns what concerns its modules. It holds the planet's culture figures: the culture that each
/// player produces at the planet per phase lane, the players whose culture holds one of its lanes, and the penalty
/// that enemy culture puts on its owner's building.
class PlanetModules
{
public:
    explicit PlanetModules(Entity& planet) : planet(planet) {}

    /// Per phase lane, by player; only the leading player's entry is above 0 once the rates are recomputed.
    const FloatPerNormalPlayerArray& GetCultureRatesPerConnection() const { return cultureRatePerConnectionPerPlayer; }

    /// Takes the culture produced at the planet and picks the leader: the largest rate, the lower index on a tie.
    void SetCultureRatesPerConnection(const FloatPerNormalPlayerArray& rates);

    /// Always 0 to 9.
    int GetHighestCultureRatePlayerIndex() const { return highestCultureRatePlayerIndex; }

    /// Whether the player's culture holds at least one lane of the planet, as the last culture pass found.
    bool DoesPlayerHaveFullCultureConnection(int playerIndex) const;
    void ClearFullCultureConnections() { doesPlayerHaveFullCultureConnectionArray = {}; }
    void SetFullCultureConnection(int playerIndex) { doesPlayerHaveFullCultureConnectionArray[playerIndex] = true; }

    /// From the leaders of both ends of the planet's phase lanes that are not at peace with its owner: each adds its
    /// share of 100 points times its research adjustment, divided among the lanes.
    void UpdateEnemyCultureBuildRatePenalty(const PlayerRelations& relations);

    const FloatPerNormalPlayerArray& GetEnemyCultureBuildRatePenalties() const { return enemyCultureBuildRatePenalty; }

    /// The sum of the penalties.
    float GetEnemyCultureBuildRatePenalty() const { return cachedEnemyCultureBuildRatePenalty; }

    /// "cultureRatePerConnectionPerPlayer", "enemyCultureBuildRatePenalty", "cachedEnemyCultureBuildRatePenalty",
    /// "doesPlayerHaveFullCultureConnectionArray" and "highestCultureRatePlayerIndex", which a read keeps within 0 to
    /// 9.
    void Describe(Fields& fields);

private:
    Entity& planet;
    FloatPerNormalPlayerArray cultureRatePerConnectionPerPlayer;
    FloatPerNormalPlayerArray enemyCultureBuildRatePenalty;
    float cachedEnemyCultureBuildRatePenalty = 0.0f;
    BoolPerNormalPlayerArray doesPlayerHaveFullCultureConnectionArray;
    int highestCultureRatePlayerIndex = 0;
};

} // namespace Velk
