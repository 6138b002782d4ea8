/*
 * Checks that a NameRef cuts a name to its capacity, when made and when read, and keeps it when
 * the label is missing.
 */
#include "engine/foundation/records/NameRef.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

namespace Velk
{
namespace
{

using NameRefTest = EngineTest;

TEST_F(NameRefTest, KeepsWhatFitsItsCapacityAndLeavesAMissingLabelAlone)
{
    // A capacity of 6 keeps 5 characters.
    NameRef sound(u"Thunderclap", 6);
    EXPECT_EQ(sound.GetName(), u"Thund");
    const auto describe = [&](Fields& fields) { fields("sound", sound); };

    ReadFromText("sound \"Whisper\"\n", describe);
    EXPECT_EQ(sound.GetName(), u"Whisp");
    // Clears the errors so far, so the check below sees only the missing label.
    TakeErrors();

    ReadFromText("", describe);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("missing Label")));
    EXPECT_EQ(WriteToText(describe), "sound \"Whisp\"\n");
}

} // namespace
} // namespace Velk
