#pragma once

#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/records/Enum.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "game/ai/records/PlayerAIStyle.h"
#include "game/entity/EntityDefName.h"
#include "game/player/records/PerNormalPlayerArray.h"

#include <cstdint>
#include <optional>

namespace Velk
{

struct GalaxyScenario;
struct GameOptions;
struct PlayerSetup;

/// Who a lobby slot is for. A slot is occupied by a Human or an AI.
enum class PlayerSetupSlotStatus
{
    Invalid = -1,
    Available,
    AvailableForFriend, ///< Open to the host's friends in the online lobby.
    Human,
    AI,
    Closed,
    Count
};

constexpr EnumNames<PlayerSetupSlotStatus> NamesOf(PlayerSetupSlotStatus)
{
    return {"Available", "AvailableForFriend", "Human", "AI", "Closed"};
}

enum class PlayerAIDifficulty
{
    Invalid = -1,
    Easy,
    Medium,
    Hard,
    Unfair,
    Count
};

constexpr EnumNames<PlayerAIDifficulty> NamesOf(PlayerAIDifficulty)
{
    return {"Easy", "Medium", "Hard", "Unfair"};
}

struct IPlayerDef;

/// The race that a slot names; null for no name, or one that names no player definition.
const IPlayerDef* FindPlayerRace(const EntityDefName& race);

/// The text identifiers of a difficulty and of a style; null for a value that has none.
const char* PlayerAIDifficultyToStringId(PlayerAIDifficulty difficulty);
const char* PlayerAIStyleToStringId(PlayerAIStyle style);

/// How readily a computer player of the difficulty makes friends: Easy 1.5, Medium 1.25, others 1.
float GetAIDifficultyDiplomacyFactor(PlayerAIDifficulty difficulty);

/// The kind of game that a setup prepares. Each network kind has a host value and, one above it, a client value.
enum class PlayerSetupType
{
    None = -1,
    Tutorial,
    SinglePlayer,
    RandomizerGame,
    SinglePlayerSavedGame,
    SinglePlayerOther, ///< Started like the other single-player kinds; nothing prepares it.
    MultiPlayerHost,
    MultiPlayerClient,
    MultiPlayerSavedGameHost,
    MultiPlayerSavedGameClient,
    OnlineHost,
    OnlineClient,
    OnlineSavedGameHost,
    OnlineSavedGameClient,
    OnlineTeamGameHost,
    OnlineTeamGameClient,
};

/// The teams of an online game type: `isMatched` false and -1 teams for a type that has no layout.
struct GameTypeTeamLayout
{
    bool isMatched = false;
    int teams = -1;
    int playersPerTeam = -1;
};

GameTypeTeamLayout GetGameTypeTeamLayout(int gameType);

/// What the online lobby is told of a game: the caller's two flags, how many slots have each status and the options.
struct PlayerSetupSummary
{
    bool isHosted = false;
    bool isStarted = false;
    int humanCount = 0;
    int aiCount = 0;
    int availableCount = 0;
    int availableForFriendCount = 0;
    bool arePiratesActive = true;
    bool areTeamsLocked = false;
    int buildSpeed = 0;
    int cultureSpeed = 0;
    int researchSpeed = 0;
    int incomeSpeed = 0;
    int shipPhysicsSpeed = 0;
    int fleetSupplyScalar = 0;
};

/// One seat of the lobby: slot k becomes normal player k.
struct PlayerSetupSlot final : Record
{
    void Describe(Fields& fields) override;

    /// Open, with a new theme and picture drawn from the presentation stream and the first selectable race.
    void Reset(PlayerSetupSlotStatus defaultStatus);

    /// A random race is drawn from the selectable races (presentation stream); none when there are none.
    void SetRace(bool isRandom, const EntityDefName& race);

    bool IsOccupied() const { return status == PlayerSetupSlotStatus::Human || status == PlayerSetupSlotStatus::AI; }

    /// Whether the slot may be taken under the friend rule of the online lobby.
    bool IsFree(bool withFriend) const
    {
        return status == PlayerSetupSlotStatus::Available ||
               (withFriend && status == PlayerSetupSlotStatus::AvailableForFriend);
    }

    /// The slot of this machine's network player id while connected to a game (`connectedNetworkPlayerID`),
    /// otherwise a Human slot.
    bool IsLocalUserSlot(std::optional<std::uint32_t> connectedNetworkPlayerID) const
    {
        return connectedNetworkPlayerID ? networkPlayerID == *connectedNetworkPlayerID
                                        : status == PlayerSetupSlotStatus::Human;
    }

    bool canBeAvailable = true; ///< False hides the slot.
    PlayerSetupSlotStatus status = PlayerSetupSlotStatus::Available;
    PlayerSetupSlotStatus defaultAvailableStatus = PlayerSetupSlotStatus::Available; ///< When its player leaves.
    std::uint32_t networkPlayerID = 0;                                               ///< 0 for none.
    FixedString<50> name;
    EntityDefName actualRace;
    EntityDefName raceIfNotRandom;
    bool isRaceRandom = true;
    bool isReadyToStart = false;
    int colorIndex = 0;
    int themeIndex = 0;
    int pictureIndex = 0;
    int teamIndex = 0;
    PlayerAIDifficulty aiDifficulty = PlayerAIDifficulty::Medium;
    PlayerAIStyle aiStyle = PlayerAIStyle::Random;
};

/// What the lobby row of a slot shows and lets this peer change.
struct PlayerSetupSlotEditOptions
{
    bool isSlotShown = false; ///< False leaves every other member false.
    bool areSlotDetailsShown = false;
    bool canChangeRace = false;
    bool canChangeStatus = false;
    bool canChangeReady = false;
    bool isReadyShown = false;
    bool canChangeTeam = false;
    bool canChangeTheme = false;
    bool isAIDifficultyShown = false;
    bool canChangeAIDifficulty = false;
    bool isAIStyleShown = false;
    bool canChangeAIStyle = false;
    bool isPlayerInfoShown = false;
    FixedVector<PlayerSetupSlotStatus, 5> statuses; ///< That the status button offers.
    FixedVector<int, normalPlayerCount> colors;     ///< That the theme button offers.
};

/// Where the host's lobby sends what the peers must hear of a change: slot commands, the galaxy creation info, the
/// client's kind of setup, and the summary for the online lobby. The defaults send nothing.
class PlayerSetupOutbox
{
public:
    virtual ~PlayerSetupOutbox() = default;

    virtual void SendSlot(int /*index*/, const PlayerSetupSlot& /*slot*/) {}
    virtual void SendGalaxyCreationInfo(int /*scenarioFileFormat*/) {}
    virtual void SendClientSetupType(int /*hostType*/) {}
    virtual void SendLobbySummary(const PlayerSetup& /*setup*/) {}
};

/// This peer as the lobby sees it: its network id while connected to a game, and whether the online lobby is.
struct LobbyPeer
{
    std::optional<std::uint32_t> connectedNetworkPlayerID;
    bool isOnlineLobbyConnected = false;
};

/// The lobby: the kind of game and its ten slots, and the ways in which each kind of local game prepares them.
/// The random choices of colour, race, theme and picture draw from the presentation stream: the host makes the
/// choices, and the slots travel to the peers as they are.
struct PlayerSetup final : Record
{
    static constexpr int noSlot = -1;

    void Describe(Fields& fields) override;

    // Preparations.

    /// No kind of game; every slot open with `defaultStatus` on its own team, and the colours a permutation.
    void Reset(PlayerSetupSlotStatus defaultStatus);

    /// Opens as many slots as the scenario has players with `status`, at least one and at most ten, and takes the
    /// teams that its players name; the other slots are closed and hidden.
    void ApplyScenarioPlayers(const GalaxyScenario& scenario, PlayerSetupSlotStatus status);

    void SetupTutorial(StringView userName, const GalaxyScenario& scenario);
    void SetupSinglePlayer(const GalaxyScenario& scenario, StringView userName, int userThemeIndex,
                           int userPictureIndex, int userColorIndex);

    /// As a single-player game on all ten slots.
    void SetupRandomizerGame(StringView userName, int userThemeIndex, int userPictureIndex, int userColorIndex);

    /// From the setup of a saved game's header: the user takes the Human slot of its name, or the last one.
    void SetupSinglePlayerSavedGame(const PlayerSetup& saved, StringView userName);

    /// From the setup of a saved game's header, for a host (`newType` 7 or 11): the saved humans' slots wait for them
    /// under their names with `defaultStatus`.
    void SetupMultiPlayerSavedGame(const PlayerSetup& saved, PlayerSetupType newType,
                                   PlayerSetupSlotStatus defaultStatus);

    // Queries.

    /// Null for an index that is no slot.
    const PlayerSetupSlot* FindSlot(int index) const
    {
        return unsigned(index) < unsigned(normalPlayerCount) ? &slots[index] : nullptr;
    }

    /// Whether slot `index` exists and is held by a Human or an AI.
    bool IsSlotOccupied(int index) const
    {
        const PlayerSetupSlot* slot = FindSlot(index);
        return slot && slot->IsOccupied();
    }

    PlayerSetupType GetType() const { return PlayerSetupType(type); }

    int CountOccupiedSlots() const;

    /// Of the first slot with the network id; noSlot or null for none.
    int FindSlotByNetworkId(std::uint32_t id) const;
    PlayerSetupSlot* GetSlotByNetworkId(std::uint32_t id);

    /// The first slot for which IsLocalUserSlot holds; noSlot for none.
    int FindLocalPlayerSlot(std::optional<std::uint32_t> connectedNetworkPlayerID) const;

    /// The first free slot whose name is exactly `name`: a player who left, or a player of a saved game, finds it
    /// again.
    int FindReservedSlotByName(StringView name, bool withFriend) const;

    /// The first free slot of the team with the most free slots, the lowest such team on a tie.
    int FindFreeSlotOnEmptiestTeam(bool withFriend) const;

    /// Whether an occupied slot other than `index` has a theme (or picture) that is `index` among `count` choices.
    bool IsThemeIndexUsedByOtherSlot(int themeIndex, int index, int count) const;
    bool IsPictureIndexUsedByOtherSlot(int pictureIndex, int index, int count) const;

    bool CanStartGame() const;

    PlayerSetupSummary BuildSummary(const GameOptions& options, bool isHosted, bool isStarted) const;

    // Changes.

    // The lobby's network rules.

    /// For the lobby row of slot `index` on this peer; nothing shown for an index that is no slot.
    PlayerSetupSlotEditOptions GetSlotEditOptions(int index, const LobbyPeer& peer) const;

    /// `askedName` without the white space around it, or when a Human slot other than `ownIndex` already has that in
    /// any letter case, it with a number appended (0, then 1, ...) and cut so that the whole is at most 20 characters:
    /// "Host " stands beside "Host" as "Host0", not as a second player who looks the same.
    FixedString<256> MakeUniqueHumanName(StringView askedName, int ownIndex = noSlot) const;

    /// On the host: the joining player takes the slot that waits for its name, or a free slot of the emptiest
    /// team; every slot then goes to the peers. Nothing happens in a full lobby.
    void AddJoiningPlayer(StringView name, bool withFriend, std::uint32_t networkPlayerID, int themeIndex,
                          int pictureIndex, int colorIndex, PlayerSetupOutbox& outbox);

    /// On the host: the player's slot opens again and keeps the name, so that the player can reclaim it.
    void RemoveLeavingPlayer(std::uint32_t networkPlayerID, PlayerSetupOutbox& outbox);

    /// On the host, for the kinds whose setup is sent to clients: the creation info, the client's kind and the
    /// summary.
    void BroadcastSetupInfo(PlayerSetupOutbox& outbox) const;

    /// On every peer, for the host's slot command: the slot becomes `newSlot`, with its colour obtained by swapping.
    /// False, with nothing changed, for an index that is no slot.
    bool ApplySlotChange(const PlayerSetupSlot& newSlot, int index);

    /// Whether a peer's request may become slot `index`: the host may ask for any slot that is valid, another peer
    /// only for its own slot, and never for another status, status to return to, visibility or network id.
    bool AcceptsSlotRequest(const PlayerSetupSlot& newSlot, int index, bool isFromHost) const;

    /// Statuses, team, difficulty and style in range, and races that name player definitions (or none).
    static bool IsValidSlot(const PlayerSetupSlot& slot);

    /// A theme (or picture) of slot `index`'s race that no other occupied slot has, drawn from the presentation
    /// stream; a random number up to 100 when the race or its group is missing or every choice is taken.
    int PickUnusedThemeIndex(int index) const;
    int PickUnusedPictureIndex(int index) const;

    /// Slot `index` takes the colour from the slot that holds it, which takes slot `index`'s colour in exchange,
    /// unless a human holds it. The colours stay a permutation.
    void SetSlotColor(int index, int colorIndex);

    int type = -1; ///< The kind of game; -1 for none.
    FixedArray<PlayerSetupSlot, normalPlayerCount> slots;
    int gameType = -1;          ///< The online game type's team layout.
    int scenarioFileFormat = 0; ///< Of the scenario the setup was made from. Not saved.

private:
    void SeatUserAndComputers(StringView userName, int userThemeIndex, int userPictureIndex, int userColorIndex);
    void TakeSavedSetup(const PlayerSetup& saved);
    int FindSlotIndex(const PlayerSetupSlot& slot) const;
    /// Whether the field (theme or picture) of an occupied slot other than `index` is `choice` among `count`.
    bool IsIndexUsedByOtherSlot(int PlayerSetupSlot::*field, int choice, int index, int count) const;
    /// The pick of `PickUnusedThemeIndex` for the field over `groupCount` choices (negative: no group).
    int PickUnusedIndex(int PlayerSetupSlot::*field, int index, int groupCount) const;
};

} // namespace Velk
