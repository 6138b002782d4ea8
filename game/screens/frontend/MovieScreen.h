#pragma once

#include "engine/foundation/time/Timer.h"
#include "engine/media/movies/MoviePlayer.h"
#include "engine/services/settings/SettingKey.h"
#include "engine/ui/brushes/BrushRef.h"
#include "game/screens/FrontEndScreen.h"
#include "game/screens/frontend/FrontEndScreenId.h"

#include <memory>
#include <optional>

namespace Velk
{

class FrontEnd;

/// One of the screens that the game starts on: a movie, or a logo on black for a while where movies are off or the
/// movie cannot be shown (the data lacks it, or the host cannot decode it), then the next screen. A click or a key
/// skips at once.
class MovieScreen final : public FrontEndScreen, private MoviePlayerCallback
{
public:
    /// Seconds that a logo stays.
    static constexpr float logoSeconds = 10.0f;

    struct Look
    {
        StringView windowName;
        StringView movieFileName;
        /// Shown instead, once, while the play-once setting is on; empty for none.
        StringView alternateMovieFileName;
        std::optional<SettingKey> playOnceSetting;
        StringView logoBrushName;
        FrontEndScreenId nextScreenId = FrontEndScreenId::None;
    };

    /// The publisher's logo, the developer's logo or the opening cinematic; null for any other id.
    static std::unique_ptr<MovieScreen> Make(FrontEnd& frontEnd, FrontEndScreenId id);

    MovieScreen(FrontEnd& frontEnd, const Look& look);
    ~MovieScreen() override;

    /// The movie that the last opening chose; empty while movies are off.
    StringView GetChosenMovie() const { return chosenMovie; }

    void PlayOpenSound() override {}
    void OnScreenOpened() override;
    void OnScreenClosed() override;

private:
    bool AreMoviesShown() const;
    /// The movie to show now; turns the play-once setting off, and saves it, when it chooses the alternate.
    StringView ChooseMovie();
    /// Whether the movie is being shown; false leaves no callback behind.
    bool PlayMovie(StringView fileName);
    void OpenNextScreen();

    void OnMovieFinished() override { OpenNextScreen(); }
    bool OnCursorUp(Point point, CursorButton button) override;
    bool OnKeyEvent(const KeyEvent& event) override;
    bool OnInputEventFirst(const InputEvent& event) override;
    void Render(Point cursor) override;

    FrontEnd& frontEnd;
    Look look;
    BrushRef logoBrush;
    Timer timer;
    StringView chosenMovie;
    bool isLogoShown = true;
    bool isMovieEnabled = true;
    /// The music system is told this while a movie plays.
    bool allowMusicDuringMovie = false;
};

} // namespace Velk
