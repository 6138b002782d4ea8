/*
 * Checks that a bounded list keeps names sorted and distinct by exact case, and reports only
 * changes that weren't silent.
 */
#include "game/net/transport/lobby/NameList.h"
#include "tests/support/Printers.h"

#include <gmock/gmock.h>

namespace Velk
{
namespace
{

using enum NameListOperation;
using testing::ElementsAre;

TEST(NameListTest, KeepsDistinctNamesInOrderUpToItsCapacity)
{
    NameList list(4);
    EXPECT_FALSE(list.Update(u"bob", AddSilently));
    EXPECT_TRUE(list.Update(u"Alice", Add));
    EXPECT_FALSE(list.Update(u"Alice", Add));
    EXPECT_FALSE(list.Update(u"Cy", NameListOperation(3)));
    EXPECT_TRUE(list.Update(u"alice", Add));
    EXPECT_TRUE(list.Update(u"Al", Add));
    // Four names fill the list, so A is refused although it would sort first.
    EXPECT_FALSE(list.Update(u"A", Add));
    EXPECT_THAT(list.GetNames(), ElementsAre(u"Al", u"Alice", u"alice", u"bob"));

    EXPECT_FALSE(list.Update(u"Bob", Remove));
    EXPECT_TRUE(list.Update(u"Alice", Remove));
    EXPECT_THAT(list.GetNames(), ElementsAre(u"Al", u"alice", u"bob"));
}

} // namespace
} // namespace Velk
