#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/records/Enum.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/EntityInterface.h"
#include "game/player/alliance/PlayerAlliance.h"
#include "game/player/appearance/PlayerPictureRef.h"
#include "game/player/appearance/PlayerThemeRef.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/player/economy/PlayerEconomyRates.h"
#include "game/player/economy/PlayerTradeNetwork.h"
#include "game/player/entities/PlayerEntities.h"
#include "game/player/rankings/PlayerRanking.h"
#include "game/player/research/PlayerResearch.h"
#include "game/player/resurrection/PlayerShipResurrection.h"
#include "game/player/simulation/PlayerSimulation.h"
#include "game/player/stats/PlayerStats.h"

#include <span>

namespace Velk
{

class Entity;
class Fields;
class Galaxy;
struct IPlayerDef;

/// Whether a player has won or lost. Only a load sets it back to Playing.
enum class PlayerVictoryStatus
{
    Invalid = -1,
    Playing,
    Won,
    Lost,
    Count
};

constexpr EnumNames<PlayerVictoryStatus> NamesOf(PlayerVictoryStatus)
{
    return {"Playing", "Won", "Lost"};
}

/// A player of a running game: its identity (index, names, race, theme and picture), whether it has won or lost, and
/// the components that hold everything else, as its bases.
class IPlayer : public PlayerSimulation, public PlayerEntities
{
public:
    /// No index: 0 to 9 are the lobby's players, one per slot; 10 and up the non-player factions.
    static constexpr int noIndex = -1;

    /// A name holds at most this many characters.
    static constexpr int nameCapacity = 256;
    using Name = FixedString<nameCapacity>;

    IPlayer(Entity& owner, const IPlayerDef& race)
        : PlayerEntities(owner), owner(owner), race(&race), alliance(owner), economy(owner), economyRates(owner),
          research(owner), ai(owner), shipResurrection(owner), stats(owner), tradeNetwork(owner)
    {}

    Entity& GetEntity() const { return owner; }
    const IPlayerDef& GetRace() const { return *race; }

    int GetIndex() const { return index; }
    /// A player that has joined its galaxy is filed anew by index.
    void SetIndex(int newIndex);

    StringView GetName() const { return name; }

    /// A computer player's name, from its race's list.
    void SetName(StringView newName) { name = newName; }
    StringView GetScenarioName() const { return scenarioName; }

    PlayerVictoryStatus GetVictoryStatus() const { return victoryStatus; }
    bool HasLost() const { return victoryStatus == PlayerVictoryStatus::Lost; }

    bool IsThemeSelfColored() const { return isThemeSelfColored; }
    const PlayerThemeRef& GetThemeRef() const { return themeRef; }
    PlayerThemeRef& GetThemeRef() { return themeRef; }
    const PlayerPictureRef& GetPictureRef() const { return pictureRef; }
    PlayerPictureRef& GetPictureRef() { return pictureRef; }

    PlayerAlliance& GetAlliance() { return alliance; }
    const PlayerAlliance& GetAlliance() const { return alliance; }
    PlayerEconomy& GetEconomy() { return economy; }
    const PlayerEconomy& GetEconomy() const { return economy; }
    PlayerEconomyRates& GetEconomyRates() { return economyRates; }
    const PlayerEconomyRates& GetEconomyRates() const { return economyRates; }
    PlayerResearch& GetResearch() { return research; }
    const PlayerResearch& GetResearch() const { return research; }
    PlayerAI& GetAI() { return ai; }
    const PlayerAI& GetAI() const { return ai; }
    PlayerShipResurrection& GetShipResurrection() { return shipResurrection; }
    PlayerRanking& GetRanking() { return ranking; }
    const PlayerRanking& GetRanking() const { return ranking; }
    PlayerStats& GetStats() { return stats; }
    PlayerTradeNetwork& GetTradeNetwork() { return tradeNetwork; }
    const PlayerTradeNetwork& GetTradeNetwork() const { return tradeNetwork; }
    const PlayerStats& GetStats() const { return stats; }

    /// The entity-definition indexes of the abilities that the player's capital ships have raised a level, in turn;
    /// an upgrade beyond the last place is not recorded. It is not saved.
    static constexpr int maxAbilityUpgrades = 20;
    void RecordAbilityUpgrade(int definitionIndex);
    std::span<const int> GetAbilityUpgrades() const { return abilityUpgrades; }

    int GetNextFleetIconIndex() const { return nextFleetIconIndex; }
    void SetNextFleetIconIndex(int iconIndex) { nextFleetIconIndex = iconIndex; }

    /// The theme and picture of the race's own groups, or of those of `groupsRace` when given (the race that the
    /// lobby showed them in). Both references look their groups up again at next use.
    void SetUpFromRace(StringView newName, StringView newScenarioName, int themeIndex, int pictureIndex,
                       const IPlayerDef* groupsRace = nullptr);

    /// A developer's tool: the player becomes one of the named race, and with `rebuildResearch` its research subjects
    /// are made again for that race. False, and no change, for a name of no race.
    bool ChangeRace(const EntityDefName& raceName, bool rebuildResearch);

    /// The theme and picture of groups chosen for this player.
    void SetUpWithTheme(StringView newName, StringView newScenarioName, StringView themeGroupName, int themeIndex,
                        StringView pictureGroupName, int pictureIndex);

    /// A non-player faction (or a player with no index yet) always plays; a lobby player while its slot is held by a
    /// human or a computer.
    bool IsPlaying() const;

    /// The local user hears of a win or a loss of its own player. A defeated player's ships stop.
    void SetWon();
    void SetDefeated();

    /// Every ship of the list drops its orders, as if the user gave it a new one, and leaves its formation.
    static void StopShipsOfList(const EntityList& ships);

    /// The saved state, components included; their labels stand among the player's own.
    void DescribeState(Fields& fields);

private:
    Entity& owner;
    const IPlayerDef* race;
    int index = noIndex;
    Name name;
    Name scenarioName; ///< The scenario player that this one was made from.
    PlayerVictoryStatus victoryStatus = PlayerVictoryStatus::Playing;
    bool isThemeSelfColored = false; ///< The groups were chosen for this player rather than taken from the race.
    PlayerThemeRef themeRef;
    PlayerPictureRef pictureRef;
    int nextFleetIconIndex = -1;
    FixedVector<int, maxAbilityUpgrades> abilityUpgrades;
    PlayerAlliance alliance;
    PlayerEconomy economy;
    PlayerEconomyRates economyRates;
    PlayerResearch research;
    PlayerAI ai;
    PlayerShipResurrection shipResurrection;
    PlayerStats stats;
    PlayerRanking ranking;
    PlayerTradeNetwork tradeNetwork;
};

/// -1 for null and for an entity that no player can own.
int GetOwnerPlayerIndex(Entity* entity);

/// The player entity of the entity's owner in the entity's galaxy; null without an owner, outside a galaxy, and for
/// an owner index that the galaxy has no player for.
Entity* GetOwnerPlayer(Entity* entity);

/// Whether the entity's owner is the player of the local user of its galaxy; false when there is none.
bool IsOwnedByActivePlayer(Entity* entity);

/// "index-name", the name padded to 20 characters; "???" for index -1.
FixedString<256> GetPlayerDebugLabel(const Galaxy& galaxy, int index);

} // namespace Velk
