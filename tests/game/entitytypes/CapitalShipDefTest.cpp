/*
 * Pins the arithmetic by level of CapitalShipDef, whose command points and weapon factors come
 * from a start value plus an increase for each level, counted from zero.
 */
#include "game/entitytypes/ships/CapitalShipDef.h"
#include "tests/support/EngineTest.h"

namespace Velk
{
namespace
{

using CapitalShipDefTest = EngineTest;

TEST_F(CapitalShipDefTest, CommandPointsAreRoundedDownAtEachLevel)
{
    CapitalShipDef ship;
    EXPECT_EQ(ship.GetCommandPoints(0), -1);
    EXPECT_EQ(ship.GetCommandPoints(1), -2);

    ship.commandPoints = {2.5f, 0.5f};
    EXPECT_EQ(ship.GetCommandPoints(0), 2);
    EXPECT_EQ(ship.GetCommandPoints(1), 3);

    // Rounding is towards minus infinity: -0.25 has to give -1, where truncation would give 0.
    ship.commandPoints = {-0.25f, 0.0f};
    EXPECT_EQ(ship.GetCommandPoints(3), -1);
}

TEST_F(CapitalShipDefTest, WeaponFactorsFollowThePercentageRuleBothWays)
{
    struct Case
    {
        float tableValue;
        float cooldownFactor;
        float damageFactor;
    };
    // A value p of zero or more gives 1 / (1 + p) for cooldown and 1 + p for damage, so 0.25 gives
    // 0.8 and 1.25. A negative p swaps the forms: -0.5 gives 1.5 and 1 / 1.5.
    const Case cases[] = {
        {0.0f, 1.0f, 1.0f},
        {0.25f, 0.8f, 1.25f},
        {-0.5f, 1.5f, 0.6666667f},
        {3.0f, 0.25f, 4.0f},
    };

    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.tableValue);
        CapitalShipDef ship;
        ship.weaponCooldownDecrease = {0.0f, row.tableValue};
        ship.weaponDamageIncrease = {row.tableValue, 0.0f};

        EXPECT_FLOAT_EQ(ship.GetWeaponCooldownFactor(1), row.cooldownFactor);
        EXPECT_FLOAT_EQ(ship.GetWeaponDamageFactor(1), row.damageFactor);
        EXPECT_FLOAT_EQ(ship.GetWeaponCooldownFactor(0), 1.0f);
    }
}

} // namespace
} // namespace Velk
