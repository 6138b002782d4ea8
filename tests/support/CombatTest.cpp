#include "tests/support/CombatTest.h"

#include "engine/foundation/text/FixedString.h"
#include "game/entity/EntityDefName.h"
#include "game/galaxy/Galaxy.h"
#include "game/rules/GameClock.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "tests/support/PlayersTest.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestShips.h"

#include <filesystem>
#include <string>

namespace Velk
{
namespace
{

/// A buff that never ends and carries one modifier of the value at every level, or one flag.
std::string ModifierBuff(const std::string& modifiers, const std::string& flags)
{
    return "TXT\nentityType \"Buff\"\nonReapplyDuplicateType \"StackNewBuff\"\n"
           "buffExclusivityForAIType \"NotExclusive\"\nisInterruptable TRUE\nisChannelling FALSE\n"
           "numInstantActions 0\nnumPeriodicActions 0\nnumOverTimeActions 0\n" +
           modifiers + flags + "numFinishConditions 0\n";
}

} // namespace

void CombatTest::WriteTestBuffs()
{
    const std::filesystem::path folder = "GameInfo";
    std::filesystem::create_directories(folder);
    for (const TestBuff& buff : testBuffs)
    {
        const std::string value = std::to_string(buff.value);
        const std::string modifiers = buff.flag.empty()
                                          ? "numEntityModifiers 1\nentityModifier\n\tbuffEntityModifierType \"" +
                                                std::string(buff.modifier) + "\"\n\tvalue\n\t\tLevel:0 " + value +
                                                "\n\t\tLevel:1 " + value + "\n\t\tLevel:2 " + value + "\n"
                                          : "numEntityModifiers 0\n";
        const std::string flags =
            buff.flag.empty() ? "numEntityBoolModifiers 0\n"
                              : "numEntityBoolModifiers 1\nentityBoolModifier \"" + std::string(buff.flag) + "\"\n";
        WriteWholeFile(folder / (std::string(buff.name) + ".entity"), ModifierBuff(modifiers, flags));
    }
}

CombatTest::CombatTest()
    : GalaxyTest([] {
          AddTestNodeClasses();
          AddTestShipClasses();
          AddTestCombatantClass();
          WriteTestBuffs();
      })
{
    LoadGameplayConstants();
    // The ships' owners are players of the galaxy, as a saved galaxy must name them, though the test's stand-in
    // answers for them in combat.
    AddPlayersToGalaxy(GetGalaxy(), 0);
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

TestCombatant& CombatTest::BuffedShip(std::string_view definitionName, int player, float x)
{
    FixedString<80> name;
    name.GetBuffer().AssignUtf8(definitionName);
    auto& ship = static_cast<TestCombatant&>(*GetGalaxy().CreateEntity(EntityDefName(name)));
    ship.carriesBuffs = true;
    GetGalaxy().FlushAddedEntities();
    return Place(ship, player, x);
}

void CombatTest::ApplyBuffs(TestCombatant& carrier, std::initializer_list<std::string_view> buffNames)
{
    for (std::string_view buffName : buffNames)
    {
        FixedString<80> name;
        name.GetBuffer().AssignUtf8(buffName);
        carrier.ApplyBuff(EntityDefName(name), &carrier, nullptr, &carrier, nullptr, 0, 0.0f, 0.0f);
    }
    RunTicks(buffStartTicks);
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
