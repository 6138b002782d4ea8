/*
 * Checks which sounds the local player's news plays when a ship starts a phase jump. The ships
 * come from the ship fixture, the sounds go to a headless audio device, and taking the played
 * sounds after a call shows what that call started.
 */
#include "engine/media/sound/SoundSystem.h"
#include "game/entity/Entity.h"
#include "game/session/LocalPlayerNews.h"
#include "game/session/achievements/Achievements.h"
#include "game/session/events/GameEventSystem.h"
#include "game/units/interface/IUnitSound.h"
#include "game/units/interface/IUserInterface.h"
#include "tests/support/HeadlessDevices.h"
#include "tests/support/ShipsTest.h"
#include "tests/support/SoundFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velk
{
namespace
{

/// The local player's ships, which answer with the data's sounds.
class LocalPlayerNewsTest : public ShipsTest
{
protected:
    LocalPlayerNewsTest()
    {
        AddPlayers();
        SoundSystem::Get().LoadSoundData();
        SoundSystem::Get().Update(); // Nothing starts before the first frame.
    }

    std::vector<std::string> TakeSounds() { return TakePlayedSounds(devices.audio); }

    HeadlessDevices devices;
    bool isGameRunning = true;
    // Each of these three is built from members declared above it, so the order of declaration has
    // to stay.
    GameEventSystem events{GetGalaxy(), isGameRunning};
    Achievements achievements{GetGalaxy(), events, isGameRunning};
    LocalPlayerNews news{events, achievements};
};

TEST_F(LocalPlayerNewsTest, ACapitalShipAlwaysAnswersItsJumpAndAFrigateOnlyWhenSelected)
{
    Entity& capitalShip = CreateShip(capitalShipName, 0, {});
    Entity& frigate = CreateShip(frigateName, 0, {});

    news.PlayJumpSound(capitalShip);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"UnitJump"});
    // The ship also remembers which event it last answered, which tells this answer from another
    // that would play the same sound.
    EXPECT_EQ(capitalShip.GetIUnitSound()->GetLastEvent(), IUnitSound::UnitSoundEvent::OnStartPhaseJump);

    news.PlayJumpSound(frigate);
    EXPECT_TRUE(TakeSounds().empty()) << "an unselected frigate leaves quietly";

    // A unit's answers are spaced by a fraction of a second.
    AdvanceTime(1.0);
    // Selection is the one thing changed for the frigate apart from the time that has passed, so
    // the same call now plays.
    frigate.GetIUserInterface()->MarkInSelection(0.0f);
    news.PlayJumpSound(frigate);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"UnitJump"});
}

} // namespace
} // namespace Velk
