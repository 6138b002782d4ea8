#pragma once

#include "game/player/research/records/ResearchBoolModifierType.h"
#include "game/player/research/records/ResearchFloatModifierType.h"

namespace Velk
{

class Entity;

/// What the planets ask of the players, by the player indexes that they store. The player system answers it; on its
/// own it knows no player: an index names none, a player is at peace with itself alone and has researched nothing.
class PlayerRelations
{
public:
    virtual ~PlayerRelations() = default;

    /// Whether a player object exists for the index.
    virtual bool HasPlayer(int /*playerIndex*/) const { return false; }

    /// Itself, a mutual cease-fire or peace treaty, or the grace period after one has ended.
    virtual bool IsAtPeaceWith(int playerIndex, int otherPlayerIndex) const { return playerIndex == otherPlayerIndex; }

    /// Whether the player's alliance counts the entity as an enemy's.
    virtual bool IsEnemyEntity(int /*playerIndex*/, Entity& /*entity*/) const { return false; }

    /// Whether the player's computer player raids as a pirate.
    virtual bool IsPirateRaider(int /*playerIndex*/) const { return false; }

    /// Whether the player's computer player commands the player's units.
    virtual bool IsUnitAIControlActive(int /*playerIndex*/) const { return false; }

    /// The player's research float modifier of that kind; 0 for an index that names no player.
    virtual float GetResearchFloatModifier(int /*playerIndex*/, ResearchFloatModifierType /*type*/) const
    {
        return 0.0f;
    }

    /// Both players hold a trade alliance with each other.
    virtual bool HasMutualTradeAlliance(int /*playerIndex*/, int /*otherPlayerIndex*/) const { return false; }

    /// Whether the player's research grants that right; false for an index that names no player.
    virtual bool GetResearchBoolModifier(int /*playerIndex*/, ResearchBoolModifierType /*type*/) const { return false; }
};

} // namespace Velk
