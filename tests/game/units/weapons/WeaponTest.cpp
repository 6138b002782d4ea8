/*
 * Checks weapons from the filing of their guns into banks, through aiming, cooldown and damage, to
 * effects, checksums and saves. Arm builds a definition with guns already filed, a ship is made
 * from it, and an ordered target makes its banks fire at once. A shot becomes a pending damage
 * applier on the target, which takes effect when the test lands it or ticks the battle. Time moves
 * either by Wait, which changes the clock alone, or by RunTicks. Definitions must outlive the
 * ships made from them, so the fixture keeps them.
 */
#include "engine/media/meshes/Mesh.h"
#include "game/entity/ICheckSum.h"
#include "game/rules/GameClock.h"
#include "game/units/weapons/IWeaponOwnerDefinition.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/CombatTest.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

namespace Velk
{
namespace
{

using enum WeaponBank;

// The guns here deal ANTIHEAVY damage, which data/'s constants multiply by 1.4 against the heavy armor of the test
// ships, always hit a frigate, and reach the hull through 5 armor points at 0.04 each: divided by 1.2.

IWeaponDefinition MakeGun(float frontDamage, float cooldown, float range)
{
    IWeaponDefinition gun;
    gun.weaponType = WeaponType::Projectile;
    gun.damageEnums.attackType = AttackType::AntiHeavy;
    gun.damageEnums.affectType = DamageAffectType::ShieldsAndHull;
    gun.damageEnums.applyType = DamageApplyType::BackLoaded;
    gun.damageEnums.damageType = DamageType::Energy;
    gun.damageEnums.weaponClass = WeaponClassType::Ion;
    // The other banks keep no damage unless a test adds some, so by default Arm files guns in the
    // front alone.
    gun.damagePerBank[Front] = frontDamage;
    gun.cooldownTime = cooldown;
    gun.range = range;
    return gun;
}

Matrix33 Facing(const Vector3& direction)
{
    // An up vector parallel to the facing leaves the right axis undefined. Straight up, (0, 1, 0),
    // therefore takes Z as its up, while level facings take Y.
    const Vector3 up = Abs(direction.y) < 0.5f ? Vector3::UnitY() : Vector3::UnitZ();
    return Matrix33::FromForwardAndUp(direction.GetNormalized(), up);
}

Vector3 AxisOf(WeaponBank bank)
{
    // A default matrix faces along +Z, so Front is +Z here and Right is +X.
    return GetWeaponBankDirection(Matrix33(), bank);
}

/// Keeps what it is asked to show, and sees what the test says.
class RecordingEffects final : public WeaponEffectPlayer
{
public:
    bool AreEffectsOn() const override { return effectsOn; }
    bool IsEitherEntityVisible(Entity&, Entity&) const override { return visible; }
    bool IsEitherEntityVisibleToPlayer(Entity&, Entity&) const override { return visibleToPlayer; }
    void LaunchWeaponEffect(const WeaponEffectLaunch& launch) override
    {
        muzzleSounds.push_back(launch.playsMuzzleSound);
        delays.push_back(launch.delay);
    }

    // Set by the test before a shot; with the defaults, effects are off and nothing is visible.
    bool effectsOn = false;
    bool visible = false;
    bool visibleToPlayer = false;
    std::vector<bool> muzzleSounds;
    std::vector<float> delays;
};

class WeaponTest : public CombatTest
{
protected:
    /// Weapons whose guns are filed by hand: `guns` of them in each bank that the weapon deals damage from.
    IWeaponOwnerDefinition& Arm(std::vector<IWeaponDefinition> weapons, int guns = 1)
    {
        // The returned reference stays valid when later calls add definitions, because a deque
        // does not move its elements on growth at its ends.
        IWeaponOwnerDefinition& owner = definitions.emplace_back();
        for (IWeaponDefinition& weapon : weapons)
            owner.weapons.PushBack(weapon);
        // Walks the owner's copies and not the parameter, since the points must end up in the
        // weapons that ships will use.
        for (IWeaponDefinition& weapon : owner.weapons)
            for (WeaponBank bank : EnumValues<WeaponBank>())
                for (int gun = 0; gun < guns && weapon.damagePerBank[bank] > 0.0f; ++gun)
                    IWeapon::AssignMeshPointsToBanks(Facing(AxisOf(bank)), Vector3{0.0f, 0.0f, 10.0f * gun}, weapon);
        owner.weaponPointsAssigned = true;
        // Elsewhere reading an archive derives this field; a definition built in memory has to set
        // it itself.
        owner.mainAttackType = owner.GetMainAttackType();
        return owner;
    }

    IWeapon& WeaponOf(TestCombatant& ship, int index = 0) { return *ship.GetWeapons()[index]->GetIWeapon(); }

    /// The game time moves on without a tick of the galaxy.
    static void Wait(double seconds)
    {
        GameClock& clock = GameClock::Get();
        // The tick stays the same, so nothing is updated by the wait itself: tests then call Land
        // or AssignBankTargets to see its effect.
        clock.Reset(clock.GetTick(), clock.GetGameTime() + seconds);
    }

    // Ships refer to these definitions and do not copy them, which lets a test change one after
    // its ship is made.
    std::deque<IWeaponOwnerDefinition> definitions;
};

TEST_F(WeaponTest, AGunJoinsEachBankWhoseArcHoldsItsFacing)
{
    struct Case
    {
        Vector3 facing;
        std::vector<WeaponBank> banks;
    };
    const float arc = weaponBankArcHalfAngle;
    const std::vector<Case> cases = {
        {{0.0f, 0.0f, 1.0f}, {Front}},
        {{-1.0f, 0.0f, 1.0f}, {Front, Left}},         // 45 degrees between them
        {{Sin(arc), 0.0f, Cos(arc)}, {Front, Right}}, // at the edge of the front's arc, well inside the right's
        {{0.0f, 0.0f, -1.0f}, {Back}},
        {{0.0f, 1.0f, 0.0f}, {}}, // straight up: no bank
    };
    for (const Case& gunCase : cases)
    {
        // A fresh weapon for each case, or the counts would add up from case to case.
        IWeaponDefinition weapon;
        IWeapon::AssignMeshPointsToBanks(Facing(gunCase.facing), Vector3(), weapon);
        // A single gun gives 1 for each bank named in the case and 0 for the others, so guns in
        // unexpected banks fail too.
        for (WeaponBank bank : EnumValues<WeaponBank>())
            EXPECT_EQ(weapon.weaponPoints[bank].GetCount(), std::ranges::count(gunCase.banks, bank))
                << EnumName(bank) << " for " << gunCase.facing.x << " " << gunCase.facing.y;
    }
    // One report over the five cases: the gun that points straight up. The gun exactly on the edge
    // of the front's arc counts as inside it.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("IWeapon Mesh Point Data doesn't fit into any WeaponBanks.\n"));

    // A bank holds ten points.
    IWeaponDefinition crowded;
    for (int gun = 0; gun < 12; ++gun)
        IWeapon::AssignMeshPointsToBanks(Matrix33(), Vector3(), crowded);
    EXPECT_EQ(crowded.weaponPoints[Front].GetCount(), 10) << "the eleventh and twelfth are dropped";
}

TEST_F(WeaponTest, ABanksGunsAreSortedFromTheBowAndABankThatDealsDamageWithoutGunsGetsOneAtTheCentre)
{
    TestCombatant& ship = Ship("FrigatePhaseHeavy");
    ship.radius = 100.0f;
    IWeaponDefinition weapon = MakeGun(50.0f, 5.0f, 1000.0f);
    weapon.damagePerBank[Left] = 20.0f;
    // The guns are filed out of order: z of -50, then 60, then 0. The one at the stern still
    // belongs to the front bank, because facing decides the bank and position does not.
    IWeapon::AssignMeshPointsToBanks(Matrix33(), Vector3{0.0f, 0.0f, -50.0f}, weapon);
    IWeapon::AssignMeshPointsToBanks(Matrix33(), Vector3{0.0f, 0.0f, 60.0f}, weapon);
    IWeapon::AssignMeshPointsToBanks(Matrix33(), Vector3{5.0f, 0.0f, 0.0f}, weapon);

    // The last argument is the weapon index that the report names.
    IWeapon::CheckBankPoints(weapon, ship, 1);
    ASSERT_EQ(weapon.weaponPoints[Front].GetCount(), 3);
    EXPECT_EQ(weapon.weaponPoints[Front][0].position.z, 60.0f);
    // The gun at z = 0 is told from a default point by its x of 5.
    EXPECT_EQ(weapon.weaponPoints[Front][1].position.x, 5.0f);
    EXPECT_EQ(weapon.weaponPoints[Front][2].position.z, -50.0f);
    ASSERT_EQ(weapon.weaponPoints[Left].GetCount(), 1);
    EXPECT_EQ(weapon.weaponPoints[Left][0].position, Vector3());
    // The added gun has to face along its bank's axis, or the left bank would shoot elsewhere.
    EXPECT_NEAR(Vector3::DotProduct(weapon.weaponPoints[Left][0].rotation.forward, AxisOf(Left)), 1.0f, 1e-6f);
    EXPECT_TRUE(weapon.weaponPoints[Back].IsEmpty()) << "no damage, no gun and no report";
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre("FrigatePhaseHeavy has weapon:1 damage in LEFT bank but no weapon points\n"));
}

TEST_F(WeaponTest, AGunsNameGivesItsWeaponsIndex)
{
    struct Case
    {
        std::u16string_view name;
        bool isGun;
        int index;
    };
    // The prefix is matched with its case. After the dash a leading space and trailing letters are
    // ignored, and text without digits gives 0; a missing or negative index makes the name no gun.
    const std::vector<Case> cases = {
        {u"Weapon-0", true, 0},   {u"Weapon-1a", true, 1}, {u"Weapon- 2", true, 2}, {u"Weapon-x", true, 0},
        {u"weapon-0", false, -1}, {u"Exhaust", false, -1}, {u"Weapon-", false, -1}, {u"Weapon--1", false, -1},
    };
    for (const Case& nameCase : cases)
    {
        int index = -1;
        EXPECT_EQ(IWeaponOwner::ParseWeaponMeshPointName(index, nameCase.name), nameCase.isGun);
        // The index is checked for accepted names alone.
        if (nameCase.isGun)
        {
            EXPECT_EQ(index, nameCase.index);
        }
    }
    // The names without the prefix are refused silently; a report comes only for a matching prefix
    // with a bad index.
    EXPECT_THAT(
        TakeErrors(),
        testing::ElementsAre("Invalid Mesh Point Data String Found by IWeapon (No Weapon Index?):  'Weapon-'\n",
                             "Invalid Mesh Point Data String Found by IWeapon (Weapon Index < 0?):  'Weapon--1'\n"));

    // No guns are filed in advance, so the count below comes from AddWeaponMeshPoint alone.
    IWeaponOwnerDefinition& weapons = Arm({MakeGun(10.0f, 5.0f, 1000.0f), MakeGun(10.0f, 5.0f, 1000.0f)}, 0);
    TestCombatant& ship = Gunship(weapons);
    MeshPoint point;
    point.dataString = u"Weapon-2";
    point.orientation = Matrix33();
    // Index 2 is beyond the two weapons, so this point is reported and dropped. The next call
    // passes the same name with index 1 and succeeds: the argument chooses the weapon, not the
    // name.
    ship.AddWeaponMeshPoint(2, point, Mesh(u"Hull", Mesh::Data()));
    ship.AddWeaponMeshPoint(1, point, Mesh(u"Hull", Mesh::Data()));
    EXPECT_EQ(weapons.weapons[1].weaponPoints[Front].GetCount(), 1);
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("Parsed Weapon Index = 2\nMax Weapon Index = 1\n")));
}

TEST_F(WeaponTest, ResearchBuffsAndTheOwnerScaleRangeCooldownAndDamage)
{
    TestCombatant& ship = Gunship(Arm({MakeGun(100.0f, 10.0f, 8000.0f)}), 1);
    IWeapon& weapon = WeaponOf(ship);
    EXPECT_FLOAT_EQ(weapon.GetRange(), 8000.0f);
    EXPECT_FLOAT_EQ(weapon.GetCooldownTime(), 10.0f);
    EXPECT_FLOAT_EQ(weapon.GetDamagePerSecond(), 10.0f);

    using enum ResearchFloatModifierType;
    // The research of player 1 is set after the ship was made, and the getters follow it at once.
    // The range becomes 8000 * 1.25 = 10000.
    players.research[{1, WeaponRangeAdjustment}] = 0.25f;
    players.research[{1, WeaponRateOfFireAdjustment}] = -0.25f;
    EXPECT_FLOAT_EQ(weapon.GetRange(), 10000.0f);
    // The cooldown is 10 * 1.25 = 12.5; dividing by 1 - 0.25 would give 13.33.
    EXPECT_FLOAT_EQ(weapon.GetCooldownTime(), 12.5f) << "a negative rate of fire divides by 1.25";
    EXPECT_FLOAT_EQ(ship.GetRange(), 10000.0f);

    // The owner's factor applies on top of the research: 12.5 * 0.8 = 10.
    ship.cooldownMultiplier = 0.8f;
    ship.damageMultiplier = 2.0f;
    EXPECT_FLOAT_EQ(weapon.GetCooldownTime(), 10.0f);
    EXPECT_FLOAT_EQ(weapon.GetBankDamage(Front), 200.0f);
    EXPECT_FLOAT_EQ(weapon.GetTotalBankDamage(), 200.0f);
    // 200 damage over 10 seconds is 20, and the multiplier of 2 is applied to that again.
    EXPECT_FLOAT_EQ(weapon.GetDamagePerSecond(), 40.0f) << "the owner's multiplier counts twice";
    EXPECT_FLOAT_EQ(ship.GetTotalDamagePerSecond(), 40.0f);
}

TEST_F(WeaponTest, TheRangeOfTheOwnerIsThatOfTheWeaponItNamesAndNoneForAnIndexOfNoWeapon)
{
    for (const auto& [index, range] :
         std::vector<std::pair<int, float>>{{0, 3000.0f}, {1, 5000.0f}, {3, 0.0f}, {-1, 0.0f}})
    {
        IWeaponOwnerDefinition& weapons = Arm({MakeGun(10.0f, 5.0f, 3000.0f), MakeGun(10.0f, 5.0f, 5000.0f)});
        weapons.weaponIndexForRange = index;
        TestCombatant& ship = Gunship(weapons, 1);
        EXPECT_FLOAT_EQ(ship.GetRange(), range) << index;
        EXPECT_EQ(ship.GetWeapons().GetCount(), 2);
    }
    IWeaponOwnerDefinition& weapons = Arm({MakeGun(10.0f, 5.0f, 3000.0f)});
    // An index of no weapon gives a range of 0, which leaves the two radii alone to decide.
    weapons.weaponIndexForRange = 3;
    TestCombatant& ship = Gunship(weapons, 1);
    TestCombatant& touching = Ship("FrigatePhaseHeavy", 2, 20.0f);
    touching.radius = 10.0f;
    ship.radius = 10.0f;
    // The centres are 20 apart and the radii add up to 20, so the gap of 0 is within a range of 0.
    // At 21 the gap is 1.
    EXPECT_TRUE(ship.IsTargetInRange(&touching));
    touching.PlaceAt(21.0f);
    EXPECT_FALSE(ship.IsTargetInRange(&touching));
    EXPECT_FALSE(ship.IsTargetInRange(nullptr));
}

TEST_F(WeaponTest, ABankFiresAHitForEachGunThroughShieldsArmorAndHull)
{
    // The bank's 100 is shared by its four guns: 25 each, times 1.4 is 35, and 140 in all.
    IWeaponDefinition gun = MakeGun(100.0f, 10.0f, 5000.0f);
    gun.travelSpeed = 1000.0f;
    gun.pointStaggerDelay = 0.1f;
    TestCombatant& shooter = Gunship(Arm({gun}, 4), 1);
    TestCombatant& target = Ship("FrigatePhaseHeavy", 2, 0.0f);
    target.PlaceAt(0.0f, 2000.0f);
    target.SetHullAndShieldPoints(1000.0f, 50.0f);
    Wait(2.0); // past the longest cooldown that the jitter draws

    // The order takes effect at once: the banks take their targets and fire.
    const double firedAt = GameClock::Get().GetGameTime();
    shooter.SetUserTarget(&target);
    EXPECT_EQ(shooter.GetBankTarget(int(Front)), &target);
    EXPECT_FLOAT_EQ(WeaponOf(shooter).GetLastFireTime(Front), float(firedAt));
    ASSERT_EQ(target.GetDamageApplierCount(), 4) << "25 points each, 35 against heavy armor";
    EXPECT_FLOAT_EQ(target.GetTotalPendingDamage(), 140.0f);

    // 2000 units at 1000 a second, and the guns 0.1 s apart: the hits land at 2.0, 2.1, 2.2 and 2.3 s.
    Wait(2.05);
    Land(target);
    EXPECT_FLOAT_EQ(target.GetCurrentShieldPoints(), 15.0f);
    EXPECT_FLOAT_EQ(target.GetCurrentHullPoints(), 1000.0f);
    Wait(0.1);
    Land(target);
    EXPECT_FLOAT_EQ(target.GetCurrentShieldPoints(), 0.0f);
    // The second hit of 35 spends the last 15 points of shields; the other 20, divided by 1.2,
    // take 16.67 from the hull.
    EXPECT_FLOAT_EQ(target.GetCurrentHullPoints(), 983.33333f) << "20 beyond the shields, 16.67 through the armor";
    Wait(0.2);
    Land(target);
    // The third and fourth hits land together and add 70 / 1.2 = 58.33.
    EXPECT_FLOAT_EQ(target.GetCurrentHullPoints(), 925.0f) << "90 beyond the shields in all, 75 through the armor";

    using enum IStats::StatType;
    EXPECT_FLOAT_EQ(target.GetStat(ShieldDamageTaken), 50.0f);
    // The hull figures count damage after armor, so the total is 50 + 75 = 125 and not the 140
    // that was fired.
    EXPECT_FLOAT_EQ(target.GetStat(HullDamageTaken), 75.0f);
    EXPECT_FLOAT_EQ(shooter.GetStat(ShieldDamageDone), 50.0f);
    EXPECT_FLOAT_EQ(shooter.GetStat(HullDamageDone), 75.0f);
    EXPECT_FLOAT_EQ(shooter.GetCurrentWindowDamageDone(), 125.0f);
    EXPECT_FLOAT_EQ(target.GetStat(ShieldDamageDone), 0.0f);
}

TEST_F(WeaponTest, ABankFiresNoSoonerThanEightAndNoLaterThanTwelveSecondsAfterItsLastSalvoOfTen)
{
    TestCombatant& shooter = Gunship(Arm({MakeGun(10.0f, 10.0f, 5000.0f)}), 1);
    TestCombatant& target = Ship("FrigatePhaseHeavy", 2);
    target.PlaceAt(0.0f, 1000.0f);
    // With this much hull the target outlasts the whole run, so the salvos do not stop early.
    target.SetHullAndShieldPoints(1.0e6f, 0.0f);
    shooter.SetUserTarget(&target);
    StartBattle();

    std::vector<float> salvos;
    for (int tick = 0; tick < 12000; ++tick)
    {
        RunTicks(1);
        const float fired = WeaponOf(shooter).GetLastFireTime(Front);
        // A salvo is noticed by a changed fire time; in the ticks between salvos the value
        // repeats.
        if (salvos.empty() || salvos.back() != fired)
            salvos.push_back(fired);
    }
    ASSERT_GE(salvos.size(), 10u);
    // The first entry may be a time that the weapon held without having fired, so gaps are
    // measured from the second entry on.
    for (std::size_t salvo = 2; salvo < salvos.size(); ++salvo)
    {
        EXPECT_GE(salvos[salvo] - salvos[salvo - 1], 8.0f);
        // A bank can fire only when a tick comes round, which may be slightly after its cooldown
        // ends; the extra 0.01 allows for that.
        EXPECT_LE(salvos[salvo] - salvos[salvo - 1], 12.01f);
    }
    EXPECT_EQ(WeaponOf(shooter).GetLastFireTime(Back), WeaponOf(shooter).GetLastFireTime(Left))
        << "banks without guns never fire";
    EXPECT_TRUE(shooter.IsInCombat());
}

TEST_F(WeaponTest, EachBankAimsAtWhatItCanAndNoneFiresWhileTheCurrentTargetIsOutOfEveryArc)
{
    IWeaponDefinition gun = MakeGun(10.0f, 5.0f, 5000.0f);
    // Guns in two banks, front and right; the back and the left deal no damage.
    gun.damagePerBank[Right] = 10.0f;
    TestCombatant& shooter = Gunship(Arm({gun}), 1);
    TestCombatant& ahead = Ship("FrigatePhaseHeavy", 2);
    ahead.PlaceAt(0.0f, 2000.0f);
    TestCombatant& starboard = Ship("FrigatePhaseHeavy", 2, 2000.0f);
    TestCombatant& astern = Ship("FrigatePhaseHeavy", 2);
    astern.PlaceAt(0.0f, -2000.0f);
    Wait(2.0);

    EntityList candidates;
    for (Entity* candidate : {static_cast<Entity*>(&astern), static_cast<Entity*>(&starboard)})
        candidates.PushBack(candidate);
    // The order fires the front bank at once. The pass on the next line finds it cooling down, so
    // `ahead` still has one hit coming.
    shooter.SetUserTarget(&ahead);
    // The front keeps the ordered target, though it is not among the candidates, while the right
    // takes the candidate in its own arc.
    shooter.AssignBankTargets(candidates);
    EXPECT_EQ(shooter.GetBankTarget(int(Front)), &ahead);
    EXPECT_EQ(shooter.GetBankTarget(int(Right)), &starboard);
    EXPECT_EQ(shooter.GetBankTarget(int(Back)), nullptr) << "a bank that deals no damage takes nothing";
    EXPECT_EQ(ahead.GetDamageApplierCount(), 1);
    EXPECT_EQ(starboard.GetDamageApplierCount(), 1);

    // The current target is now to starboard. The front gets nothing, because neither candidate
    // lies ahead.
    shooter.SetTauntTarget(&starboard);
    Wait(10.0);
    shooter.AssignBankTargets(candidates);
    EXPECT_EQ(shooter.GetBankTarget(int(Front)), nullptr);
    EXPECT_EQ(shooter.GetBankTarget(int(Right)), &starboard) << "the taunt comes before the user's target";

    shooter.SetTauntTarget(nullptr);
    shooter.SetUserTarget(&astern);
    const float lastSalvo = WeaponOf(shooter).GetLastFireTime(Right);
    // Longer than a cooldown of 5 with its jitter, so a bank that holds its fire now does so for
    // want of a target in its arc.
    Wait(10.0);
    shooter.AssignBankTargets(candidates);
    // Starboard is still a candidate inside the right arc; the bank stays empty because the
    // current target is out of reach of both armed banks.
    EXPECT_EQ(shooter.GetBankTarget(int(Right)), nullptr);
    EXPECT_EQ(WeaponOf(shooter).GetLastFireTime(Right), lastSalvo) << "no bank aims astern, so nothing fires";
}

TEST_F(WeaponTest, AnEntityIsForgottenByAnAttackerThatHoldsItAsAnyOfItsTargetsAndByNoOther)
{
    IWeaponDefinition gun = MakeGun(10.0f, 5.0f, 5000.0f);
    gun.damagePerBank[Right] = 10.0f;
    TestCombatant& shooter = Gunship(Arm({gun}), 1);
    TestCombatant& ahead = Ship("FrigatePhaseHeavy", 2);
    ahead.PlaceAt(0.0f, 2000.0f);
    TestCombatant& starboard = Ship("FrigatePhaseHeavy", 2, 2000.0f);
    // To port, where this ship deals no damage, so no bank takes it and only the setters below
    // make the shooter hold it.
    TestCombatant& elsewhere = Ship("FrigatePhaseHeavy", 2, -2000.0f);
    EntityList candidates;
    candidates.PushBack(&starboard);
    shooter.SetUserTarget(&ahead);
    shooter.AssignBankTargets(candidates);
    ASSERT_EQ(shooter.GetBankTarget(int(Right)), &starboard);

    shooter.RemoveTargetReferences(elsewhere);
    EXPECT_EQ(shooter.GetBankTarget(int(Right)), &starboard);
    shooter.RemoveTargetReferences(starboard);
    EXPECT_EQ(shooter.GetBankTarget(int(Right)), nullptr) << "held by a bank alone";
    EXPECT_EQ(shooter.GetUserTarget(), &ahead);

    const auto holds = [&](IAttacker& attacker) { return attacker.GetCurrentTarget() == &elsewhere; };
    // Three ways to hold a target: by the user's order, by the ship's own choice and by a taunt.
    const std::function<void(IAttacker&)> ways[] = {
        [&](IAttacker& attacker) { attacker.SetUserTarget(&elsewhere); },
        [&](IAttacker& attacker) { attacker.SetAITarget(&elsewhere); },
        [&](IAttacker& attacker) { attacker.SetTauntTarget(&elsewhere); },
    };
    for (const auto& take : ways)
    {
        // Clears the order from before, so the current target can come only from the setter being
        // tried.
        shooter.SetUserTarget(nullptr);
        take(shooter);
        ASSERT_TRUE(holds(shooter));
        // Forgetting another entity must leave this one alone.
        shooter.RemoveTargetReferences(starboard);
        EXPECT_TRUE(holds(shooter));
        shooter.RemoveTargetReferences(elsewhere);
        EXPECT_FALSE(holds(shooter));
    }
}

TEST_F(WeaponTest, OfTwoEnemiesTheNearerInRangeIsChosen)
{
    TestCombatant& shooter = Gunship(Arm({MakeGun(10.0f, 5.0f, 8000.0f)}), 1);
    // Without automatic reach, the weapon's range of 8000 is the limit.
    shooter.SetAutoAttackRange(AutoAttackRange::None);
    TestCombatant& far = Ship("FrigatePhaseHeavy", 2, 7000.0f);
    TestCombatant& near = Ship("FrigatePhaseHeavy", 2, 4000.0f);
    TestCombatant& beyond = Ship("FrigatePhaseHeavy", 2, 9000.0f);
    // The nearest comes last in the list, so taking the first entry or the first one in range
    // would fail.
    for (Entity* enemy : {static_cast<Entity*>(&beyond), static_cast<Entity*>(&far), static_cast<Entity*>(&near)})
        players.enemyTargets.PushBack(enemy);

    shooter.UpdateTargets();
    EXPECT_EQ(shooter.GetAITarget(), &near);

    players.enemyTargets.Remove(&near);
    players.enemyTargets.Remove(&far);
    // The held target is dropped too, so the next update has to choose anew. Only the enemy at
    // 9000 is left to choose from.
    shooter.RemoveTargetReferences(near);
    shooter.UpdateTargets();
    EXPECT_EQ(shooter.GetAITarget(), nullptr) << "beyond the range and with no automatic reach";
}

TEST_F(WeaponTest, OnlyTheFirstWeaponThatFiresAtTheOrderedTargetFiresInAPass)
{
    TestCombatant& shooter = Gunship(Arm({MakeGun(10.0f, 5.0f, 5000.0f), MakeGun(10.0f, 5.0f, 5000.0f)}), 1);
    TestCombatant& target = Ship("FrigatePhaseHeavy", 2);
    target.PlaceAt(0.0f, 1000.0f);
    Wait(2.0);
    const double firstPass = GameClock::Get().GetGameTime();

    shooter.SetUserTarget(&target);
    EXPECT_FLOAT_EQ(WeaponOf(shooter, 0).GetLastFireTime(Front), float(firstPass));
    // Had the second weapon fired as well, its time would equal the first's; it still holds a time
    // well before this pass.
    EXPECT_LT(WeaponOf(shooter, 1).GetLastFireTime(Front), float(firstPass) - 4.0f);
    Wait(0.01);
    // The first weapon is cooling down now, so the turn passes to the second. The ordered target
    // needs no place among the candidates.
    shooter.AssignBankTargets(EntityList());
    EXPECT_FLOAT_EQ(WeaponOf(shooter, 1).GetLastFireTime(Front), float(firstPass + 0.01));
}

TEST_F(WeaponTest, AShotAtATargetThatIsSureToDistractItsAttackerDropsTheOrderedTarget)
{
    for (const bool distracting : {false, true})
    {
        TestCombatant& shooter = Gunship(Arm({MakeGun(10.0f, 5.0f, 5000.0f)}), 1);
        TestCombatant& target = BuffedShip("FrigatePhaseHeavy", 2);
        target.PlaceAt(0.0f, 1000.0f);
        if (distracting)
            ApplyBuffs(target, {"TestBuffDistracting"});
        Wait(2.0);
        const double now = GameClock::Get().GetGameTime();

        shooter.SetUserTarget(&target);
        // The shot must leave in both cases: the order is dropped in consequence of firing and not
        // instead of it.
        ASSERT_FLOAT_EQ(WeaponOf(shooter).GetLastFireTime(Front), float(now)) << distracting;
        EXPECT_EQ(shooter.GetUserTarget(), distracting ? nullptr : &target)
            << "a chance of 1 beats every draw; a chance of 0 none";
    }
}

TEST_F(WeaponTest, ASavedWeaponOfMoreThanFourBanksKeepsFourAndReadsOnInStep)
{
    IWeapon& weapon = *Create("Weapon").GetIWeapon();
    // The same description writes and reads the state, so the edited text goes back into the
    // weapon it came from.
    const auto describe = [&](Fields& fields) { weapon.DescribeState(fields); };
    const std::string written = WriteToText(describe);
    const std::string bank = "bank\n\tlastFireTime -1.000000\n";
    // The search pins the exact form of a fresh weapon: four banks with unset times, directly
    // followed by the offset.
    const std::size_t banks =
        written.find("bankCount 4\n" + bank + bank + bank + bank + "RandomTimeOffset -1.000000\n");
    ASSERT_NE(banks, std::string::npos) << written;
    // Keeps what precedes the banks and swaps in five of them, with times that tell which bank
    // each was read into.
    std::string text = written.substr(0, banks) + "bankCount 5\n";
    for (const char* time : {"1", "2", "3", "4", "5"})
        text += std::string("bank\n\tlastFireTime ") + time + ".000000\n";
    text += "RandomTimeOffset 0.500000\n";

    ASSERT_TRUE(ReadFromText(text, describe));
    EXPECT_EQ(weapon.GetLastFireTime(Front), 1.0f);
    EXPECT_EQ(weapon.GetLastFireTime(Right), 4.0f);
    // If the fifth bank were left unread, the reader would meet another `bank` where the offset is
    // due.
    EXPECT_EQ(weapon.GetRandomTimeOffset(), 0.5f) << "the fifth bank is read past";
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("bankCount exceeds the maximum allowed")));
}

TEST_F(WeaponTest, TheMuzzleOfALaterGunIsHeardByItsSlotOfTheStagger)
{
    struct Case
    {
        int point;
        float stagger;
        bool heard;
    };
    // Without stagger, later guns are silent; at 0.2 they are heard, and at 0.1 only those with
    // odd numbers, 1 and 3, are.
    const std::vector<Case> cases = {
        {1, 0.0f, false}, {3, 0.0f, false}, {1, 0.2f, true}, {4, 0.2f, true},
        {1, 0.1f, true},  {2, 0.1f, false}, {3, 0.1f, true}, {4, 0.1f, false},
    };
    for (const Case& gun : cases)
        EXPECT_EQ(IWeapon::ShouldPlayMuzzleSound(gun.point, gun.stagger), gun.heard) << gun.point << " " << gun.stagger;
}

TEST_F(WeaponTest, EachGunThatStrikesIsShownByItsWeaponTypesRule)
{
    RecordingEffects effects;
    SetPresentationHook(GetGalaxy(), &GalaxyPresentation::weaponEffects, &effects);
    struct Case
    {
        WeaponType type;
        bool effectsOn;
        bool visible;
        bool visibleToPlayer;
        int launches;
    };
    // With effects off, the beam is launched unseen. With them on, a beam asks whether either ship
    // is visible, a projectile whether the player can see either, and a missile is launched
    // although both answers are no.
    const std::vector<Case> cases = {
        {WeaponType::Beam, false, false, false, 3},     {WeaponType::Beam, true, false, true, 0},
        {WeaponType::Beam, true, true, false, 3},       {WeaponType::Projectile, true, true, false, 0},
        {WeaponType::Projectile, true, false, true, 3}, {WeaponType::Missile, true, false, false, 3},
    };
    for (const Case& shot : cases)
    {
        IWeaponDefinition gun = MakeGun(30.0f, 5.0f, 5000.0f);
        gun.weaponType = shot.type;
        TestCombatant& shooter = Gunship(Arm({gun}, 3), 1);
        TestCombatant& target = Ship("FrigatePhaseHeavy", 2);
        target.PlaceAt(0.0f, 1000.0f);
        // Assigning a new value empties the records but keeps the address, so the hook set above
        // remains valid.
        effects = RecordingEffects();
        effects.effectsOn = shot.effectsOn;
        effects.visible = shot.visible;
        effects.visibleToPlayer = shot.visibleToPlayer;
        Wait(2.0);
        shooter.SetUserTarget(&target);
        EXPECT_EQ(target.GetDamageApplierCount(), 3) << "shown or not, every gun hits";
        EXPECT_EQ(int(effects.muzzleSounds.size()), shot.launches) << int(shot.type) << " " << shot.visible;
    }
    // These are the records of the last case, the missile, whose three launches are needed for
    // this check.
    EXPECT_EQ(effects.muzzleSounds, (std::vector<bool>{true, false, false}))
        << "without stagger, only the first is heard";
    // The recorder is local to this test, so the galaxy must let go of it before it is destroyed.
    SetPresentationHook(GetGalaxy(), &GalaxyPresentation::weaponEffects, nullptr);
}

TEST_F(WeaponTest, TheNamesOfAttackAndArmorTypesCoverInvalidAndNothingBeyond)
{
    // The range is tested at both ends: -1 to 7 for attack types and -1 to 5 for armor types; one
    // step beyond gives a null pointer.
    EXPECT_STREQ(GetAttackTypeName(-1), "Invalid");
    EXPECT_STREQ(GetAttackTypeName(3), "ANTIHEAVY");
    EXPECT_STREQ(GetAttackTypeName(7), "CAPITALABILITY");
    EXPECT_EQ(GetAttackTypeName(8), nullptr);
    EXPECT_EQ(GetAttackTypeName(-2), nullptr);
    EXPECT_STREQ(GetArmorTypeName(-1), "Invalid");
    EXPECT_STREQ(GetArmorTypeName(0), "CapitalShip");
    EXPECT_STREQ(GetArmorTypeName(5), "VeryHeavy");
    EXPECT_EQ(GetArmorTypeName(6), nullptr);
}

TEST_F(WeaponTest, ATravellingShotOfNoSpeedArrivesAtOnceAndOnlyABeamLasts)
{
    IWeaponDefinition gun = MakeGun(10.0f, 5.0f, 5000.0f);
    gun.duration = 3.0f;
    gun.travelSpeed = 0.0f;
    TestCombatant& ship = Gunship(Arm({gun}));
    // The weapon reads its definition on each call, so the changes below take effect without a new
    // ship.
    IWeaponDefinition& weapon = definitions.back().weapons[0];
    IWeapon& part = WeaponOf(ship);
    // A speed of 0 would divide 2000 by nothing; the time is 0 instead.
    EXPECT_EQ(part.GetTravelTime(2000.0f), 0.0f);
    EXPECT_EQ(part.GetBeamDuration(), 0.0f);
    weapon.travelSpeed = 500.0f;
    EXPECT_FLOAT_EQ(part.GetTravelTime(2000.0f), 4.0f);
    weapon.weaponType = WeaponType::Beam;
    // A beam ignores the travel speed of 500 and arrives at once, and only now does the duration
    // of 3 count.
    EXPECT_EQ(part.GetTravelTime(2000.0f), 0.0f);
    EXPECT_EQ(part.GetBeamDuration(), 3.0f);
}

TEST_F(WeaponTest, AFreshWeaponSumsItsUnsetTimesAsDoubledNegativeTerms)
{
    Entity& weapon = Create("Weapon");
    ASSERT_NE(weapon.GetIWeapon(), nullptr);
    // -1.0 is 0xBF800000, doubled 0x7F000000; five of them wrap to 0x7B000000.
    EXPECT_EQ(weapon.GetICheckSum()->GetCheckSum(), 0x7B000000u);
}

TEST_F(WeaponTest, SavedInMidBattleTheSaveRuleHolds)
{
    // The guns of the game's heavy frigate, filed by hand, for a load binds the weapons to the ship's definition.
    TestCombatant& red = Ship("FrigatePhaseHeavy", 1);
    // Points can be filed through a const definition, since they are kept apart from the values
    // read from data.
    const IWeaponDefinition& gun = red.GetWeaponOwnerDefinition().weapons[0];
    for (float x : {-5.0f, 0.0f, 5.0f})
        IWeapon::AssignMeshPointsToBanks(Matrix33(), Vector3{x, 0.0f, 0.0f}, gun);
    TestCombatant& blue = Ship("FrigatePhaseHeavy", 2);
    blue.PlaceAt(0.0f, 2500.0f);
    // Blue is turned to face red, so its front bank bears on its enemy.
    blue.basis.rotation = Facing({0.0f, 0.0f, -1.0f});
    // Shields of 20 give way quickly, so that the hull is being damaged by the time of the save.
    red.SetHullAndShieldPoints(3000.0f, 20.0f);
    blue.SetHullAndShieldPoints(3000.0f, 20.0f);
    red.SetUserTarget(&blue);
    blue.SetUserTarget(&red);
    StartBattle();
    RunTicks(470);
    // These two checks guard the choice of 470 ticks: the save has to catch damage already done
    // and shots still in flight, or it would not cover either.
    ASSERT_GT(red.GetStat(IStats::StatType::HullDamageDone), 0.0f);
    ASSERT_GT(blue.GetDamageApplierCount(), 0) << "shots are on their way";

    ExpectSaveRuleHolds(ArchiveType::Text, 300);
    ExpectSaveRuleHolds(ArchiveType::Binary, 300);
}

} // namespace
} // namespace Velk
