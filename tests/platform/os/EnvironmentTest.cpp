/*
 * Checks which folder Os::GetUserDataFolder derives from HOME and XDG_DATA_HOME.
 */
#include "platform/os/Environment.h"
#include "tests/support/ScopedVariable.h"

#include <gtest/gtest.h>

namespace Velk
{
namespace
{

TEST(EnvironmentTest, UserDataLivesBelowHomeUnlessAnAbsoluteFolderIsChosen)
{
    const ScopedVariable home("HOME", "/home/ada");
    ScopedVariable dataHome("XDG_DATA_HOME", "/data");
    EXPECT_EQ(Os::GetUserDataFolder(), "/data");

    // Each of these counts as no choice, so the folder falls back to .local/share below HOME.
    for (const char* unusable : std::initializer_list<const char*>{nullptr, "", "relative"})
    {
        dataHome.Set(unusable);
        EXPECT_EQ(Os::GetUserDataFolder(), "/home/ada/.local/share");
    }
}

} // namespace
} // namespace Velk
