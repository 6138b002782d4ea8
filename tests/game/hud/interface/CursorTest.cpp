/*
 * Checks which image and hot spot the cursor hands to the graphics device for each state, using a
 * headless device that records what it was told to show. The data is copied and the device started
 * before a test initializes the cursor, which loads its images at that point.
 */
#include "engine/foundation/files/FilePath.h"
#include "engine/media/device/D3D9Device.h"
#include "game/hud/interface/Cursor.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessDevices.h"

#include <filesystem>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using State = Cursor::RenderState;

class CursorTest : public EngineTest
{
protected:
    CursorTest()
    {
        CopyData("data");
        devices.StartGraphics();
    }
    // This body runs before the devices member is destroyed, so the cursor shuts down while its
    // device still exists.
    ~CursorTest() override { cursor.Shutdown(); }

    const HeadlessGraphicsDevice::Cursor& GetShown() const { return devices.graphics.GetCursor(); }

    HeadlessDevices devices;
    Cursor& cursor = Cursor::Get();
};

TEST_F(CursorTest, EachStateShowsItsImageAtItsHotSpot)
{
    cursor.Initialize();
    EXPECT_EQ(cursor.GetState(), State::Normal);
    EXPECT_TRUE(GetShown().isVisible);
    EXPECT_EQ(GetShown().hotSpot, (Point{10, 5}));

    // Normal and None are checked on their own, as they have another hot spot and no image.
    for (int state = int(State::Attack); state < int(State::Count); ++state)
    {
        cursor.SetState(State(state));
        EXPECT_TRUE(GetShown().isVisible) << state;
        EXPECT_EQ(GetShown().hotSpot, (Point{8, 1})) << state;
    }
    cursor.SetState(State::None);
    EXPECT_FALSE(GetShown().isVisible);
}

TEST_F(CursorTest, AResetShowsThePlainCursorAndAStateAlreadyShownIsLeftAlone)
{
    cursor.Initialize();
    cursor.SetState(State::Ping);
    // The change of parameters resets the device, which drops the Ping state.
    D3D9Device::Get().ChangePresentParameters(D3D9Device::Get().GetSettings(), true);
    EXPECT_EQ(cursor.GetState(), State::Normal);

    // Whatever the device shows now is not asked again for the state that it already shows.
    devices.graphics.SetCursorVisible(false);
    // The device was hidden behind the cursor's back, so a repeated request would have made it
    // visible again.
    cursor.SetState(State::Normal);
    EXPECT_FALSE(GetShown().isVisible);
}

TEST_F(CursorTest, AStateWhoseImageIsMissingShowsNoCursor)
{
    // The file has to go before Initialize, which is where its absence is reported.
    std::filesystem::remove("Textures/Cursor_Focus.tga");
    cursor.Initialize();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cursor_Focus.tga")));

    cursor.SetState(State::Focus);
    EXPECT_FALSE(GetShown().isVisible);
    EXPECT_EQ(cursor.GetRenderStateInfo(State::Focus).texture, nullptr);
    // The missing image affects its own state only, and the next state brings the cursor back.
    cursor.SetState(State::Attack);
    EXPECT_TRUE(GetShown().isVisible);
}

} // namespace

} // namespace Velk
