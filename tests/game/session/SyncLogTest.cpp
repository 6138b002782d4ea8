/*
 * Checks that text printed through the shared SyncLog reaches the checksum folder only between a
 * SyncMonitor's OpenLog and its Reset or destruction, and is dropped at other times.
 */
#include "engine/services/Settings.h"
#include "game/rules/LocalPlayer.h"
#include "game/rules/SyncLog.h"
#include "game/session/SyncMonitor.h"
#include "tests/support/GalaxyTest.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <memory>

namespace Velk
{
namespace
{

class SyncLogTest : public GalaxyTest
{
};

TEST_F(SyncLogTest, TheSimulationWritesIntoTheLogOfTheGameWhileItIsOpen)
{
    SyncLog::Printf("before %d\n", 1);
    // Both the setting and the player index must be in place before OpenLog: logging is off
    // otherwise, and index 3 gives the file its name, SyncLog-Player3.txt.
    Settings::Get().SetBool(SettingKey::IsCheckSumLoggingOn, true);
    LocalPlayer::Get().SetIndex(3);
    auto monitor = std::make_unique<SyncMonitor>();
    monitor->OpenLog();
    EXPECT_TRUE(SyncLog::Get().IsOpen());
    SyncLog::Printf("PushNewOrder on %s: %s\n", "Ship:4", "EXPLORE");
    monitor->Reset();
    SyncLog::Printf("after reset\n");
    EXPECT_FALSE(SyncLog::Get().IsOpen());
    EXPECT_EQ(ReadWholeFile(GetUserFolder() / "Checksum" / "SyncLog-Player3.txt"),
              "\xEF\xBB\xBFPushNewOrder on Ship:4: EXPLORE\n");

    monitor->OpenLog();
    monitor.reset();
    SyncLog::Printf("after the monitor\n");
    EXPECT_FALSE(SyncLog::Get().IsOpen()) << "the log went with its monitor";
}

} // namespace
} // namespace Velk
