/*
 * Plays a start-up movie, or paints a logo on black when no movie shows, and then asks the front
 * end for the next screen. FindLook holds what differs between the three screens and chains them:
 * publisher, developer, opening cinematic, main menu. Opening a screen picks the movie and tries
 * to play it, and the result decides whether Render paints the logo. The movie's end, a click, a
 * key or the logo's time limit all lead to OpenNextScreen.
 */
#include "game/screens/frontend/MovieScreen.h"

#include "engine/foundation/files/FileSystem.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/media/sound/music/MusicSystem.h"
#include "engine/services/Settings.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/screens/frontend/FrontEnd.h"
#include "platform/devices/graphics/GraphicsDevice.h"

namespace Velk
{
namespace
{

constexpr const char16_t* movieFolder = u"Movie";

MovieScreen::Look FindLook(FrontEndScreenId id)
{
    switch (id)
    {
    case FrontEndScreenId::PublisherLogo:
        return {.windowName = u"PublisherLogoScreen",
                .movieFileName = u"HalvaneLogo.bik",
                .logoBrushName = u"HALVANELOGO",
                .nextScreenId = FrontEndScreenId::DeveloperLogo};
    case FrontEndScreenId::DeveloperLogo:
        return {.windowName = u"DeveloperLogoScreen",
                .movieFileName = u"CorvathLogo.bik",
                .logoBrushName = u"CORVATHLOGO",
                .nextScreenId = FrontEndScreenId::OpeningCinematic};
    // Stands for the opening cinematic, since Make turns away the other ids before it asks for a
    // look.
    default:
        return {.windowName = u"OpeningCinematicScreen",
                .movieFileName = u"GameLogo.bik",
                .alternateMovieFileName = u"OpeningCinematic.bik",
                .playOnceSetting = SettingKey::ShowOpeningCinematic,
                .logoBrushName = u"GAMELOGO_OPENING",
                .nextScreenId = FrontEndScreenId::MainMenu};
    }
}

void SetCursorVisible(bool isVisible)
{
    if (GraphicsDevice* graphics = D3D9Device::Get().GetGraphics())
        graphics->SetCursorVisible(isVisible);
}

} // namespace

std::unique_ptr<MovieScreen> MovieScreen::Make(FrontEnd& frontEnd, FrontEndScreenId id)
{
    using enum FrontEndScreenId;
    if (id != PublisherLogo && id != DeveloperLogo && id != OpeningCinematic)
        return nullptr;
    return std::make_unique<MovieScreen>(frontEnd, FindLook(id));
}

MovieScreen::MovieScreen(FrontEnd& frontEnd, const Look& look)
    : FrontEndScreen(look.windowName), frontEnd(frontEnd), look(look), logoBrush(look.logoBrushName)
{
    // The timer is started again at each opening; otherwise the logo's time would count from the
    // creation of the screen.
    SetLayoutMode(ScreenLayoutMode::Full);
    timer.Start();
}

MovieScreen::~MovieScreen()
{
    // The player holds this screen as its callback, so a movie still playing for it must stop
    // before the screen is gone.
    OnScreenClosed();
}

bool MovieScreen::AreMoviesShown() const
{
    return isMovieEnabled && Settings::Get().GetBool(SettingKey::ShowIntroMovies);
}

void MovieScreen::OnScreenOpened()
{
    SetCursorVisible(false);
    timer.Start();
    chosenMovie = {};
    // Set before the early return, so that with movies off the logo shows, no movie is chosen and
    // the play-once setting is not used up.
    isLogoShown = true;
    if (!AreMoviesShown())
        return;
    // Music stays as set here until something allows it again, as the main menu does when it
    // opens.
    if (MusicSystem* music = MusicSystem::Find())
        music->SetAllowMusic(allowMusicDuringMovie);
    chosenMovie = ChooseMovie();
    isLogoShown = !PlayMovie(chosenMovie);
}

bool MovieScreen::PlayMovie(StringView fileName)
{
    // A missing file is an expected case that falls back to the logo, so the search reports
    // nothing.
    const std::optional<DynamicString> path = FileSystem::Get().FindFile(movieFolder, fileName, IfMissing::StaySilent);
    if (!path)
        return false;
    MoviePlayer& player = MoviePlayer::Get();
    player.Play(path->View(), *this);
    // Play returns no result here, so success is read from the player afterwards; on failure Stop
    // ends the attempt.
    if (player.IsShowing())
        return true;
    player.Stop();
    return false;
}

StringView MovieScreen::ChooseMovie()
{
    Settings& settings = Settings::Get();
    // The two logo screens have no such setting and get their one movie every time. The opening
    // screen with its setting on gets OpeningCinematic.bik once, and GameLogo.bik from the next
    // opening on.
    if (!look.playOnceSetting || !settings.GetBool(*look.playOnceSetting))
        return look.movieFileName;
    // Spent before the movie is tried, so a cinematic that fails to play is not offered again.
    settings.SetBool(*look.playOnceSetting, false);
    settings.Save();
    return look.alternateMovieFileName;
}

void MovieScreen::OnScreenClosed()
{
    MoviePlayer* player = MoviePlayer::Find();
    // The player is shared, so a movie that plays for another callback is left alone.
    if (player && player->IsPlayingFor(*this))
        player->Stop();
}

void MovieScreen::OpenNextScreen()
{
    // May be called repeatedly, since a change to the screen already pending does nothing.
    frontEnd.OpenScreen(look.nextScreenId);
}

bool MovieScreen::OnCursorUp(Point /*point*/, CursorButton /*button*/)
{
    OpenNextScreen();
    return true;
}

bool MovieScreen::OnKeyEvent(const KeyEvent& /*event*/)
{
    OpenNextScreen();
    return true;
}

bool MovieScreen::OnInputEventFirst(const InputEvent& /*event*/)
{
    OpenNextScreen();
    return true;
}

void MovieScreen::Render(Point /*cursor*/)
{
    // While a movie shows, the time limit below is not checked either, so a movie longer than
    // logoSeconds runs to its end.
    if (!isLogoShown)
        return;
    WindowPainter::Get().PaintRectangle(GetArea(), Color(NamedColor::Black));
    RenderBrushInArea(logoBrush, GetArea());
    // Asked again every frame from then on; the front end ignores the repetitions.
    if (timer.GetElapsedTime() > logoSeconds)
        OpenNextScreen();
}

} // namespace Velk
