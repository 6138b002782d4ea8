/*
 * Checks the way from a game value to a HUD brush: a resource, order or build status is mapped to
 * an id, and the id picks a brush from the skin of the active player's race. The mapping functions
 * need no galaxy and are tested alone, whereas HUDBrushes depends on the player system, so its
 * answers change with the active player. A value without an icon ends as the Invalid id and then
 * as a null brush.
 */
#include "engine/ui/brushes/BrushSystem.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/brushes/HUDBrushes.h"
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
#include "game/rules/records/UserInputID.h"
#include "game/units/orders/OrderType.h"
#include "tests/support/PlayersTest.h"

namespace Velk
{
namespace
{

using enum HUDBrushId;

// The last number in the table is 141, so 142 and -1 are the nearest misses on either side; both
// must give null rather than read outside it.
TEST(HUDBrushNameTest, NamesEachIdAsTheSkinListsItAndNothingOutsideTheTable)
{
    EXPECT_STREQ(GetHUDBrushName(0), "Bandbox");
    EXPECT_STREQ(GetHUDBrushName(121), "UserActionIconUpdatePlanetInfrastructure");
    EXPECT_STREQ(GetHUDBrushName(141), "UserActionIconToggleIsAutoPlaceModuleActive");
    EXPECT_EQ(GetHUDBrushName(142), nullptr);
    EXPECT_EQ(GetHUDBrushName(-1), nullptr);
}

// Plain numbers are tried at their limits: group move state 2 is the last with an icon and 3 gives
// Invalid, as do 7 and 8 for the empire window's find icons.
TEST(HUDBrushIdTest, EachKindMapsToItsOwnIconAndAKindWithoutOneToNone)
{
    struct Case
    {
        HUDBrushId actual;
        HUDBrushId expected;
    };
    for (const Case& c : {
             // The unqualified names are HUDBrushId values, so a bare Invalid means no icon.
             // Several orders share one: Dock and ExitGravityWell both give the move icon.
             // OrderType::None has an icon of its own, while GameEventCategory::Default has none.
             // Among the overlays, a status can stand for a refusal and still have no picture, as
             // NoPlayerOwner and NoSpaceAvailable do.
             Case{GetGroupMoveStateIconId(2), GroupMoveStateAll},
             Case{GetGroupMoveStateIconId(3), Invalid},
             Case{GetAutoAttackRangeStateIconId(-1), Invalid},
             Case{GetAutoAttackRangeStateIconId(0), AutoAttackRangeStateMixed},
             Case{GetAutoAttackRangeStateIconId(3), AutoAttackRangeStateAllGravityWell},
             Case{GetCohesionRangeStateIconId(1), CohesionRangeStateAllNone},
             Case{GetGameEventCategoryIconId(GameEventCategory::Default), Invalid},
             Case{GetGameEventCategoryIconId(GameEventCategory::Threat), GameEventCategoryThreat},
             Case{GetResourceHUDIconId(ResourceType::Crystal), ResourceHUDIconCrystal},
             Case{GetResourceInfoCardIconId(ResourceType::Credits), ResourceInfoCardIconCredits},
             Case{GetAllianceHUDIconId(AllianceType::PeaceTreaty), AllianceHUDIconPeaceTreaty},
             Case{GetQuestStatusIconId(QuestType::GiveResources), Invalid},
             Case{GetQuestStatusIconId(QuestType::KillShips), QuestStatusIconKillShips},
             Case{GetOrderInfoCardIconId(OrderType::None), OrderInfoCardIconNone},
             Case{GetOrderInfoCardIconId(OrderType::BombAuto), OrderInfoCardIconAttack},
             Case{GetOrderInfoCardIconId(OrderType::Dock), OrderInfoCardIconMove},
             Case{GetOrderInfoCardIconId(OrderType::ExitGravityWell), OrderInfoCardIconMove},
             Case{GetOrderInfoCardIconId(OrderType::UseTargetAbilityAuto), OrderInfoCardIconAbility},
             Case{GetOrderInfoCardIconId(OrderType::Retreat), OrderInfoCardIconRetreat},
             Case{GetOrderInfoCardIconId(OrderType::Invalid), Invalid},
             Case{GetResearchFieldButtonIconId(ResearchField::Artifact), ResearchFieldButtonIconArtifact},
             Case{GetResearchFieldButtonIconId(ResearchField::Fleet), ResearchFieldButtonIconFleet},
             Case{GetEmpireWindowFindIconId(7), EmpireWindowFindIconPlanetsWithArtifacts},
             Case{GetEmpireWindowFindIconId(8), Invalid},
             Case{GetUserActionIconId(UserInputID::OpenGameMenuScreen), UserActionIconOpenEscapeMenuScreen},
             Case{GetUserActionIconId(UserInputID::OpenOrbitManagement1), UserActionIconOpenModulePage1},
             Case{GetUserActionIconId(UserInputID::PlanetUpgradeInfrastructure),
                  UserActionIconUpdatePlanetInfrastructure},
             Case{GetUserActionIconId(UserInputID::SetRallyPoint), UserActionIconSetRallyPoint},
             Case{GetUserActionIconId(UserInputID::CancelPurchaseNextLevel), Invalid},
             Case{GetUserActionIconId(UserInputID::CursorButton0), Invalid},
             Case{GetPlanetBuildShipOverlayId(CanRequestShipStatus::ResearchNeeded), HUDIconOverlayNotResearched},
             Case{GetPlanetBuildShipOverlayId(CanRequestShipStatus::NotEnoughCrystal), HUDIconOverlayNotEnoughCrystal},
             Case{GetPlanetBuildShipOverlayId(CanRequestShipStatus::NoPlayerOwner), Invalid},
             Case{GetPlanetModuleOverlayId(CanBuildPlanetModuleStatus::NotResearched), HUDIconOverlayNotResearched},
             Case{GetPlanetModuleOverlayId(CanBuildPlanetModuleStatus::NoSpaceAvailable), Invalid},
             Case{GetPlanetModuleOverlayId(CanBuildPlanetModuleStatus::NoCivilianSlotAvailable),
                  HUDIconOverlayPlanetModuleNoCivilianSlotsAvailable},
             Case{GetPlanetUpgradeOverlayId(CanQueueNextStageStatus::NotOwnedByPlayer), Invalid},
             Case{GetPlanetUpgradeOverlayId(CanQueueNextStageStatus::NotEnoughCredits), HUDIconOverlayNotEnoughCredits},
             Case{GetPlanetUpgradeOverlayId(CanQueueNextStageStatus::LastStageQueued),
                  HUDIconOverlayPlanetUpgradePathLastStageUpgraded},
         })
        EXPECT_EQ(EnumName(c.actual), EnumName(c.expected));
}

class HUDBrushesTest : public PlayersTest
{
protected:
    HUDBrushesTest()
    {
        BrushSystem::Get().LoadBrushSets();
        AddPlayers();
    }

    PlayerSystem& GetPlayers() { return GetGalaxy().GetPlayerSystem(); }
    // Built before the constructor's body, so before any brush set is loaded or player added here.
    // It is given the same player system that GetPlayers returns, which lets a test change the
    // active player afterwards.
    HUDBrushes brushes{GetGalaxy().GetPlayerSystem()};
};

TEST_F(HUDBrushesTest, TheLocalPlayersRaceSkinsTheInterfaceAndWithoutALocalPlayerNothingIsDrawn)
{
    // No active player is set yet, so there is no race whose skin could supply even a valid id.
    EXPECT_EQ(brushes.GetHUDBrush(TopWindowBackdrop), nullptr);
    EXPECT_EQ(brushes.GetResourceHUDIconBrush(ResourceType::Metal), nullptr) << "a valid kind, but nobody to see it";

    GetPlayers().SetActivePlayerIndex(3);
    const Brush* metal = brushes.GetResourceHUDIconBrush(ResourceType::Metal);
    // Ends the test on null, since the next comparison would also hold if both sides were null.
    ASSERT_NE(metal, nullptr);
    // Compares pointers: it must be the very brush that player 3's race keeps under this id.
    EXPECT_EQ(metal, GetPlayer(3).GetRace().data.hudSkinData.brushes[ResourceHUDIconMetal].GetBrush());
    // GiveResources maps to Invalid, which gives null even with an active player.
    EXPECT_EQ(brushes.GetQuestStatusIconBrush(QuestType::GiveResources), nullptr);
    EXPECT_EQ(brushes.GetHUDBrush(Invalid), nullptr);
}

// Reads the skins straight from the race data, so no active player is needed. The checks don't
// stop the loops, so one run names each gap by race and id.
TEST_F(HUDBrushesTest, EveryRaceHasABrushOfItsOwnForEachIdAndTenFleetIcons)
{
    for (const char* race : {"PlayerTech", "PlayerPsi", "PlayerPhase", "PlayerPirate"})
    {
        const PlayerHUDSkinData& skin = Create(race).GetIPlayer()->GetRace().data.hudSkinData;
        for (const HUDBrushId id : EnumValues<HUDBrushId>())
            EXPECT_NE(skin.brushes[id].GetBrush(), nullptr) << race << " " << EnumName(id);
        // Exactly ten: a longer list fails too. The loop after it covers however many icons there
        // are.
        EXPECT_EQ(skin.fleetIcons.GetCount(), 10) << race;
        for (const BrushRef& icon : skin.fleetIcons)
            EXPECT_NE(icon.GetBrush(), nullptr) << race << " fleet";
    }
}

} // namespace
} // namespace Velk
