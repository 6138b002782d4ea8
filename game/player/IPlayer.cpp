/*
 * Sets up a player's identity and race, marks it as won or lost, describes its saved state, and
 * answers who owns an entity. The player's index ties these together: it stays noIndex until it is
 * set, and the ownership helpers compare it or look it up in the galaxy's player system. A new
 * index, a win or a defeat is stored on the player first and only then passed on to the galaxy or
 * its listener. Without a galaxy the stored value still changes and nobody is told.
 */
#include "game/player/IPlayer.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entitytypes/player/PlayerDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/race/IPlayerDef.h"
#include "game/units/fleets/IFormation.h"
#include "game/units/fleets/IFormationMember.h"
#include "game/units/orders/IOrder.h"

namespace Velk
{

void IPlayer::SetUpFromRace(StringView newName, StringView newScenarioName, int themeIndex, int pictureIndex,
                            const IPlayerDef* groupsRace)
{
    // Only the two group names come from `groupsRace`; the player's own `race` stays as it is.
    const IPlayerDef& groups = groupsRace ? *groupsRace : *race;
    name = newName;
    scenarioName = newScenarioName;
    themeRef.Set(themeIndex, groups.playerThemeGroupName);
    pictureRef.Set(pictureIndex, groups.playerPictureGroupName);
    isThemeSelfColored = false;
}

void IPlayer::SetUpWithTheme(StringView newName, StringView newScenarioName, StringView themeGroupName, int themeIndex,
                             StringView pictureGroupName, int pictureIndex)
{
    name = newName;
    scenarioName = newScenarioName;
    themeRef.Set(themeIndex, themeGroupName);
    pictureRef.Set(pictureIndex, pictureGroupName);
    isThemeSelfColored = true;
}

bool IPlayer::ChangeRace(const EntityDefName& raceName, bool rebuildResearch)
{
    const EntityDef* definition = EntitySystem::Get().FindDefinition(raceName);
    // Both tests come before any write, so a failure leaves `race` and the research alone. The
    // cast below is unchecked and relies on ChangeDefinition refusing a definition that is no
    // PlayerDef.
    if (!definition || !owner.ChangeDefinition(*definition))
        return false;
    race = &static_cast<const PlayerDef*>(definition)->race;
    if (rebuildResearch)
    {
        // `race` already points at the new race here, and the old subjects go before the new ones
        // are made.
        research.RemoveSubjects();
        research.CreateSubjects();
    }
    return true;
}

bool IPlayer::IsPlaying() const
{
    // As unsigned, -1 becomes the largest value, so one comparison lets through both a player with
    // no index and the factions.
    if (unsigned(index) >= unsigned(normalPlayerCount))
        return true;
    const Galaxy* galaxy = owner.GetGalaxy();
    return galaxy && galaxy->GetPlayerSystem().GetCurrentSetup().IsSlotOccupied(index);
}

void IPlayer::RecordAbilityUpgrade(int definitionIndex)
{
    // A full list drops the new upgrade, so the first ones are kept rather than the latest.
    if (abilityUpgrades.GetCount() < maxAbilityUpgrades)
        abilityUpgrades.PushBack(definitionIndex);
}

void IPlayer::SetWon()
{
    victoryStatus = PlayerVictoryStatus::Won;
    if (Galaxy* galaxy = owner.GetGalaxy(); galaxy && galaxy->GetPlayerSystem().GetActivePlayer() == &owner)
        galaxy->GetPlayerSystem().GetListener().OnActivePlayerWon();
}

void IPlayer::SetDefeated()
{
    // The status changes before the ships stop and the listener hears, so HasLost() is already
    // true for both.
    victoryStatus = PlayerVictoryStatus::Lost;
    StopShipsOfList(GetOwnedCapitalShips());
    StopShipsOfList(GetOwnedFrigates());
    if (Galaxy* galaxy = owner.GetGalaxy(); galaxy && galaxy->GetPlayerSystem().GetActivePlayer() == &owner)
        galaxy->GetPlayerSystem().GetListener().OnActivePlayerDefeated();
}

void IPlayer::SetIndex(int newIndex)
{
    index = newIndex;
    if (Galaxy* galaxy = owner.GetGalaxy())
        galaxy->OnPlayerIndexChanged(owner);
}

void IPlayer::StopShipsOfList(const EntityList& ships)
{
    for (Entity* ship : ships)
    {
        if (IOrder* order = ship->GetIOrder())
            order->ClearOrders(true);
        const IFormationMember* member = ship->GetIFormationMember();
        if (Entity* formation = member ? member->GetFormation() : nullptr)
            formation->GetIFormation()->RemoveShip(*ship, true);
    }
}

void IPlayer::DescribeState(Fields& fields)
{
    // The race and the ability upgrades are not described here, so reading this state does not set
    // them.
    fields("index", index);
    fields("name", name);
    fields("scenarioName", scenarioName);
    fields.Number("victoryStatus", victoryStatus, numbersOf<PlayerVictoryStatus>);
    alliance.DescribeState(fields);
    economy.DescribeState(fields);
    economyRates.DescribeState(fields);
    research.DescribeState(fields);
    // The computer player's sum is its own, which counts its planners' lists by entity rather than by kind.
    if (fields.IsSumming())
        fields.SumOnly(ai.GetCheckSum());
    else
        fields.Inline(ai);
    fields.Inline(shipResurrection);
    // The statistics are saved, and peers need not agree on them.
    if (!fields.IsSumming())
        stats.DescribeState(fields);
    fields.Inline(static_cast<PlayerEntities&>(*this));
    tradeNetwork.DescribeState(fields);
    fields.Inline(ranking);
    fields("isThemeSelfColored", isThemeSelfColored);
    fields("themeRef", themeRef);
    fields("pictureRef", pictureRef);
    fields("nextFleetIconIndex", nextFleetIconIndex);
}

int GetOwnerPlayerIndex(Entity* entity)
{
    IPlayerOwned* owned = entity ? entity->GetIPlayerOwned() : nullptr;
    return owned ? owned->GetPlayerIndex() : IPlayer::noIndex;
}

Entity* GetOwnerPlayer(Entity* entity)
{
    const int index = GetOwnerPlayerIndex(entity);
    // A null entity has the index noIndex, so the first test also keeps the second from using a
    // null pointer.
    if (index == IPlayer::noIndex || !entity->GetGalaxy())
        return nullptr;
    return entity->GetGalaxy()->GetPlayerSystem().FindPlayer(index);
}

bool IsOwnedByActivePlayer(Entity* entity)
{
    if (!entity || !entity->GetGalaxy())
        return false;
    const int activeIndex = entity->GetGalaxy()->GetPlayerSystem().GetActivePlayerIndex();
    // Without the first test an unowned entity would match when there is no active player, as both
    // indexes are then -1.
    return activeIndex != IPlayer::noIndex && GetOwnerPlayerIndex(entity) == activeIndex;
}

FixedString<256> GetPlayerDebugLabel(const Galaxy& galaxy, int index)
{
    FixedString<256> label;
    Entity* player = galaxy.GetPlayerSystem().FindPlayer(index);
    if (player)
        label.Format("%d-%-20s", index, player->GetIPlayer()->GetName());
    else
        label.Format("%d-%-20s", index, u"???");
    return label;
}

} // namespace Velk
