#pragma once

#include "tests/support/GalaxyTest.h"
#include "tests/support/TestCombatants.h"
#include "tests/support/TestNodes.h"

#include <string_view>

namespace Velk
{

/// A galaxy of test combatants on the game's frigate definitions, the players of `players`, and an orbit body to
/// meet at.
class CombatTest : public GalaxyTest
{
protected:
    CombatTest();
    ~CombatTest() override;

    /// Of the frigate definition, owned by `player` (-1 for none), at the orbit body, at `x` along the x axis, with
    /// its weapons.
    TestCombatant& Ship(std::string_view definitionName, int player = -1, float x = 0.0f);

    /// A heavy frigate with these weapons in place of its definition's, which must outlive it.
    TestCombatant& Gunship(const IWeaponOwnerDefinition& weapons, int player = -1, float x = 0.0f);

    /// A hit that lands at once, dealt by `dealer`.
    static HitFlags Hit(IDamage& victim, Entity* dealer, AttackType attack, DamageAffectType affect, float amount,
                        float timeToDamage = 0.0f);

    /// The clock moves on by one tick and the victim's damage on its way falls due.
    static void Land(IDamage& victim);

private:
    class BattlePass final : public GalaxyPass
    {
    public:
        explicit BattlePass(Galaxy& galaxy) : galaxy(galaxy) {}
        void RunPass(GalaxyTickStep step, int tick, float dt) override;

    private:
        Galaxy& galaxy;
    };

    TestCombatant& PlaceShip(std::string_view definitionName, int player, float x);
    TestCombatant& Place(TestCombatant& ship, int player, float x);

    BattlePass battlePass{GetGalaxy()};

protected:
    /// Lets the attackers fire: every tick each of them chooses its targets, and its banks fire.
    void StartBattle();

    TestPlayers players;
    TestNode* orbitBody = nullptr;
};

} // namespace Velk
