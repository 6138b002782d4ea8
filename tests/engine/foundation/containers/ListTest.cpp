/*
 * Tests the pooled linked list: where its nodes come from, and how it inserts, erases, copies,
 * moves, splices, stores and sorts. Most tests change a small list of numbers and hand it to
 * ExpectElements, which checks more than the values, as a broken back link or a wrong count would
 * not show in a forward walk. The fixture holds the node pools, so the lists, which are local to
 * the test bodies, are gone before their pools are.
 */
#include "engine/foundation/containers/List.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/ArchiveHelpers.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace Velk
{
namespace
{

using Numbers = PooledList<int, 100>;

static_assert(std::bidirectional_iterator<Numbers::Iterator>);

/// Lists take their nodes from the pools of an engine; these tests need no more of one.
class ListTest : public testing::Test
{
    ListNodePools pools;
};

/// Checks the count and the links in both directions.
void ExpectElements(const Numbers& list, const std::vector<int>& expected)
{
    EXPECT_THAT(list, testing::ElementsAreArray(expected));
    // Walks the back links. Given both ends of each range, std::equal also fails when the lengths
    // differ.
    EXPECT_TRUE(std::equal(std::reverse_iterator(list.end()), std::reverse_iterator(list.begin()), expected.rbegin(),
                           expected.rend()));
    EXPECT_EQ(list.GetCount(), std::ssize(expected));
}

TEST_F(ListTest, TakesNodesFromItsOwnPoolAndThenFromTheHeap)
{
    // A type of its own gives this list a pool of its own. The other list has the same element and
    // size but no tag, and its nodes must not show up in the counts below.
    struct Tag;
    const Pool& pool = ListNodeFactory_Pool<int, 3, Tag>::GetPool();
    const PooledList<int, 3> otherKind = {1, 2, 3};
    {
        PooledList<int, 3, Tag> list;
        // Starts after the list is made, so that only the pushes are counted.
        const AllocationCounter allocations;
        for (int value : {1, 2, 3})
            list.PushBack(value);
        EXPECT_EQ(allocations.GetCount(), 0);

        list.PushBack(4);
        EXPECT_EQ(pool.GetOverflowCount(), 1);
        list.PopBack();
        EXPECT_EQ(pool.GetOverflowCount(), 0);
        // Three elements are left, so the fourth node is one that the list itself holds; it goes
        // back when the list is destroyed.
        EXPECT_EQ(pool.GetUsedCount(), 4);
    }
    EXPECT_EQ(pool.GetUsedCount(), 0);
}

TEST_F(ListTest, InsertsAtAnyPosition)
{
    Numbers list = {3};
    EXPECT_EQ(*list.Insert(list.begin(), 2), 2);
    // Gives null when the value is already there, and otherwise the new element.
    EXPECT_EQ(list.PushBackUnique(2), nullptr);
    EXPECT_EQ(*list.PushFrontUnique(1), 1);
    ExpectElements(list, {1, 2, 3});

    // The range comes from the list itself and ends behind the place of insertion, so the copies
    // land inside it and must not be copied again. Append likewise has to stop at the old end.
    list.InsertRange(list.Find(2), list.begin(), list.Find(3));
    ExpectElements(list, {1, 1, 2, 2, 3});
    list.Append(list);
    ExpectElements(list, {1, 1, 2, 2, 3, 1, 1, 2, 2, 3});
}

TEST_F(ListTest, ErasesWhatItIsToldAndNothingElse)
{
    Numbers list = {1, 2, 1, 3, 4, 5, 6, 8};
    EXPECT_EQ(list.Erase(list.end()), list.end());
    EXPECT_FALSE(list.Remove(7));
    // Takes out only the first match: the second 1 stays.
    EXPECT_TRUE(list.Remove(1));
    EXPECT_EQ(*list.Erase(list.Find(3)), 4);
    ExpectElements(list, {2, 1, 4, 5, 6, 8});

    list.EraseRange(list.Find(1), list.Find(5));
    ExpectElements(list, {2, 5, 6, 8});
    EXPECT_EQ(list.RemoveIf([](int value) { return value % 2 == 0; }), 3);
    ExpectElements(list, {5});
}

TEST_F(ListTest, DestroysItsElements)
{
    const auto shared = std::make_shared<int>();
    {
        // More elements than the pool has room for, so elements in overflow nodes must be
        // destroyed too. At first there are four owners, shared and the three elements.
        PooledList<std::shared_ptr<int>, 1> owners = {shared, shared, shared};
        owners.PopFront();
        EXPECT_EQ(shared.use_count(), 3);
    }
    EXPECT_EQ(shared.use_count(), 1);
}

TEST_F(ListTest, CopiesValuesAndMovesNodes)
{
    Numbers source = {1, 2};
    Numbers copy = {9};
    copy = source;
    EXPECT_EQ(copy, source);
    copy.Back() = 3;
    EXPECT_NE(copy, source);

    // The element keeps its address, so moving hands over the nodes themselves and pointers to
    // elements stay good.
    const int* front = &source.Front();
    const Numbers moved = std::move(source);
    EXPECT_EQ(&moved.Front(), front);
    ExpectElements(moved, {1, 2});
    ExpectElements(source, {});
}

TEST_F(ListTest, AnIndexWithoutAnElementGivesTheFront)
{
    Numbers list = {1, 2, 3};
    EXPECT_EQ(*list.GetIteratorAtIndex(2), 3);
    EXPECT_EQ(*list.GetIteratorAtIndex(3), 1);
    EXPECT_EQ(*list.GetIteratorAtIndex(-1), 1);
    list.Clear();
    // In an empty list the front is the end, so the result must not be dereferenced.
    EXPECT_EQ(list.GetIteratorAtIndex(0), list.end());
}

TEST_F(ListTest, Reverses)
{
    Numbers list;
    list.Reverse();
    ExpectElements(list, {});

    list = {1, 2, 3};
    list.Reverse();
    ExpectElements(list, {3, 2, 1});
}

TEST_F(ListTest, SplicesBetweenListsAndWithinOne)
{
    Numbers list = {1, 5};
    Numbers source = {2, 3, 4};
    // Moves 2 and 3 in front of the 5. The last argument is the length of the range, and
    // ExpectElements then checks the count of both lists.
    list.Splice(list.Find(5), source, source.begin(), source.Find(4), 2);
    ExpectElements(list, {1, 2, 3, 5});
    ExpectElements(source, {4});

    list.Splice(list.begin(), list, list.Find(3), list.end(), 2);
    ExpectElements(list, {3, 5, 1, 2});

    // In front of either of its own ends, a range stays where it is.
    list.Splice(list.Find(5), list, list.Find(5), list.Find(2), 2);
    list.Splice(list.Find(2), list, list.Find(5), list.Find(2), 2);
    ExpectElements(list, {3, 5, 1, 2});
}

TEST_F(ListTest, IsReadAndWrittenAsACountedList)
{
    // The 9 must be gone after reading, which replaces the contents and does not add to them.
    Numbers list = {9};
    const auto describe = [&](Fields& fields) { fields.List("count", "item", list); };
    const char* text = "count 2\nitem 4\nitem 5\n";

    ASSERT_TRUE(ReadFromText(text, describe));
    ExpectElements(list, {4, 5});
    EXPECT_EQ(WriteToText(describe), text);
}

TEST_F(ListTest, SortsStablyAtEveryLength)
{
    // Numbers that differ but compare as equal, such as 37 and 47, show whether their order was
    // kept.
    const auto byLastDigit = [](int a, int b) { return a % 10 < b % 10; };

    std::vector<int> values;
    for (int length = 0; length < 70; ++length)
    {
        Numbers list(values.begin(), values.end());
        list.Sort(byLastDigit);

        std::vector<int> expected = values;
        std::ranges::stable_sort(expected, byLastDigit);
        ExpectElements(list, expected);
        // Added after the check, so the first round sorts an empty list. The values begin 0, 37,
        // 74, 10, 47 and do not repeat, as 101 is prime and there are fewer than 101 of them.
        values.push_back(length * 37 % 101);
    }
}

} // namespace
} // namespace Velk
