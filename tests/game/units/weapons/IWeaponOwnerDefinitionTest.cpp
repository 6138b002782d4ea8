/*
 * Checks what a weapon owner works out about its weapons once it has been read from an archive:
 * the strongest bank, the main attack type, the range and whether it can fire at fighters. Tests
 * build weapons in memory, and ReadOwner writes them as text and reads that text into a fresh
 * owner, so the derived fields come from the reading path. The last two tests use no archive: one
 * turns bank directions with a mount, the other matches string ids to enumerator names.
 */
#include "engine/foundation/math/Matrix33.h"
#include "game/units/weapons/IWeaponOwnerDefinition.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

#include <string>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

using IWeaponOwnerDefinitionTest = EngineTest;

struct BankDamage
{
    float front = 0.0f;
    float back = 0.0f;
    float left = 0.0f;
    float right = 0.0f;
};

IWeaponDefinition MakeWeapon(AttackType attackType, BankDamage damage, float cooldownTime = 1.0f)
{
    IWeaponDefinition weapon;
    weapon.damageEnums.attackType = attackType;
    // The order has to be that of WeaponBank, because the same array is also indexed by bank.
    weapon.damagePerBank = {{damage.front, damage.back, damage.left, damage.right}};
    weapon.cooldownTime = cooldownTime;
    return weapon;
}

IWeaponOwnerDefinition ReadOwner(DynamicVector<IWeaponDefinition> weapons, int weaponIndexForRange = 0)
{
    // The range index is described after the list, so a list read out of step would spoil the
    // index as well.
    const auto describeFile = [&](Fields& fields) {
        fields.List("NumWeapons", "Weapon", weapons);
        fields("m_weaponIndexForRange", weaponIndexForRange);
    };
    IWeaponOwnerDefinition owner;
    CopyThrough(ArchiveType::Text, describeFile, owner);
    return owner;
}

TEST_F(IWeaponOwnerDefinitionTest, BanksAreComparedByTheirDamagePerSecondOverAllWeapons)
{
    // The front makes 100 / 10 = 10 a second; the left makes 40 / 10 + 14 / 2 = 11 and wins,
    // although the front deals more per salvo.
    const IWeaponOwnerDefinition owner = ReadOwner({
        MakeWeapon(AttackType::Composite, {.front = 100.0f, .left = 40.0f}, 10.0f),
        MakeWeapon(AttackType::Composite, {.left = 14.0f}, 2.0f),
    });

    EXPECT_EQ(owner.GetBankDamagePerSecond(WeaponBank::Front), 10.0f);
    EXPECT_EQ(owner.GetBankDamagePerSecond(WeaponBank::Left), 11.0f);
    EXPECT_EQ(owner.GetStrongestBank(), WeaponBank::Left);
    EXPECT_TRUE(owner.mainBankIsNotFront);
}

TEST_F(IWeaponOwnerDefinitionTest, TheMainAttackTypeSumsEveryBankOfItsWeapons)
{
    // AntiLight makes 18 / 2 = 9 a second, AntiHeavy 4 + 6 = 10. Counting the front bank alone,
    // AntiHeavy would have 7 and lose.
    const IWeaponOwnerDefinition owner = ReadOwner({
        MakeWeapon(AttackType::AntiLight, {.front = 18.0f}, 2.0f),
        MakeWeapon(AttackType::AntiHeavy, {.front = 1.0f, .back = 1.0f, .left = 1.0f, .right = 1.0f}),
        MakeWeapon(AttackType::AntiHeavy, {.front = 6.0f}),
    });

    EXPECT_EQ(owner.mainAttackType, AttackType::AntiHeavy);
}

TEST_F(IWeaponOwnerDefinitionTest, TiesGoToTheFirstBankAndTheFirstAttackType)
{
    // Both weapons make 5 a second. The winning bank and type belong to the second weapon, so the
    // order of the enumerations breaks the tie, not that of the weapons.
    const IWeaponOwnerDefinition owner = ReadOwner({
        MakeWeapon(AttackType::AntiHeavy, {.right = 5.0f}),
        MakeWeapon(AttackType::AntiLight, {.front = 5.0f}),
    });

    EXPECT_FALSE(owner.mainBankIsNotFront);
    EXPECT_EQ(owner.mainAttackType, AttackType::AntiLight);
}

TEST_F(IWeaponOwnerDefinitionTest, HarmlessWeaponsHaveNoMainBankOrAttackType)
{
    // A cooldown of zero leaves damage per second without a usable quotient; the outcome must
    // match that of an ordinary cooldown.
    for (float cooldownTime : {1.0f, 0.0f})
    {
        const IWeaponOwnerDefinition owner = ReadOwner({MakeWeapon(AttackType::Composite, {}, cooldownTime)});
        if (cooldownTime == 0.0f)
        {
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("PreBuffCooldownTime is 0, which the game cannot take")));
        }

        EXPECT_EQ(owner.GetStrongestBank(), WeaponBank::Invalid);
        // Invalid is not Front, so the flag is set although no bank deals damage.
        EXPECT_TRUE(owner.mainBankIsNotFront);
        EXPECT_EQ(owner.mainAttackType, AttackType::Invalid);
    }
}

TEST_F(IWeaponOwnerDefinitionTest, AWeaponWithoutAnAttackTypeCountsForNone)
{
    EXPECT_EQ(ReadOwner({MakeWeapon(AttackType::Invalid, {.front = 5.0f})}).mainAttackType, AttackType::Invalid);
}

TEST_F(IWeaponOwnerDefinitionTest, SurplusWeaponsAreReportedAndCountForNothing)
{
    const IWeaponDefinition cannon = MakeWeapon(AttackType::AntiMedium, {.front = 1.0f});
    IWeaponDefinition flak = MakeWeapon(AttackType::AntiVeryLight, {.back = 50.0f});
    flak.canFireAtFighters = true;
    // Three weapons fit, so the flak in the last slot still counts.
    EXPECT_TRUE(ReadOwner({cannon, cannon, flak}).canAnyWeaponFireAtFighters);

    // If the two flaks counted, their 100 a second would beat the cannons' 3 and set the fighter
    // flag.
    const IWeaponOwnerDefinition owner = ReadOwner({cannon, cannon, cannon, flak, flak}, 2);

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NumWeapons exceeds the maximum allowed. 5 requested but only 3")));
    // The index follows the weapons in the text, so reading 2 here shows that the two surplus
    // entries were read past.
    EXPECT_EQ(owner.weaponIndexForRange, 2);
    EXPECT_FALSE(owner.canAnyWeaponFireAtFighters);
    EXPECT_EQ(owner.mainAttackType, AttackType::AntiMedium);
}

TEST_F(IWeaponOwnerDefinitionTest, TheRangeIsThatOfTheChosenWeaponIfItExists)
{
    DynamicVector<IWeaponDefinition> weapons;
    for (const float range : {3000.0f, 5000.0f})
    {
        IWeaponDefinition& weapon = weapons.EmplaceBack(MakeWeapon(AttackType::AntiMedium, {}));
        weapon.range = range;
    }

    EXPECT_EQ(ReadOwner(weapons, 1).GetBaseRange(), 5000.0f);
    // Index 2 is one past the end of two weapons and -1 is before the start; both give a range of
    // 0.
    EXPECT_EQ(ReadOwner(weapons, 2).GetBaseRange(), 0.0f);
    EXPECT_EQ(ReadOwner(weapons, -1).GetBaseRange(), 0.0f);
}

TEST(WeaponBankTest, BanksTurnWithTheirMount)
{
    // The mount's right is -Z, so its left bank has to point to +Z.
    const Matrix33 facingX = {.right = -Vector3::UnitZ(), .up = Vector3::UnitY(), .forward = Vector3::UnitX()};

    EXPECT_EQ(GetWeaponBankDirection(facingX, WeaponBank::Front), Vector3::UnitX());
    EXPECT_EQ(GetWeaponBankDirection(facingX, WeaponBank::Back), -Vector3::UnitX());
    EXPECT_EQ(GetWeaponBankDirection(facingX, WeaponBank::Left), Vector3::UnitZ());
    EXPECT_EQ(GetWeaponBankDirection(facingX, WeaponBank::Right), -Vector3::UnitZ());
    EXPECT_EQ(GetWeaponBankDirection(facingX, WeaponBank::Invalid), Vector3());
}

TEST(WeaponClassTypeTest, EachStringIdEndsInTheNameOfItsClass)
{
    for (WeaponClassType weaponClass : EnumValues<WeaponClassType>())
    {
        const DynamicString expected = Format("IDS_WEAPONCLASSTYPE_%s", EnumName(weaponClass));
        EXPECT_EQ(expected, GetWeaponClassTypeStringId(weaponClass));
    }
    EXPECT_TRUE(GetWeaponClassTypeStringId(WeaponClassType::Invalid).empty());
}

} // namespace
} // namespace Velk
