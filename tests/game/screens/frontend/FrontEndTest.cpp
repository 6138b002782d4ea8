/*
 * Runs the front end on a clock that the tests move, and checks its way from the logos to the
 * menus, its hand-over to a game and back, and what it draws. One fixture joins front end, game
 * and display window by hand; the other runs the whole program on a headless device for checks of
 * pixels and camera. While a screen shows, OpenScreen only names the next one: the current id
 * changes once the fade's time has passed and a frame has run. That is why the tests alternate
 * AdvanceTime and RunFrame. Closing the front end or its current screen ends the showing without
 * that wait.
 */
#include "engine/core/Core.h"
#include "engine/foundation/text/Utf.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "engine/media/fonts/FontSystem.h"
#include "engine/media/meshes/MeshSystem.h"
#include "engine/media/movies/MoviePlayer.h"
#include "engine/media/textures/TextureSystem.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "engine/ui/windows/MainWindow.h"
#include "game/entity/EntitySystem.h"
#include "game/galaxy/Galaxy.h"
#include "game/hud/PresentationSaves.h"
#include "game/hud/root/HUD.h"
#include "game/player/research/records/ResearchField.h"
#include "game/rules/GameClock.h"
#include "game/screens/FrontEndScreen.h"
#include "game/screens/escape/EscapeMenuScreen.h"
#include "game/screens/frontend/FrontEnd.h"
#include "game/screens/frontend/MainMenuScreen.h"
#include "game/screens/frontend/MovieScreen.h"
#include "game/screens/online/NOXLoginScreen.h"
#include "game/screens/research/ResearchScreen.h"
#include "game/session/Game.h"
#include "game/view/GalaxyView.h"
#include "game/view/camera/CameraController.h"
#include "game/view/scene/CameraSystem.h"
#include "platform/devices/Devices.h"
#include "platform/devices/headless/graphics/HeadlessGraphicsDevice.h"
#include "platform/devices/headless/window/ScriptedWindow.h"
#include "platform/devices/movies/MovieDevice.h"
#include "tests/support/DrawnFrontEnd.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameStarts.h"
#include "tests/support/KeptPictures.h"
#include "tests/support/TestFiles.h"
#include "tests/support/network/ScriptedLobby.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using enum FrontEndScreenId;

/// A game over the game's data with the front end of the program, its screens made.
class FrontEndTest : public EngineTest
{
protected:
    FrontEndTest()
    {
        CopyData("data");
        // Without movies each of the first three screens shows a logo for a fixed time, which lets
        // PassTheLogos walk through them by the clock.
        Settings::Get().SetBool(SettingKey::ShowIntroMovies, false);
        // PlayNewGame compares these checksums, so both settings are in place before the game
        // initializes.
        Settings::Get().SetInt(SettingKey::CalculateCheckSumDetail, 3);
        Settings::Get().SetInt(SettingKey::CalculateCheckSumTickFrequency, 1);
        StringSystem::Get().Load();
        BrushSystem::Get().LoadBrushSets();
        // The game gets a pointer into the front end, while the front end's screens need the
        // initialized game. So the game is made first and the screens afterwards.
        game = std::make_unique<Game>(&frontEnd.GetGameFrontEnd());
        EXPECT_TRUE(game->Initialize());
        frontEnd.CreateScreens(*game);
        display.SetArea({0, 0, 1280, 1024});
        display.AddChild(frontEnd);
    }

    ~FrontEndTest() override
    {
        // Undoes the constructor backwards: the front end leaves the display, then closes and
        // drops its screens while the game they were made from still runs.
        display.RemoveChild(frontEnd);
        frontEnd.Close();
        frontEnd.DestroyScreens();
        game->Shutdown();
    }

    /// A drawn frame: the front end steps, then its screens draw.
    void RunFrame()
    {
        frontEnd.Update();
        display.RenderTree({});
        WindowPainter::Get().Flush();
    }

    /// The ticks of a new game on "Crossing", as the checksums sum them.
    std::vector<std::uint32_t> PlayNewGame(int ticks)
    {
        // Each call begins from the same start and ends its game, so the sums of two calls can be
        // compared tick by tick.
        EXPECT_TRUE(game->StartGame(MakeComputersOnCrossingStart(5)));
        std::vector<std::uint32_t> sums;
        for (int tick = 0; tick < ticks; ++tick)
        {
            game->SimulateTick();
            sums.push_back(game->GetSyncMonitor().GetCheckSum());
        }
        game->EndGame(false);
        return sums;
    }

    /// Screens 0 to 2 pass, each after its logo's time, and the main menu is asked for.
    void PassTheLogos()
    {
        frontEnd.OpenScreen(PublisherLogo);
        // Each round, the first frame finds the screen current, the second comes 0.01 s after the
        // logo's time and asks for the next screen, and the third comes a second later, long after
        // the fade, and makes the change. The next round depends on that change being done.
        for (FrontEndScreenId id : {PublisherLogo, DeveloperLogo, OpeningCinematic})
        {
            RunFrame();
            // A failed assertion returns from this helper only, so the calling test goes on;
            // callers check the current screen themselves where it matters.
            ASSERT_EQ(frontEnd.GetCurrentScreenId(), id);
            AdvanceTime(MovieScreen::logoSeconds + 0.01);
            RunFrame();
            AdvanceTime(1.0);
            RunFrame();
        }
    }

    // Members are destroyed from the last to the first: the game goes before the front end it
    // points into, and the display goes last.
    Window display{u"Display"};
    FrontEnd frontEnd;
    std::unique_ptr<Game> game;
};

TEST_F(FrontEndTest, ShowsEachLogoForItsTimeAndFadesBetweenScreens)
{
    frontEnd.OpenScreen(PublisherLogo);
    RunFrame();
    // Nothing was shown: the first screen is at once, fully drawn.
    ASSERT_EQ(frontEnd.GetCurrentScreenId(), PublisherLogo);
    EXPECT_TRUE(frontEnd.GetScreen(PublisherLogo)->IsVisible());
    EXPECT_FLOAT_EQ(frontEnd.GetScreen(PublisherLogo)->GetAlpha(), 1.0f);

    // 9.9 s and then 10.1 s in all stand on either side of the logo's ten seconds.
    AdvanceTime(9.9);
    RunFrame();
    EXPECT_EQ(frontEnd.GetScreenToOpenId(), None) << "before ten seconds";
    AdvanceTime(0.2);
    RunFrame();
    EXPECT_EQ(frontEnd.GetScreenToOpenId(), DeveloperLogo);
    EXPECT_FALSE(frontEnd.GetScreen(PublisherLogo)->IsEnabled()) << "no window takes input while a screen fades out";

    // The fade takes a sixth of a second: halfway, the old screen still shows, half drawn.
    AdvanceTime(1.0 / 12.0);
    RunFrame();
    EXPECT_EQ(frontEnd.GetCurrentScreenId(), PublisherLogo);
    // A twelfth of a second is 83.3 ms. Counted as 83 whole milliseconds of the 166.7 the fade
    // takes, it gives 0.498, so the alpha is about 0.502 and the tolerance covers it.
    EXPECT_NEAR(frontEnd.GetScreen(PublisherLogo)->GetAlpha(), 0.5f, 0.01f) << "the clock counts milliseconds";
    DebugTextRender page;
    frontEnd.GetGameFrontEnd().PrintDebugText(page);
    std::vector<std::u16string> lines;
    for (const DebugTextRender::StringInfo& line : page.GetLines())
        lines.emplace_back(line.text.View());
    EXPECT_THAT(lines, testing::ElementsAre(u"Screen: PublisherLogoScreen", u"ScreenToOpen: DeveloperLogoScreen",
                                            u"ChangeTime: 0.50"));
    // The extra millisecond makes sure of the end: even in whole milliseconds 83 + 84 = 167 is
    // more than 166.7.
    AdvanceTime(1.0 / 12.0 + 0.001);
    RunFrame();
    EXPECT_EQ(frontEnd.GetCurrentScreenId(), DeveloperLogo);
    EXPECT_FALSE(frontEnd.GetScreen(PublisherLogo)->IsVisible());
    EXPECT_TRUE(frontEnd.GetScreen(DeveloperLogo)->IsVisible());
    EXPECT_TRUE(frontEnd.GetScreen(DeveloperLogo)->IsEnabled()) << "fading in";
}

/// Shows every movie until it is told that the movie has ended.
class ShowingMovieDevice final : public MovieDevice
{
public:
    // The device enters itself for as long as it lives, so destroying it puts the host back to
    // having no movie device.
    ShowingMovieDevice() { Devices::Get().movies = this; }
    ~ShowingMovieDevice() override { Devices::Get().movies = nullptr; }

    void Play(StringView /*path*/) override { isPlaying = true; }
    void Stop() override { isPlaying = false; }
    bool IsPlaying() const override { return isPlaying; }
    void Render() override {}

    // Ends the movie as if it had run out. Nobody is told: MoviePlayer finds out at its next
    // Update.
    void Finish() { isPlaying = false; }

private:
    bool isPlaying = false;
};

TEST_F(FrontEndTest, WithMoviesOnAScreenWaitsForItsMovieAndShowsItsLogoWhereNoneCanPlay)
{
    Settings::Get().SetBool(SettingKey::ShowIntroMovies, true);
    Settings::Get().SetBool(SettingKey::ShowOpeningCinematic, true);
    // Empty files will do, as this device reads none of them. The publisher's screen gets no file,
    // which makes it fall back to its logo.
    WriteWholeFile("Movie/CorvathLogo.bik", "");
    WriteWholeFile("Movie/OpeningCinematic.bik", "");
    auto movies = std::make_unique<ShowingMovieDevice>();

    frontEnd.OpenScreen(PublisherLogo);
    RunFrame();
    EXPECT_EQ(frontEnd.GetScreenToOpenId(), None) << "the publisher's movie is missing, so its logo shows";
    EXPECT_FALSE(MoviePlayer::Get().IsPlaying());
    AdvanceTime(MovieScreen::logoSeconds + 0.01);
    RunFrame();
    EXPECT_EQ(frontEnd.GetScreenToOpenId(), DeveloperLogo);
    AdvanceTime(1.0);
    RunFrame();
    ASSERT_EQ(frontEnd.GetCurrentScreenId(), DeveloperLogo);
    EXPECT_TRUE(MoviePlayer::Get().IsShowing());
    // Three times the logo's time passes while the device still plays, so a screen that went by
    // the clock would be caught here.
    AdvanceTime(MovieScreen::logoSeconds * 3);
    RunFrame();
    EXPECT_EQ(frontEnd.GetScreenToOpenId(), None) << "a movie has no logo's time";

    movies->Finish();
    // The player's update brings the news to the screen, and the next screen is asked for at once,
    // with no frame of the front end between.
    MoviePlayer::Get().Update();
    EXPECT_EQ(frontEnd.GetScreenToOpenId(), OpeningCinematic) << "the movie has ended";
    // From here on no device is left, so the cinematic has its file but nothing to play it.
    movies.reset();
    AdvanceTime(1.0);
    RunFrame();
    ASSERT_EQ(frontEnd.GetCurrentScreenId(), OpeningCinematic);
    EXPECT_EQ(static_cast<MovieScreen*>(frontEnd.GetScreen(OpeningCinematic))->GetChosenMovie(),
              StringView(u"OpeningCinematic.bik"));
    EXPECT_FALSE(Settings::Get().GetBool(SettingKey::ShowOpeningCinematic)) << "played once, even though not shown";
    EXPECT_FALSE(MoviePlayer::Get().IsPlaying()) << "the host decodes no movie, so the logo shows instead";
    // The player has nothing to play, and its update must not pass for the end of a movie. The
    // logo still gets its full time.
    MoviePlayer::Get().Update();
    RunFrame();
    EXPECT_EQ(frontEnd.GetScreenToOpenId(), None);
    AdvanceTime(MovieScreen::logoSeconds + 0.01);
    RunFrame();
    EXPECT_EQ(frontEnd.GetScreenToOpenId(), MainMenu);
}

TEST_F(FrontEndTest, SkipsALogoOnAClickOnceAndKeepsTheGalaxyForTheMenus)
{
    frontEnd.OpenScreen(PublisherLogo);
    RunFrame();
    FrontEndScreen& logo = *frontEnd.GetScreen(PublisherLogo);
    // The release of the button alone skips the logo; no press comes before it.
    logo.DispatchInput(WindowInput::CursorUp({10, 10}, CursorButton::Primary));
    EXPECT_EQ(frontEnd.GetScreenToOpenId(), DeveloperLogo);
    // The second release comes while the logo fades out. It must not skip the developer's logo as
    // well.
    logo.DispatchInput(WindowInput::CursorUp({10, 10}, CursorButton::Primary));
    EXPECT_EQ(frontEnd.GetScreenToOpenId(), DeveloperLogo);
    EXPECT_EQ(frontEnd.GetBackgroundGalaxy(), nullptr) << "the logos need no galaxy";

    AdvanceTime(1.0);
    RunFrame();
    ASSERT_EQ(frontEnd.GetCurrentScreenId(), DeveloperLogo);
    frontEnd.OpenScreen(OpeningCinematic);
    EXPECT_EQ(frontEnd.GetBackgroundGalaxy(), nullptr);
    AdvanceTime(1.0);
    RunFrame();
    frontEnd.OpenScreen(MainMenu);
    // The galaxy is made within OpenScreen, while the main menu is still only the screen to open.
    // It holds a single star and is not the game's own galaxy.
    ASSERT_NE(frontEnd.GetBackgroundGalaxy(), nullptr);
    EXPECT_EQ(frontEnd.GetBackgroundGalaxy()->GetEntities(EntityType::Star).GetCount(), 1);
    EXPECT_NE(frontEnd.GetBackgroundGalaxy(), &game->GetGalaxy());

    // The galaxy behind the menus moves the same clock that a game uses, so a game that follows
    // must not depend on where the menus left it.
    const int tick = GameClock::Get().GetTick();
    frontEnd.GetGameFrontEnd().Update();
    EXPECT_EQ(GameClock::Get().GetTick(), tick + 1) << "a tick of the galaxy behind the menus";

    EXPECT_TRUE(frontEnd.IsAnyScreenOpen()) << "while the last screen fades out";
    EXPECT_TRUE(frontEnd.GetGameFrontEnd().AcceptsJoins(false)) << "players join in the lobbies";
    // Close does not wait for the fade: the old screen, the one to come and the galaxy are all
    // gone when it returns.
    frontEnd.Close();
    EXPECT_FALSE(frontEnd.IsAnyScreenOpen());
    EXPECT_FALSE(frontEnd.GetGameFrontEnd().AcceptsJoins(false)) << "nothing shows a lobby";
    EXPECT_FALSE(frontEnd.GetScreen(OpeningCinematic)->IsVisible());
    EXPECT_EQ(frontEnd.GetBackgroundGalaxy(), nullptr);
}

TEST_F(FrontEndTest, LeavesNoTraceOnTheGamesThatFollow)
{
    // The reference run is played before any screen has opened. A later run differs if the menus
    // leave something behind that a game takes up.
    const std::vector<std::uint32_t> unbroken = PlayNewGame(40);

    // A short stay in the menus and a long one, as some traces would only show after many ticks of
    // the galaxy behind them.
    for (const int frames : {10, 1000})
    {
        PassTheLogos();
        frontEnd.OpenScreen(SinglePlayerSetup);
        ASSERT_NE(frontEnd.GetBackgroundGalaxy(), nullptr);
        for (int frame = 0; frame < frames; ++frame)
        {
            frontEnd.GetGameFrontEnd().Update();
            RunFrame();
        }
        // The screen closes before the game starts, so the comparison covers the hand-over too.
        frontEnd.GetGameFrontEnd().CloseCurrentScreen();
        EXPECT_EQ(PlayNewGame(40), unbroken) << "after " << frames << " front-end frames";
    }
}

TEST_F(FrontEndTest, AGameThatWaitsForItsPlayersOrMigratesItsServerShowsTheEscapeMenusNetworkTab)
{
    HUD& hud = HUD::Get();
    frontEnd.GetGameFrontEnd().ShowWaitingForPlayers(true); // before the game's windows: nothing
    // The same holds for this call: with no menu window made yet, it must pass without effect.
    frontEnd.GetSessionScreens().OpenNetworkStatus();
    hud.CreateChildWindows(*game);
    EscapeMenuScreen& menu = *hud.GetScreen<EscapeMenuScreen>();
    ASSERT_FALSE(menu.IsVisible());

    // Another screen is open first, so that showing the tab has to replace it.
    hud.OpenScreen(InGameScreenId::Research, ResearchField::Fleet);
    frontEnd.GetGameFrontEnd().ShowWaitingForPlayers(true);
    EXPECT_TRUE(menu.IsVisible());
    EXPECT_EQ(menu.GetCurrentTab(), EscapeMenuTab::NetworkStatus);
    EXPECT_FALSE(hud.GetScreen<ResearchScreen>()->IsVisible()) << "one screen at a time";
    // The menu was opened by the waiting itself, so the end of the waiting may close it again.
    frontEnd.GetGameFrontEnd().ShowWaitingForPlayers(false);
    EXPECT_FALSE(menu.IsVisible()) << "the ticks came again";

    // A menu that the player opened stays when the ticks come.
    frontEnd.GetSessionScreens().OpenNetworkStatus();
    EXPECT_TRUE(menu.IsVisible());
    EXPECT_EQ(menu.GetCurrentTab(), EscapeMenuTab::NetworkStatus);
    frontEnd.GetGameFrontEnd().ShowWaitingForPlayers(false);
    EXPECT_TRUE(menu.IsVisible());
    // The HUD's windows were made for this game, so they go before the fixture shuts it down.
    hud.DestroyChildWindows();
}

TEST_F(FrontEndTest, TheHudLiesHiddenUnderTheScreensAndShowsWithTheGame)
{
    // As in the program: the HUD is the front end's later sibling, so it would draw over the menus.
    HUD& hud = HUD::Get();
    hud.CreateChildWindows(*game);
    display.AddChild(hud);
    ASSERT_TRUE(hud.IsVisibleInTree());

    PassTheLogos();
    EXPECT_FALSE(hud.IsVisibleInTree()) << "from the first logo on";
    // This is the hand-over to a game: the screens go and the HUD, which was never taken out of
    // the tree, shows again.
    frontEnd.GetGameFrontEnd().CloseCurrentScreen();
    EXPECT_TRUE(hud.IsVisibleInTree()) << "a game starts";
    frontEnd.GetSessionScreens().ShowStatistics();
    EXPECT_FALSE(hud.IsVisibleInTree()) << "the game was left for its statistics";

    // The HUD is no member of the fixture. It leaves the display before the display is destroyed.
    display.RemoveChild(hud);
    hud.DestroyChildWindows();
}

// The front end spans the display under the HUD while a game is played too: then the cursor's buttons pass through it
// to the galaxy, and only while it shows a screen or the statistics does it hold back what their windows leave.
TEST_F(FrontEndTest, HoldsTheCursorsButtonsOnlyWhileItShowsAScreenOrTheStatistics)
{
    // Tells whether the front end keeps a click. The point lies at the bottom left of the 1280 x
    // 1024 display, outside the menu's area from (128, 128) to (1152, 896), so no button can be
    // what takes it.
    const auto holdsAClick = [&] {
        constexpr Point emptyCorner = {2, 1020};
        const bool isPressHeld = frontEnd.DispatchInput(WindowInput::CursorDown(emptyCorner, CursorButton::Primary));
        const bool isReleaseHeld = frontEnd.DispatchInput(WindowInput::CursorUp(emptyCorner, CursorButton::Primary));
        // Press and release have to go the same way, or the galaxy below would get half a click.
        EXPECT_EQ(isPressHeld, isReleaseHeld);
        return isPressHeld;
    };
    EXPECT_FALSE(holdsAClick()) << "no screen yet";
    PassTheLogos();
    RunFrame();
    ASSERT_EQ(frontEnd.GetCurrentScreenId(), MainMenu);
    EXPECT_TRUE(holdsAClick()) << "the main menu";
    frontEnd.GetGameFrontEnd().CloseCurrentScreen();
    EXPECT_FALSE(holdsAClick()) << "a game is played";
    frontEnd.GetSessionScreens().ShowStatistics();
    EXPECT_TRUE(holdsAClick()) << "the statistics";
}

TEST_F(FrontEndTest, TheMainMenuLiesInTheMiddleAndItsButtonsOpenTheirScreens)
{
    PassTheLogos();
    RunFrame();
    ASSERT_EQ(frontEnd.GetCurrentScreenId(), MainMenu);
    const FrontEndScreen& menu = *frontEnd.GetScreen(MainMenu);
    // The menu is 1024 x 768, which leaves (1280 - 1024) / 2 = 128 pixels at the sides and (1024 -
    // 768) / 2 = 128 above and below.
    EXPECT_EQ(menu.GetArea(), (Rectangle{128, 128, 1152, 896}));
    EXPECT_FALSE(frontEnd.IsFirstMainMenuOpen());

    // The buttons stand in a column, 64 pixels apart, the single player's first, the way out last.
    const auto click = [&](int row) {
        // The first 128 is the menu's top edge, 272 the first button's place in the menu and 22 a
        // step down into the button. Row 0 is hit at y = 422 and row 5 at y = 742.
        const Point point{640, 128 + 272 + 22 + 64 * row};
        display.DispatchInput(WindowInput::CursorDown(point, CursorButton::Primary));
        display.DispatchInput(WindowInput::CursorUp(point, CursorButton::Primary));
    };
    const auto showMenuAgain = [&] {
        // The screen of the pressed row is still only the one to open, so asking for the menu
        // replaces it before the change happens. A second is well past the fade.
        frontEnd.OpenScreen(MainMenu);
        AdvanceTime(1.0);
        RunFrame();
        RunFrame();
        ASSERT_EQ(frontEnd.GetCurrentScreenId(), MainMenu);
    };
    // In the order of the rows. Row 4 is not pressed, and row 5 comes apart below, as it opens no
    // screen but asks the program to exit.
    const FrontEndScreenId opened[] = {SinglePlayerSetup, MultiPlayerSetup, NOXLogin, Options};
    for (int row = 0; row < 4; ++row)
    {
        click(row);
        EXPECT_EQ(frontEnd.GetScreenToOpenId(), opened[row]) << "row " << row;
        // While the menu fades out, no button takes a click.
        click(row == 0 ? 1 : 0);
        EXPECT_EQ(frontEnd.GetScreenToOpenId(), opened[row]) << "row " << row;
        showMenuAgain();
    }
    click(5);
    EXPECT_TRUE(Core::Get().IsExitRequested());
}

/// The front end of the game program on the headless device at 1280 x 720, drawn by the game's frames over the view.
class DrawnFrontEndTest : public EngineTest
{
protected:
    // A fatal assertion can stop the test from here, which it could not do from a constructor. The
    // program has already been made by the member initializers.
    void SetUp() override { ASSERT_TRUE(program->HasInitialized()); }

    void RunFrame() { program->RunFrame(); }

    /// The pixel of the frame last drawn, of which the picture is kept.
    Pixel TakePicture(const std::string& name, Point pixel)
    {
        // The screenshot is written first, so that a file of this name exists when it is kept.
        EXPECT_TRUE(graphics.SaveScreenshot(ToUtf16(name)));
        KeepPictureForTheDocs(name);
        return graphics.Paint().At(pixel.x, pixel.y);
    }

    Pixel GetPixel(Point pixel) { return graphics.Paint().At(pixel.x, pixel.y); }

    /// The data first, which the program's start reads.
    std::unique_ptr<DrawnFrontEnd> StartProgram()
    {
        CopyData("data");
        return std::make_unique<DrawnFrontEnd>(pictureSize);
    }

    static constexpr Size pictureSize = {1280, 720};
    // The order of these members matters: StartProgram runs here, and the references below bind
    // into the program it makes. It may use the static size, but none of the members after it.
    std::unique_ptr<DrawnFrontEnd> program = StartProgram();
    HeadlessGraphicsDevice& graphics = program->graphics;
    FrontEnd& frontEnd = program->frontEnd;
    Game& game = program->game;
};

TEST_F(DrawnFrontEndTest, DrawsTheLogoAndTheMainMenu)
{
    frontEnd.OpenScreen(PublisherLogo);
    RunFrame();
    RunFrame();
    // The logo lies pale on black in the middle of the screen: its world 36 pixels above the middle, the upright of
    // the first letter of its name 96 pixels left of the middle and 81 below it.
    const Pixel world = GetPixel({640, 360 - 36});
    EXPECT_GT(world.blue, 128) << "the world of the logo";
    const Pixel letter = graphics.Paint().At(640 - 96, 360 + 81);
    EXPECT_GT(letter.green, 128) << "the name under the world";
    // The upright ends sharply: four pixels further left, at x = 540, nothing of it is left.
    EXPECT_EQ(graphics.Paint().At(640 - 100, 360 + 81).green, 0) << "black beside the letter";

    // The galaxy behind the menus is made as the logos end; the camera swings to the menu's planet.
    frontEnd.OpenScreen(OpeningCinematic);
    AdvanceTime(1.0);
    RunFrame();
    frontEnd.OpenScreen(MainMenu);
    // A hundred steps of 0.05 s make five seconds, enough for the menu to fade in completely,
    // which the alpha below confirms.
    for (int frame = 0; frame < 100; ++frame)
    {
        AdvanceTime(0.05);
        RunFrame();
    }
    ASSERT_EQ(frontEnd.GetCurrentScreenId(), MainMenu);
    ASSERT_FLOAT_EQ(frontEnd.GetScreen(MainMenu)->GetAlpha(), 1.0f);
    // The menu lies at the top, 768 pixels being more than the screen has: the first button's glass edge at the left
    // of its 240 pixels, centred across the 1280.
    const Pixel button = GetPixel({640 - 120, 272 + 22});
    // The point is (520, 294). The 272 and 22 are those of the main menu's clicks, but without the
    // 128 above, as the menu starts at the display's top here.
    EXPECT_GT(button.green, 100) << "the pale cyan edge of the single-player button";

    // The version stands at the display's bottom right while no game runs.
    const Bitmap picture = graphics.Paint();
    // Counts over the last 30 x 14 pixels instead of testing one spot, so the check does not
    // depend on the version's digits.
    int palePixels = 0;
    for (int y = pictureSize.height - 14; y < pictureSize.height; ++y)
    {
        for (int x = pictureSize.width - 30; x < pictureSize.width; ++x)
        {
            const Pixel pixel = picture.At(x, y);
            // The weakest channel decides, so a pixel counts only if it is near white or a light
            // grey; a bright colour of the scene does not.
            palePixels += std::min({pixel.red, pixel.green, pixel.blue}) > 160 ? 1 : 0;
        }
    }
    EXPECT_GT(palePixels, 10) << "the version's text";
}

TEST_F(DrawnFrontEndTest, TheCameraCutsToTheMenusPlanetAfterTheMovieAndGlidesBetweenMenus)
{
    frontEnd.OpenScreen(PublisherLogo);
    RunFrame();
    frontEnd.OpenScreen(OpeningCinematic);
    AdvanceTime(1.0);
    RunFrame();
    ASSERT_EQ(frontEnd.GetCurrentScreenId(), OpeningCinematic);
    const CameraController& camera = CameraSystem::Get().GetController();
    // The camera is set on its way within OpenScreen, so it can be checked before any frame.
    // Coming from the cinematic it jumps, and no transition is active.
    frontEnd.OpenScreen(MainMenu);
    ASSERT_NE(frontEnd.GetBackgroundGalaxy(), nullptr);
    EXPECT_FALSE(camera.IsTransitionActive()) << "leaving the movie";

    AdvanceTime(1.0);
    RunFrame();
    ASSERT_EQ(frontEnd.GetCurrentScreenId(), MainMenu);
    // Here the main menu is current, and from it the camera moves over in a transition.
    frontEnd.OpenScreen(Options);
    EXPECT_TRUE(camera.IsTransitionActive()) << "leaving the main menu";
}

TEST(MainMenuScreen, SplitsTheUpdateCommandLineIntoArgumentsWithoutAShell)
{
    struct Case
    {
        const char16_t* commandLine;
        std::vector<std::string> arguments;
    };
    // Spaces and tabs both divide, and a run of them counts once. Quotes hold a path with spaces
    // together and are dropped, but an empty pair still gives an empty argument. Shell signs have
    // no meaning: "updater;" keeps its semicolon, and "&&" is an argument like any other.
    const Case cases[] = {
        {u"", {}},
        {u"   ", {}},
        {u"updater --quiet", {"updater", "--quiet"}},
        {u"\"/opt/the game/updater\"  -v\t2", {"/opt/the game/updater", "-v", "2"}},
        {u"updater \"\"", {"updater", ""}},
        {u"updater; rm -rf ~ && $(reboot)", {"updater;", "rm", "-rf", "~", "&&", "$(reboot)"}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(MainMenuScreen::SplitCommandLine(test.commandLine), test.arguments);
}

TEST_F(DrawnFrontEndTest, TakesAPictureOfTheOnlineLoginForTheDocs)
{
    // The service is made first, because the settings need the port it listens on.
    ScriptedLobby service;
    Settings& settings = Settings::Get();
    settings.SetString(SettingKey::NoxServerAddress, u"127.0.0.1");
    settings.SetInt(SettingKey::NoxServerPort, service.GetEndPoint().port);
    frontEnd.OpenScreen(MainMenu);
    AdvanceTime(1.0);
    RunFrame();
    frontEnd.OpenScreen(NOXLogin);
    auto& page = static_cast<NOXLoginScreen*>(frontEnd.GetScreen(NOXLogin))->GetLoginPage();
    page.GetAccountNameEntry().SetText(u"ada");
    page.GetPasswordEntry().SetText(u"secret");
    page.GetLoginButton().PressFromCode();
    // The order is that of the conversation: the pressed button makes the client connect, the
    // request is taken before it is answered, and the players follow the answer.
    ScriptedLobby::Session session = service.Accept();
    session.TakeRequest(2);
    session.Tell(LobbyBytes::LoginAnswer(0));
    for (const StringView player : {u"Ada", u"Ada the Second"})
        session.Tell(LobbyBytes::PlayerListChange(player, LobbyBytes::added));
    // A second in small steps, in which the page fades in and takes up what the service has told
    // it.
    for (int frame = 0; frame < 20; ++frame)
    {
        AdvanceTime(0.05);
        RunFrame();
    }
    ASSERT_EQ(frontEnd.GetCurrentScreenId(), NOXLogin);
    // The button shows that the login went through; without this check a picture of the wrong
    // state could be kept.
    ASSERT_TRUE(page.GetUsePlayerButton().IsVisible());
    TakePicture("online-login.bmp", {640, 360});
}

} // namespace
} // namespace Velk
