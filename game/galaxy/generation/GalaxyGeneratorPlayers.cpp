/*
 * Turns the lobby setup and the scenario into the player entities of a new game. CreatePlayers
 * runs the steps in a fixed order: lobby players, scenario factions, the list of all players, then
 * preparation, team alliances and computer names. For a lobby player the slot number is also the
 * player index, and it leads to the setup, the alliance status and the drawn name. Random choices
 * come from the generator's shared stream, so an extra or missing draw changes what later steps
 * pick.
 */
#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/math/RandomStream.h"
#include "engine/services/StringSystem.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/EntitySystem.h"
#include "game/entitytypes/player/PlayerDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/generation/GalaxyGenerator.h"
#include "game/galaxy/scenarios/GalaxyScenarioDef.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/records/AllianceType.h"

#include <cstdlib>

namespace Velk
{
namespace
{

/// A new game draws where each player's capital ships start in the list of names.
constexpr int capitalShipNameStarts = 25;

// A negative index turns into a very large unsigned number, so this single comparison turns down
// -1 as well as anything past the last team.
bool IsTeam(int teamIndex)
{
    return unsigned(teamIndex) < unsigned(normalPlayerCount);
}

/// The definition of a race; null for a name that is none.
const EntityDef* FindRaceDefinition(const EntityDefName& name)
{
    const EntityDef* definition = EntitySystem::Get().FindDefinition(name);
    return definition && definition->GetEntityType() == EntityType::Player ? definition : nullptr;
}

/// One index pick over ten, as the matching of teams takes it.
int PickOfTen(RandomStream& stream)
{
    return GetRandomIndex(normalPlayerCount, stream);
}

} // namespace

// The order matters. Factions are numbered after the lobby slots, the full list waits until both
// kinds exist, and PreparePlayers creates the alliance records and starts the AI state before
// AllyTeams writes alliances and happiness.
void GalaxyGenerator::CreatePlayers()
{
    CreateNormalPlayers();
    CreateNpcPlayers();
    galaxy.GetPlayerSystem().BuildAllPlayersList();
    PreparePlayers();
    AllyTeams();
    NameComputerPlayers();
}

// Empty slots get a player entity too, as long as a race is found for them. Only occupied slots
// use up scenario players, and starting resources come only with a scenario player.
void GalaxyGenerator::CreateNormalPlayers()
{
    PlayerSystem& players = galaxy.GetPlayerSystem();
    const PlayerSetup& setup = players.GetCurrentSetup();
    const GalaxyScenario::NormalPlayers normal = scenario.GetNormalPlayers();
    DynamicVector<GalaxyScenarioPlayer> ordered;
    if (scenario.randomizeStartingPositions)
        ordered = MatchScenarioPlayersByTeam(normal, setup);
    else
        for (const GalaxyScenarioPlayer& player : normal)
            ordered.PushBack(player);

    // Counts the scenario players handed out, not the slots. With only slots 0 and 2 occupied,
    // slot 0 takes ordered[0], slot 1 takes none and slot 2 takes ordered[1].
    int cursor = 0;
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        const PlayerSetupSlot& slot = setup.slots[index];
        // More occupied slots than scenario players leave the rest without one.
        const GalaxyScenarioPlayer* scenarioPlayer =
            slot.IsOccupied() && cursor < ordered.GetCount() ? &ordered[cursor++] : nullptr;

        // The player keeps the theme and picture groups of the race that its slot showed, also when the scenario
        // gives it another race.
        const EntityDef* slotRace = FindRaceOfSlot(index);
        // The scenario's race wins when it names a valid one; otherwise the player is made from
        // the race of its slot.
        const EntityDef* race = scenarioPlayer ? FindOverrideRace(*scenarioPlayer) : nullptr;
        if (!race)
            race = slotRace;
        Entity* entity = race ? galaxy.CreateEntity(*race) : nullptr;
        // Called before the null check, so the player system is told about each slot, also one
        // that ends up without an entity.
        players.SetNormalPlayer(index, entity);
        if (!entity)
            continue;

        IPlayer& player = *entity->GetIPlayer();
        player.SetIndex(index);
        const StringView scenarioName = scenarioPlayer ? scenarioPlayer->nameInfo.designName.View() : StringView();
        // The cast to PlayerDef holds because FindRaceDefinition lets through only definitions of
        // the player entity type.
        player.SetUpFromRace(slot.name, scenarioName, slot.themeIndex, slot.pictureIndex,
                             slotRace ? &static_cast<const PlayerDef&>(*slotRace).race : nullptr);
        // The flag is inverted: when the scenario makes the first capital ship a flagship, the
        // player starts as not having built it yet.
        player.GetEconomy().SetHasBuiltFirstCapitalShip(!scenario.isFirstCapitalShipIsFlagship);
        if (!scenarioPlayer)
            continue;
        player.GetEconomy().AddResource(ResourceType::Credits, float(scenarioPlayer->startingCredits));
        player.GetEconomy().AddResource(ResourceType::Metal, float(scenarioPlayer->startingMetal));
        player.GetEconomy().AddResource(ResourceType::Crystal, float(scenarioPlayer->startingCrystal));
    }
}

// Falls back to the first selectable race when the slot names no player race, and reports that.
// The result is null only when there is no selectable race or the first one is itself no player
// race.
const EntityDef* GalaxyGenerator::FindRaceOfSlot(int slotIndex) const
{
    const PlayerSetupSlot& slot = galaxy.GetPlayerSystem().GetCurrentSetup().slots[slotIndex];
    if (const EntityDef* race = FindRaceDefinition(slot.actualRace))
        return race;

    const auto& selectable = EntitySystem::Get().GetAllDefNames().selectableRaces;
    const EntityDef* fallback = selectable.IsEmpty() ? nullptr : FindRaceDefinition(selectable[0]);
    ReportError("GalaxyGenerator: the race '%s' of lobby slot %d is no player race; the slot plays '%s'.\n",
                slot.actualRace.GetName(), slotIndex, fallback ? fallback->GetName().GetName() : StringView(u""));
    return fallback;
}

// Null stands for an unknown name, an unset type or a definition that is no player.
// CreateNormalPlayers then uses the slot's race, while CreateNpcPlayers reports an error and skips
// the player.
const EntityDef* GalaxyGenerator::FindOverrideRace(const GalaxyScenarioPlayer& player) const
{
    const std::optional<EntityDefName> race = GalaxyScenarioDef::Get().FindPlayerType(player.overrideRaceName);
    return race && race->IsSet() ? FindRaceDefinition(*race) : nullptr;
}

void GalaxyGenerator::CreateNpcPlayers()
{
    PlayerSystem& players = galaxy.GetPlayerSystem();
    for (const GalaxyScenarioPlayer& scenarioPlayer : scenario.players)
    {
        if (scenarioPlayer.isNormalPlayer)
            continue;
        const EntityDef* race = FindOverrideRace(scenarioPlayer);
        Entity* entity = race ? galaxy.CreateEntity(*race) : nullptr;
        if (!entity)
        {
            ReportError("Failed to create NPC player! RaceName not found.\n\nDesign Name: %s\nRace Name: %s\n",
                        scenarioPlayer.nameInfo.designName, scenarioPlayer.overrideRaceName);
            continue;
        }

        players.AddNpcPlayer(*entity);
        IPlayer& player = *entity->GetIPlayer();
        // The count already includes the player just added, so the first faction gets 10 - 1 + 1 =
        // 10, the index right after the lobby slots 0 to 9, and the next gets 11. A faction that
        // could not be created leaves no gap, because it is never added.
        player.SetIndex(normalPlayerCount - 1 + players.GetNpcPlayers().GetCount());
        const StringView name = StringSystem::Get().GetDisplayText(scenarioPlayer.nameInfo.inGameName);
        player.SetUpWithTheme(name, scenarioPlayer.nameInfo.designName, scenarioPlayer.themeGroup,
                              scenarioPlayer.themeIndex, scenarioPlayer.pictureGroup, scenarioPlayer.pictureIndex);
        player.GetAI().SetPirateRaider(scenarioPlayer.isRaidingPlayer);
        player.GetAI().SetRebel(scenarioPlayer.isInsurgentPlayer);
    }
}

void GalaxyGenerator::PreparePlayers()
{
    const int playerCount = galaxy.GetEntities(EntityType::Player).GetCount();
    const PlayerSetup& setup = galaxy.GetPlayerSystem().GetCurrentSetup();
    for (Entity* entity : galaxy.GetEntities(EntityType::Player))
    {
        IPlayer& player = *entity->GetIPlayer();
        // The count covers lobby players and factions together, so all player entities must exist
        // before the first records are made.
        player.GetAlliance().CreateRecords(playerCount);
        player.GetResearch().CreateSubjects();
        player.GetEconomy().RecalculateHighestPrices();
        player.GetEconomy().RecalculateHighestSlotCosts();
        player.capitalShipNameIndex = GetRandomIndex(capitalShipNameStarts, stream);
        PlayerAI& ai = player.GetAI();
        ai.InitializeForNewGame();
        // The factions always steer their own units; a lobby player is steered when a computer holds its slot.
        const PlayerSetupSlot* slot = setup.FindSlot(player.GetIndex());
        // There are two separate switches. A computer in a lobby slot gets both unit and player
        // AI, a player without a slot gets unit AI only, and a slot with any other status gets
        // neither here.
        const bool isComputer = slot && slot->status == PlayerSetupSlotStatus::AI;
        if (!slot || isComputer)
            ai.SetUnitAIControlActive(true);
        if (isComputer)
            ai.SetPlayerAIControlActive(true);
    }
}

void GalaxyGenerator::AllyTeams()
{
    PlayerSystem& players = galaxy.GetPlayerSystem();
    const PlayerSetup& setup = players.GetCurrentSetup();
    // Slots of one team ally whatever their status, empty ones too.
    for (int i = 0; i < normalPlayerCount; ++i)
        for (int j = 0; j < normalPlayerCount; ++j)
        {
            Entity* first = players.GetNormalPlayer(i);
            Entity* second = players.GetNormalPlayer(j);
            // Both loops run over all slots, so each pair comes up twice, as (i, j) and (j, i),
            // and the second visit writes the same values again. Slots without an entity are
            // passed over.
            if (i == j || setup.slots[i].teamIndex != setup.slots[j].teamIndex || !first || !second)
                continue;
            first->GetIPlayer()->GetAI().GetDiplomacy().SetHappiness(j, 1.0f);
            second->GetIPlayer()->GetAI().GetDiplomacy().SetHappiness(i, 1.0f);
            for (AllianceType type : EnumValues<AllianceType>())
            {
                first->GetIPlayer()->GetAlliance().SetAllianceStatus(j, type, true);
                second->GetIPlayer()->GetAlliance().SetAllianceStatus(i, type, true);
            }
        }
}

// Works in three passes: pair each lobby team with a scenario team, give team members random
// positions from the paired team, then spread the remaining positions over the occupied slots
// still without one. The result follows slot order, which is the order in which
// CreateNormalPlayers hands the players out.
DynamicVector<GalaxyScenarioPlayer>
GalaxyGenerator::MatchScenarioPlayersByTeam(const GalaxyScenario::NormalPlayers& players, const PlayerSetup& setup)
{
    // The scenario's teams by position in `players`, and the teams that are still open, by first appearance.
    FixedArray<GalaxyTeamPlayerIndices, normalPlayerCount> scenarioTeams;
    GalaxyTeamPlayerIndices openTeams;
    // Starts with every position, whatever its team, and shrinks as positions are given away. What
    // remains after the team pass feeds the last pass.
    DynamicVector<int> unassigned;
    for (int position = 0; position < players.GetCount(); ++position)
    {
        const int team = players[position].teamIndex;
        if (IsTeam(team))
        {
            scenarioTeams[team].PushBack(position);
            if (!openTeams.Contains(team))
                openTeams.PushBack(team);
        }
        unassigned.PushBack(position);
    }

    FixedArray<GalaxyTeamPlayerIndices, normalPlayerCount> lobbyTeams;
    for (int slot = 0; slot < normalPlayerCount; ++slot)
    {
        if (setup.slots[slot].IsOccupied() && IsTeam(setup.slots[slot].teamIndex))
            lobbyTeams[setup.slots[slot].teamIndex].PushBack(slot);
    }

    // Each lobby team takes the open scenario team closest to its size, looking from a random place on.
    FixedArray<int, normalPlayerCount> mappedTeam;
    for (int team = 0; team < normalPlayerCount; ++team)
    {
        mappedTeam[team] = -1;
        const int members = lobbyTeams[team].GetCount();
        if (members == 0)
            continue;
        // Drawn before the check for open teams, so each lobby team with members uses one pick
        // here even when no scenario team is left for it.
        const int start = PickOfTen(stream);
        if (openTeams.IsEmpty())
            continue;
        int chosen = -1;
        int bestDifference = 0;
        for (int step = 0; step < openTeams.GetCount(); ++step)
        {
            const int candidate = (start + step) % openTeams.GetCount();
            const int difference = std::abs(scenarioTeams[openTeams[candidate]].GetCount() - members);
            // The strict comparison keeps the first of equally close teams, so the random start
            // settles ties. For a lobby team of 2 and open teams of sizes 3 and 1, a start of 7
            // looks at entry 7 % 2 = 1 first; both differ by 1, so entry 1 is taken.
            if (chosen < 0 || difference < bestDifference)
            {
                chosen = candidate;
                bestDifference = difference;
            }
        }
        mappedTeam[team] = openTeams[chosen];
        // Removing the entry keeps two lobby teams from sharing one scenario team.
        openTeams.RemoveAt(chosen);
    }

    FixedArray<int, normalPlayerCount> assigned;
    for (int slot = 0; slot < normalPlayerCount; ++slot)
    {
        assigned[slot] = -1;
        const PlayerSetupSlot& lobbySlot = setup.slots[slot];
        if (!lobbySlot.IsOccupied() || !IsTeam(lobbySlot.teamIndex) || mappedTeam[lobbySlot.teamIndex] < 0)
            continue;
        GalaxyTeamPlayerIndices& members = scenarioTeams[mappedTeam[lobbySlot.teamIndex]];
        // A paired scenario team may be smaller than the lobby team. Once its positions run out,
        // the remaining members wait for the last pass.
        if (members.IsEmpty())
            continue;
        const int taken = PickOfTen(stream) % members.GetCount();
        assigned[slot] = members[taken];
        members.RemoveAt(taken);
        unassigned.Remove(assigned[slot]);
    }

    // Serves occupied slots without a team, with an unpaired team or left over from a smaller one.
    // The loop ends once no position is left, which also keeps the modulo below from dividing by
    // zero.
    for (int slot = 0; slot < normalPlayerCount && !unassigned.IsEmpty(); ++slot)
    {
        if (!setup.slots[slot].IsOccupied() || assigned[slot] >= 0)
            continue;
        const int taken = PickOfTen(stream) % unassigned.GetCount();
        assigned[slot] = unassigned[taken];
        unassigned.RemoveAt(taken);
    }

    DynamicVector<GalaxyScenarioPlayer> ordered;
    for (int position : assigned)
    {
        if (position >= 0)
            ordered.PushBack(players[position]);
    }
    return ordered;
}

void GalaxyGenerator::NameComputerPlayers()
{
    // Always ten draws, however many players the computer controls.
    DynamicVector<int> numbers;
    for (int number = 0; number < normalPlayerCount; ++number)
        numbers.PushBack(number);
    FixedArray<int, normalPlayerCount> drawn;
    for (int& number : drawn)
    {
        // Each number leaves the list once drawn, so `drawn` is a permutation of 0 to 9 and the
        // range shrinks from ten to one.
        const int pick = GetRandomIndex(numbers.GetCount(), stream);
        number = numbers[pick];
        numbers.RemoveAt(pick);
    }

    PlayerSystem& players = galaxy.GetPlayerSystem();
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        Entity* entity = players.GetNormalPlayer(index);
        if (!entity || players.GetCurrentSetup().slots[index].status != PlayerSetupSlotStatus::AI)
            continue;
        IPlayer& player = *entity->GetIPlayer();
        const auto& names = player.GetRace().data.aiNameData.names;
        if (names.IsEmpty())
            continue;
        // Computer players sharing a list of ten or more names get different entries, because
        // their numbers differ. A shorter list wraps round: with 4 names, the numbers 1 and 5 both
        // give entry 1.
        const StringView name = StringSystem::Get().GetString(names[drawn[index] % names.GetCount()]);
        player.SetName(name);
        // The slot gets the same name, so the setup and the player entity agree.
        players.SetSlotName(index, name);
    }
}

} // namespace Velk
