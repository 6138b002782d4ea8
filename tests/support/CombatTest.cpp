#include "tests/support/CombatTest.h"

#include "game/entity/EntityDefName.h"
#include "game/galaxy/Galaxy.h"
#include "game/rules/GameClock.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "tests/support/TestShips.h"

namespace Velk
{

CombatTest::CombatTest()
    : GalaxyTest([] {
          AddTestNodeClasses();
          AddTestShipClasses();
          AddTestCombatantClass();
      })
{
    LoadGameplayConstants();
    GetGalaxy().SetCombatPlayers(&players);
    orbitBody = &CreateTestNode(GetGalaxy(), {EntityInterface::IPlanet, EntityInterface::IOrbitBody});
}

CombatTest::~CombatTest()
{
    GetGalaxy().Clear();
    GetGalaxy().SetCombatPlayers(nullptr);
}

TestCombatant& CombatTest::PlaceShip(std::string_view definitionName, int player, float x)
{
    return Place(static_cast<TestCombatant&>(Create(definitionName)), player, x);
}

TestCombatant& CombatTest::Place(TestCombatant& ship, int player, float x)
{
    ship.SetPlayerIndex(player);
    ship.PlaceAt(x);
    ship.SetHullAndShieldPoints(ship.maxHullPoints, ship.maxShieldPoints);
    orbitBody->AddChild(ship);
    return ship;
}

TestCombatant& CombatTest::Ship(std::string_view definitionName, int player, float x)
{
    TestCombatant& ship = PlaceShip(definitionName, player, x);
    ship.SetupWeapons(true);
    GetGalaxy().FlushAddedEntities();
    return ship;
}

TestCombatant& CombatTest::Gunship(const IWeaponOwnerDefinition& weapons, int player, float x)
{
    // Armed before it joins, which would arm it with the weapons of its definition.
    auto& ship = static_cast<TestCombatant&>(*GetGalaxy().CreateEntity(EntityDefName(u"FrigatePhaseHeavy")));
    ship.RelinkWeaponDefinitions(weapons);
    ship.primaryAttackType = weapons.mainAttackType;
    ship.SetupWeapons(true);
    GetGalaxy().FlushAddedEntities();
    return Place(ship, player, x);
}

void CombatTest::StartBattle()
{
    GetGalaxy().BindPass(GalaxyTickStep::AI, battlePass);
}

void CombatTest::BattlePass::RunPass(GalaxyTickStep, int, float)
{
    for (Entity* attacker : galaxy.GetAttackers())
        attacker->GetIAttacker()->UpdateTargets();
}

HitFlags CombatTest::Hit(IDamage& victim, Entity* dealer, AttackType attack, DamageAffectType affect, float amount,
                         float timeToDamage)
{
    DamageHit hit;
    hit.dealer = dealer;
    hit.info.enums.attackType = attack;
    hit.info.enums.affectType = affect;
    hit.info.enums.applyType = DamageApplyType::BackLoaded;
    hit.info.enums.damageType = DamageType::Energy;
    hit.info.amount = amount;
    hit.timeToDamage = timeToDamage;
    return victim.ApplyDamage(hit);
}

void CombatTest::Land(IDamage& victim)
{
    GameClock::Get().AdvanceTick();
    victim.FastUpdate();
}

} // namespace Velk
