#pragma once

#include "game/entity/EntityInterface.h"

namespace Velk
{

class Entity;
class Fields;

/// The owner of an entity that can belong to a player, as a player index (-1 for none), and the one place where
/// ownership changes: a change moves the entity between the players' registries of its galaxy, runs the entity's own
/// reactions and refreshes its colours.
class IPlayerOwned
{
public:
    explicit IPlayerOwned(Entity& owner) : owner(owner) {}
    virtual ~IPlayerOwned() = default;

    int GetPlayerIndex() const { return playerIndex; }

    /// The owner's player entity in the player table of the entity's galaxy; null for no owner, for an index that the
    /// table does not hold (a saved game may name any), and outside a galaxy.
    Entity* GetPlayer() const;

    /// Outside a galaxy (a prototype, an entity being set up) only the index changes. Inside one the galaxy re-files
    /// the entity, and then it reacts and recolours itself, even when the index stays as it was.
    void SetPlayerIndex(int newIndex, int cause = 0);

    /// The owner as that viewer knows it.
    virtual int GetPlayerIndexSeenBy(int /*viewerIndex*/) const { return playerIndex; }

    /// The owner as the viewer, a player or -1 for nobody, is shown it: the true one outside a galaxy and while
    /// everything is visible, else none for nobody, else the one that the viewer knows.
    int GetVisiblePlayerIndex(int viewerIndex) const;

    /// The entity's own reactions to a new owner: what it carries follows it.
    virtual void OnPlayerIndexChanged(int /*oldIndex*/, int /*cause*/) {}

    /// Recolours what shows the owner's colour.
    virtual void UpdateOwnerColor() {}

    /// "playerIndex". A read stores the value with none of the effects of a change.
    void DescribeState(Fields& fields);

private:
    Entity& owner;
    int playerIndex = -1;
};

} // namespace Velk
