/*
 * Checks how pointers to entities are written as IDs and restored in two phases. Reading notes
 * each ID with the UIDMap alive at the time, and ResolveFixups later turns the noted IDs into
 * pointers to the entities registered with that map. A test therefore creates the map, registers
 * entities, reads and resolves, in that order. The last test needs no map, as it stores kinds of
 * entities by the names of their definitions.
 */
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/UIDMap.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/GalaxyTest.h"
#include "tests/support/TestEntities.h"

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

class ArchivableEntityPtrTest : public GalaxyTest
{
protected:
    ArchivableEntityPtrTest() : GalaxyTest(AddTestEntityClasses) {}

    // Made in this order, they get the IDs 0 and 1 that the written text expects.
    Entity& first = Create(TestUnit::definitionName);
    Entity& second = Create(TestUnit::definitionName);
};

TEST_F(ArchivableEntityPtrTest, AFixedArrayHoldsEverySlotAndAFixedVectorItsCount)
{
    FixedArray<Entity*, 4> targets = {nullptr, &second, nullptr, &first};
    FixedVector<Entity*, 3> weapons = {&first, nullptr};
    const auto describe = [](FixedArray<Entity*, 4>& array, FixedVector<Entity*, 3>& vector) {
        return [&](Fields& fields) {
            ArchivableEntityPtrArray arrayIDs(array, EntityKinds::any);
            fields("BankTargets", arrayIDs);
            ArchivableEntityPtrFixedVector(vector, EntityKinds::any).Describe(fields);
        };
    };
    // Null is written as -1 in both containers. The array has no count, since its four slots are
    // fixed, while the vector writes the 2 elements it holds of a possible 3.
    const std::string text = "BankTargets\n\tEntityID -1\n\tEntityID 1\n\tEntityID -1\n\tEntityID 0\n"
                             "NumEntites 2\nEntityID 0\nEntityID -1\n";
    EXPECT_EQ(WriteToText(describe(targets, weapons)), text);

    // Filled with first, so the array's null slots show that a -1 read back overwrites what stood
    // there. The vector's old element stays, and the read adds to it.
    FixedArray<Entity*, 4> readTargets = {&first, &first, &first, &first};
    FixedVector<Entity*, 3> readWeapons = {&second};
    {
        // Nothing hands the map to ReadFromText, so it has to exist before the read starts. The
        // pointers are complete only after ResolveFixups.
        UIDMap identifiers;
        identifiers.Register(first, 0);
        identifiers.Register(second, 1);
        ReadFromText(text, describe(readTargets, readWeapons));
        identifiers.ResolveFixups();
    }
    EXPECT_EQ(readTargets, targets);
    EXPECT_THAT(readWeapons, ElementsAre(&second, &first)) << "a counted array keeps no null";
}

TEST_F(ArchivableEntityPtrTest, IdentifiersBeyondTheRoomOfAFixedVectorAreWarnedOfAndDropped)
{
    FixedVector<Entity*, 3> weapons;
    int after = 0;
    {
        UIDMap identifiers;
        identifiers.Register(first, 0);
        identifiers.Register(second, 1);
        ReadFromText("NumEntites 5\nEntityID 1\nEntityID 0\nEntityID 1\nEntityID 0\nEntityID 1\nafter 7\n",
                     [&](Fields& fields) {
                         ArchivableEntityPtrFixedVector(weapons, EntityKinds::any).Describe(fields);
                         fields("after", after);
                     });
        // Only the three IDs that fit leave a fixup. The other two are consumed all the same, or
        // the read would not reach the field after them.
        EXPECT_EQ(identifiers.GetFixupCount(), 3);
        identifiers.ResolveFixups();
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NumEntites exceeds the maximum allowed. 5 requested but only 3")));
    EXPECT_THAT(weapons, ElementsAre(&second, &first, &second));
    EXPECT_EQ(after, 7);
}

// A list or counted array never keeps a null for an entity that is gone. Where the map checks its references, one that
// names nothing gives the whole load up: every reference read is left null and every element leaves its container.
TEST_F(ArchivableEntityPtrTest, AnIdentifierThatNamesNothingLeavesItsListOrGivesACheckedLoadUp)
{
    // ID 7 is registered to nobody and stands in both the list and the vector. Unchecked, the
    // members 0, 7, 1 become first and second, the weapons 7, 1 become second alone, and target
    // still resolves.
    const std::string text = "numMembers 3\nid 0\nid 7\nid 1\nNumEntites 2\nEntityID 7\nEntityID 1\ntarget 1\n";
    const auto read = [&](EntityList& members, FixedVector<Entity*, 4>& weapons, Entity*& target, bool isChecked) {
        UIDMap identifiers;
        identifiers.Register(first, 0);
        identifiers.Register(second, 1);
        identifiers.SetChecking(isChecked);
        ReadFromText(text, [&](Fields& fields) {
            fields("numMembers", ArchivableEntityPtrList(members, EntityKinds::any));
            ArchivableEntityPtrFixedVector(weapons, EntityKinds::any).Describe(fields);
            fields("target", ArchivableEntityPtr(target, EntityKinds::any));
        });
        return identifiers.ResolveFixups();
    };

    EntityList members;
    FixedVector<Entity*, 4> weapons;
    Entity* target = nullptr;
    EXPECT_EQ(read(members, weapons, target, false), 0);
    EXPECT_THAT(members, ElementsAre(&first, &second));
    EXPECT_THAT(weapons, ElementsAre(&second));
    EXPECT_EQ(target, &second);

    EntityList checkedMembers;
    FixedVector<Entity*, 4> checkedWeapons;
    Entity* checkedTarget = nullptr;
    // Both references to 7 are counted, though only the first is reported. target names a real
    // entity and is still left null, because a checked load is all or nothing.
    EXPECT_EQ(read(checkedMembers, checkedWeapons, checkedTarget, true), 2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Entity Ref not found: 7")));
    EXPECT_TRUE(checkedMembers.IsEmpty());
    EXPECT_TRUE(checkedWeapons.IsEmpty());
    EXPECT_EQ(checkedTarget, nullptr);
}

/// Who a test's members name as the one listing them.
Entity* memberLister = nullptr;

// The lambda captures nothing and answers through memberLister, so a test has to set that variable
// before it resolves references of this kind.
constexpr EntityKind member{
    .name = "member", .feature = EntityInterface::ISpatial, .listerOf = [](Entity&) { return memberLister; }};
// A required reference may not be null, so -1 is refused here where the kind any accepts it.
constexpr EntityKind requiredUnit{.name = "unit", .feature = EntityInterface::ISpatial, .isRequired = true};

// A load is refused, every reference left null and every element out of its list, unless each reference names an
// entity of the kind that its holder follows it to, each identifier is one entity's, and an element that one entity
// alone may list is listed by the entity whose state holds it, and once: the report names the first that is not.
TEST_F(ArchivableEntityPtrTest, AReferenceOfAnotherKindOrListerIsRefusedWithItsLabel)
{
    Entity& token = Create(TestToken::definitionName);
    memberLister = &first;
    struct Case
    {
        const char* text;
        const char* report;
        bool isSecondAlsoZero = false;
        bool isSecondLast = true; ///< Whose state holds the members: the entity registered last.
    };
    // Each text breaks a single rule. In the fourth, second is registered last and so holds the
    // list, but memberLister says that first lists the member. The fifth registers first last, so
    // the lister is right and only the repeated ID 1 is refused.
    const Case cases[] = {
        {"target 2\nbody 0\nmembers 0\n", "Entity Ref 2 of \"target\" names no entity in space\n"},
        {"target 0\nbody -1\nmembers 0\n", "Entity Ref -1 of \"body\" names no unit\n"},
        {"target 0\nbody 0\nmembers 0\n", "Two entities have the Entity ID 0\n", true},
        {"target 0\nbody 0\nmembers 1\nid 0\n", "Entity Ref 0 of \"members\" names a member of another entity\n"},
        {"target 0\nbody 0\nmembers 2\nid 1\nid 1\n",
         "Entity Ref 1 of \"members\" names a member that is listed twice\n", false, false},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.text);
        // Both start out set, so finding them null afterwards proves that the load cleared them,
        // even the one whose own reference was valid.
        Entity* target = &first;
        Entity* body = &first;
        EntityList members;
        int refusedCount = 0;
        {
            UIDMap identifiers;
            identifiers.Register(token, 2);
            // The order matters: the map takes the entity registered last as the one whose state
            // is being read. The IDs are the same in both orders, 0 for first and 1 for second.
            identifiers.Register(test.isSecondLast ? first : second, test.isSecondLast ? 0 : 1);
            identifiers.Register(test.isSecondLast ? second : first, test.isSecondLast ? 1 : 0);
            if (test.isSecondAlsoZero)
                identifiers.Register(second, 0);
            ReadFromText(test.text, [&](Fields& fields) {
                fields("target", ArchivableEntityPtr(target, EntityKinds::spatial));
                fields("body", ArchivableEntityPtr(body, requiredUnit));
                fields("members", ArchivableEntityPtrList(members, member));
            });
            refusedCount = identifiers.ResolveFixups();
        }
        EXPECT_GT(refusedCount, 0);
        EXPECT_THAT(TakeErrors(), ElementsAre(test.report));
        EXPECT_EQ(target, nullptr);
        EXPECT_EQ(body, nullptr);
        EXPECT_TRUE(members.IsEmpty());
    }
}

TEST_F(ArchivableEntityPtrTest, KindsOfEntitiesAreStoredByName)
{
    Entity* unit = EntitySystem::Get().ResolveDefName(EntityDefName(u"TestUnit"));
    Entity* token = EntitySystem::Get().ResolveDefName(EntityDefName(u"TestToken"));
    EntityList kinds = {unit, token};
    EXPECT_EQ(WriteToText([&](Fields& fields) { fields("numKinds", ArchivableDummyEntityPtrList(kinds)); }),
              "numKinds 2\ndefName \"TestUnit\"\ndefName \"TestToken\"\n");

    // A name that the game lacks reads as an empty entry, which is written back as the empty name.
    EntityList read = {token};
    // testtoken finds TestToken despite its case. The unknown TestCruiser keeps its place as null,
    // unlike a missing ID in a list of pointers, so the entry already there and the three read
    // make four.
    ReadFromText("numKinds 3\ndefName \"testtoken\"\ndefName \"TestCruiser\"\ndefName \"TestUnit\"\n",
                 [&](Fields& fields) { fields("numKinds", ArchivableDummyEntityPtrList(read)); });
    EXPECT_THAT(TakeErrors(), ElementsAre("Entity Ref not found: TestCruiser\n"));
    EXPECT_THAT(read, ElementsAre(token, token, nullptr, unit));
    EXPECT_EQ(WriteToText([&](Fields& fields) { fields("numKinds", ArchivableDummyEntityPtrList(read)); }),
              "numKinds 4\ndefName \"TestToken\"\ndefName \"TestToken\"\ndefName \"\"\ndefName \"TestUnit\"\n");
}

} // namespace
} // namespace Velk
