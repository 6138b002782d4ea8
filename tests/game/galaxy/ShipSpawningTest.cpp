#include "engine/foundation/text/Utf.h"
#include "game/galaxy/ShipSpawning.h"
#include "game/galaxy/records/SpawnShips.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "tests/support/GalaxyTest.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

// The light frigate takes 5 supply, the heavy one 10, the scout 2.
SpawnShips MakeRecipe(int heavies, std::vector<std::pair<const char16_t*, int>> randomTypes)
{
    SpawnShips recipe;
    SpawnShipsRequiredEntity& required = recipe.requiredShips.EmplaceBack();
    required.type = EntityDefName(u"FrigateTechHeavy");
    required.minCount = heavies;
    required.maxCount = heavies;
    for (auto [name, weight] : randomTypes)
    {
        SpawnShipsRandomEntity& entry = recipe.randomShips.EmplaceBack();
        entry.type = EntityDefName(name);
        entry.weight = weight;
    }
    return recipe;
}

std::vector<std::string> Names(const SpawnedShipNames& names)
{
    std::vector<std::string> texts;
    for (const EntityDefName& name : names)
        texts.push_back(ToUtf8(name.GetName()));
    return texts;
}

using ShipSpawningTest = GalaxyTest;

TEST_F(ShipSpawningTest, TheBudgetPaysForTheRequiredShipsAndThenForAsManyTriesAsItsWholePoints)
{
    // 25 points: two heavies leave 5, so five tries of which two scouts are paid for.
    EXPECT_THAT(Names(ChooseShips(MakeRecipe(2, {{u"FrigateTechScout", 1}}), 25.0f, 25.0f, 1.0f)),
                ElementsAre("FrigateTechHeavy", "FrigateTechHeavy", "FrigateTechScout", "FrigateTechScout"));
    // 15 points pay for one heavy of the two; the scale halves 30.
    EXPECT_THAT(Names(ChooseShips(MakeRecipe(2, {{u"FrigateTechScout", 1}}), 30.0f, 30.0f, 0.5f)),
                ElementsAre("FrigateTechHeavy", "FrigateTechScout", "FrigateTechScout"));
    // A capital ship costs 1; weights of 0 pick nothing.
    EXPECT_THAT(Names(ChooseShips(MakeRecipe(0, {{u"CapitalShipTechCarrier", 1}}), 2.9f, 2.9f, 1.0f)),
                ElementsAre("CapitalShipTechCarrier", "CapitalShipTechCarrier"));
    EXPECT_THAT(Names(ChooseShips(MakeRecipe(0, {{u"FrigateTechScout", 0}}), 10.0f, 10.0f, 1.0f)), IsEmpty());
    EXPECT_EQ(GetSpawnCost(EntityDefName(u"FrigateTechLight")), 5.0f);
}

TEST_F(ShipSpawningTest, AGroupHoldsFiftyShipsAtMost)
{
    const SpawnedShipNames names = ChooseShips(MakeRecipe(0, {{u"CapitalShipTechCarrier", 1}}), 80.0f, 80.0f, 1.0f);
    EXPECT_EQ(names.GetCount(), 50);
}

} // namespace
} // namespace Velk
