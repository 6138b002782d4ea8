/*
 * Sets pad states through devices.gamePads, lets GamePads turn them into listener calls and
 * compares the recorded texts. Each Poll empties the listener, so an expectation covers one poll,
 * while the axis count runs on until it is taken.
 */
#include "engine/media/input/GamePads.h"
#include "tests/engine/media/input/RecordingListener.h"
#include "tests/support/DrawingTest.h"

namespace Velk
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

template<class... Buttons>
GamePadState Holding(Buttons... buttons)
{
    // The fold yields an int, hence the cast. Without arguments it does not compile, since | has
    // no value for an empty pack.
    return {.buttons = std::uint16_t((int(buttons) | ...))};
}

class GamePadsTest : public DrawingTest
{
protected:
    std::vector<std::string> Poll()
    {
        pads.PollConnected(listener);
        return listener.Take();
    }

    std::vector<std::string> Poll(int index, const std::optional<GamePadState>& state)
    {
        devices.gamePads.SetState(index, state);
        return Poll();
    }

    GamePads& pads = GamePads::Get();
    RecordingListener listener;
};

TEST_F(GamePadsTest, ReportsOnlyANewPacket)
{
    using enum GamePadButton;

    EXPECT_THAT(Poll(0, Holding(Up, Right, Start, A)),
                ElementsAre("0: pad 0 to 1,-1", "0: button 0 down", "0: button 6 down"));
    EXPECT_THAT(Poll(), IsEmpty());
    // Six axes after two polls: the unchanged second poll reported none, not even centred ones.
    EXPECT_EQ(listener.TakeAxisCount(), 6);

    EXPECT_THAT(Poll(0, Holding(Up, Right, A, Y)), ElementsAre("0: button 0 up", "0: button 9 down"));
    // Left and Right cancel out to 0, and Down is +1.
    EXPECT_THAT(Poll(0, Holding(Left, Right, Down, A, Y)), ElementsAre("0: pad 0 to 0,1"));
}

TEST_F(GamePadsTest, StickIsDeadOnlyWhileBothAxesAre)
{
    EXPECT_THAT(Poll(0, GamePadState{.leftTrigger = 29, .leftStick = {7000, 7000}, .rightStick = {8688, -8688}}),
                IsEmpty());
    // The 7000 that was silent beside another 7000 is reported beside 9000, as 7000 / 32767 =
    // 0.2136. The trigger gives 51 / 255 = 0.2.
    EXPECT_THAT(
        Poll(0, GamePadState{.rightTrigger = 51, .leftStick = {7000, 9000}, .rightStick = {0, -8689}}),
        ElementsAre("0: axis 0 at 0.2136", "0: axis 1 at 0.2747", "0: axis 3 at -0.2652", "0: axis 5 at 0.2000"));

    LoadFonts();
    pads.DrawDebugState();
    EXPECT_THAT(GetTexts(), Contains(Field(&DrawnText::text, "sThumbRY:-8689")));
}

TEST_F(GamePadsTest, FurtherPadsAreReadFromBeingFoundToBeingUnplugged)
{
    EXPECT_THAT(Poll(2, Holding(GamePadButton::B)), IsEmpty());

    pads.FindPads();
    EXPECT_THAT(Poll(), ElementsAre("2: button 7 down"));

    // Losing the pad releases the button it still held.
    EXPECT_THAT(Poll(2, std::nullopt), ElementsAre("2: button 7 up"));
    EXPECT_FALSE(pads.IsConnected(2));
}

} // namespace
} // namespace Velk
