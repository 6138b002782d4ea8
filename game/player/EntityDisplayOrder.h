#pragma once

namespace Velk
{

class Entity;

/// The group in which the local player sees the entity: 3 orbit bodies, 1 another player's entity at peace with the
/// local player, 2 one of a player not at peace with it; of the local player's own and unowned entities 8 squads,
/// 9 combat ships, 5 civilian modules, 7 tactical modules, 4 module constructors, 6 colony frigates and 0 the others;
/// -1 without a local player.
int GetLocalPlayerEntityGroup(Entity& entity);

/// Planets by owner and id (`byOwner`), or as the local player cares for them: its own first, in the order in which
/// it took them, then the others, the most recently seen first.
bool ComparePlanetsForDisplay(Entity& a, Entity& b, bool byOwner);

/// Owned entities: the local player's first, then those at peace with it, then by owner; within one owner capital
/// ships by level, frigates by `CompareFrigatesForDisplay`, and the rest kept together by definition.
bool ComparePlayerOwnedForDisplay(Entity& a, Entity& b);

/// Frigates that can move first, then the dearer ones, then by definition and id.
bool CompareFrigatesForDisplay(Entity& a, Entity& b);

/// The order of the selection and of the empire window's lists: fleets first, then by the local player's groups, the
/// rows of the empire window before other entities; within a group by the comparisons above. A strict order.
class EntityDisplayOrder
{
public:
    explicit EntityDisplayOrder(bool planetsByOwner = false) : planetsByOwner(planetsByOwner) {}

    bool operator()(Entity* a, Entity* b) const;

private:
    bool planetsByOwner;
};

} // namespace Velk
