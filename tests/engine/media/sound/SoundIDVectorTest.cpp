/*
 * Checks that a list hands out its sounds in a circle beginning with the second, and that an empty
 * list gives an unset sound.
 */
#include "engine/media/sound/SoundIDVector.h"

#include <gtest/gtest.h>

namespace Velk
{
namespace
{

TEST(SoundIDVectorTest, SoundsTakeTurnsFromTheSecondOn)
{
    const SoundIDVector sounds = {SoundID(u"A"), SoundID(u"B"), SoundID(u"C")};

    for (StringView expected : {u"B", u"C", u"A", u"B"})
        EXPECT_EQ(sounds.GetNextSoundID().GetName(), expected);
}

TEST(SoundIDVectorTest, AnEmptyListGivesNoSound)
{
    EXPECT_FALSE(SoundIDVector().GetNextSoundID().IsSet());
}

} // namespace
} // namespace Velk
