/*
 * Builds the list of player slots for a new, saved or hosted game and applies later changes to it.
 * The Setup methods start from Reset, which deals out random races, looks, colours and teams, then
 * overlay a scenario or a save and seat the players. Joining, leaving and edits work on the same
 * slots, and the first two report their result through an outbox. Reset gives each slot a
 * different colour, and later colour changes swap two slots' colours instead of overwriting one.
 */
#include "game/player/setup/PlayerSetup.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/StringUtilities.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/galaxy/scenarios/GalaxyScenario.h"
#include "game/player/IPlayer.h"
#include "game/player/appearance/PlayerPicturesDef.h"
#include "game/player/appearance/PlayerThemesDef.h"
#include "game/player/race/IPlayerDef.h"
#include "game/rules/records/GameOptions.h"

#include <algorithm>

namespace Velk
{

namespace
{

constexpr int highestTeamIndex = normalPlayerCount - 1;
constexpr int fallbackChoiceCount = 101; ///< A pick without a group draws 0 to 100.
constexpr int maxSuffixedNameLength = 20;

/// The entry min(int(r x count), count - 1) of a list of `count`, with r from the presentation stream.
int DrawIndex(int count)
{
    // With 10 entries a draw of 0.37 gives int(3.7) = 3, and the min keeps a draw of 1 at the last
    // entry. A count of 0 yields -1, so a caller that indexes a list must know it is not empty.
    const float draw = RandomStreams::Get().presentation.GetFloat();
    return std::min(int(float(double(draw) * count)), count - 1);
}

const DynamicVector<EntityDefName>& GetSelectableRaces()
{
    return EntitySystem::Get().GetAllDefNames().selectableRaces;
}

/// The remainder with the sign of the dividend, as the theme and picture rule counts indexes beyond the group.
int Remainder(int value, int count)
{
    // The zero check avoids a division by zero. 12 in a group of 5 counts as 2, while -3 stays -3
    // and so matches no entry of the group.
    return count == 0 ? value : value % count;
}

bool IsSetupSentToClients(int type)
{
    // Rests on the numbering of PlayerSetupType: the odd values between these two bounds are sent.
    // Inserting or moving an enumerator changes the outcome for those after it.
    return type >= int(PlayerSetupType::SinglePlayer) && type <= int(PlayerSetupType::OnlineTeamGameHost) &&
           type % 2 == 1;
}

bool KeepsSavedLooks(PlayerSetupType type)
{
    // With these types a joining player takes over the theme, picture and colour that the slot
    // already has, instead of bringing their own.
    switch (type)
    {
    case PlayerSetupType::SinglePlayerSavedGame:
    case PlayerSetupType::SinglePlayerOther:
    case PlayerSetupType::MultiPlayerSavedGameHost:
    case PlayerSetupType::MultiPlayerSavedGameClient:
    case PlayerSetupType::OnlineSavedGameHost:
    case PlayerSetupType::OnlineSavedGameClient:
        return true;
    default:
        return false;
    }
}

bool IsPlayerRaceOrNone(const EntityDefName& race)
{
    // An unset race is accepted, while a set one must name a known definition of a player.
    if (!race.IsSet())
        return true;
    const EntityDef* definition = EntitySystem::Get().FindDefinition(race);
    return definition && definition->GetEntityType() == EntityType::Player;
}

template<class Enum>
bool IsInRange(Enum value)
{
    return int(value) >= 0 && int(value) < int(Enum::Count);
}

/// A slot of a saved game holds one of the values: a status beyond them left its player out of the game at its first
/// tick, and a difficulty or style beyond them played the computer as another. A slot that a peer sends is checked
/// whole where it is taken.
template<class Enum>
void DescribeSlotValue(Fields& fields, Label label, Enum& value)
{
    // Count itself is not a value, hence the upper bound of Count - 1.
    if (fields.GetArchive().AreFiniteNumbersRequired())
        fields.Number(label, value, NotNegativeUpTo(double(int(Enum::Count) - 1)));
    else
        fields.Number(label, value);
}

} // namespace

// Null when the name is unset, when it does not resolve, or when the entity it resolves to is not
// a player. The reference behind the result belongs to the prototype, not to the caller.
const IPlayerDef* FindPlayerRace(const EntityDefName& race)
{
    Entity* prototype = race.IsSet() ? EntitySystem::Get().ResolveDefName(race) : nullptr;
    IPlayer* player = prototype ? prototype->GetIPlayer() : nullptr;
    return player ? &player->GetRace() : nullptr;
}

const char* PlayerAIDifficultyToStringId(PlayerAIDifficulty difficulty)
{
    switch (difficulty)
    {
    case PlayerAIDifficulty::Easy:
        return "IDS_PLAYERAIDIFFICULTY_EASY";
    case PlayerAIDifficulty::Medium:
        return "IDS_PLAYERAIDIFFICULTY_MEDIUM";
    case PlayerAIDifficulty::Hard:
        return "IDS_PLAYERAIDIFFICULTY_HARD";
    case PlayerAIDifficulty::Unfair:
        return "IDS_PLAYERAIDIFFICULTY_UNFAIR";
    default:
        // A value outside the enumerators has no string id, so callers have to expect null.
        return nullptr;
    }
}

const char* PlayerAIStyleToStringId(PlayerAIStyle style)
{
    switch (style)
    {
    case PlayerAIStyle::Random:
        return "IDS_PLAYERAISTYLE_RANDOM";
    case PlayerAIStyle::Aggressive:
        return "IDS_PLAYERAISTYLE_AGGRESSIVE";
    case PlayerAIStyle::Defensive:
        return "IDS_PLAYERAISTYLE_DEFENSIVE";
    case PlayerAIStyle::Research:
        return "IDS_PLAYERAISTYLE_RESEARCH";
    case PlayerAIStyle::Economic:
        return "IDS_PLAYERAISTYLE_ECONOMIC";
    default:
        return nullptr;
    }
}

float GetAIDifficultyDiplomacyFactor(PlayerAIDifficulty difficulty)
{
    switch (difficulty)
    {
    case PlayerAIDifficulty::Easy:
        return 1.5f;
    case PlayerAIDifficulty::Medium:
        return 1.25f;
    // Hard and Unfair share the neutral factor with any value outside the enumeration.
    default:
        return 1.0f;
    }
}

GameTypeTeamLayout GetGameTypeTeamLayout(int gameType)
{
    // The row number is the game type, 0 to 12, so rows cannot be reordered without renumbering
    // the types.
    static constexpr GameTypeTeamLayout layouts[] = {
        {true, 2, 1}, {true, 2, 2},  {true, 4, 2},  {true, 2, 3},  {true, 2, 4},  {true, 2, 5},  {true, 4, 1},
        {true, 8, 1}, {false, 2, 2}, {false, 4, 2}, {false, 2, 3}, {false, 2, 4}, {false, 2, 5},
    };
    // The cast turns negative numbers into huge ones, so one comparison also catches the -1 that
    // Reset stores for no game type.
    if (unsigned(gameType) >= std::size(layouts))
        return {};
    return layouts[gameType];
}

void PlayerSetupSlot::Describe(Fields& fields)
{
    fields("canBeAvailable", canBeAvailable);
    DescribeSlotValue(fields, "status", status);
    DescribeSlotValue(fields, "defaultAvailableStatus", defaultAvailableStatus);
    fields("networkPlayerID", networkPlayerID);
    fields("name", name);
    fields("actualRace", actualRace);
    fields("raceIfNotRandom", raceIfNotRandom);
    fields("isRaceRandom", isRaceRandom);
    fields("isReadyToStart", isReadyToStart);
    fields("colorIndex", colorIndex);
    fields("themeIndex", themeIndex);
    fields("pictureIndex", pictureIndex);
    fields("teamIndex", teamIndex);
    DescribeSlotValue(fields, "aiDifficulty", aiDifficulty);
    DescribeSlotValue(fields, "aiStyle", aiStyle);
}

// Handles what a slot can decide alone. Colours and teams are dealt by PlayerSetup::Reset, because
// they depend on the other slots.
void PlayerSetupSlot::Reset(PlayerSetupSlotStatus defaultStatus)
{
    canBeAvailable = true;
    status = PlayerSetupSlotStatus::Available;
    // The default is only remembered here; it becomes the status when a player leaves the slot.
    defaultAvailableStatus = defaultStatus;
    networkPlayerID = 0;
    const DynamicVector<EntityDefName>& races = GetSelectableRaces();
    // The race in play is drawn at random, and the first selectable one is stored as the choice
    // for when random is turned off.
    SetRace(true, races.IsEmpty() ? EntityDefName() : races.Front());
    // These run from 0 to 99 and may lie beyond the group of the race; the comparison with other
    // slots reduces them to the group's size.
    themeIndex = DrawIndex(100);
    pictureIndex = DrawIndex(100);
}

void PlayerSetupSlot::SetRace(bool isRandom, const EntityDefName& race)
{
    // The draw happens at once, so actualRace is settled when this returns, and each further call
    // with isRandom draws anew. The given race is stored in either case.
    isRaceRandom = isRandom;
    raceIfNotRandom = race;
    const DynamicVector<EntityDefName>& races = GetSelectableRaces();
    if (!isRandom)
        actualRace = race;
    else if (races.IsEmpty())
        actualRace = EntityDefName();
    else
        actualRace = races[DrawIndex(races.GetCount())];
}

void PlayerSetup::Describe(Fields& fields)
{
    fields("type", type);
    fields.Array("slotCount", "slot", slots);
    fields("gameType", gameType);
}

void PlayerSetup::Reset(PlayerSetupSlotStatus defaultStatus)
{
    gameType = -1;
    scenarioFileFormat = 0;
    type = int(PlayerSetupType::None);
    for (PlayerSetupSlot& slot : slots)
        slot.Reset(defaultStatus);

    // Drawing without replacement gives each slot a different colour. If the first pick is 3,
    // colour 3 leaves the list and a second pick of 3 yields colour 4.
    FixedVector<int, normalPlayerCount> colors;
    for (int color = 0; color < normalPlayerCount; ++color)
        colors.PushBack(color);
    for (PlayerSetupSlot& slot : slots)
    {
        const int pick = DrawIndex(colors.GetCount());
        slot.colorIndex = colors[pick];
        colors.RemoveAt(pick);
    }
    // Each slot starts on a team of its own; a scenario may overwrite this later.
    for (int k = 0; k < normalPlayerCount; ++k)
        slots[k].teamIndex = k;
}

// Expects slots fresh from Reset, because players without a team in the scenario keep the one
// dealt there. It closes the slots first and then opens as many as the scenario has players, from
// the front.
void PlayerSetup::ApplyScenarioPlayers(const GalaxyScenario& scenario, PlayerSetupSlotStatus status)
{
    scenarioFileFormat = GalaxyScenario::currentFileFormat;
    for (PlayerSetupSlot& slot : slots)
    {
        slot.canBeAvailable = false;
        slot.status = PlayerSetupSlotStatus::Closed;
    }

    int count = 0;
    // A random galaxy has no list of players, so the seats are summed over its stars and the teams
    // stay as they were.
    if (scenario.useRandomGenerator)
    {
        for (const GalaxyScenarioRandomizer::StarParams& star : scenario.randomizerParams.stars)
            count += star.GetMaxPlayerCount();
    }
    else
    {
        const GalaxyScenario::NormalPlayers players = scenario.GetNormalPlayers();
        count = players.GetCount();
        for (int k = 0; k < count; ++k)
        {
            // noTeam is legal and passes silently. A number out of range is reported, and the slot
            // keeps its team.
            const int team = players[k].teamIndex;
            if (team < GalaxyScenarioPlayer::noTeam || team > highestTeamIndex)
                ReportWarning("Scenario teamIndex is out of range. Must be between -1 and %d.\n", highestTeamIndex);
            else if (team != GalaxyScenarioPlayer::noTeam)
                slots[k].teamIndex = team;
        }
    }

    // At least one slot opens even for a scenario without players, and a sum of 14 over the stars
    // is cut to the 10 slots there are.
    count = std::clamp(count, 1, normalPlayerCount);
    for (int k = 0; k < count; ++k)
    {
        slots[k].canBeAvailable = true;
        slots[k].status = status;
    }
}

void PlayerSetup::SetupTutorial(StringView userName, const GalaxyScenario& scenario)
{
    // Comes first because it clears the type, and because the scenario step builds on its teams.
    Reset(PlayerSetupSlotStatus::Available);
    type = int(PlayerSetupType::Tutorial);
    ApplyScenarioPlayers(scenario, PlayerSetupSlotStatus::Available);
    PlayerSetupSlot& user = slots[0];
    user.status = PlayerSetupSlotStatus::Human;
    user.networkPlayerID = 0;
    user.name = userName;
    user.themeIndex = 1;
    user.pictureIndex = 0;
    // The race is fixed by writing the three fields directly, so no random draw is spent and none
    // can replace it.
    user.isRaceRandom = false;
    user.raceIfNotRandom = EntityDefName(u"PlayerTech");
    user.actualRace = user.raceIfNotRandom;
    // Swaps with whichever slot was dealt colour 0. If that was this slot already, nothing
    // changes.
    SetSlotColor(0, 0);
    // The second slot becomes the computer player; further slots opened by the scenario stay
    // Available.
    slots[1].status = PlayerSetupSlotStatus::AI;
}

void PlayerSetup::SetupSinglePlayer(const GalaxyScenario& scenario, StringView userName, int userThemeIndex,
                                    int userPictureIndex, int userColorIndex)
{
    Reset(PlayerSetupSlotStatus::Available);
    type = int(PlayerSetupType::SinglePlayer);
    ApplyScenarioPlayers(scenario, PlayerSetupSlotStatus::Available);
    SeatUserAndComputers(userName, userThemeIndex, userPictureIndex, userColorIndex);
}

// No scenario closes slots here, so the slots stay Available from Reset until the seats are dealt.
void PlayerSetup::SetupRandomizerGame(StringView userName, int userThemeIndex, int userPictureIndex, int userColorIndex)
{
    Reset(PlayerSetupSlotStatus::Available);
    type = int(PlayerSetupType::RandomizerGame);
    SeatUserAndComputers(userName, userThemeIndex, userPictureIndex, userColorIndex);
}

void PlayerSetup::SeatUserAndComputers(StringView userName, int userThemeIndex, int userPictureIndex,
                                       int userColorIndex)
{
    // The user is seated before the computers so that their themes and pictures can be picked
    // around the user's. Without a free slot the user gets no seat.
    const int user = FindFreeSlotOnEmptiestTeam(true);
    if (user != noSlot)
    {
        PlayerSetupSlot& slot = slots[user];
        slot.status = PlayerSetupSlotStatus::Human;
        slot.networkPlayerID = 0;
        slot.name = userName;
        slot.themeIndex = userThemeIndex;
        slot.pictureIndex = userPictureIndex;
        SetSlotColor(user, userColorIndex);
    }
    for (int k = 0; k < normalPlayerCount; ++k)
    {
        if (!slots[k].IsFree(true))
            continue;
        // Slots fill one after another, and a pick avoids the looks of the seats occupied so far.
        // The slot's own old index does not count against it.
        slots[k].status = PlayerSetupSlotStatus::AI;
        slots[k].themeIndex = PickUnusedThemeIndex(k);
        slots[k].pictureIndex = PickUnusedPictureIndex(k);
    }
}

void PlayerSetup::SetupSinglePlayerSavedGame(const PlayerSetup& saved, StringView userName)
{
    Reset(PlayerSetupSlotStatus::Available);
    // Copies the type of the save as well, so the new type has to be set after it.
    TakeSavedSetup(saved);
    type = int(PlayerSetupType::SinglePlayerSavedGame);

    // The slot that bears the user's name wins; failing that, the last human slot does. With
    // humans in slots 0 and 3 and no matching name, the user gets slot 3.
    int user = noSlot;
    for (int k = 0; k < normalPlayerCount; ++k)
    {
        if (slots[k].status != PlayerSetupSlotStatus::Human)
            continue;
        if (slots[k].name == userName)
        {
            user = k;
            break;
        }
        user = k;
    }
    // A save without a human slot gives the user slot 0 and leaves the others as they are.
    if (user == noSlot)
    {
        slots[0].status = PlayerSetupSlotStatus::Human;
        return;
    }
    for (int k = 0; k < normalPlayerCount; ++k)
    {
        // One human remains, so the seats of the others go to the computer.
        if (k != user && slots[k].status == PlayerSetupSlotStatus::Human)
            slots[k].status = PlayerSetupSlotStatus::AI;
        // Hides the slot, as GetSlotEditOptions returns early for one that cannot be available.
        if (slots[k].status == PlayerSetupSlotStatus::Closed)
            slots[k].canBeAvailable = false;
    }
}

// Reopens the human seats of a save for players who have yet to join. Their names stay in the
// slots, which lets AddJoiningPlayer lead each player back to the old seat, while computer players
// keep theirs.
void PlayerSetup::SetupMultiPlayerSavedGame(const PlayerSetup& saved, PlayerSetupType newType,
                                            PlayerSetupSlotStatus defaultStatus)
{
    Reset(defaultStatus);
    TakeSavedSetup(saved);
    type = int(newType);
    for (PlayerSetupSlot& slot : slots)
    {
        // Ids and ready flags belong to the session that was saved, so they start over.
        slot.networkPlayerID = 0;
        slot.isReadyToStart = false;
        if (slot.status == PlayerSetupSlotStatus::Human)
            slot.status = defaultStatus;
    }
}

void PlayerSetup::TakeSavedSetup(const PlayerSetup& saved)
{
    // What a saved game's header holds of the setup: its file format is not saved, so the reset's stays.
    type = saved.type;
    slots = saved.slots;
    gameType = saved.gameType;
}

int PlayerSetup::CountOccupiedSlots() const
{
    return int(std::ranges::count_if(slots, &PlayerSetupSlot::IsOccupied));
}

// Slots without a network player hold 0, so asking for 0 returns the first of them rather than
// noSlot.
int PlayerSetup::FindSlotByNetworkId(std::uint32_t id) const
{
    for (int k = 0; k < normalPlayerCount; ++k)
        if (slots[k].networkPlayerID == id)
            return k;
    return noSlot;
}

PlayerSetupSlot* PlayerSetup::GetSlotByNetworkId(std::uint32_t id)
{
    const int index = FindSlotByNetworkId(id);
    return index == noSlot ? nullptr : &slots[index];
}

int PlayerSetup::FindLocalPlayerSlot(std::optional<std::uint32_t> connectedNetworkPlayerID) const
{
    for (int k = 0; k < normalPlayerCount; ++k)
        if (slots[k].IsLocalUserSlot(connectedNetworkPlayerID))
            return k;
    return noSlot;
}

// Works for returning players because RemoveLeavingPlayer and the saved game setup free a slot
// without clearing its name.
int PlayerSetup::FindReservedSlotByName(StringView name, bool withFriend) const
{
    for (int k = 0; k < normalPlayerCount; ++k)
        if (slots[k].IsFree(withFriend) && slots[k].name == name)
            return k;
    return noSlot;
}

// Counts the free slots of each team and returns the first free slot of the team that has most of
// them, which spreads joining players over the teams.
int PlayerSetup::FindFreeSlotOnEmptiestTeam(bool withFriend) const
{
    // A team outside 0 to 9 has no counter: such a slot is never chosen.
    FixedArray<int, normalPlayerCount> freeSlotsByTeam = {};
    // Cast to unsigned, a team of -1 becomes a huge number and fails the same test as 10.
    for (const PlayerSetupSlot& slot : slots)
        if (slot.IsFree(withFriend) && unsigned(slot.teamIndex) < unsigned(normalPlayerCount))
            ++freeSlotsByTeam[slot.teamIndex];

    int team = 0;
    // The strict comparison lets the lowest team win a tie: with 1, 3 and 3 free slots on teams 0,
    // 1 and 2, team 1 is taken.
    for (int t = 1; t < normalPlayerCount; ++t)
        if (freeSlotsByTeam[t] > freeSlotsByTeam[team])
            team = t;
    // Team 0 is the starting guess, so a count of 0 here means that no team has a free slot.
    if (freeSlotsByTeam[team] == 0)
        return noSlot;
    for (int k = 0; k < normalPlayerCount; ++k)
        if (slots[k].IsFree(withFriend) && slots[k].teamIndex == team)
            return k;
    return noSlot;
}

// The member pointer lets themes and pictures share one search. Stored indexes are reduced to the
// group first: in a group of 5, another slot's 12 marks choice 2 as used. Unoccupied slots and the
// slot at `index` itself do not count.
bool PlayerSetup::IsIndexUsedByOtherSlot(int PlayerSetupSlot::*field, int choice, int index, int count) const
{
    for (int k = 0; k < normalPlayerCount; ++k)
        if (k != index && slots[k].IsOccupied() && Remainder(slots[k].*field, count) == choice)
            return true;
    return false;
}

bool PlayerSetup::IsThemeIndexUsedByOtherSlot(int themeIndex, int index, int count) const
{
    return IsIndexUsedByOtherSlot(&PlayerSetupSlot::themeIndex, themeIndex, index, count);
}

bool PlayerSetup::IsPictureIndexUsedByOtherSlot(int pictureIndex, int index, int count) const
{
    return IsIndexUsedByOtherSlot(&PlayerSetupSlot::pictureIndex, pictureIndex, index, count);
}

// Decides by setup type. Client types have no case of their own and end in the default, so
// starting is left to the host.
bool PlayerSetup::CanStartGame() const
{
    const int occupied = CountOccupiedSlots();
    switch (GetType())
    {
    case PlayerSetupType::Tutorial:
    case PlayerSetupType::RandomizerGame:
        return true;
    case PlayerSetupType::SinglePlayer:
    case PlayerSetupType::SinglePlayerSavedGame:
    case PlayerSetupType::SinglePlayerOther:
        return occupied >= 1;
    case PlayerSetupType::MultiPlayerHost:
    case PlayerSetupType::MultiPlayerSavedGameHost:
    case PlayerSetupType::OnlineHost:
    case PlayerSetupType::OnlineSavedGameHost:
        // One player cannot start a hosted game alone, though a computer player counts as the
        // second. Only humans have to be ready.
        return occupied > 1 && std::ranges::all_of(slots, [](const PlayerSetupSlot& slot) {
                   return slot.status != PlayerSetupSlotStatus::Human || slot.isReadyToStart;
               });
    case PlayerSetupType::OnlineTeamGameHost:
    {
        // The number of humans must match exactly, and computer players do not fill in. Game type
        // 2 multiplies 4 by 2 and so needs 8 humans.
        const GameTypeTeamLayout layout = GetGameTypeTeamLayout(gameType);
        const auto humans = std::ranges::count(slots, PlayerSetupSlotStatus::Human, &PlayerSetupSlot::status);
        return humans == layout.teams * layout.playersPerTeam;
    }
    default:
        return false;
    }
}

// Condenses the slots and options into the plain numbers that describe the game in a lobby.
PlayerSetupSummary PlayerSetup::BuildSummary(const GameOptions& options, bool isHosted, bool isStarted) const
{
    PlayerSetupSummary summary;
    summary.isHosted = isHosted;
    summary.isStarted = isStarted;
    for (const PlayerSetupSlot& slot : slots)
    {
        switch (slot.status)
        {
        case PlayerSetupSlotStatus::Human:
            ++summary.humanCount;
            break;
        case PlayerSetupSlotStatus::AI:
            ++summary.aiCount;
            break;
        case PlayerSetupSlotStatus::Available:
            ++summary.availableCount;
            break;
        case PlayerSetupSlotStatus::AvailableForFriend:
            ++summary.availableForFriendCount;
            break;
        // Closed slots are left out, so the four counts may add up to less than the number of
        // slots.
        default:
            break;
        }
    }
    summary.arePiratesActive = options.arePiratesActive;
    summary.areTeamsLocked = options.areTeamsLocked;
    summary.buildSpeed = int(options.buildSpeed);
    summary.cultureSpeed = int(options.cultureSpeed);
    summary.researchSpeed = int(options.researchSpeed);
    summary.incomeSpeed = int(options.incomeSpeed);
    summary.shipPhysicsSpeed = int(options.shipPhysicsSpeed);
    summary.fleetSupplyScalar = int(options.fleetSupplyScalar);
    return summary;
}

// Picks at random among the entries that no other occupied slot uses. In a group of 5 where others
// hold 1 and 12, the entries 1 and 2 are used and 0, 3 and 4 remain; a draw of 0.5 gives int(1.5)
// = 1, which is entry 3.
int PlayerSetup::PickUnusedIndex(int PlayerSetupSlot::*field, int index, int groupCount) const
{
    // Drawn even when it is not needed, so each call consumes it from the stream; moving it below
    // the test would shift the draws that follow.
    const int fallback = DrawIndex(fallbackChoiceCount);
    // A negative count stands for no group at all. An empty group has no candidates and ends at
    // the same fallback.
    if (groupCount < 0)
        return fallback;
    // Holds 256 candidates; the loop stops when it is full, so later entries of a larger group are
    // not offered.
    FixedVector<int, 256> candidates;
    for (int choice = 0; choice < groupCount && !candidates.IsFull(); ++choice)
        if (!IsIndexUsedByOtherSlot(field, choice, index, groupCount))
            candidates.PushBack(choice);
    return candidates.IsEmpty() ? fallback : candidates[DrawIndex(candidates.GetCount())];
}

// Depends on the slot's actual race, which therefore has to be settled before the call. An unknown
// race or group passes -1 and gets a draw from 0 to 100.
int PlayerSetup::PickUnusedThemeIndex(int index) const
{
    const IPlayerDef* race = FindPlayerRace(slots[index].actualRace);
    const PlayerThemesDef& themes = PlayerThemesDef::Get();
    const PlayerThemeGroup* group =
        race ? themes.groups.TryGet(themes.FindThemeGroupIndex(race->playerThemeGroupName)) : nullptr;
    return PickUnusedIndex(&PlayerSetupSlot::themeIndex, index, group ? group->GetCount() : -1);
}

int PlayerSetup::PickUnusedPictureIndex(int index) const
{
    const IPlayerDef* race = FindPlayerRace(slots[index].actualRace);
    const PlayerPicturesDef& pictures = PlayerPicturesDef::Get();
    const PlayerPictureGroup* group =
        race ? pictures.groups.TryGet(pictures.FindPictureGroupIndex(race->playerPictureGroupName)) : nullptr;
    return PickUnusedIndex(&PlayerSetupSlot::pictureIndex, index, group ? group->GetCount() : -1);
}

// Trades colours with the present holder, so no two slots end up sharing one. If slot 2 has colour
// 5 and asks for 7, held by a computer in slot 4, slot 4 receives 5.
void PlayerSetup::SetSlotColor(int index, int colorIndex)
{
    if (!FindSlot(index))
        return;
    const auto holder = std::ranges::find(slots, colorIndex, &PlayerSetupSlot::colorIndex);
    // A human keeps their colour, so the request is dropped without notice, as is one for a colour
    // that no slot holds.
    if (holder == slots.end() || holder->status == PlayerSetupSlotStatus::Human)
        return;
    holder->colorIndex = slots[index].colorIndex;
    slots[index].colorIndex = colorIndex;
}

// Tells a lobby screen what to show of a slot and what the local user may change. The setup type
// sets the basic permissions; the steps after the switch derive the colours and the computer
// settings from them, so they have to stay behind it.
PlayerSetupSlotEditOptions PlayerSetup::GetSlotEditOptions(int index, const LobbyPeer& peer) const
{
    PlayerSetupSlotEditOptions options;
    const PlayerSetupSlot* slot = FindSlot(index);
    // The default options show nothing and allow nothing.
    if (!slot || !slot->canBeAvailable)
        return options;
    options.isSlotShown = true;

    const bool isLocal = slot->IsLocalUserSlot(peer.connectedNetworkPlayerID);
    const bool isHuman = slot->status == PlayerSetupSlotStatus::Human;
    const bool isAI = slot->status == PlayerSetupSlotStatus::AI;
    const bool isClosed = slot->status == PlayerSetupSlotStatus::Closed;
    const PlayerSetupType setupType = GetType();
    const bool isOnline = setupType == PlayerSetupType::OnlineHost || setupType == PlayerSetupType::OnlineSavedGameHost;
    // Online hosts also get the choice of holding a slot for a friend, added after the common
    // ones.
    auto offer = [&](std::initializer_list<PlayerSetupSlotStatus> statuses) {
        for (PlayerSetupSlotStatus status : statuses)
            options.statuses.PushBack(status);
        if (isOnline)
            options.statuses.PushBack(PlayerSetupSlotStatus::AvailableForFriend);
    };

    switch (setupType)
    {
    case PlayerSetupType::SinglePlayer:
        options.areSlotDetailsShown = slot->IsOccupied();
        options.canChangeRace = true;
        // The local user cannot give away their own seat.
        options.canChangeStatus = !isLocal;
        options.canChangeTeam = true;
        options.canChangeTheme = true;
        if (options.canChangeStatus)
            options.statuses = {PlayerSetupSlotStatus::Closed, PlayerSetupSlotStatus::AI};
        break;
    case PlayerSetupType::SinglePlayerSavedGame:
        options.areSlotDetailsShown = slot->IsOccupied();
        // A slot that was closed in the save cannot be reopened.
        options.canChangeStatus = !isLocal && !isClosed;
        if (options.canChangeStatus)
            options.statuses = {PlayerSetupSlotStatus::Human, PlayerSetupSlotStatus::AI};
        break;
    case PlayerSetupType::MultiPlayerHost:
    case PlayerSetupType::OnlineHost:
        options.areSlotDetailsShown = slot->IsOccupied();
        options.isReadyShown = isHuman;
        options.canChangeReady = isLocal;
        // Being ready locks race, team and theme until it is taken back. The host may also edit
        // computer slots, whereas a client edits just its own.
        if (!slot->isReadyToStart)
        {
            options.canChangeRace = options.canChangeTeam = options.canChangeTheme = isLocal || isAI;
        }
        options.canChangeStatus = !isLocal;
        if (options.canChangeStatus)
            offer({PlayerSetupSlotStatus::AI, PlayerSetupSlotStatus::Closed, PlayerSetupSlotStatus::Available});
        break;
    case PlayerSetupType::MultiPlayerClient:
    case PlayerSetupType::OnlineClient:
        options.areSlotDetailsShown = slot->IsOccupied();
        options.isReadyShown = isHuman;
        options.canChangeReady = isLocal;
        if (!slot->isReadyToStart)
            options.canChangeRace = options.canChangeTeam = options.canChangeTheme = isLocal;
        break;
    case PlayerSetupType::MultiPlayerSavedGameHost:
    case PlayerSetupType::OnlineSavedGameHost:
        options.areSlotDetailsShown = !isClosed;
        options.isReadyShown = isHuman;
        options.canChangeReady = isLocal;
        options.canChangeStatus = !isLocal && !isClosed;
        if (options.canChangeStatus)
            offer({PlayerSetupSlotStatus::AI, PlayerSetupSlotStatus::Available});
        break;
    case PlayerSetupType::MultiPlayerSavedGameClient:
    case PlayerSetupType::OnlineSavedGameClient:
        options.areSlotDetailsShown = !isClosed;
        options.isReadyShown = isHuman;
        options.canChangeReady = isLocal;
        break;
    default:
        break;
    }

    // Offers the colours of slots not held by humans, which are the ones SetSlotColor agrees to
    // trade. With none left, changing the theme is withdrawn altogether.
    if (options.canChangeTheme)
    {
        for (const PlayerSetupSlot& other : slots)
            if (other.status != PlayerSetupSlotStatus::Human)
                options.colors.PushBack(other.colorIndex);
        options.canChangeTheme = !options.colors.IsEmpty();
    }
    if (isAI)
    {
        options.isAIDifficultyShown = options.isAIStyleShown = true;
        // Follows the right to change the status, so a client sees a computer's difficulty and
        // style but cannot alter them.
        options.canChangeAIDifficulty = options.canChangeAIStyle = options.canChangeStatus;
    }
    options.isPlayerInfoShown = isHuman && peer.isOnlineLobbyConnected;
    return options;
}

// Returns the trimmed name if no other human has it, ignoring case, and otherwise tries numbers
// from 0 on. When "Admiral" and "Admiral0" are taken, the result is "Admiral1". The slot at
// ownIndex is skipped, so a player does not clash with their own name.
FixedString<256> PlayerSetup::MakeUniqueHumanName(StringView askedName, int ownIndex) const
{
    const StringView baseName = TrimWhiteSpace(askedName);
    FixedString<256> name = baseName;
    // Measured after the copy into the fixed buffer, so that it counts what the buffer really
    // holds.
    const int baseLength = FixedString<256>(baseName).GetLength();
    for (int suffix = 0;; ++suffix)
    {
        const auto clash = std::ranges::find_if(slots, [&](const PlayerSetupSlot& slot) {
            return slot.status == PlayerSetupSlotStatus::Human && FindSlotIndex(slot) != ownIndex &&
                   StringCompareNoCase(slot.name, name) == 0;
        });
        if (clash == slots.end())
            return name;
        FixedString<16> digits;
        digits.Format("%d", suffix);
        // Shortens the name so that it fits in 20 characters with its number: 24 letters keep 19
        // before "0" and 18 before "10". A name that clashes with nobody is not cut to this
        // length.
        const int kept = std::min(baseLength, maxSuffixedNameLength - digits.GetLength());
        // An empty name has no letters to keep and is returned as it is, which also ends the loop.
        if (kept <= 0)
            return name;
        // Starts again from the base, or the numbers would pile up as "Admiral01".
        name = baseName;
        name.Truncate(kept);
        name.Append(digits);
    }
}

void PlayerSetup::AddJoiningPlayer(StringView name, bool withFriend, std::uint32_t networkPlayerID, int themeIndex,
                                   int pictureIndex, int colorIndex, PlayerSetupOutbox& outbox)
{
    // A slot that still bears the name comes first, so a returning player regains the old seat.
    // Unnamed players go straight to the emptiest team.
    int index = name.empty() ? noSlot : FindReservedSlotByName(name, withFriend);
    if (index == noSlot)
        index = FindFreeSlotOnEmptiestTeam(withFriend);
    // With no free slot nothing changes and nothing is sent.
    if (index == noSlot)
        return;

    PlayerSetupSlot& slot = slots[index];
    // Has to precede the change to Human: the slot may already hold this very name, and would then
    // count as a clash with itself.
    slot.name = MakeUniqueHumanName(name);
    slot.status = PlayerSetupSlotStatus::Human;
    slot.networkPlayerID = networkPlayerID;
    if (!KeepsSavedLooks(GetType()))
    {
        slot.themeIndex = themeIndex;
        slot.pictureIndex = pictureIndex;
        SetSlotColor(index, colorIndex);
    }
    // The setup goes out before the slots. Then each slot is sent, not just the new one, because
    // the colour swap may have changed another.
    BroadcastSetupInfo(outbox);
    for (int k = 0; k < normalPlayerCount; ++k)
        outbox.SendSlot(k, slots[k]);
}

void PlayerSetup::RemoveLeavingPlayer(std::uint32_t networkPlayerID, PlayerSetupOutbox& outbox)
{
    if (PlayerSetupSlot* slot = GetSlotByNetworkId(networkPlayerID))
    {
        slot->networkPlayerID = 0;
        // The slot returns to the status remembered by Reset. Its name is kept, so the player can
        // be recognised on coming back.
        slot->status = slot->defaultAvailableStatus;
        slot->isReadyToStart = false;
        outbox.SendSlot(FindSlotIndex(*slot), *slot);
    }
    // Sent even when no slot had the id.
    outbox.SendLobbySummary(*this);
}

void PlayerSetup::BroadcastSetupInfo(PlayerSetupOutbox& outbox) const
{
    if (!IsSetupSentToClients(type))
        return;
    outbox.SendGalaxyCreationInfo(scenarioFileFormat);
    outbox.SendClientSetupType(type);
    outbox.SendLobbySummary(*this);
}

// Replaces a slot with an edited copy after checking it; false means that nothing was changed.
// Colours and the single human of a saved game need extra care, as they involve the other slots.
bool PlayerSetup::ApplySlotChange(const PlayerSetupSlot& newSlot, int index)
{
    if (!FindSlot(index) || !IsValidSlot(newSlot))
        return false;
    PlayerSetupSlot& slot = slots[index];
    // Copying the slot would also copy its colour and could leave two slots with the same one. The
    // old colour is put back first and the new one is then requested as a swap, which may be
    // refused.
    const int keptColor = slot.colorIndex;
    slot = newSlot;
    slot.colorIndex = keptColor;
    SetSlotColor(index, newSlot.colorIndex);
    // Taking over a seat in a single player save hands the other open seats to the computer, so
    // one human remains.
    if (GetType() == PlayerSetupType::SinglePlayerSavedGame && newSlot.status == PlayerSetupSlotStatus::Human)
    {
        for (int k = 0; k < normalPlayerCount; ++k)
            if (k != index && slots[k].status != PlayerSetupSlotStatus::Closed)
                slots[k].status = PlayerSetupSlotStatus::AI;
    }
    return true;
}

// Judges a request without applying it. A client may ask for new looks, race, team or readiness,
// but the four fields below must equal the present ones.
bool PlayerSetup::AcceptsSlotRequest(const PlayerSetupSlot& newSlot, int index, bool isFromHost) const
{
    const PlayerSetupSlot* slot = FindSlot(index);
    if (!slot || !IsValidSlot(newSlot))
        return false;
    // What the host alone decides of a slot: who holds it, what it becomes when its player leaves, and whether it is
    // shown at all.
    return isFromHost || (newSlot.status == slot->status && newSlot.networkPlayerID == slot->networkPlayerID &&
                          newSlot.defaultAvailableStatus == slot->defaultAvailableStatus &&
                          newSlot.canBeAvailable == slot->canBeAvailable);
}

// Checks what later code relies on, such as the team used as an index. Colour, theme and picture
// are not tested here: SetSlotColor ignores a colour that no slot has, and look indexes may exceed
// their group.
bool PlayerSetup::IsValidSlot(const PlayerSetupSlot& slot)
{
    return IsInRange(slot.status) && IsInRange(slot.defaultAvailableStatus) && IsInRange(slot.aiDifficulty) &&
           IsInRange(slot.aiStyle) && unsigned(slot.teamIndex) < unsigned(normalPlayerCount) &&
           IsPlayerRaceOrNone(slot.actualRace) && IsPlayerRaceOrNone(slot.raceIfNotRandom);
}

int PlayerSetup::FindSlotIndex(const PlayerSetupSlot& slot) const
{
    // Subtracts addresses, so the argument must be an element of this setup's own slots; a copy of
    // a slot has no meaningful index.
    return int(&slot - slots.begin());
}

} // namespace Velk
