/*
 * Turns states, categories and statuses of the game into brushes of the local player's race in two
 * steps. A free function maps the argument to a HUDBrushId, mostly by its position in a table, and
 * the HUDBrushes method of the matching name passes that id to GetHUDBrush, which finds the brush
 * in the race's skin. Invalid is the common answer for "no brush" and becomes null in the second
 * step. The tables carry no keys, so each must keep the order of the values it is indexed with: a
 * value inserted in an enum needs an entry at the same place here.
 */
#include "game/hud/brushes/HUDBrushes.h"

#include "game/entity/Entity.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/input/UserInputTable.h"
#include "game/planets/CanBuildPlanetModuleStatus.h"
#include "game/planets/CanRequestShipStatus.h"
#include "game/planets/upgrades/CanQueueNextStageStatus.h"
#include "game/player/IPlayer.h"
#include "game/player/quests/records/QuestType.h"
#include "game/player/race/IPlayerDef.h"
#include "game/player/records/AllianceType.h"
#include "game/player/records/ResourceType.h"
#include "game/player/research/records/ResearchField.h"
#include "game/rules/records/GameEventCategory.h"
#include "game/units/orders/OrderType.h"

#include <array>
#include <span>
#include <utility>

namespace Velk
{
namespace
{

using enum HUDBrushId;

/// The entry of a table indexed from 0; Invalid past either end.
HUDBrushId Pick(std::span<const HUDBrushId> table, int index)
{
    // The signed size lets a negative index be compared as it is, so -1 yields Invalid instead of
    // wrapping round to a huge index.
    return index >= 0 && index < std::ssize(table) ? table[index] : Invalid;
}

// Scoped enums do not convert to int by themselves, so this overload casts. The inner call cannot
// recurse, since a non-template wins over a template that matches equally well.
template<class Enum>
HUDBrushId Pick(std::span<const HUDBrushId> table, Enum value)
{
    return Pick(table, int(value));
}

// Both resource tables are indexed by ResourceType and must keep its order: credits, metal,
// crystal.
constexpr HUDBrushId resourceHUDIcons[] = {ResourceHUDIconCredits, ResourceHUDIconMetal, ResourceHUDIconCrystal};
constexpr HUDBrushId resourceInfoCardIcons[] = {ResourceInfoCardIconCredits, ResourceInfoCardIconMetal,
                                                ResourceInfoCardIconCrystal};

// The refusals that share a mark: the three resources, and research not yet done.
constexpr HUDBrushId lacksCredits = HUDIconOverlayNotEnoughCredits;
constexpr HUDBrushId lacksMetal = HUDIconOverlayNotEnoughMetal;
constexpr HUDBrushId lacksCrystal = HUDIconOverlayNotEnoughCrystal;
constexpr HUDBrushId lacksResearch = HUDIconOverlayNotResearched;

} // namespace

// The bounds are tested before the table is touched: 0 is the first id with a name, and enumCount
// itself is already outside.
const char* GetHUDBrushName(int id)
{
    return id >= 0 && id < enumCount<HUDBrushId> ? nameTable<HUDBrushId>[id].data() : nullptr;
}

const Brush* HUDBrushes::GetHUDBrush(HUDBrushId id) const
{
    // Must come before the indexing below, because Invalid is what the lookups hand over for "no
    // brush" and has no entry in the skin.
    if (!IsValid(id))
        return nullptr;
    // The player is asked for on every call, so nothing is kept here that a change of player could
    // make stale.
    Entity* local = players.GetActivePlayer();
    return local ? local->GetIPlayer()->GetRace().data.hudSkinData.brushes[id].GetBrush() : nullptr;
}

// State 2 gives GroupMoveStateAll; -1 or 3 falls outside the table and gives Invalid.
HUDBrushId GetGroupMoveStateIconId(int state)
{
    static constexpr HUDBrushId table[] = {GroupMoveStateNone, GroupMoveStateSome, GroupMoveStateAll};
    return Pick(table, state);
}

// The mixed state sits at 0, so the ranges start at 1: state 2 gives
// AutoAttackRangeStateAllLocalArea. The -1 for nothing to show needs no entry, as Pick turns it
// into Invalid.
HUDBrushId GetAutoAttackRangeStateIconId(int state)
{
    static constexpr HUDBrushId table[] = {AutoAttackRangeStateMixed, AutoAttackRangeStateAllNone,
                                           AutoAttackRangeStateAllLocalArea, AutoAttackRangeStateAllGravityWell};
    return Pick(table, state);
}

// Numbered like the attack ranges, with mixed at 0, so state 3 gives CohesionRangeStateAllFar.
HUDBrushId GetCohesionRangeStateIconId(int state)
{
    static constexpr HUDBrushId table[] = {CohesionRangeStateMixed, CohesionRangeStateAllNone,
                                           CohesionRangeStateAllNear, CohesionRangeStateAllFar};
    return Pick(table, state);
}

// Value 0 has no icon. Its Invalid entry holds the place, so that ping is found at 1 and threat at
// 4.
HUDBrushId GetGameEventCategoryIconId(GameEventCategory category)
{
    static constexpr HUDBrushId table[] = {Invalid, GameEventCategoryPing, GameEventCategoryProduction,
                                           GameEventCategoryAlliance, GameEventCategoryThreat};
    return Pick(table, category);
}

HUDBrushId GetResourceHUDIconId(ResourceType resource)
{
    return Pick(resourceHUDIcons, resource);
}

HUDBrushId GetResourceInfoCardIconId(ResourceType resource)
{
    return Pick(resourceInfoCardIcons, resource);
}

HUDBrushId GetAllianceHUDIconId(AllianceType alliance)
{
    static constexpr HUDBrushId table[] = {AllianceHUDIconTrade, AllianceHUDIconExternalVision,
                                           AllianceHUDIconInternalVision, AllianceHUDIconCeaseFire,
                                           AllianceHUDIconPeaceTreaty};
    return Pick(table, alliance);
}

// The Invalid at 1 must stay even though it names no brush: without it every later quest would
// move up by one and show its neighbour's icon.
HUDBrushId GetQuestStatusIconId(QuestType quest)
{
    // A quest for resources shows the resource demanded, which is not a brush of the quest's kind.
    static constexpr HUDBrushId table[] = {QuestStatusIconBombAnyPlanet, Invalid, QuestStatusIconKillShips,
                                           QuestStatusIconKillCivilianStructures,
                                           QuestStatusIconKillTacticalStructures};
    return Pick(table, quest);
}

// Several orders share one icon, so this is a switch by name and does not depend on the order of
// OrderType, unlike the tables.
HUDBrushId GetOrderInfoCardIconId(OrderType order)
{
    switch (order)
    {
    case OrderType::None:
        return OrderInfoCardIconNone;
    case OrderType::Attack:
    case OrderType::AttackAuto:
    case OrderType::Bomb:
    case OrderType::BombAuto:
        return OrderInfoCardIconAttack;
    case OrderType::UseTargetAbility:
    case OrderType::UseTargetAbilityAuto:
        return OrderInfoCardIconAbility;
    case OrderType::Retreat:
        return OrderInfoCardIconRetreat;
    case OrderType::Explore:
    case OrderType::MoveTolerance:
    case OrderType::MoveArbitrary:
    case OrderType::MoveArbitraryAuto:
    case OrderType::Dock: // Docking, launching and the jumps all take the unit somewhere.
    case OrderType::AutoDock:
    case OrderType::Launch:
    case OrderType::ForceHyperspace:
    case OrderType::ExitGravityWell:
        return OrderInfoCardIconMove;
    // An order not named above has no icon, and so a null brush; a new order type lands here until
    // it is given a case.
    default:
        return Invalid;
    }
}

// The table follows the order of the fields, so the id cannot be had by adding the field to the
// first icon's id: that would swap the last two.
HUDBrushId GetResearchFieldButtonIconId(ResearchField field)
{
    // The fields count Artifact before Fleet; the skin lists Fleet first.
    static constexpr HUDBrushId table[] = {ResearchFieldButtonIconCombat, ResearchFieldButtonIconNonCombat,
                                           ResearchFieldButtonIconArtifact, ResearchFieldButtonIconFleet};
    return Pick(table, field);
}

// Kind 3 gives the search for planets with resource asteroids; 8 is past the end and gives
// Invalid.
HUDBrushId GetEmpireWindowFindIconId(int kind)
{
    static constexpr HUDBrushId table[] = {
        EmpireWindowFindIconOwnedColonyShips,
        EmpireWindowFindIconOwnedScoutShips,
        EmpireWindowFindIconOwnedCapitalShips,
        EmpireWindowFindIconOwnedPlanetsWithResourceAsteroids,
        EmpireWindowFindIconOwnedPlanetsWithFactories,
        EmpireWindowFindIconOwnedPlanetsWithUpgrades,
        EmpireWindowFindIconOwnedPlanetsWithCivilianSlots,
        EmpireWindowFindIconPlanetsWithArtifacts,
    };
    return Pick(table, kind);
}

// The icon stands in the action's row of the input table, so an action's icon is changed there and
// not here.
HUDBrushId GetUserActionIconId(UserInputID action)
{
    return GetUserInputInfo(action).icon;
}

// The marks for resources start at 4 here, so status 4 shows the lack of credits and 6 that of
// crystal. The first and last statuses have no mark.
HUDBrushId GetPlanetBuildShipOverlayId(CanRequestShipStatus status)
{
    static constexpr HUDBrushId table[] = {Invalid,
                                           HUDIconOverlayPlanetBuildShipNoFrigateFactories,
                                           HUDIconOverlayPlanetBuildShipNoCapitalShipFactories,
                                           lacksResearch,
                                           lacksCredits,
                                           lacksMetal,
                                           lacksCrystal,
                                           HUDIconOverlayPlanetBuildShipNotEnoughShipSlots,
                                           HUDIconOverlayPlanetBuildShipNotEnoughCapitalShipSlots,
                                           Invalid};
    return Pick(table, status);
}

// The same shared marks as for ships but at other places: credits at 1 and research at 4. Statuses
// 5 and 6 have no mark, and their entries keep the three slot and asteroid marks at 7 to 9.
HUDBrushId GetPlanetModuleOverlayId(CanBuildPlanetModuleStatus status)
{
    static constexpr HUDBrushId table[] = {Invalid,
                                           lacksCredits,
                                           lacksMetal,
                                           lacksCrystal,
                                           lacksResearch,
                                           Invalid,
                                           Invalid,
                                           HUDIconOverlayPlanetModuleNoAvailableResourceAsteroids,
                                           HUDIconOverlayPlanetModuleNoTacticalSlotsAvailable,
                                           HUDIconOverlayPlanetModuleNoCivilianSlotsAvailable};
    return Pick(table, status);
}

// The resource marks start at 2 here. Statuses 5 and 6 are distinct values that show the same
// mark, so the mark alone does not tell them apart.
HUDBrushId GetPlanetUpgradeOverlayId(CanQueueNextStageStatus status)
{
    static constexpr HUDBrushId table[] = {Invalid,
                                           Invalid,
                                           lacksCredits,
                                           lacksMetal,
                                           lacksCrystal,
                                           HUDIconOverlayPlanetUpgradePathLastStageUpgraded,
                                           HUDIconOverlayPlanetUpgradePathLastStageUpgraded};
    return Pick(table, status);
}

// This and the methods below only join the two steps; ranges and gaps are dealt with in the id
// function, and a missing player in GetHUDBrush.
const Brush* HUDBrushes::GetGroupMoveStateIconBrush(int state) const
{
    return GetHUDBrush(GetGroupMoveStateIconId(state));
}

const Brush* HUDBrushes::GetAutoAttackRangeStateIconBrush(int state) const
{
    return GetHUDBrush(GetAutoAttackRangeStateIconId(state));
}

const Brush* HUDBrushes::GetCohesionRangeStateIconBrush(int state) const
{
    return GetHUDBrush(GetCohesionRangeStateIconId(state));
}

const Brush* HUDBrushes::GetGameEventCategoryIconBrush(GameEventCategory category) const
{
    return GetHUDBrush(GetGameEventCategoryIconId(category));
}

const Brush* HUDBrushes::GetResourceHUDIconBrush(ResourceType resource) const
{
    return GetHUDBrush(GetResourceHUDIconId(resource));
}

const Brush* HUDBrushes::GetResourceInfoCardIconBrush(ResourceType resource) const
{
    return GetHUDBrush(GetResourceInfoCardIconId(resource));
}

const Brush* HUDBrushes::GetAllianceHUDIconBrush(AllianceType alliance) const
{
    return GetHUDBrush(GetAllianceHUDIconId(alliance));
}

// Null for a quest for resources even with a local player, so the caller has to get that icon from
// the resource demanded.
const Brush* HUDBrushes::GetQuestStatusIconBrush(QuestType quest) const
{
    return GetHUDBrush(GetQuestStatusIconId(quest));
}

const Brush* HUDBrushes::GetOrderInfoCardIconBrush(OrderType order) const
{
    return GetHUDBrush(GetOrderInfoCardIconId(order));
}

const Brush* HUDBrushes::GetResearchFieldButtonIconBrush(ResearchField field) const
{
    return GetHUDBrush(GetResearchFieldButtonIconId(field));
}

const Brush* HUDBrushes::GetEmpireWindowFindIconBrush(int kind) const
{
    return GetHUDBrush(GetEmpireWindowFindIconId(kind));
}

const Brush* HUDBrushes::GetUserActionIconBrush(UserInputID action) const
{
    return GetHUDBrush(GetUserActionIconId(action));
}

// Null does not prove that the ship can be requested: it also stands for a status without a mark
// and for a missing local player. Decide by the status, not by the brush.
const Brush* HUDBrushes::GetPlanetBuildShipOverlayBrush(CanRequestShipStatus status) const
{
    return GetHUDBrush(GetPlanetBuildShipOverlayId(status));
}

// Null for statuses 0, 5 and 6 alike, so it cannot stand in for a test of the status either.
const Brush* HUDBrushes::GetPlanetModuleOverlayBrush(CanBuildPlanetModuleStatus status) const
{
    return GetHUDBrush(GetPlanetModuleOverlayId(status));
}

// Null for both statuses 0 and 1, which have no mark.
const Brush* HUDBrushes::GetPlanetUpgradeOverlayBrush(CanQueueNextStageStatus status) const
{
    return GetHUDBrush(GetPlanetUpgradeOverlayId(status));
}

} // namespace Velk
