#pragma once

#include "game/entity/EntityList.h"
#include "game/planets/PlayerRelations.h"
#include "game/player/race/PlayerDataDef.h"
#include "game/units/weapons/records/WeaponClassType.h"

namespace Velk
{

class Entity;
struct Price;

/// What combat asks of the players and tells them, by the player indexes that entities store, besides their
/// relations and research. The player system answers it, and the galaxy hands it to its entities, since hits reach
/// them from everywhere in the tick. On its own it knows no player: one sees and fights nothing, and hears of no kill.
class CombatPlayers : public PlayerRelations
{
public:
    /// The player's alliances count the entity, owned by another player, as an enemy.
    virtual bool IsEnemyEntity(int /*playerIndex*/, Entity& /*entity*/) const { return false; }

    virtual bool IsEntityDetected(int /*playerIndex*/, Entity& /*entity*/) const { return false; }

    /// The entities at the orbit body that the player may attack; null for none.
    virtual const EntityList* GetEnemyTargetsAt(int /*playerIndex*/, Entity& /*orbitBody*/) const { return nullptr; }

    // Research and race.

    /// The part of a weapon modifier that only weapons of that class receive.
    virtual float GetWeaponClassResearchModifier(int /*playerIndex*/, ResearchFloatModifierType /*type*/,
                                                 WeaponClassType /*weaponClass*/) const
    {
        return 0.0f;
    }

    /// How the shields of the player's race absorb ever more of a battle's damage.
    virtual const PlayerShieldData& GetShieldData(int /*playerIndex*/) const { return noShieldData; }

    // What a battle earns and costs.

    /// Shield and hull damage that the victim took and the dealer (or null) did, for both players' statistics.
    virtual void RecordDamage(Entity& /*victim*/, Entity* /*dealer*/, float /*shieldDamage*/, float /*hullDamage*/) {}

    /// The destruction of an entity that was not made for a limited time, by the killer or by nothing.
    virtual void RecordEntityDestroyed(Entity& /*victim*/, Entity* /*killer*/) {}

    /// The bounty on the victim goes to the player.
    virtual void CollectBounty(int /*playerIndex*/, Entity& /*victim*/) {}

    /// The player gains the salvage of a wreck, which its statistics record as such.
    virtual void PaySalvage(int /*playerIndex*/, const Price& /*salvage*/) {}

    /// The quests that count kills hear that the player destroyed the victim.
    virtual void NotifyEntityDestroyed(Entity& /*victim*/, int /*killerPlayerIndex*/) {}

    /// The victim's player, when a computer plays it, grows less happy with the other player by the kind of anger.
    virtual void ApplyHappinessPenalty(int /*playerIndex*/, int /*towardsPlayerIndex*/, int /*angerKind*/) {}

private:
    PlayerShieldData noShieldData;
};

/// The combat players of the galaxy that holds the entity; null for an entity of no galaxy.
CombatPlayers* FindCombatPlayers(const Entity& entity);

/// The entity is owned by another player at peace with the local player, who detects it.
bool IsEntityOfPeacefulPlayerDetected(Entity& entity, int localIndex);

} // namespace Velk
