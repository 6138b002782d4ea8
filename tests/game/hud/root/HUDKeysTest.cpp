/*
 * Presses keys in a scripted game and checks which HUD screen or dialog each press opens, closes
 * or leaves alone. The results are read straight after each tap from the HUD singleton, so the
 * tests count on a press being handled by the time TapKey returns. One test instead looks at the
 * quads drawn in a frame, to see the HUD darkened behind an open screen.
 */
#include "game/hud/gameover/GameOverWindow.h"
#include "game/hud/root/HUD.h"
#include "game/rules/GameClock.h"
#include "game/rules/LocalPlayer.h"
#include "game/screens/FrontEndScreen.h"
#include "game/screens/escape/EscapeMenuScreen.h"
#include "game/screens/players/PlayerScreen.h"
#include "game/screens/research/ResearchScreen.h"
#include "platform/devices/input/Key.h"
#include "tests/support/DrawingTest.h"
#include "tests/support/HudGame.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Velk
{
namespace
{

/// The HUD's screens worked from the keyboard of a game played through the interface: Escape for the way out, F1 for
/// research, F2 for the players and F10 for the game menu.
using HUDKeysTest = HudGame;

TEST_F(HUDKeysTest, EscapeClosesTheGameOverDialogAloneThenTheResearchScreen)
{
    HUD& hud = HUD::Get();
    TapKey(Key::F1);
    ASSERT_TRUE(hud.GetScreen<ResearchScreen>()->IsVisible());
    // Opened by a call and on top of the research screen, so that the first Escape has two things
    // it could close and the order shows.
    hud.GetWindow<GameOverWindow>()->Open();
    ASSERT_TRUE(hud.GetWindow<GameOverWindow>()->IsVisible());

    TapKey(Key::Escape);
    EXPECT_FALSE(hud.GetWindow<GameOverWindow>()->IsVisible());
    EXPECT_TRUE(hud.GetScreen<ResearchScreen>()->IsVisible()) << "one step at a time";
    TapKey(Key::Escape);
    EXPECT_FALSE(hud.GetScreen<ResearchScreen>()->IsVisible());
    EXPECT_FALSE(hud.IsAnyScreenOpen());
}

TEST_F(HUDKeysTest, EscapeWithNothingToCloseOpensTheGameMenuAndTheNextClosesIt)
{
    HUD& hud = HUD::Get();
    TapKey(Key::Escape);
    EXPECT_TRUE(hud.GetScreen<EscapeMenuScreen>()->IsVisible());
    TapKey(Key::Escape);
    EXPECT_FALSE(hud.IsAnyScreenOpen());

    // A press that closes a screen is used up by that: if it went on to the next step as well, the
    // game menu would be open here.
    TapKey(Key::F1);
    TapKey(Key::Escape);
    EXPECT_FALSE(hud.IsAnyScreenOpen()) << "the press that closes the research screen opens nothing";
}

TEST_F(HUDKeysTest, TheGameMenuHoldsTheScreensKeysAndTheGameStaysPaused)
{
    HUD& hud = HUD::Get();
    TapKey(Key::F10);
    ASSERT_TRUE(hud.GetScreen<EscapeMenuScreen>()->IsVisible());
    // Read once the menu is up, so that the comparison further down covers just the four taps in
    // between.
    const int tick = GameClock::Get().GetTick();
    for (const Key key : {Key::F1, Key::F2, Key::F3, Key::F4})
    {
        TapKey(key);
        EXPECT_TRUE(hud.GetScreen<EscapeMenuScreen>()->IsVisible()) << "key " << int(key);
    }
    EXPECT_FALSE(hud.GetScreen<ResearchScreen>()->IsVisible());
    EXPECT_FALSE(hud.GetScreen<PlayerScreen>()->IsVisible());
    EXPECT_EQ(GameClock::Get().GetTick(), tick);

    TapKey(Key::F10);
    EXPECT_FALSE(hud.IsAnyScreenOpen());
    // F2 did nothing under the menu and works again now, so the menu held the key rather than
    // switching it off for good.
    TapKey(Key::F2);
    EXPECT_TRUE(hud.GetScreen<PlayerScreen>()->IsVisible());
}

/// On a display wider than the screens, so that the HUD reaches beyond their sides.
class WideHUDKeysTest : public HudGame
{
protected:
    WideHUDKeysTest() : HudGame({1280, 720}) {}
};

TEST_F(WideHUDKeysTest, EachInGameScreenDimsTheWholeHudBehindIt)
{
    const Rectangle display = Rectangle::FromPositionAndSize({0, 0}, devices.window.GetClientSize());
    // On a display no wider than the screens, a veil cut to the screen's own width would pass too.
    ASSERT_GT(display.GetWidth(), FrontEndScreen::screenWidth);
    for (const Key key : {Key::F1, Key::F2, Key::F3, Key::F4})
    {
        TapKey(key);
        ASSERT_TRUE(HUD::Get().IsAnyScreenOpen()) << "key " << int(key);
        devices.graphics.BeginFrame();
        RunFrame();
        EXPECT_TRUE(std::ranges::any_of(GetDrawnQuads(devices.graphics.GetFrame()),
                                        [&](const DrawnQuad& quad) {
                                            const Color colour = Color::FromPacked(quad.color);
                                            return quad.area == display && colour.red == 0.0f && colour.alpha >= 0.8f;
                                        }))
            << "a dark veil over the top bar's ends, key " << int(key);
        // Each pass has to start with no screen open, because the next key would otherwise act on
        // the one left from this pass.
        TapKey(Key::Escape);
        ASSERT_FALSE(HUD::Get().IsAnyScreenOpen());
    }
}

TEST_F(HUDKeysTest, WhileNoPlayerIsWatchedOnlyTheGameMenuOpens)
{
    HUD& hud = HUD::Get();
    // The local player is shared state, so index 0 is put back at the end. The checks in between
    // are EXPECTs, which do not leave the test early, so that line is reached even when one fails.
    LocalPlayer::Get().SetIndex(LocalPlayer::none);
    TapKey(Key::F1);
    TapKey(Key::F2);
    EXPECT_FALSE(hud.IsAnyScreenOpen()) << "nobody's research, nor anybody's dealings";
    TapKey(Key::F10);
    EXPECT_TRUE(hud.GetScreen<EscapeMenuScreen>()->IsVisible());
    LocalPlayer::Get().SetIndex(0);
}

} // namespace
} // namespace Velk
