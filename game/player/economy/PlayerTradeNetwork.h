#pragma once

#include "game/entity/EntityList.h"

namespace Velk
{

class Entity;
class Fields;

/// How far a player's trade reaches: the longest of the shortest routes between two of its planets that hold a trade
/// port. Each node of that route beyond the first, and of its trade partners' routes, raises the income of every trade
/// port of the player.
class PlayerTradeNetwork
{
public:
    /// `owner` is the player entity.
    explicit PlayerTradeNetwork(Entity& owner) : owner(owner) {}

    /// After an entity of the player is destroyed or changes owner, while the galaxy runs: the first longest route in
    /// the order of the player's trade-port planets.
    void RecalculateLongestPath();

    /// The nodes of the longest route, from its start planet to its end; empty for fewer than two connected planets.
    const EntityList& GetLongestPath() const { return longestPath; }

    /// The player's own route's bonus, with its research and its partners' routes.
    float GetIncomeBonus() const;

    /// The factor of the bonus by which the player's trade ports multiply their income.
    float GetIncomeFactor() const;

    float GetResearchBonus() const;
    float GetPartnerBonus() const;

    /// "longestPath".
    void DescribeState(Fields& fields);

private:
    void FindLongerPathsFrom(Entity& start, const EntityList& planets);

    /// The bonus that a route of that many nodes gives.
    static double GetRouteBonus(int nodeCount);

    Entity& owner;
    EntityList longestPath;
};

} // namespace Velk
