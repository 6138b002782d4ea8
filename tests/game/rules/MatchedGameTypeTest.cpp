/*
 * Walks the matched game types by index and checks the number of humans that each needs.
 */
#include "game/rules/records/MatchedGameType.h"

#include <gmock/gmock.h>

#include <vector>

namespace Velk
{
namespace
{

TEST(MatchedGameTypeTest, KnowsHowManyHumansEachTypeNeeds)
{
    std::vector<int> humanCounts;
    // Ends at the first index for which Find gives null.
    for (int type = 0; MatchedGameType::Find(type); ++type)
        humanCounts.push_back(MatchedGameType::Find(type)->GetHumanCount());

    EXPECT_THAT(humanCounts, testing::ElementsAre(2, 4, 8, 6, 8, 10, 4, 8, 4, 8, 6, 8, 10));
    // Type 7 needs 8 humans, so each is a team of one.
    EXPECT_EQ(MatchedGameType::Find(7)->teamCount, 8);
    EXPECT_FALSE(MatchedGameType::Find(-1));
}

} // namespace
} // namespace Velk
