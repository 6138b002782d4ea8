/*
 * Checks the name tables of the debug switches and lags against the shared DebugSwitches object,
 * which both tests change through the member pointers held in the entries.
 */
#include "engine/foundation/text/Utf.h"
#include "game/rules/DebugSwitches.h"
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <set>

namespace Velk
{
namespace
{

using DebugSwitchesTest = EngineTest;

TEST_F(DebugSwitchesTest, EverySwitchHasItsOwnNameAndStartsOff)
{
    DebugSwitches& switches = DebugSwitches::Get();
    std::set<StringView> names;
    for (const DebugSwitchName& entry : GetDebugSwitchNames())
    {
        names.insert(entry.name);
        EXPECT_FALSE(switches.*entry.value) << ToUtf8(entry.name);

        switches.*entry.value = true;
        // Two entries that point to the same member would make this count 2.
        const auto isOn = [&](const DebugSwitchName& other) { return switches.*other.value; };
        EXPECT_EQ(std::ranges::count_if(GetDebugSwitchNames(), isOn), 1)
            << ToUtf8(entry.name) << " is a switch of its own";
        // Turned off again, or the next pass would count two switches.
        switches.*entry.value = false;
    }
    for (const DebugLagName& entry : GetDebugLagNames())
    {
        names.insert(entry.name);
        EXPECT_EQ(switches.*entry.value, 0) << ToUtf8(entry.name);
    }
    // The set takes a name once, so a name used twice, even by a switch and a lag, would lower
    // this count.
    EXPECT_EQ(names.size(), 104u);
    EXPECT_EQ(GetDebugSwitchNames().front().name, u"Show GreenScreen");
    EXPECT_EQ(GetDebugSwitchNames().back().name, u"Take ScreenShot On SingleStep");
}

TEST_F(DebugSwitchesTest, AGameStartTurnsOffOnlyDamageAndSlotCheats)
{
    DebugSwitches& switches = DebugSwitches::Get();
    for (const DebugSwitchName& entry : GetDebugSwitchNames())
        switches.*entry.value = true;
    switches.ResetForGameStart();
    // The right side is false just for the two cheats, so every other switch must still be on.
    for (const DebugSwitchName& entry : GetDebugSwitchNames())
        EXPECT_EQ(switches.*entry.value, entry.name != u"Damage Disabled" && entry.name != u"No Slot Restrictions")
            << ToUtf8(entry.name);
}

} // namespace
} // namespace Velk
