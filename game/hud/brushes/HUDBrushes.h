#pragma once

#include "game/player/race/records/HUDBrushId.h"

#include <string_view>

namespace Velk
{

class Brush;
class PlayerSystem;
enum class AllianceType;
enum class CanBuildPlanetModuleStatus;
enum class CanQueueNextStageStatus;
enum class CanRequestShipStatus;
enum class GameEventCategory;
enum class OrderType;
enum class QuestType;
enum class ResearchField;
enum class ResourceType;
enum class UserInputID;

/// The name under which a race's skin lists the brush of the id; null for an id outside the table.
const char* GetHUDBrushName(int id);

/// The brushes of the in-game interface as the local player sees them: each race skins the interface with its own
/// brushes, one for each HUD brush id. Every lookup answers null while there is no local player, and for an argument
/// that has no brush of its own; callers draw nothing for a null brush.
class HUDBrushes
{
public:
    explicit HUDBrushes(const PlayerSystem& players) : players(players) {}

    /// The local player's race brush of the id, resolved again whenever the brush sets change.
    const Brush* GetHUDBrush(HUDBrushId id) const;

    /// `state` counts the selected entities that move as a group: 0 none, 1 some, 2 all.
    const Brush* GetGroupMoveStateIconBrush(int state) const;

    /// `state` is the selection's range: -1 nothing to show, 0 mixed, 1 to 3 all alike at the first to third range.
    const Brush* GetAutoAttackRangeStateIconBrush(int state) const;
    const Brush* GetCohesionRangeStateIconBrush(int state) const;

    const Brush* GetGameEventCategoryIconBrush(GameEventCategory category) const;
    const Brush* GetResourceHUDIconBrush(ResourceType resource) const;
    const Brush* GetResourceInfoCardIconBrush(ResourceType resource) const;
    const Brush* GetAllianceHUDIconBrush(AllianceType alliance) const;
    const Brush* GetQuestStatusIconBrush(QuestType quest) const;
    const Brush* GetOrderInfoCardIconBrush(OrderType order) const;
    const Brush* GetResearchFieldButtonIconBrush(ResearchField field) const;

    /// `kind` is one of the empire window's eight searches, 0 to 7.
    const Brush* GetEmpireWindowFindIconBrush(int kind) const;
    const Brush* GetUserActionIconBrush(UserInputID action) const;

    /// The marks that tell why a slot of the action grid cannot be used now.
    const Brush* GetPlanetBuildShipOverlayBrush(CanRequestShipStatus status) const;
    const Brush* GetPlanetModuleOverlayBrush(CanBuildPlanetModuleStatus status) const;
    const Brush* GetPlanetUpgradeOverlayBrush(CanQueueNextStageStatus status) const;

private:
    const PlayerSystem& players;
};

/// The brush id of each lookup of HUDBrushes; Invalid where the argument has no brush.
HUDBrushId GetGroupMoveStateIconId(int state);
HUDBrushId GetAutoAttackRangeStateIconId(int state);
HUDBrushId GetCohesionRangeStateIconId(int state);
HUDBrushId GetGameEventCategoryIconId(GameEventCategory category);
HUDBrushId GetResourceHUDIconId(ResourceType resource);
HUDBrushId GetResourceInfoCardIconId(ResourceType resource);
HUDBrushId GetAllianceHUDIconId(AllianceType alliance);
HUDBrushId GetQuestStatusIconId(QuestType quest);
HUDBrushId GetOrderInfoCardIconId(OrderType order);
HUDBrushId GetResearchFieldButtonIconId(ResearchField field);
HUDBrushId GetEmpireWindowFindIconId(int kind);
HUDBrushId GetUserActionIconId(UserInputID action);
HUDBrushId GetPlanetBuildShipOverlayId(CanRequestShipStatus status);
HUDBrushId GetPlanetModuleOverlayId(CanBuildPlanetModuleStatus status);
HUDBrushId GetPlanetUpgradeOverlayId(CanQueueNextStageStatus status);

} // namespace Velk
