#pragma once

#include "game/galaxy/pirates/PirateRaidSystem.h"
#include "game/galaxy/systems/PlayerSystemListener.h"
#include "game/planets/PlanetNotices.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/rules/GalaxyViewer.h"
#include "game/rules/LocalPlayer.h"
#include "game/units/ships/ShipNotices.h"

namespace Velk
{

class Achievements;
class Galaxy;
class GameEventSystem;

/// The galaxy is watched by the seat of this program's user, whose game events are heard, and every seat's while the
/// game event system's listener asks for them all.
class LocalPlayerViewer final : public GalaxyViewer
{
public:
    explicit LocalPlayerViewer(const GameEventSystem& events) : events(events) {}

    int GetPlayerIndex() const override { return LocalPlayer::Get().GetIndex(); }
    bool HearsEventsOf(int playerIndex) const override;

private:
    const GameEventSystem& events;
};

/// What the galaxy's features tell the players: their news becomes game events of the player that it concerns, and
/// the local player's won game is judged for achievements. The game installs it on its galaxy, which the local player
/// then watches; what these notices carry besides (taunts, pins, sounds, music, the chat and the interface's refreshes)
/// belongs to the presentation, which derives from this class to add it.
class LocalPlayerNews : public ShipNotices,
                        public PlanetNotices,
                        public EconomyNotices,
                        public PirateRaidNotices,
                        public PlayerSystemListener
{
public:
    LocalPlayerNews(GameEventSystem& events, Achievements& achievements)
        : events(events), achievements(achievements), viewer(events)
    {}

    /// Onto the galaxy's systems, or off them again.
    void Install(Galaxy& galaxy);
    static void Uninstall(Galaxy& galaxy);

    /// Borrowed; null for none. The user interface hears what ships tell of the selection and of fleets, and the
    /// taunts.
    void SetInterfaceNotices(ShipNotices* notices) { interfaceNotices = notices ? notices : &inertInterfaceNotices; }
    void RefreshSelection(Entity& entity) override { interfaceNotices->RefreshSelection(entity); }
    void OnShipJoinedFleet(Entity& ship, Entity& fleet) override { interfaceNotices->OnShipJoinedFleet(ship, fleet); }
    void ShowTaunt(int speakerIndex, StringView line) override { interfaceNotices->ShowTaunt(speakerIndex, line); }

    /// A capital ship always answers the start of its jump; a frigate only when it is selected, and only one of a
    /// group leaving an orbit body together, as the news of a departing fleet is spaced there.
    void PlayJumpSound(Entity& ship) override;

    /// Borrowed; null for none. The user interface pins the planets that the local player colonises and the ships
    /// that it builds.
    void SetInterfacePlanetNotices(PlanetNotices* notices)
    {
        interfacePlanetNotices = notices ? notices : &inertInterfacePlanetNotices;
    }
    void PinIfAutoPinned(Entity& entity) override { interfacePlanetNotices->PinIfAutoPinned(entity); }

    /// Borrowed; null for none. The user interface flags the tabs of the players who offer the local player an
    /// alliance or give it a quest.
    void SetInterfacePlayerNotices(PlayerSystemListener* notices)
    {
        interfacePlayerNotices = notices ? notices : &inertInterfacePlayerNotices;
    }
    void OnAllianceOffered(int offeringPlayerIndex) override
    {
        interfacePlayerNotices->OnAllianceOffered(offeringPlayerIndex);
    }
    void OnQuestAdded(int giverPlayerIndex) override { interfacePlayerNotices->OnQuestAdded(giverPlayerIndex); }
    void OnActivePlayerChanged() override { interfacePlayerNotices->OnActivePlayerChanged(); }
    void OnPlayersReset() override { interfacePlayerNotices->OnPlayersReset(); }
    void OnActivePlayerDefeated() override { interfacePlayerNotices->OnActivePlayerDefeated(); }

    // Ships and planets.
    void RaiseGameEvent(int playerIndex, GameEventType type, StringView text, Entity* focus) override;
    void RaiseDetailedGameEvent(int playerIndex, GameEventType type, StringView title, StringView details,
                                Entity* focus) override;

    // The economy.
    void RaiseGameEvent(int playerIndex, GameEventType type, StringView text) override;
    void RaisePirateGameEvent(int playerIndex, GameEventType type, StringView text) override;
    void RaisePlayerGameEvent(int playerIndex, GameEventType type, StringView text, int aboutPlayerIndex) override;
    void RaiseResearchGameEvent(int playerIndex, GameEventType type, StringView text, ResearchField field) override;
    void RaiseMarketGameEvent(int playerIndex, GameEventType type, StringView text) override;

    // The pirates.
    void RaiseRaidEvent(int playerIndex, GameEventType type, StringView title, StringView details) override;

    // The players.
    void OnActivePlayerWon() override;
    void OnHomePlanetChanged(int playerIndex, Entity& planet) override;

private:
    GameEventSystem& events;
    Achievements& achievements;
    LocalPlayerViewer viewer;
    ShipNotices inertInterfaceNotices;
    ShipNotices* interfaceNotices = &inertInterfaceNotices;
    PlanetNotices inertInterfacePlanetNotices;
    PlanetNotices* interfacePlanetNotices = &inertInterfacePlanetNotices;
    PlayerSystemListener inertInterfacePlayerNotices;
    PlayerSystemListener* interfacePlayerNotices = &inertInterfacePlayerNotices;
};

} // namespace Velk
