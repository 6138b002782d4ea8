/*
 * Turns what happens in the galaxy into game events, sounds and notices for the player at this
 * machine. Install hooks the object into the galaxy's presentation and its planet, player and
 * pirate raid systems, which then call back here, until Uninstall clears those hooks. The raising
 * methods differ mainly in what an event focuses on, an entity or a window to open, and pass the
 * finished event to the event system under the given player's index.
 */
#include "game/session/LocalPlayerNews.h"

#include "engine/foundation/text/Utf.h"
#include "engine/services/StringSystem.h"
#include "game/entity/Entity.h"
#include "game/entity/IGameEvent.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlanetSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/entities/PlayerEntities.h"
#include "game/session/achievements/Achievements.h"
#include "game/session/events/GameEventSystem.h"
#include "game/units/interface/IUnitSound.h"
#include "game/units/interface/IUserInterface.h"

namespace Velk
{
namespace
{

// Builds the focus of an event that opens a window instead of going to an entity. The defaults, -1
// and Invalid, stand for no player and no field, for windows that need neither.
GameEventFocusAction OpenWindow(GameEventFocusActionType type, int playerIndex = -1,
                                ResearchField researchField = ResearchField::Invalid)
{
    GameEventFocusAction action;
    action.type = type;
    action.playerIndex = playerIndex;
    action.researchField = researchField;
    return action;
}

} // namespace

// HearsEventsOf bounds its index by seatCount, so the two counts must agree or some normal players
// would fall outside the test, or other indexes inside it.
static_assert(GalaxyViewer::seatCount == normalPlayerCount);

// The viewer's own player passes without a range test. Others pass only while the event system
// hears every player, and only from 0 to seatCount - 1, so an index of -1 for no player is not let
// in that way.
bool LocalPlayerViewer::HearsEventsOf(int playerIndex) const
{
    return IsPlayer(playerIndex) || (playerIndex >= 0 && playerIndex < seatCount && events.HearsEveryPlayer());
}

void LocalPlayerNews::Install(Galaxy& galaxy)
{
    SetPresentationHook(galaxy, &GalaxyPresentation::shipNotices, this);
    // The template argument is spelled out so that the viewer is handed over as a pointer to
    // const.
    SetPresentationHook<const GalaxyViewer>(galaxy, &GalaxyPresentation::viewer, &viewer);
    galaxy.GetPlanetSystem().SetNotices(this);
    galaxy.GetPlayerSystem().SetNotices(this);
    galaxy.GetPirateRaidSystem().SetNotices(this);
    galaxy.GetPlayerSystem().SetListener(this);
}

// Mirrors Install hook for hook. One added there needs its null here, or the galaxy would keep
// pointing at this object after it is taken out.
void LocalPlayerNews::Uninstall(Galaxy& galaxy)
{
    SetPresentationHook(galaxy, &GalaxyPresentation::shipNotices, nullptr);
    SetPresentationHook<const GalaxyViewer>(galaxy, &GalaxyPresentation::viewer, nullptr);
    galaxy.GetPlanetSystem().SetNotices(nullptr);
    galaxy.GetPlayerSystem().SetNotices(nullptr);
    galaxy.GetPirateRaidSystem().SetNotices(nullptr);
    galaxy.GetPlayerSystem().SetListener(nullptr);
}

void LocalPlayerNews::PlayJumpSound(Entity& ship)
{
    IUnitSound* sound = ship.GetIUnitSound();
    if (!sound)
        return;
    const IUserInterface* ui = ship.GetIUserInterface();
    const bool isSelected = ui && ui->IsSelected();
    constexpr GameEventType departure = GameEventType::PlayerFleetDeparted;
    // A capital ship is always heard. Any other ship must be selected and not throttled for
    // departures at its orbit body, so an unselected frigate is silent even when no throttle
    // applies.
    if (!ship.GetICapitalShip() && !(isSelected && !IGameEvent::IsThrottledAtOrbitBody(&ship, departure)))
        return;
    sound->PlayEventSound(IUnitSound::UnitSoundEvent::OnStartPhaseJump);
    // Stamped only after a sound was played, by capital ships too, though they skip the throttle
    // test themselves.
    IGameEvent::StampThrottle(&ship, departure);
}

void LocalPlayerNews::RaiseGameEvent(int playerIndex, GameEventType type, StringView text, Entity* focus)
{
    events.AddGameEvent(playerIndex, GameEvent(type, text, focus));
}

void LocalPlayerNews::RaiseDetailedGameEvent(int playerIndex, GameEventType type, StringView title, StringView details,
                                             Entity* focus)
{
    // WithDetails takes the focus before the details, the reverse of this method's own order.
    events.AddGameEvent(playerIndex, GameEvent::WithDetails(type, title, focus, details));
}

void LocalPlayerNews::RaiseGameEvent(int playerIndex, GameEventType type, StringView text)
{
    events.AddGameEvent(playerIndex, GameEvent(type, text));
}

void LocalPlayerNews::RaisePirateGameEvent(int playerIndex, GameEventType type, StringView text)
{
    events.AddGameEvent(playerIndex, GameEvent(type, text, OpenWindow(GameEventFocusActionType::OpenPirateWindow)));
}

// The two indexes play different parts: with playerIndex 2 and aboutPlayerIndex 5, the event is
// added for player 2 and its focus opens the window on player 5.
void LocalPlayerNews::RaisePlayerGameEvent(int playerIndex, GameEventType type, StringView text, int aboutPlayerIndex)
{
    events.AddGameEvent(
        playerIndex, GameEvent(type, text, OpenWindow(GameEventFocusActionType::OpenPlayerWindow, aboutPlayerIndex)));
}

void LocalPlayerNews::RaiseResearchGameEvent(int playerIndex, GameEventType type, StringView text, ResearchField field)
{
    // The -1 leaves the player unset and is written out only to reach the research field behind
    // it.
    events.AddGameEvent(playerIndex,
                        GameEvent(type, text, OpenWindow(GameEventFocusActionType::OpenResearchWindow, -1, field)));
}

void LocalPlayerNews::RaiseMarketGameEvent(int playerIndex, GameEventType type, StringView text)
{
    events.AddGameEvent(playerIndex, GameEvent(type, text, OpenWindow(GameEventFocusActionType::OpenMarketWindow)));
}

void LocalPlayerNews::RaiseRaidEvent(int playerIndex, GameEventType type, StringView title, StringView details)
{
    events.AddGameEvent(playerIndex,
                        GameEvent(type, title, OpenWindow(GameEventFocusActionType::OpenPirateWindow), details));
}

void LocalPlayerNews::OnActivePlayerWon()
{
    achievements.OnActivePlayerWon();
    interfacePlayerNotices->OnActivePlayerWon();
}

void LocalPlayerNews::OnHomePlanetChanged(int playerIndex, Entity& planet)
{
    const StringView format = StringSystem::Get().GetString(ToUtf16(homePlanetChangedStringID));
    // The planet serves twice: its name fills the localized format, and the entity itself is the
    // event's focus.
    events.AddGameEvent(playerIndex, GameEvent(GameEventType::PlayerCapitalPlanetChanged,
                                               Format(format, GetEntityName(planet)), &planet));
}

} // namespace Velk
