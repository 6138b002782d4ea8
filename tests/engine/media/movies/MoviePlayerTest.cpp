/*
 * Checks that MoviePlayer reports the end of a movie from Update, once per movie, and that the
 * callback may start the next one.
 */
#include "engine/media/movies/MoviePlayer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessDevices.h"

namespace Velk
{
namespace
{

using MoviePlayerTest = EngineTest;

/// Goes on to a second movie when the first has ended.
struct Intro : MoviePlayerCallback
{
    void OnMovieFinished() override
    {
        // Starts another movie from inside the callback, but only once; otherwise movies would
        // follow each other forever.
        if (++finishedCount == 1)
            MoviePlayer::Get().Play(u"Second", *this);
    }

    int finishedCount = 0;
};

TEST_F(MoviePlayerTest, TellsOfEachEndOnceAndOnlyFromUpdate)
{
    HeadlessDevices devices;
    MoviePlayer& player = MoviePlayer::Get();
    Intro intro;

    player.Play(u"First", intro);
    EXPECT_EQ(intro.finishedCount, 0);
    player.Update();
    EXPECT_EQ(devices.movies.GetLatestPath(), u"Second");
    player.Update();
    player.Update();
    EXPECT_EQ(intro.finishedCount, 2);

    player.Play(u"Skipped", intro);
    // A stopped movie is not reported as finished, so the count stays at 2.
    player.Stop();
    player.Update();
    EXPECT_EQ(intro.finishedCount, 2);
}

} // namespace
} // namespace Velk
