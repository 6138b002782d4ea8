/*
 * Follows the interface through whole games: starting them, playing, losing entities, saving and
 * loading. The interface keeps references to entities in the selection, the hot key groups, the
 * camera and the mode target, and the tests check that these are restored by a load and dropped or
 * passed on when an entity dies or docks. The interface outlives each game, so every fixture that
 * starts it also stops it. Two further fixtures compare check sums across a save and begin games
 * by the lobby's command.
 */
#include "engine/services/Settings.h"
#include "game/entity/Entity.h"
#include "game/entity/IEmpireWindow.h"
#include "game/entity/IParent.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/interface/CommandOrders.h"
#include "game/hud/interface/UserInterface.h"
#include "game/net/commands/flow/StartGameCommand.h"
#include "game/player/IPlayer.h"
#include "game/session/GameSaves.h"
#include "game/session/SyncMonitor.h"
#include "game/units/combat/IDamage.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/units/ships/IFrigate.h"
#include "game/units/squads/IFighter.h"
#include "game/units/squads/ISquad.h"
#include "game/view/camera/CameraController.h"
#include "game/view/scene/CameraSystem.h"
#include "tests/support/ScriptedGame.h"
#include "tests/support/SquadsTest.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <vector>

namespace Velk
{
namespace
{

/// A seeded game on "Crossing", played by keys and clicks through the interface, saved and loaded as a player would.
class InterfaceLifecycleTest : public ScriptedGame
{
protected:
    InterfaceLifecycleTest()
    {
        UserInterface::Get().Start(GetGame(), GetView());
        UserInterface::Get().SetOrders(&orders);
        StartGame(3);
        // The camera has to face the home and draw some frames before the tests can click on the
        // ship or planet.
        EXPECT_TRUE(GetView().LookAtHome(0));
        RunFrames(3);
        for (Entity* entity : GetGalaxy().GetSpatialEntities())
        {
            if (GetOwnerPlayerIndex(entity) != 0)
                continue;
            // There is no break, so the last frigate and the last planet of player 0 in the list
            // are kept.
            if (entity->GetIFrigate())
                frigate = entity;
            else if (entity->GetIPlanet())
                home = entity;
        }
        // A fatal assertion cannot be used in a constructor, so a missing entity is recorded as an
        // ordinary failure.
        EXPECT_TRUE(frigate && home);
    }
    ~InterfaceLifecycleTest() override
    {
        UserInterface::Get().SetOrders(nullptr);
        UserInterface::Get().Stop();
    }

    std::optional<Point> FindOnScreen(Entity& entity)
    {
        const RenderVisibility& visibility = entity.GetIRender()->GetVisibility(CameraSystem::mainCameraIndex);
        // The screen position means something only while the entity is drawn on screen.
        if (!visibility.onScreen)
            return std::nullopt;
        return Point{visibility.screenX, visibility.screenY};
    }

    bool Save(StringView name) { return GetGame().GetSaves().SaveGame(SavedGameKind::SaveSinglePlayer, name, false); }

    CommandOrders orders{GetGame(), Selection::Get()};
    Entity* frigate = nullptr;
    Entity* home = nullptr;
};

TEST_F(InterfaceLifecycleTest, AHotKeyGroupIsKeptInASavedGame)
{
    const std::optional<Point> ship = FindOnScreen(*frigate);
    ASSERT_TRUE(ship);
    Click(*ship);
    // With Control held, the digit stores the selection as group 1; pressed alone, as further
    // down, it recalls the group.
    TapKey(Key::Digit1, {Key::LeftControl});
    // The id is noted because it still identifies the ship after the load, when the old pointer
    // may not.
    const int frigateId = frigate->GetID();
    ASSERT_TRUE(Save(u"Grouped"));

    Click(*FindOnScreen(*home));
    // Group 1 is overwritten after the save, so a load that left the groups alone would show the
    // home and fail.
    TapKey(Key::Digit1, {Key::LeftControl});
    ASSERT_EQ(UserInterface::Get().GetHotKeyGroups().GetGroup(1).Front(), home);
    ASSERT_TRUE(LoadSavedGame(u"Grouped"));
    RunFrame();
    const EntityList& group = UserInterface::Get().GetHotKeyGroups().GetGroup(1);
    ASSERT_EQ(group.GetCount(), 1);
    EXPECT_EQ(group.Front()->GetID(), frigateId);

    TapKey(Key::Digit1);
    EXPECT_EQ(Selection::Get().GetSubSelectedEntity(), group.Front());
}

/// The ship is everything that the interface can hold of an entity at once when it dies: the camera's focus, a
/// group's member, the previous sub-selection and the acting entity of a frozen mode target. Nothing of it is left,
/// so the frames, the zoom and a save and load that follow touch none of it.
TEST_F(InterfaceLifecycleTest, AShipThatTheInterfaceHoldsEverywhereDiesAndTheGameRunsOn)
{
    const std::optional<Point> ship = FindOnScreen(*frigate);
    ASSERT_TRUE(ship);
    Click(*ship);
    TapKey(Key::Digit1, {Key::LeftControl});
    // The selection is emptied so that the first tap has to select the group again; the second tap
    // then moves the camera to it.
    Selection::Get().SelectOnly(nullptr);
    TapKey(Key::Digit1);
    TapKey(Key::Digit1);
    const CameraController& camera = CameraSystem::Get().GetController();
    ASSERT_LT(GalaxyPosition::GetVectorTo(camera.GetTargetBasis().position, frigate->GetISpatial()->GetBasis().position)
                  .GetLength(),
              1.0f)
        << "the group recalled again is focused";
    // Cycling needs a second entity: moving on from the frigate to the home is what makes the
    // frigate the previous sub-selection.
    Selection::Get().Add(*home);
    Selection::Get().CycleSubSelected(true, Selection::Get().GetSelectedEntities());
    ASSERT_EQ(Selection::Get().GetPreviouslySubSelectedEntity(), frigate);
    Selection::Get().SelectOnly(frigate);

    UserInterface::Get().PerformUserInputAction(UserInputID::Attack, true);
    MoveCursor(*ship + Point{40, 40});
    UserInterface::Get().ComputeModeTarget(TargetingMode::Attack, home);
    // The button is pressed and stays down until after the ship's death, which keeps the mode
    // target frozen with the frigate as its acting entity.
    PressButton(MouseButton::Right);
    ASSERT_EQ(UserInterface::Get().ComputeModeTarget(TargetingMode::Attack, home).actingEntity, frigate);

    frigate->GetIDamage()->Kill();
    // The ship does not leave the galaxy at once, so frames run until it is gone, up to 3000. From
    // then on the pointer is only compared and must not be followed.
    for (int frame = 0; frame < 3000 && GetGalaxy().GetSpatialEntities().Contains(frigate); ++frame)
        RunFrame();
    ASSERT_FALSE(GetGalaxy().GetSpatialEntities().Contains(frigate));
    EXPECT_TRUE(UserInterface::Get().GetHotKeyGroups().GetGroup(1).IsEmpty());
    EXPECT_EQ(Selection::Get().GetPreviouslySubSelectedEntity(), nullptr);
    EXPECT_EQ(UserInterface::Get().ComputeModeTarget(TargetingMode::Attack, home).actingEntity, nullptr);

    // The wheel, the button's release and the instant zoom each work on something that held the
    // ship a moment ago.
    TurnWheel(2.0f);
    RunFrames(10);
    ReleaseButton(MouseButton::Right);
    UserInterface::Get().PerformUserInputAction(UserInputID::CameraZoomInstant1, true);
    RunFrames(10);
    ASSERT_TRUE(Save(u"After"));
    ASSERT_TRUE(LoadSavedGame(u"After"));
    RunFrames(10);
    // Recalls the group that the ship's death emptied, this time as it came back from the saved
    // game.
    TapKey(Key::Digit1);
    RunFrames(5);
}

TEST_F(InterfaceLifecycleTest, ACameraOnAFighterThatDocksFollowsItsCarrierAndOnOneThatDiesTheNextFighterOut)
{
    Entity& carrier = *GetGalaxy().CreateEntity(EntityDefName(u"CapitalShipTechCarrier"));
    carrier.GetISpatialModification()->GetModifiableBasis().position = frigate->GetISpatial()->GetBasis().position;
    // The carrier is made by hand, so it is placed, built for player 0 and put into the home's
    // gravity well before use.
    carrier.GetICapitalShip()->OnBuilt(0);
    home->GetIParent()->AddChild(carrier);
    // New entities wait in a queue, and the flush puts the carrier into the galaxy before a squad
    // is attached to it.
    GetGalaxy().FlushAddedEntities();
    const ISquad& squad = *AttachNewSquad(GetGalaxy(), carrier, 0, 3).GetISquad();
    // A copy keeps the indexes below fixed whatever happens to the squad's own list.
    std::vector<Entity*> fighters(squad.GetFighters().begin(), squad.GetFighters().end());
    for (Entity* fighter : fighters)
        fighter->GetIFighter()->SetDocked(false);
    const CameraController& camera = CameraSystem::Get().GetController();

    UserInterface::Get().ZoomCameraToEntity(fighters[0]);
    ASSERT_EQ(camera.GetZoomFocus().zoomTarget, fighters[0]);
    fighters[1]->GetIFighter()->SetDocked(true);
    EXPECT_EQ(camera.GetZoomFocus().zoomTarget, fighters[0]) << "another fighter docked";
    fighters[0]->GetIFighter()->SetDocked(true);
    // Only the docking of the fighter in focus moves the camera; fighter 1 docking just before
    // left it alone.
    EXPECT_EQ(camera.GetZoomFocus().zoomTarget, &carrier);

    UserInterface::Get().ZoomCameraToEntity(fighters[2]);
    // Fighter 1 stays docked, so once fighter 2 dies, fighter 0 is the only one out that the
    // camera can go to.
    fighters[0]->GetIFighter()->SetDocked(false);
    fighters[2]->GetIDamage()->Kill();
    EXPECT_EQ(camera.GetZoomFocus().zoomTarget, fighters[0]) << "the squad's first fighter out";
}

/// A game summed in full detail, with the interface started or not, saved and loaded as the player does.
class FullCheckSumSaveTest : public ScriptedGame, public testing::WithParamInterface<bool>
{
protected:
    FullCheckSumSaveTest()
    {
        // The detail is set before the game starts, so that every sum of the game is made in the
        // same way.
        Settings::Get().SetInt(SettingKey::CalculateCheckSumDetail, 3);
        if (IsInterfaceStarted())
            UserInterface::Get().Start(GetGame(), GetView());
        StartGame(3);
    }
    ~FullCheckSumSaveTest() override
    {
        if (IsInterfaceStarted())
            UserInterface::Get().Stop();
    }

    static bool IsInterfaceStarted() { return GetParam(); }
};

TEST_P(FullCheckSumSaveTest, ALoadSumsAsTheSaveDidAndHoldsWhatTheGameHeld)
{
    // Forty frames let the game move away from its starting state, which a load could otherwise
    // match by merely starting anew.
    RunFrames(40);
    const int entityCount = GetGalaxy().GetSpatialEntities().GetCount();
    ASSERT_TRUE(GetGame().GetSaves().SaveGame(SavedGameKind::SaveSinglePlayer, u"Full", false));
    const std::uint32_t savedSum = GetGame().GetSyncMonitor().GetCheckSum();

    ASSERT_TRUE(LoadSavedGame(u"Full"));
    // The sum is compared before any frame runs, as a frame would change the state and with it the
    // sum.
    EXPECT_EQ(GetGame().GetSyncMonitor().GetCheckSum(), savedSum);
    EXPECT_EQ(GetGalaxy().GetSpatialEntities().GetCount(), entityCount);
    RunFrames(10);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// Runs the test once with the interface stopped and once with it started, so neither may disturb
// the sum.
INSTANTIATE_TEST_SUITE_P(InterfaceStartedOrNot, FullCheckSumSaveTest, testing::Bool());

/// A game that the lobby's start command begins, as every game of the front end does.
class StartCommandTest : public ScriptedGame
{
protected:
    StartCommandTest() { UserInterface::Get().Start(GetGame(), GetView()); }
    ~StartCommandTest() override { UserInterface::Get().Stop(); }
};

TEST_F(StartCommandTest, ANewGameOfTheLobbyStartsWithTheHomeSelectedAndUnfoldedInTheEmpireWindow)
{
    const GameStart setup = MakeGameStart(3);
    StartGameCommand start;
    start.randomStreamSeed = setup.seed;
    start.galaxySetup = setup.galaxySetup;
    start.playerSetup = setup.playerSetup;
    GetGame().GetCommands().SendCommand(start);
    // The command is carried out within a frame, so the game does not exist until this one has
    // run.
    RunFrame();

    Entity* home = GetGalaxy().GetPlayerSystem().GetNormalPlayer(0)->GetIPlayer()->GetOwnedPlanets().Front();
    EXPECT_THAT(Selection::Get().GetSelectedEntities(), testing::ElementsAre(home));
    EXPECT_EQ(Selection::Get().GetSubSelectedEntity(), home);
    // The record is the one that player 0 has of the planet.
    EXPECT_TRUE(home->GetIEmpireWindow()->GetRecord(0).areChildrenVisible);
}

TEST_F(StartCommandTest, AGameStartedWithoutTheLobbyStartsWithNothingSelected)
{
    // The same seed is started directly, without the command, so the selection in the test before
    // comes from the command and not from the game.
    StartGame(3);
    RunFrame();
    EXPECT_TRUE(Selection::Get().GetSelectedEntities().IsEmpty());
}

} // namespace
} // namespace Velk
