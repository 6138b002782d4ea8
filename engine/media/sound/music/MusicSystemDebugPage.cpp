// The music system's page for developers.

#include "engine/foundation/math/Scalar.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "engine/media/sound/SoundData.h"
#include "engine/media/sound/music/MusicSystem.h"

#include <string_view>

namespace Velk
{
namespace
{

// Prints the music system's state as lines of text, from volume and mood down to the contexts and
// the candidate tracks. PrintDebugPage writes the general lines and calls PrintTrack,
// PrintContexts and, on request, PrintChoices where their lines belong, so the order of the calls
// is the order on the page. The printing methods are const and read the current members on each
// call, so nothing is kept between two pages.
std::string_view ToText(bool value)
{
    return value ? "True" : "False";
}

std::string_view MarkIf(bool isMarked)
{
    return isMarked ? "*" : " ";
}

// The range reaches to both sides of the level and is cut to 0 through 1: a level of 0.9 with a
// range of 0.3 prints 0.60 - 1.00.
void PrintLevel(DebugTextRender& page, FormatText format, float level, float range)
{
    page.Print(format, level, Clamp(level - range, 0.0f, 1.0f), Clamp(level + range, 0.0f, 1.0f));
}

} // namespace

void MusicSystem::PrintDebugPage(DebugTextRender& page, bool showChoices) const
{
    // No current context counts as not local, just like open space. The pointer has to be tested
    // before its owner is read.
    const bool isLocal = currentContext && currentContext->owner != MusicSituation::openSpace;
    page.Print("AllowMusic: %s IsPlaying: %s", ToText(allowMusic), ToText(music.IsPlaying()));
    page.Print("ChangeTimer: %.2f ", changeTimer.GetElapsedTime());
    // Dividing by Sound::maxVolume makes the full volume read 1.00.
    page.Print("Local: %s BestVolume: %.2f", isLocal ? u"Yes" : u"No", GetMusicVolume() / Sound::maxVolume);
    page.Print("Current Action: %.2f Emotion: %.2f ", mood.action, mood.emotion);
    PrintTrack(page);

    page.Print("Danger: %.2f Importance: %.2f", mood.danger, mood.importance);
    page.Print("Action from weaponfire: %.2f supply: %.2f, fighterZoom: %.2f", situation.weaponFire,
               mood.actionFromSupply, situation.fighterZoom);
    page.Print("LocalFriendlySupply: %.0f LocalEnemySupply: %.0f ImportantSupply: %.0f", situation.localFriendlySupply,
               situation.localEnemySupply, situation.importantSupply);
    PrintContexts(page);

    if (showChoices && scene->GetLocalPlayer() != MusicSituation::noPlayer)
        PrintChoices(page);
}

void MusicSystem::PrintTrack(DebugTextRender& page) const
{
    const SoundData* track = music.GetData();
    // The lines below read through the pointer, so the method must end here without a track.
    if (!track)
    {
        page.Print("No track playing");
        return;
    }

    page.Print("Track: %s IsValid: %s ", track->name, ToText(SuitsMood(track)));
    PrintLevel(page, "Action  level: %.2f Range: %.2f - %.2f", track->actionLevel, track->actionRange);
    PrintLevel(page, "Emotion level: %.2f Range: %.2f - %.2f", track->emotionLevel, track->emotionRange);
}

void MusicSystem::PrintContexts(DebugTextRender& page) const
{
    page.Print("");
    page.Print("**Contexts");
    for (const MusicContext& context : contexts)
    {
        const bool isSpace = context.owner == MusicSituation::openSpace;
        // The current context is known by its address, so another one with equal contents gets no
        // star. A place name is looked up only for an owner other than open space.
        page.Print("%s %s Track: %s Position: %.1f LastVisited: %.2f Scare: %d", MarkIf(&context == currentContext),
                   isSpace ? u"Space" : scene->GetPlaceName(context.owner), context.trackName, context.position,
                   context.lastVisited, context.scarePlayer);
    }
}

void MusicSystem::PrintChoices(DebugTextRender& page) const
{
    page.Print("");
    page.Print("**Choices");
    int rank = 0;
    // The rank counts from 0 in the order that CollectChoices gives: if bestChoiceCount were 3,
    // ranks 0, 1 and 2 would get the star.
    for (const ValidMusic& choice : CollectChoices(music.GetData()))
        page.Print("%s %s Correlation: %.2f", MarkIf(rank++ < bestChoiceCount), choice.data->name, choice.correlation);
}

} // namespace Velk
