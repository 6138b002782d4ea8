/*
 * Feeds player records text whose stored count is smaller than, larger than or below the room they
 * have, and checks what they keep, what they report and where reading goes on. Prices and
 * per-player arrays are also compared by checksum, which pins down how a negative amount counts.
 */
#include "engine/foundation/records/Fields.h"
#include "game/player/EntityGroup.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/player/records/Price.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

using PlayerRecordsTest = EngineTest;

TEST_F(PlayerRecordsTest, PricesAreRaisedAndSummedResourceByResource)
{
    Price price(1.0f, -2.0f, 0.5f);
    // Each resource is raised on its own: max(1, 0) is 1, max(-2, -1) is -1 and max(0.5, 2) is 2.
    price.SetToMax({0.0f, -1.0f, 2.0f});

    EXPECT_EQ(price.GetAmount(ResourceType::Credits), 1.0f);
    EXPECT_EQ(price.GetAmount(ResourceType::Metal), -1.0f);
    EXPECT_EQ(price.GetAmount(ResourceType::Crystal), 2.0f);
    EXPECT_EQ(price.GetAmount(ResourceType::Invalid), 0.0f);
    // 1.0f and 2.0f count with their IEEE bit patterns, but -1.0f counts as 0x7f000000 and not as
    // its pattern 0xbf800000.
    EXPECT_EQ(price.GetCheckSum(), 0x3f800000u + 0x7f000000u + 0x40000000u);
}

TEST_F(PlayerRecordsTest, AShortPerPlayerArrayKeepsTheRestAndIsWrittenWhole)
{
    IntPerNormalPlayerArray values;
    // The last slot lies beyond the two values read, so its 7 has to survive the read.
    values[9] = 7;
    ReadFromText("playerCount 2\nvalue 4\nvalue -5\n", values);

    EXPECT_EQ(WriteToText(values), "playerCount 10\nvalue 4\nvalue -5\nvalue 0\nvalue 0\nvalue 0\nvalue 0\nvalue 0\n"
                                   "value 0\nvalue 0\nvalue 7\n");
}

TEST_F(PlayerRecordsTest, ALongPerPlayerArrayDropsTheSurplus)
{
    std::string text = "playerCount 11\n";
    for (int i = 0; i < 11; ++i)
        text += "value -1.0\n";

    FloatPerNormalPlayerArray values;
    EXPECT_FALSE(ReadFromText(text, values).hasUnreadInput);

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("playerCount exceeds the maximum allowed. 11 requested")));
    // Ten slots of -1.0f at 0x7f000000 each; the unsigned product wraps round to 0xf6000000.
    EXPECT_EQ(values.GetCheckSum(), 10 * 0x7f000000u);
}

TEST_F(PlayerRecordsTest, AStoredGroupOfMoreThanTwentyFiveItemsKeepsTheFirstAndReadsOnPastTheRest)
{
    std::string text = "entityGroupItemCount 30\n";
    for (int index = 0; index < 30; ++index)
        text += "entityGroupItem\n\tdefType \"FrigateTechLight\"\n\tplayerIndex 1\n\tcount " +
                std::to_string(index + 1) +
                "\n\thull 1.0\n\tmaxHull 2.0\n\tshield 0.0\n\tmaxShield 0.0\n\tshipSlots 3.0\n"
                "\tcivilianModuleSlots 0.0\n\ttacticalModuleSlots 0.0\n";
    // This field behind the 30 items reads as 7 only if the five surplus items were consumed as
    // well.
    text += "after 7\n";
    EntityGroup group;
    group.hasExceededMaxItemCount = true;
    int after = 0;
    EXPECT_FALSE(ReadFromText(text, [&](Fields& fields) {
                     group.Describe(fields);
                     fields("after", after);
                 }).hasUnreadInput);

    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("entityGroupItemCount exceeds the maximum allowed. 30 requested but only 25")));
    ASSERT_EQ(group.items.GetCount(), 25);
    // The stored counts run from 1 to 30, so 25 in the last slot shows that the first items were
    // kept.
    EXPECT_EQ(group.items[24].count, 25);
    EXPECT_EQ(group.items[24].shipSlots, 3.0f);
    EXPECT_EQ(group.items[24].entity, nullptr);
    EXPECT_EQ(after, 7) << "the surplus items are read past";
    EXPECT_TRUE(group.hasExceededMaxItemCount) << "reading leaves the flag as it was";

    // The group still holds 25 items here, so the read also has to empty it.
    ReadFromText("entityGroupItemCount -3\n", group);
    EXPECT_TRUE(group.items.IsEmpty()) << "a negative count is an empty group";
}

} // namespace

} // namespace Velk
