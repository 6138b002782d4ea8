/*
 * Checks what an entity is on its own: which interfaces it answers, its state before it joins a
 * galaxy, where its memory comes from and how references to it are saved. Queries go through a
 * table shared by the class, creation through a pool that falls back on the heap, and loaded
 * references through an identifier map that fills the pointers in at the end.
 */
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/EntityPool.h"
#include "game/entity/UIDMap.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/GalaxyTest.h"
#include "tests/support/TestEntities.h"

#include <gmock/gmock.h>

namespace Velk
{
namespace
{

class EntityTest : public GalaxyTest
{
protected:
    EntityTest() : GalaxyTest(AddTestEntityClasses) {}
};

TEST_F(EntityTest, AnswersTheQueriesOfItsFeaturesAndNoOthers)
{
    Entity& unit = Create(TestUnit::definitionName);
    // Tries each feature and not just the expected ones, so an answer too many fails as well as a
    // missing one.
    for (EntityInterface feature : EnumValues<EntityInterface>())
        EXPECT_EQ(unit.Answers(feature), TestUnit::Answers::Contains(feature)) << EnumName(feature);

    auto& asUnit = static_cast<TestUnit&>(unit);
    // A base part may lie at another address than the object, so the expected pointer comes from a
    // cast of the whole.
    EXPECT_EQ(unit.GetISpatial(), static_cast<ISpatial*>(&asUnit));
    EXPECT_EQ(unit.GetIArchive(), static_cast<IArchive*>(&asUnit));
    EXPECT_EQ(unit.GetIAttacker(), nullptr);
}

TEST_F(EntityTest, EveryEntityOfAClassAnswersWithItsOwnPartsAndNothingForWhatIsNoFeature)
{
    // The class's table of parts is filled by the first query of one of its entities and serves them all.
    Entity& first = Create(TestUnit::definitionName);
    Entity& second = Create(TestUnit::definitionName);
    // Both are asked, since part pointers kept from the first entity would be right for it and
    // wrong for the second.
    for (Entity* unit : {&first, &second})
    {
        auto& asUnit = static_cast<TestUnit&>(*unit);
        EXPECT_EQ(unit->GetISpatial(), static_cast<ISpatial*>(&asUnit));
        EXPECT_EQ(unit->GetIRelease(), static_cast<IRelease*>(&asUnit));
        EXPECT_FALSE(unit->Answers(EntityInterface::Invalid));
        EXPECT_FALSE(unit->Answers(EntityInterface::Count));
    }
}

TEST_F(EntityTest, ANewEntityBelongsToNoGalaxyAndHasNoIdentifier)
{
    // Create puts one token in the galaxy, here only for its definition.
    const EntityDef& definition = Create(TestToken::definitionName).GetDefinition();
    const std::unique_ptr<Entity> prototype = EntityPool::Get().CreatePrototype(definition);
    ASSERT_TRUE(prototype);
    EXPECT_EQ(prototype->GetGalaxy(), nullptr);
    EXPECT_EQ(prototype->GetID(), -1);
    EXPECT_EQ(prototype->GetDebugName().View(), u"TestToken:-1");
    EXPECT_EQ(prototype->GetICheckSum()->GetCheckSum(), 0u) << "computable before it joins";
}

TEST_F(EntityTest, APoolGivesItsCapacityAndThenTheHeap)
{
    EntityPool& pool = EntityPool::Get();
    pool.SetCapacities();
    const int capacity = EntityPool::GetCapacity(EntityPoolGroup::Debris);
    const EntityDef& definition = Create(TestToken::definitionName).GetDefinition();

    std::vector<Entity*> entities;
    // Makes as many entities as there are blocks. The galaxy's token already holds one, so with a
    // capacity of 4 the last of the 4 made here goes to the heap.
    for (int made = 1; made < capacity + 1; ++made)
        entities.push_back(pool.CreateEntity(definition));
    const Pool* blocks = pool.FindPool(EntityPoolGroup::Debris);
    EXPECT_EQ(blocks->GetUsedCount(), capacity);
    EXPECT_EQ(blocks->GetOverflowCount(), 1);

    pool.ReleaseEntity(entities.back());
    EXPECT_EQ(blocks->GetOverflowCount(), 0);
    pool.ReleaseEntity(entities.front());
    Entity* again = pool.CreateEntity(definition);
    EXPECT_EQ(again, entities.front()) << "the block freed last comes first";
    entities.front() = again;
    // The last was released above and must not be released twice.
    entities.pop_back();
    for (Entity* entity : entities)
        pool.ReleaseEntity(entity);
    EXPECT_EQ(blocks->GetUsedCount(), 1) << "the galaxy's own token";
}

TEST_F(EntityTest, ReferencesAreIdentifiersOnDiskAndPointersOnceTheLoadIsDone)
{
    Entity& first = Create(TestUnit::definitionName);
    Entity& second = Create(TestUnit::definitionName);
    Entity* none = nullptr;
    EntityList list = {&second, nullptr, &first};
    const auto describe = [&](Fields& fields) {
        fields("none", ArchivableEntityPtr(none, EntityKinds::any));
        fields("numEntities", ArchivableEntityPtrList(list, EntityKinds::any));
    };
    EXPECT_EQ(WriteToText(describe), "none -1\nnumEntities 3\nid 1\nid -1\nid 0\n");

    // Starts with content to show that reading appends: the result has these two and then ids 1
    // and 0, while -1 and the unknown 7 add nothing.
    EntityList read = {&first, &first};
    none = &first;
    {
        UIDMap identifiers;
        identifiers.Register(second, 1);
        identifiers.Register(first, 0);
        ReadFromText("none -1\nnumEntities 4\nid 1\nid -1\nid 0\nid 7\n", [&](Fields& fields) {
            fields("none", ArchivableEntityPtr(none, EntityKinds::any));
            fields("numEntities", ArchivableEntityPtrList(read, EntityKinds::any));
        });
        EXPECT_EQ(none, &first) << "untouched until the fix-ups";
        // The fix-ups write to the variables themselves, so those have to be alive here; the
        // wrappers passed to fields are already gone.
        identifiers.ResolveFixups();
    }
    EXPECT_EQ(none, nullptr);
    EXPECT_THAT(read, testing::ElementsAre(&first, &first, &second, &first)) << "a list keeps no null";
}

} // namespace
} // namespace Velk
