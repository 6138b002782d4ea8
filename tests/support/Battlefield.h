#pragma once

#include "game/galaxy/GalaxyTick.h"
#include "game/units/combat/CombatPlayers.h"

#include <string_view>
#include <vector>

namespace Velk
{

class Entity;
class Galaxy;
struct Vector3;

/// Two fleets and a defended planet in a galaxy whose players exist: player 1 holds the planet with weapon defences
/// and a fleet, player 0 comes at it with a capital ship and a fleet. Every player fights every other and sees
/// everything, and each tick every unit's order AI takes its steps, fast and slow, in the order of the galaxy's
/// lists, so the battle runs by itself.
class Battlefield
{
public:
    /// The galaxy's fights follow these rules, and its AI step is this one, from now to its end.
    explicit Battlefield(Galaxy& galaxy);
    Battlefield(const Battlefield&) = delete;
    Battlefield& operator=(const Battlefield&) = delete;
    ~Battlefield();

    /// Of every kind of weapon: beams, missiles and projectiles on both sides.
    void Deploy(int attackingFrigates, int defendingFrigates, int defences);

    /// Player 1's planet alone, for ships to be placed at it.
    void DeployPlanet();

    /// An entity of the definition, given to the owner and placed at the planet, ready to fight.
    Entity& Place(std::string_view definitionName, int owner, const Vector3& position);

    Entity& GetPlanet() const { return *planet; }

    /// The capital ships, frigates and modules of the player that are not dead.
    int CountForces(int playerIndex) const;

private:
    /// Everyone is everyone else's enemy, sees everything and may attack whatever of an enemy's is at an orbit body;
    /// the rest is the player system's.
    class Rules final : public CombatPlayers
    {
    public:
        explicit Rules(Galaxy& galaxy) : galaxy(galaxy) {}

        bool HasPlayer(int playerIndex) const override;
        bool IsEnemyEntity(int playerIndex, Entity& entity) const override;
        bool IsEntityDetected(int /*playerIndex*/, Entity& /*entity*/) const override { return true; }
        const EntityList* GetEnemyTargetsAt(int playerIndex, Entity& orbitBody) const override;
        float GetResearchFloatModifier(int playerIndex, ResearchFloatModifierType type) const override;
        const PlayerShieldData& GetShieldData(int playerIndex) const override;
        void RecordDamage(Entity& victim, Entity* dealer, float shieldDamage, float hullDamage) override;
        void RecordEntityDestroyed(Entity& victim, Entity* killer) override;
        void CollectBounty(int playerIndex, Entity& victim) override;
        void PaySalvage(int playerIndex, const Price& salvage) override;

    private:
        CombatPlayers& GetPlayerSystem() const;

        Galaxy& galaxy;
        mutable EntityList targets;
    };

    class OrdersPass final : public GalaxyPass
    {
    public:
        explicit OrdersPass(Galaxy& galaxy) : galaxy(galaxy) {}
        void RunPass(GalaxyTickStep step, int tick, float dt) override;

    private:
        Galaxy& galaxy;
    };

    Galaxy& galaxy;
    Rules rules{galaxy};
    OrdersPass orders{galaxy};
    Entity* planet = nullptr;
};

} // namespace Velk
