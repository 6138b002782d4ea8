#pragma once

#include "game/entity/EntityList.h"

namespace Velk
{

class Entity;

/// How strongly an entity claims a place in a group selection, -1 to 9: a box or a click group keeps only the
/// best-ranked kind among its candidates (ships rather than planets, own ships rather than foreign ones), and the
/// selection lists the higher ranks first.
int GetSelectionRank(Entity& entity);

/// The lowest rank among the entities; -1 for none.
int GetLowestSelectionRank(const EntityList& entities);

/// A capital ship; a frigate that carries no cargo, settles no planet and builds no module; or a squad.
bool IsCombatShip(Entity& entity);
bool IsColonyFrigate(Entity& entity);

/// Collects the best-ranked of the candidates offered: after any number of offers it holds exactly those of the
/// highest rank offered, each once, in the order offered.
class GroupSelection
{
public:
    /// With `maxRank` at least 1, only candidates ranked below it are weighed.
    void Consider(Entity& entity, int maxRank);
    void Remove(Entity& entity) { entities.Remove(&entity); }
    void Clear() { entities.Clear(); }

    /// Null for an empty group.
    Entity* GetFirst() const { return entities.IsEmpty() ? nullptr : entities.Front(); }

    /// -1 for an empty group.
    int GetFirstRank() const;

    const EntityList& GetEntities() const { return entities; }
    bool IsEmpty() const { return entities.IsEmpty(); }

private:
    EntityList entities;
};

} // namespace Velk
