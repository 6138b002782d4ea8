#pragma once

#include "tests/support/GalaxyTest.h"
#include "tests/support/TestCombatants.h"
#include "tests/support/TestNodes.h"

#include <initializer_list>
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

    /// A buff of the tests: a modifier of its value, or a flag when `flag` is not empty.
    struct TestBuff
    {
        std::string_view name;
        std::string_view modifier;
        float value = 0.0f;
        std::string_view flag;
    };
    static constexpr TestBuff testBuffs[] = {
        {"TestBuffDamageTaken", "DamageAsDamageTarget", 0.5f, {}},
        {"TestBuffEnergyTaken", "EnergyDamageAsDamageTarget", -1.0f, {}},
        {"TestBuffPhysicalTaken", "PhysicalDamageAsDamageTarget", 1.0f, {}},
        {"TestBuffDamageDealt", "DamageAsDamageDealer", 0.25f, {}},
        {"TestBuffEnergyDealt", "EnergyDamageAsDamageDealer", 1.0f, {}},
        {"TestBuffArmor", "ArmorAsDamageTarget", 10.0f, {}},
        {"TestBuffMitigation", "ShieldMitigation", 0.25f, {}},
        {"TestBuffMaxHull", "MaxHullPoints", 500.0f, {}},
        {"TestBuffHullRestore", "HullPointRestoreRate", 1.0f, {}},
        {"TestBuffShieldRestore", "ShieldPointRestoreRate", -1.0f, {}},
        {"TestBuffHardToHit", "ChanceToHitAsDamageTarget", -1.0e9f, {}},
        {"TestBuffInconspicuous", "ChanceToBeNotOptimallyTargetted", 1.0f, {}},
        {"TestBuffDistracting", "ChanceToChangeAttackerTargetAsDamageTarget", 1.0f, {}},
        {"TestBuffUndamageable", {}, 0.0f, "CannotBeDamaged"},
        {"TestBuffHarmless", {}, 0.0f, "WeaponsDealNoDamage"},
        {"TestBuffTaunted", {}, 0.0f, "HasTauntTarget"},
    };
    /// Ticks after which a buff applied now has started: it joins at the end of the tick and starts on the next pass.
    static constexpr int buffStartTicks = 51;

    /// As `Ship`, but it carries buffs.
    TestCombatant& BuffedShip(std::string_view definitionName, int player = -1, float x = 0.0f);

    /// The test buffs of these names on the carrier, spawned by itself, started.
    void ApplyBuffs(TestCombatant& carrier, std::initializer_list<std::string_view> buffNames);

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

    /// Into the game-info folder, before the definitions are loaded.
    static void WriteTestBuffs();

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
