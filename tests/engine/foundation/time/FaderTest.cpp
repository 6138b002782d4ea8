/*
 * Checks that a fader moves with the test clock, counted from FadeIn, and that Update tells
 * whether the value changed.
 */
#include "engine/foundation/time/Fader.h"
#include "tests/support/EngineTest.h"

namespace Velk
{
namespace
{

using FaderTest = EngineTest;

TEST_F(FaderTest, FadesFromWhenItIsToldToAndReportsOnlyChanges)
{
    Fader fader;
    EXPECT_FALSE(fader.Update(2.0f));

    AdvanceTime(10.0);
    fader.FadeIn();
    AdvanceTime(0.25);
    EXPECT_TRUE(fader.Update(2.0f));
    EXPECT_NEAR(fader.GetValue(), 0.5f, 0.001f);

    AdvanceTime(3.0);
    EXPECT_TRUE(fader.Update(2.0f));
    EXPECT_EQ(fader.GetValue(), 1.0f);
    EXPECT_FALSE(fader.Update(2.0f));

    // Setting the value it already has still makes the next Update report a change, once.
    fader.SetValue(1.0f);
    EXPECT_TRUE(fader.Update(2.0f));
    EXPECT_FALSE(fader.Update(2.0f));
}

} // namespace

} // namespace Velk
