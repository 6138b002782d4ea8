/*
 * Drives an updater that visits its entities a few at a time, and checks which ones a pass
 * reaches. Two recording callbacks, one per pass, note the numbers of the visited entities, and a
 * test empties them between steps to see one step alone. The fast pass owes count / period visits
 * a tick and carries the fraction over; the slow pass makes up to a set number of visits on ticks
 * that are multiples of its interval. Both go round one list with cursors of their own, which have
 * to survive removals, saves and loads.
 */
#include "game/entity/Entity.h"
#include "game/entity/EntityStaggerUpdater.h"
#include "game/entitytypes/combat/WeaponDef.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

#include <deque>
#include <string>

namespace Velk
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// An entity without features, whose number is its place in the fixture's deque.
class Token final : public Entity
{
public:
    Token(const EntityDef& definition, int number) : Entity(definition), number(number) {}

    const int number;

protected:
    void* FindInterface(EntityInterface) override { return nullptr; }
};

/// Remembers the numbers of the tokens that it is handed.
class Visits final : public EntityStaggerUpdateCallback
{
public:
    // The cast relies on the updaters in these tests being given Tokens only.
    void Update(Entity& entity) override { numbers.push_back(static_cast<Token&>(entity).number); }

    // Leaves the record empty, so the next call tells only what was visited since.
    std::vector<int> Take() { return std::exchange(numbers, {}); }

private:
    std::vector<int> numbers;
};

class EntityStaggerUpdaterTest : public EngineTest
{
protected:
    /// Tokens numbered from 0.
    void AddTokens(int count)
    {
        // The size is read before the element goes in, and removed tokens stay in the deque, so
        // tokens[n] has the number n across calls too: 2 tokens and then 1 more are 0, 1 and 2.
        for (int i = 0; i < count; ++i)
            updater.AddEntity(tokens.emplace_back(definition, int(tokens.size())));
    }

    std::vector<int> RunFast(int ticks)
    {
        std::vector<int> counts;
        for (int tick = 0; tick < ticks; ++tick)
        {
            updater.UpdateFast();
            counts.push_back(int(fast.Take().size()));
        }
        return counts;
    }

    WeaponDef definition;
    // The updater still reaches old tokens after new ones are added. A deque's emplace_back leaves
    // its elements where they are, as a vector's need not.
    std::deque<Token> tokens;
    Visits fast;
    Visits slow;
    EntityStaggerUpdater updater{fast, slow};
};

TEST_F(EntityStaggerUpdaterTest, TheFastPassSpreadsEveryEntityOverItsPeriod)
{
    updater.SetUp(10, 1, 0);
    AddTokens(25);

    // 25 entities over 10 ticks owe 2.5 a tick: 2 with 0.5 carried, then 3 with nothing carried,
    // 25 in all.
    EXPECT_THAT(RunFast(10), ElementsAre(2, 3, 2, 3, 2, 3, 2, 3, 2, 3));
    EXPECT_EQ(updater.GetFastIndex(), 0);
    EXPECT_EQ(updater.GetFastCarry(), 0.0f);

    updater.UpdateFast();
    EXPECT_THAT(fast.Take(), ElementsAre(0, 1));
    EXPECT_EQ(updater.GetFastCarry(), 0.5f);
}

TEST_F(EntityStaggerUpdaterTest, ACursorAtARemovedEntityGoesOnToTheNext)
{
    updater.SetUp(1, 1, 0);
    AddTokens(2);
    updater.RemoveEntity(tokens[0]);
    AddTokens(1);

    updater.UpdateFast();
    EXPECT_THAT(fast.Take(), ElementsAre(1, 2));
    // Five visits are asked of a list of two, and the pass stops after one round.
    updater.SetUp(1, 1, 5);
    updater.UpdateSlow(0);
    EXPECT_THAT(slow.Take(), ElementsAre(1, 2));
}

TEST_F(EntityStaggerUpdaterTest, TheSlowPassRunsOnMultiplesOfItsIntervalAndGoesOnWhereItStopped)
{
    updater.SetUp(1, 50, 4);
    AddTokens(3);
    for (int tick : {1, 49, 51})
        updater.UpdateSlow(tick);
    EXPECT_THAT(slow.Take(), IsEmpty());

    updater.UpdateSlow(50);
    EXPECT_THAT(slow.Take(), ElementsAre(0, 1, 2));

    updater.SetUp(1, 50, 2);
    updater.UpdateSlow(100);
    // The cursor went to 2 on tick 100, so this pass takes 2 and wraps to 0.
    updater.UpdateSlow(150);
    EXPECT_THAT(slow.Take(), ElementsAre(0, 1, 2, 0));
    EXPECT_THAT(fast.Take(), IsEmpty());
}

TEST_F(EntityStaggerUpdaterTest, ARemovalKeepsEachCursorsPositionFromTheFront)
{
    updater.SetUp(5, 1, 2);
    AddTokens(5);
    updater.UpdateFast(); // The fast cursor goes to 1.
    updater.UpdateSlow(0);
    updater.UpdateSlow(0); // The slow cursor goes to 4.
    fast.Take();
    slow.Take();

    // At the fast cursor, the next is visited next. Behind the slow cursor, which keeps its position: past the end of
    // the shorter list it goes to the first, and the last is skipped.
    updater.RemoveEntity(tokens[1]);
    updater.UpdateFast(); // Owes 0.8.
    // 0.8 + 0.8 = 1.6 gives one visit, at position 1, which now holds token 2.
    updater.UpdateFast();
    updater.UpdateSlow(0);
    EXPECT_THAT(fast.Take(), ElementsAre(2));
    EXPECT_THAT(slow.Take(), ElementsAre(0, 2));

    updater.RemoveEntity(tokens[4]);
    EXPECT_EQ(updater.GetSlowIndex(), 2);
    // The list is 0, 2, 3 with the slow cursor at position 2; without token 3 that is past the
    // end.
    updater.RemoveEntity(tokens[3]);
    EXPECT_EQ(updater.GetSlowIndex(), 0);

    updater.RemoveEntity(tokens[3]);
    EXPECT_EQ(updater.GetEntities().GetCount(), 2);
}

TEST_F(EntityStaggerUpdaterTest, AnEntityListedTwiceIsVisitedTwiceAndLeavesItsFirstEntryFirst)
{
    updater.SetUp(1, 1, 0);
    AddTokens(3);
    updater.AddEntity(tokens[0]);
    updater.UpdateFast();
    EXPECT_THAT(fast.Take(), ElementsAre(0, 1, 2, 0));

    // The list 0, 1, 2, 0 becomes 1, 2, 0. The two removals further down take the other entry and
    // then find nothing.
    updater.RemoveEntity(tokens[0]);
    updater.UpdateFast();
    EXPECT_THAT(fast.Take(), ElementsAre(1, 2, 0));
    updater.RemoveEntity(tokens[0]);
    updater.RemoveEntity(tokens[0]);
    updater.UpdateFast();
    EXPECT_THAT(fast.Take(), ElementsAre(1, 2));
}

TEST_F(EntityStaggerUpdaterTest, AnEmptyUpdaterVisitsNothingAndOwesNothing)
{
    updater.SetUp(3, 1, 4);
    updater.UpdateFast();
    updater.UpdateSlow(0);
    EXPECT_THAT(fast.Take(), IsEmpty());
    EXPECT_EQ(updater.GetFastCarry(), 0.0f);
    EXPECT_EQ(updater.GetFastIndex(), -1);

    AddTokens(2);
    // 2 entities over 3 ticks owe 2/3, which is no visit yet but a carry that the emptied list has
    // to drop.
    updater.UpdateFast();
    EXPECT_NE(updater.GetFastCarry(), 0.0f);
    updater.RemoveEntity(tokens[0]);
    updater.RemoveEntity(tokens[1]);
    EXPECT_EQ(updater.GetFastCarry(), 0.0f);
    EXPECT_EQ(updater.GetFastIndex(), -1);
}

TEST_F(EntityStaggerUpdaterTest, ALoadedUpdaterGoesOnFromTheSavedCursorsAndCarry)
{
    updater.SetUp(4, 1, 2);
    AddTokens(6);
    updater.UpdateFast();
    updater.UpdateSlow(0);
    fast.Take();
    slow.Take();
    EXPECT_EQ(WriteToText([&](Fields& fields) { updater.DescribeState(fields); }),
              "slowIndex 2\nfastIndex 1\nfastUpdateEntityCount 0.500000\n");

    for (ArchiveType type : bothArchiveTypes)
    {
        Visits loadedFast;
        Visits loadedSlow;
        EntityStaggerUpdater loaded(loadedFast, loadedSlow);
        loaded.SetUp(4, 1, 2);
        // The positions are read while the list is still empty, so RestoreCursors has to follow
        // once the entities are in.
        CopyThrough(
            type, [&](Fields& fields) { updater.DescribeState(fields); },
            [&](Fields& fields) { loaded.DescribeState(fields); });
        for (Token& token : tokens)
            loaded.AddEntity(token);
        loaded.RestoreCursors();

        // 6 entities over 4 ticks owe 1.5, and the saved 0.5 makes it 2 with nothing left.
        loaded.UpdateFast();
        loaded.UpdateSlow(0);
        EXPECT_THAT(loadedFast.Take(), ElementsAre(1, 2));
        EXPECT_THAT(loadedSlow.Take(), ElementsAre(2, 3));
        EXPECT_EQ(loaded.GetFastCarry(), 0.0f);
    }
}

TEST_F(EntityStaggerUpdaterTest, ASavedPositionBeyondTheListGivesTheFirstEntity)
{
    ReadFromText("slowIndex 7\nfastIndex -1\nfastUpdateEntityCount 0.25\n",
                 [&](Fields& fields) { updater.DescribeState(fields); });
    AddTokens(3);
    updater.RestoreCursors();

    // Position 7 of 3 entities and position -1 both become 0, while the carry is kept as read.
    EXPECT_EQ(updater.GetSlowIndex(), 0);
    EXPECT_EQ(updater.GetFastIndex(), 0);
    EXPECT_EQ(updater.GetFastCarry(), 0.25f);
}

// A carry of a whole visit or more would have one tick visit that many entities.
TEST_F(EntityStaggerUpdaterTest, ASavedCarryOutsideOneVisitFailsTheRead)
{
    // A carry has to be at least 0 and below 1; a refused value does not reach the updater.
    for (const char* carry : {"1.0", "1e30", "-0.5"})
    {
        SCOPED_TRACE(carry);
        const std::string text = std::string("slowIndex 0\nfastIndex 0\nfastUpdateEntityCount ") + carry + "\n";
        const ArchiveResult result = ReadFromText(text, [&](Fields& fields) { updater.DescribeState(fields); });
        EXPECT_FALSE(result);
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("'fastUpdateEntityCount'")));
        EXPECT_EQ(updater.GetFastCarry(), 0.0f);
    }
}

} // namespace
} // namespace Velk
