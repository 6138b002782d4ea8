#pragma once

#include "engine/foundation/containers/FixedArray.h"
#include "game/entity/EntityList.h"
#include "game/player/rankings/PlayerRanking.h"
#include "game/player/records/PerNormalPlayerArray.h"

namespace Velk
{

class Entity;
class PlayerSystem;

/// One ranking pass: the normal players of occupied slots are ranked in every category, and each player's
/// `PlayerRanking` keeps its values and numbers until the next pass. Built for the pass and thrown away.
class PlayerRankings
{
public:
    explicit PlayerRankings(const PlayerSystem& playerSystem);

    void Update();

private:
    struct PlayerRankingValueCache
    {
        int possible = 0;
        int achieved = 0;
    };

    void CollectResearchValues(Entity& player);
    float GetCategoryValue(PlayerRankingType category, Entity& player) const;
    void AssignRankNumbers(PlayerRankingType category);
    void CalculateCompositeValue(Entity& player, PlayerRankingType category);

    EntityList players; ///< In index order, then as the last sort left them.
    FixedArray<PlayerRankingValueCache, normalPlayerCount> caches = {};
};

} // namespace Velk
