/*
 * Checks how GameOptions are written to text and read back, with paces as plain numbers, and what
 * a missing or unknown pace turns into.
 */
#include "game/rules/records/GameOptions.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

namespace Velk
{
namespace
{

using GameOptionsTest = EngineTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(GameOptionsTest, PacesAreStoredAsNumbers)
{
    EXPECT_EQ(WriteToText(GameOptions()), "arePiratesActive TRUE\nareTeamsLocked FALSE\nbuildSpeed 1\ncultureSpeed 1\n"
                                          "researchSpeed 1\nincomeSpeed 1\nshipPhysicsSpeed 1\nfleetSupplyScalar 1\n");
}

TEST_F(GameOptionsTest, AMissingPaceIsInvalidAndAnUnknownOneIsKept)
{
    GameOptions options;
    ReadFromText("arePiratesActive FALSE\nareTeamsLocked TRUE\nbuildSpeed 0\ncultureSpeed 2\nresearchSpeed 7\n"
                 "shipPhysicsSpeed 1\nfleetSupplyScalar 2\n",
                 options);
    // The text above leaves out incomeSpeed alone, hence one error.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("incomeSpeed")));

    GameOptions expected;
    expected.arePiratesActive = false;
    expected.areTeamsLocked = true;
    expected.buildSpeed = GameSpeed::Slow;
    expected.cultureSpeed = GameSpeed::Fast;
    // 7 names no pace, yet it is kept as read and not turned into Invalid.
    expected.researchSpeed = GameSpeed(7);
    expected.incomeSpeed = GameSpeed::Invalid;
    // Only fleetSupplyScalar still differs here: the text gave 2, while expected has its default
    // of 1. Setting it to Large below makes the two equal.
    EXPECT_TRUE(options.Differs(expected));
    expected.fleetSupplyScalar = FleetSupply::Large;
    EXPECT_FALSE(options.Differs(expected));
}

} // namespace
} // namespace Velk
