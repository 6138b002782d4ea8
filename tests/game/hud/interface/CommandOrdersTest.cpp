/*
 * Plays a seeded game through clicks, keys and input actions, and checks which commands the orders
 * send for the selected ship. Input passes from the interface to the command orders and on to the
 * command system, whose sent counts and stored clumps the tests read. Clicks aim at the place
 * where a ship was last drawn, so frames must run after a ship or the camera moves and before its
 * position is looked up. The interface is shared by the whole process and holds a pointer to the
 * fixture's orders, which the destructor takes back.
 */
#include "engine/ui/windows/MainWindow.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/hud/interface/CommandOrders.h"
#include "game/hud/interface/Cursor.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/selection/SelectionRank.h"
#include "game/net/commands/CommandSystem.h"
#include "game/net/commands/orders/SetCapitalShipsAttackTargetCommand.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/PlanetFilters.h"
#include "game/player/IPlayer.h"
#include "game/session/events/GameEvent.h"
#include "game/session/events/GameEventSystem.h"
#include "game/units/combat/IBombPlanet.h"
#include "game/units/fleets/IFleetMember.h"
#include "game/view/GalaxyView.h"
#include "game/view/scene/CameraSystem.h"
#include "tests/support/ScriptedGame.h"

#include <optional>
#include <vector>

namespace Velk
{
namespace
{

/// Near enough to pick a ship, far enough to see one beside it.
constexpr float shipViewDistance = 3000.0f;

/// A seeded game on "Crossing" whose user gives orders through the interface and the command orders, the camera close
/// to a combat ship at the local home, where one of the enemy's ships has come.
class CommandOrdersTest : public ScriptedGame
{
protected:
    CommandOrdersTest()
    {
        // The interface is started and given its orders before the game begins, so it is in place
        // for the first frame.
        UserInterface::Get().Start(GetGame(), GetView());
        UserInterface::Get().SetOrders(&orders);
        StartGame(3);
        for (Entity* entity : GetGalaxy().GetSpatialEntities())
        {
            // The first combat ship of player 0 in the galaxy's list is taken, and the camera
            // jumps to it.
            if (IsCombatShip(*entity) && GetOwnerPlayerIndex(entity) == 0)
            {
                CameraSystem::Get().GetController().SetZoomFocusEntity(entity, false, true, shipViewDistance);
                break;
            }
        }
        // Drawing is what records screen positions, so FindShipOnScreen has nothing to find until
        // frames have run.
        RunFrames(3);
    }
    ~CommandOrdersTest() override
    {
        // The orders are a member of this fixture and are destroyed after this body, so the
        // interface has to let go of them first.
        UserInterface::Get().SetOrders(nullptr);
        UserInterface::Get().Stop();
    }

    /// A combat ship of the player drawn on screen in the last frame, with where it was drawn.
    std::optional<std::pair<Entity*, Point>> FindShipOnScreen(int playerIndex)
    {
        const CameraInfo& camera = CameraSystem::Get().GetCameraInfo();
        for (Entity* entity : GetGalaxy().GetSpatialEntities())
        {
            const IPlayerOwned* owned = entity->GetIPlayerOwned();
            const IRender* render = entity->GetIRender();
            // The galaxy's list holds entities of other kinds too, which may have no owner or
            // nothing to draw, so both interfaces are checked before use.
            if (!owned || !render || owned->GetPlayerIndex() != playerIndex || !IsCombatShip(*entity))
                continue;
            const RenderVisibility& visibility = render->GetVisibility(camera.GetIndex());
            const Point screen = {visibility.screenX, visibility.screenY};
            // A ship that was not drawn keeps the record of an earlier frame, so its frame number
            // must match the camera's. The window check keeps out positions that a click could not
            // reach.
            if (visibility.screenFrame == camera.GetFrame() && visibility.onScreen &&
                MainWindow::Get().GetArea().Contains(screen))
                return std::pair{entity, screen};
        }
        // An empty result is normal while a ship is still undetected, and callers wait for it or
        // assert on it.
        return std::nullopt;
    }

    /// Moves a combat ship of the enemy from its home into the gravity well of the local ship.
    Entity* BringEnemyBeside(Entity& ship)
    {
        // The well comes from the ship's present parentage, so this has to be called while the
        // ship is where the enemy should arrive.
        Entity* well = ship.GetIChild()->GetOrbitBody();
        for (Entity* entity : GetGalaxy().GetSpatialEntities())
        {
            const IPlayerOwned* owned = entity->GetIPlayerOwned();
            if (!owned || owned->GetPlayerIndex() != 1 || !IsCombatShip(*entity))
                continue;
            // The enemy leaves its old parent before it joins the new one, so that it is never the
            // child of two.
            entity->GetIChild()->GetParent()->GetIParent()->RemoveChild(*entity);
            well->GetIParent()->AddChild(*entity);
            GalaxyBasis& basis = entity->GetISpatialModification()->GetModifiableBasis();
            // Joining a gravity well does not place the ship, so its position is set as well. An
            // offset of 600 is well inside the view distance of 3000, which keeps both ships in
            // the picture without overlapping.
            basis.position = ship.GetISpatial()->GetBasis().position.Add(Vector3(600.0f, 0.0f, 0.0f));
            return entity;
        }
        // Null means that player 1 has no combat ship to bring.
        return nullptr;
    }

    /// The attack commands sent since the game began, in the order sent.
    std::vector<const SetCapitalShipsAttackTargetCommand*> SentAttacks()
    {
        std::vector<const SetCapitalShipsAttackTargetCommand*> attacks;
        const CommandSystem& commands = GetGame().GetCommands();
        // Clumps are walked from the oldest and each from its front, which gives the order of
        // sending. The cast relies on the id check before it, and the pointers returned still
        // belong to the command system.
        for (int clump = 0; clump < commands.GetClumpCount(); ++clump)
            for (const std::unique_ptr<Command>& command : commands.GetClump(clump).commands)
                if (command->GetId() == CommandId::SetCapitalShipsAttackTarget)
                    attacks.push_back(static_cast<const SetCapitalShipsAttackTargetCommand*>(command.get()));
        return attacks;
    }

    CommandOrders orders{GetGame(), Selection::Get()};
};

TEST_F(CommandOrdersTest, ARightClickOnAnEnemySendsOneAttackThatTheModifierKeyQueues)
{
    const auto own = FindShipOnScreen(0);
    ASSERT_TRUE(own);
    // The enemy is brought while the click position of the own ship is still the one last drawn,
    // as no frame runs in between.
    Entity* enemy = BringEnemyBeside(*own->first);
    ASSERT_NE(enemy, nullptr);
    Click(own->second);
    ASSERT_TRUE(Selection::Get().IsSelected(*own->first));
    // The enemy is drawn once the sensors of the home have found it.
    for (int frame = 0; frame < 200 && !FindShipOnScreen(1); ++frame)
    {
        // The clock moves 0.05 for each frame, so the sensors get at most 200 * 0.05 = 10 in game
        // time before the test gives up.
        AdvanceTime(0.05);
        RunFrame();
    }
    const auto drawnEnemy = FindShipOnScreen(1);
    ASSERT_TRUE(drawnEnemy);
    // The search accepts any combat ship of player 1, so this confirms that it found the one
    // brought here.
    ASSERT_EQ(drawnEnemy->first, enemy);

    CommandSystem& commands = GetGame().GetCommands();
    Click(drawnEnemy->second, MouseButton::Right);
    // Both counts matter: a right click could also be taken as a move to the target.
    EXPECT_EQ(commands.GetSentCount(CommandId::SetCapitalShipsAttackTarget), 1);
    EXPECT_EQ(commands.GetSentCount(CommandId::SetCapitalShipsMoveToTarget), 0);

    // The key is held for this one click only and released straight after, so that later input is
    // not modified by it.
    devices.keyboard.Press(Key::LeftShift);
    Click(drawnEnemy->second, MouseButton::Right);
    devices.keyboard.Release(Key::LeftShift);
    EXPECT_EQ(commands.GetSentCount(CommandId::SetCapitalShipsAttackTarget), 2);
    // Sent counts rise at once, but the commands themselves are read from the clumps, so time and
    // frames pass first.
    AdvanceTime(1.0);
    RunFrames(5);
    const auto attacks = SentAttacks();
    ASSERT_EQ(attacks.size(), 2u);
    // The plain click replaces whatever the ship was doing, while the click with the key held
    // keeps the first attack and goes behind it.
    EXPECT_TRUE(attacks[0]->GetStopAllOrders());
    EXPECT_FALSE(attacks[1]->GetStopAllOrders());
}

TEST_F(CommandOrdersTest, ARightClickOnAnEnemyInAnotherGravityWellMovesTheShipThereRatherThanAttacking)
{
    const auto own = FindShipOnScreen(0);
    ASSERT_TRUE(own);
    Entity& ship = *own->first;
    Entity* enemy = BringEnemyBeside(ship);
    ASSERT_NE(enemy, nullptr);
    Click(own->second);
    ASSERT_TRUE(Selection::Get().IsSelected(ship));
    for (int frame = 0; frame < 200 && !FindShipOnScreen(1); ++frame)
    {
        AdvanceTime(0.05);
        RunFrame();
    }
    ASSERT_TRUE(FindShipOnScreen(1));

    // The ship leaves for a neighbour of its home and is told to stop, which ends the attack that it began by itself;
    // the camera stays with the enemy.
    CameraSystem::Get().GetController().SetZoomFocusEntity(enemy, false, true, shipViewDistance);
    // The home is fetched before the ship is taken out of it, since the ship's parent leads
    // elsewhere afterwards.
    Entity* home = ship.GetIChild()->GetOrbitBody();
    EntityList neighbours;
    home->GetIOrbitBody()->GetNeighbourPlanets(neighbours, nullptr, IsPlanetAny(0));
    // Taking the front entry below needs a list that is not empty.
    ASSERT_FALSE(neighbours.IsEmpty());
    Entity& neighbour = *neighbours.Front();
    home->GetIParent()->RemoveChild(ship);
    neighbour.GetIParent()->AddChild(ship);
    // As with the enemy, the change of parent does not move the ship, so it is placed 600 from the
    // neighbour's centre.
    ship.GetISpatialModification()->GetModifiableBasis().position =
        neighbour.GetISpatial()->GetBasis().position.Add(Vector3(600.0f, 0.0f, 0.0f));
    UserInterface::Get().PerformUserInputAction(UserInputID::Stop, true);
    // The camera has moved, so the enemy's earlier screen position is out of date until new frames
    // are drawn.
    AdvanceTime(0.2);
    RunFrames(3);
    const auto drawnEnemy = FindShipOnScreen(1);
    ASSERT_TRUE(drawnEnemy);
    ASSERT_EQ(drawnEnemy->first, enemy);
    // The change of gravity well must leave the selection intact, or the click below would order
    // nothing.
    ASSERT_TRUE(Selection::Get().IsSelected(ship));

    MoveCursor(drawnEnemy->second);
    // Hovering already shows which order a click would give, so the cursor and the command sent
    // must agree.
    EXPECT_EQ(Cursor::Get().GetState(), Cursor::RenderState::RightClickMove);
    CommandSystem& commands = GetGame().GetCommands();
    Click(drawnEnemy->second, MouseButton::Right);
    EXPECT_EQ(commands.GetSentCount(CommandId::SetCapitalShipsMoveToTarget), 1);
    // The count covers the whole test, so the attack that the ship began by itself was not sent as
    // a command either.
    EXPECT_EQ(commands.GetSentCount(CommandId::SetCapitalShipsAttackTarget), 0);
}

TEST_F(CommandOrdersTest, EachActionWithoutATargetSendsItsCommandForTheSelectedShip)
{
    const auto own = FindShipOnScreen(0);
    ASSERT_TRUE(own);
    Click(own->second);
    ASSERT_TRUE(Selection::Get().IsSelected(*own->first));

    // Pairs an input action with the one command that it must send.
    struct Case
    {
        UserInputID input;
        CommandId sent;
    };
    const Case cases[] = {
        {UserInputID::Stop, CommandId::SetCapitalShipsStop},
        {UserInputID::Retreat, CommandId::SetShipsRetreat},
        {UserInputID::ToggleAutoAttack, CommandId::ToggleAutoAttack},
        {UserInputID::ChangeAutoAttackRange, CommandId::ChangeAutoAttackRange},
        {UserInputID::ToggleAutoJoinFleet, CommandId::ToggleAutoJoinFleet},
        {UserInputID::CreateFleet, CommandId::CreateFleet},
        {UserInputID::ToggleGroupHyperspaceShortCut, CommandId::SetGroupHyperspaceState},
    };
    CommandSystem& commands = GetGame().GetCommands();
    for (const Case& action : cases)
    {
        // Counts run on from the start of the game, so each action is measured by the rise from
        // its own starting count. A failure prints the action's number to tell the rows apart.
        const int before = commands.GetSentCount(action.sent);
        EXPECT_TRUE(UserInterface::Get().PerformUserInputAction(action.input, true)) << int(action.input);
        EXPECT_EQ(commands.GetSentCount(action.sent), before + 1) << int(action.input);
    }

    // A ship may leave a fleet once the fleet that it was sent to form has formed.
    EXPECT_FALSE(UserInterface::Get().PerformUserInputAction(UserInputID::DisbandFleet, true));
    // The table's CreateFleet only sent a command, and until it has been carried out there is no
    // fleet to disband, which is why the first attempt is refused. The wait is bounded at 100
    // frames.
    for (int frame = 0; frame < 100 && !own->first->GetIFleetMember()->GetFleet(); ++frame)
        RunFrame();
    const int disbanded = commands.GetSentCount(CommandId::DisbandFleet);
    EXPECT_TRUE(UserInterface::Get().PerformUserInputAction(UserInputID::DisbandFleet, true));
    EXPECT_EQ(commands.GetSentCount(CommandId::DisbandFleet), disbanded + 1);

    // Stop also leaves the targeting mode, as does a selection that leaves no unit for the mode.
    UserInterface::Get().SetMode(TargetingMode::Attack);
    UserInterface::Get().PerformUserInputAction(UserInputID::Stop, true);
    EXPECT_EQ(UserInterface::Get().GetMode(), TargetingMode::NoTargeting);
    UserInterface::Get().SetMode(TargetingMode::Move);
    Selection::Get().Add(*own->first);
    // Adding a ship leaves a unit that can carry out the mode, so the mode stays. Removing the
    // only selected ship leaves none and ends it.
    EXPECT_EQ(UserInterface::Get().GetMode(), TargetingMode::Move);
    Selection::Get().Remove(*own->first);
    EXPECT_EQ(UserInterface::Get().GetMode(), TargetingMode::NoTargeting);
    Selection::Get().Add(*own->first);

    // A game of this peer alone pauses at once, and sends nothing for it.
    UserInterface::Get().PerformUserInputAction(UserInputID::TogglePaused, true);
    EXPECT_TRUE(GetGame().GetLockstep().IsPaused());
    UserInterface::Get().PerformUserInputAction(UserInputID::TogglePaused, true);
    EXPECT_FALSE(GetGame().GetLockstep().IsPaused());
    EXPECT_EQ(commands.GetSentCount(CommandId::TogglePaused), 0);
}

TEST_F(CommandOrdersTest, AnAttackOnAPlanetByAShipWithoutBombsIsRefusedWithItsReasonAndSendsNothing)
{
    const auto own = FindShipOnScreen(0);
    ASSERT_TRUE(own);
    // The whole test rests on this: a ship with bombs would make the attack valid.
    ASSERT_FALSE(CanEntityBomb(own->first));
    Click(own->second);
    Entity* enemyHome = nullptr;
    for (Entity* entity : GetGalaxy().GetSpatialEntities())
        if (entity->GetIPlanet() && GetOwnerPlayerIndex(entity) == 1)
            enemyHome = entity;
    ASSERT_NE(enemyHome, nullptr);

    // Starts as true so that the false below can only come from the call.
    bool isValid = true;
    orders.OrderAttackTarget(*enemyHome, &isValid);
    EXPECT_FALSE(isValid);
    // Given somewhere to put the answer, the call only tests the order, so the player is told
    // nothing. This has to come before the real order, whose refusal would fill the event list.
    EXPECT_EQ(GetGame().GetGameEvents().GetNewestGameEvent(), nullptr);

    // Without that pointer the order is given in earnest, and its refusal is reported as a game
    // event.
    orders.OrderAttackTarget(*enemyHome, nullptr);
    const GameEvent* refusal = GetGame().GetGameEvents().GetNewestGameEvent();
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->id, GameEventType::AttackTargetInvalidAsNoWeaponsToBombPlanet);
    EXPECT_EQ(refusal->contextString.View(), u"The selected ships have no weapons to bomb planets");
    // Covers both calls: neither the test of the order nor the refused order reached the command
    // system.
    EXPECT_EQ(GetGame().GetCommands().GetSentCount(CommandId::SetCapitalShipsAttackTarget), 0);
}

} // namespace
} // namespace Velk
