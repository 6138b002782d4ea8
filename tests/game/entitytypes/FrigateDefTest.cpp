/*
 * Loads a sample frigate definition whose weapon numbers and level block are rewritten for each
 * case, then reads the weapons back level by level. A level's weapons are expected to be the read
 * ones with damage and cooldown time multiplied by that level's table entries. The definition is
 * loaded in place, so a second load shows whether anything of the first one is left. Writing it
 * out must give the unscaled numbers again.
 */
#include "game/entitytypes/EntityDefFile.h"
#include "game/entitytypes/ships/FrigateDef.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

#include <regex>

namespace Velk
{
namespace
{

/// The sample, with round numbers for its first weapon and with the given lines for its weapon levels.
class FrigateDefTest : public EngineTest
{
protected:
    void Load(const std::string& weaponLevels)
    {
        std::string text = ReadWholeFile(GetSamplePath(ArchiveType::Text, "Frigate.entity"));
        const auto replaceFirst = [&](const char* pattern, const std::string& replacement) {
            // Only the first match is replaced, so the later weapons keep the sample's own
            // numbers, such as the 37.375 of the third one.
            text = std::regex_replace(text, std::regex(pattern), replacement, std::regex_constants::format_first_only);
        };
        replaceFirst("DamagePerBank:RIGHT .*", "DamagePerBank:RIGHT 10");
        replaceFirst("PreBuffCooldownTime .*", "PreBuffCooldownTime 8");
        // The lazy [^]*? also crosses line ends and stops at the first line that starts with mass.
        // The match takes the newline before it, so the given lines must end in one.
        replaceFirst("hasWeaponLevels [^]*?\nmass ", weaponLevels + "mass ");

        WriteWholeFile(workingFolder / "Frigate.entity", text);
        EXPECT_TRUE(LoadDefinitionInPlace(frigate, u"Frigate.entity"));
    }

    void ExpectWeapon(int level, float damage, float cooldownTime) const
    {
        SCOPED_TRACE(level);
        const IWeaponDefinition& weapon = frigate.GetWeaponOwner(level).weapons[0];
        EXPECT_EQ(weapon.damagePerBank[WeaponBank::Right], damage);
        EXPECT_EQ(weapon.cooldownTime, cooldownTime);
    }

    // The cooldown factors are powers of two and the damages small whole numbers, so the products
    // are exact floats and can be compared with EXPECT_EQ.
    const std::string threeLevels = "hasWeaponLevels TRUE\n"
                                    "weaponDamageMult\nLevel:0 2\nLevel:1 3\nLevel:2 5\n"
                                    "weaponCooldownMult\nLevel:0 0.5\nLevel:1 0.25\nLevel:2 0.125\n";
    FrigateDef frigate;
};

TEST_F(FrigateDefTest, EachLevelIsScaledOnceHoweverOftenItIsRead)
{
    Load(threeLevels);
    // Scaling what was already scaled would give 40 damage and 2 s at level 0 instead of 20 and 4.
    Load(threeLevels);

    ExpectWeapon(0, 20.0f, 4.0f);
    ExpectWeapon(1, 30.0f, 2.0f);
    ExpectWeapon(2, 50.0f, 1.0f);
    // A level outside the range is clamped: -1 reads level 0, and 3 reads level 2.
    ExpectWeapon(-1, 20.0f, 4.0f);
    ExpectWeapon(3, 50.0f, 1.0f);
    EXPECT_EQ(frigate.GetWeaponOwner(2).weapons[2].damagePerBank[WeaponBank::Front], 5 * 37.375f);
    EXPECT_TRUE(frigate.GetWeaponOwner(2).canAnyWeaponFireAtFighters);
}

TEST_F(FrigateDefTest, WithoutLevelsNoMultiplierIsUsedOrStored)
{
    Load(threeLevels);
    // The tables of the first load must have no effect once the definition says FALSE.
    Load("hasWeaponLevels FALSE\n");

    for (int level = 0; level < FrigateDef::weaponLevelCount; ++level)
        ExpectWeapon(level, 10.0f, 8.0f);
    EXPECT_THAT(WriteToText(frigate), testing::HasSubstr("hasWeaponLevels FALSE\nmass "));
}

TEST_F(FrigateDefTest, ALevelWhoseScaledWeaponsDealNoDamageHasNoMainAttackType)
{
    Load("hasWeaponLevels TRUE\n"
         "weaponDamageMult\nLevel:0 2\nLevel:1 0\nLevel:2 5\n"
         "weaponCooldownMult\nLevel:0 0.5\nLevel:1 0.25\nLevel:2 0.125\n");
    EXPECT_NE(frigate.GetWeaponOwner(0).mainAttackType, AttackType::Invalid);
    EXPECT_EQ(frigate.GetWeaponOwner(1).mainAttackType, AttackType::Invalid);
    EXPECT_EQ(frigate.GetWeaponOwner(2).mainAttackType, frigate.GetWeaponOwner(0).mainAttackType);
}

TEST_F(FrigateDefTest, TheWeaponsAreWrittenAsReadEvenWhereScalingLeavesNothingOfThem)
{
    Load("hasWeaponLevels TRUE\n");
    EXPECT_EQ(TakeErrors().size(), 2u); // Both tables are missing, so they stay at 0.
    ExpectWeapon(0, 0.0f, 0.0f);

    const std::string text = WriteToText(frigate);
    EXPECT_THAT(text, testing::HasSubstr("DamagePerBank:RIGHT 10.000000\n"));
    EXPECT_THAT(text, testing::HasSubstr("PreBuffCooldownTime 8.000000\n"));
}

} // namespace
} // namespace Velk
