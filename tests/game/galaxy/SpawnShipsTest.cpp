/*
 * Reads a spawn recipe with more required ships than allowed, then sends it through a binary copy
 * and back to text to see what was kept and in which order.
 */
#include "game/galaxy/records/SpawnShips.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

using SpawnShipsTest = EngineTest;

TEST_F(SpawnShipsTest, StoresItsBudgetFirstAndDropsSurplusShipsInStep)
{
    const std::string budget = "minFleetPoints 10.000000\nmaxFleetPoints 25.000000\n";
    const std::string scout = "requiredShip\n\ttype \"Scout\"\n\tminCount 1\n\tmaxCount 2\n";
    const std::string siege = "requiredShip\n\ttype \"Siege\"\n\tminCount 3\n\tmaxCount 4\n";
    const std::string random = "randomShipCount 1\nrandomShip\n\ttype \"Raider\"\n\tweight 6\n";

    SpawnShipsWithInternalFleetPoints recipe;
    // The surplus third entry must still be read to its end, or its lines would stand where the
    // random ships are expected. Raider arriving intact shows that the reader stayed in step.
    ReadFromText(budget + "requiredShipCount 3\n" + scout + siege + scout + random, recipe);

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("3 requested but only 2 allowed")));
    EXPECT_EQ(recipe.maxFleetPoints, 25.0f);
    EXPECT_EQ(recipe.requiredShips[1].minCount, 3);
    EXPECT_EQ(WriteToText(CopyThrough(ArchiveType::Binary, recipe)),
              budget + "requiredShipCount 2\n" + scout + siege + random);
}

} // namespace
} // namespace Velk
