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
    std::set<std::string_view> names;
    for (const DebugSwitchName& entry : GetDebugSwitchNames())
    {
        names.insert(entry.name);
        EXPECT_FALSE(switches.*entry.value) << entry.name;

        switches.*entry.value = true;
        const auto isOn = [&](const DebugSwitchName& other) { return switches.*other.value; };
        EXPECT_EQ(std::ranges::count_if(GetDebugSwitchNames(), isOn), 1) << entry.name << " is a switch of its own";
        switches.*entry.value = false;
    }
    for (const DebugLagName& entry : GetDebugLagNames())
    {
        names.insert(entry.name);
        EXPECT_EQ(switches.*entry.value, 0) << entry.name;
    }
    EXPECT_EQ(names.size(), 104u);
    EXPECT_EQ(GetDebugSwitchNames().front().name, "Show GreenScreen");
    EXPECT_EQ(GetDebugSwitchNames().back().name, "Take ScreenShot On SingleStep");
}

TEST_F(DebugSwitchesTest, AGameStartTurnsOffOnlyDamageAndSlotCheats)
{
    DebugSwitches& switches = DebugSwitches::Get();
    for (const DebugSwitchName& entry : GetDebugSwitchNames())
        switches.*entry.value = true;
    switches.ResetForGameStart();
    for (const DebugSwitchName& entry : GetDebugSwitchNames())
        EXPECT_EQ(switches.*entry.value, entry.name != "Damage Disabled" && entry.name != "No Slot Restrictions")
            << entry.name;
}

} // namespace
} // namespace Velk
