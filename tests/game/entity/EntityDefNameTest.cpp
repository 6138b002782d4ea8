/*
 * Checks how a definition's name is cut, compared, read and written, alone and in a list.
 */
#include "game/entity/EntityDefName.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

#include <string>

namespace Velk
{
namespace
{

using EntityDefNameTest = EngineTest;

TEST_F(EntityDefNameTest, OnlyTheExactNameInvalidReadsAsNoDefinition)
{
    EntityDefName name(u"Scout");
    const auto describe = [&](Fields& fields) { fields("ship", name); };

    // The name starts out set, so the read has to clear it, and an unset name is written as an
    // empty string rather than as Invalid.
    ReadFromText("ship \"Invalid\"\n", describe);
    EXPECT_FALSE(name.IsSet());
    EXPECT_EQ(WriteToText(describe), "ship \"\"\n");

    ReadFromText("ship \"invalid\"\n", describe);
    EXPECT_EQ(name, EntityDefName(u"invalid"));
}

TEST_F(EntityDefNameTest, KeepsSeventyNineCharacters)
{
    // Of 80 characters the last is dropped.
    EXPECT_EQ(EntityDefName(std::u16string(80, u'a')).GetName(), std::u16string(79, u'a'));
}

TEST_F(EntityDefNameTest, UnresolvedNamesThatDifferInCaseAreUnequal)
{
    EXPECT_NE(EntityDefName(u"Frigate"), EntityDefName(u"frigate"));
}

TEST_F(EntityDefNameTest, ReadingAListAddsToItAndWritingDoesNot)
{
    EntityDefNameDynamicVector names;
    ReadFromText("count 1\nentityDefName \"Scout\"\n", names);
    // 1 entry and then 2 more make 3, and the unset one keeps its place.
    ReadFromText("count 2\nentityDefName \"Invalid\"\nentityDefName \"Raider\"\n", names);

    EXPECT_EQ(WriteToText(names), "count 3\nentityDefName \"Scout\"\nentityDefName \"\"\nentityDefName \"Raider\"\n");
    EXPECT_EQ(names.GetCount(), 3);
}

} // namespace
} // namespace Velk
