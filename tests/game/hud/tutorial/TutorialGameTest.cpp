/*
 * Plays the tutorials in a running game with the HUD on top, and checks the tutorial window's
 * clicks, key hints, layout and framing along the way. A test starts a tutorial by number, and a
 * play-through then looks at the current step, performs what the step waits for, and runs frames
 * until the step index moves on or the game is left. The orders act on the shared selection, so
 * the helpers select ships before they order anything. Real time and simulation ticks advance
 * separately: the camera and some steps follow the clock, the others the simulation.
 */
#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/text/Utf.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/media/fonts/FontSystem.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/windows/MainWindow.h"
#include "engine/ui/windows/input/WindowInput.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/IEmpireWindow.h"
#include "game/entity/IRender.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/tutorial/GalaxyTutorial.h"
#include "game/galaxy/tutorial/GalaxyTutorialState.h"
#include "game/galaxy/tutorial/TutorialStates.h"
#include "game/hud/bottombar/BottomWindow.h"
#include "game/hud/input/UserInputSystem.h"
#include "game/hud/interface/CommandOrders.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/root/HUD.h"
#include "game/hud/selection/Selection.h"
#include "game/hud/topbar/TopWindow.h"
#include "game/hud/tutorial/TutorialWindow.h"
#include "game/net/commands/CommandSystem.h"
#include "game/net/commands/requests/ResearchUpgradeCommand.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/player/research/IResearchSubject.h"
#include "game/player/research/PlayerResearch.h"
#include "game/player/research/records/ResearchField.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/rules/GameClock.h"
#include "game/rules/GameMode.h"
#include "game/rules/records/TutorialHighlightArea.h"
#include "game/rules/records/UserInputID.h"
#include "game/screens/setup/SinglePlayerStarts.h"
#include "game/units/combat/IDamage.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/view/camera/CameraController.h"
#include "game/view/scene/CameraSystem.h"
#include "platform/devices/graphics/GraphicsDevice.h"
#include "platform/devices/input/Key.h"
#include "tests/support/KeptPictures.h"
#include "tests/support/ScriptedGame.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace Velk
{
namespace
{

/// A tutorial game started as the front end's tutorial buttons start it, with the HUD over it, played through the
/// interface: the OK button by the mouse, keys by the keyboard, and the rest through the interface's selection, grid
/// buttons and orders.
class TutorialGameTest : public ScriptedGame
{
protected:
    static constexpr int localPlayer = 0;

    TutorialGameTest()
    {
        // The data's fonts, so that the window's texts are drawn.
        FontSystem::Get().LoadFonts();
        // The orders are a member and thus already built when this body runs, so their address can
        // be handed to the interface here.
        UserInterface& userInterface = UserInterface::Get();
        userInterface.Start(GetGame(), GetView());
        userInterface.SetOrders(&orders);
        HUD& hud = HUD::Get();
        hud.CreateChildWindows(GetGame());
        MainWindow::Get().AddChild(hud);
        // As the game program's network leaves a tutorial: the game ends and the front end shows.
        network.onExit = [this] { GetGame().EndGame(false); };
    }

    // The HUD, the interface and the game mode are shared objects that outlive the fixture. The
    // HUD leaves the main window before its child windows are destroyed, and the interface drops
    // its pointer to the orders before that member dies.
    ~TutorialGameTest() override
    {
        MainWindow::Get().RemoveChild(HUD::Get());
        HUD::Get().DestroyChildWindows();
        UserInterface::Get().SetOrders(nullptr);
        UserInterface::Get().Stop();
        GameModeSystem::Get().SetMode(GameMode::None);
    }

    // The tutorial number chooses the galaxy setup, whose scenario then fills the player setup.
    // Starting may take several frames, so up to ten are allowed, and one more runs once the game
    // is going.
    void StartTutorial(int type)
    {
        const GalaxySetup galaxySetup = GalaxySetup::SetupForTutorial(type);
        PlayerSetup playerSetup;
        playerSetup.SetupTutorial(u"Tester", SinglePlayerStarts::LoadScenario(galaxySetup));
        GetGame().StartSetUpGame(galaxySetup, playerSetup);
        for (int frame = 0; frame < 10 && !GetGame().IsGameRunning(); ++frame)
            RunFrame();
        ASSERT_TRUE(GetGame().IsGameRunning());
        RunFrame();
    }

    GalaxyTutorial& Tutorial() { return GetGalaxy().GetTutorial(); }
    // Valid only while the HUD has its child windows, which the constructor creates and the
    // destructor removes.
    TutorialWindow& Window() { return *HUD::Get().GetWindow<TutorialWindow>(); }

    /// Frames until the tutorial moves past the step, at most the count; whether it did.
    bool RunUntilStepEnds(int index, int maxFrames = 60)
    {
        // The last step leaves the game instead of moving to another index, so leaving counts as
        // an end too. The result tells a real end from running out of frames.
        for (int frame = 0; frame < maxFrames && Tutorial().GetCurrentStateIndex() == index && !Finished(); ++frame)
            RunFrame();
        return Tutorial().GetCurrentStateIndex() != index || Finished();
    }

    bool Finished() const { return network.exitCount > 0; }

    /// Frames over a little real time, in which the camera reaches where a step has put it.
    void Settle()
    {
        // Twenty frames of 0.05 seconds make one second of real time.
        for (int frame = 0; frame < 20; ++frame)
        {
            AdvanceTime(0.05);
            RunFrame();
        }
    }

    /// At the game's top speed, frames until the simulation has done what the step waits for.
    void RunFaster(const std::function<bool()>& isDone, int maxFrames = 3000)
    {
        // The speed is not lowered again afterwards, so whatever follows in the same test also
        // runs fast.
        for (int step = 0; step < 8; ++step)
            GetGame().ChangeSimulationSpeed(true);
        for (int frame = 0; frame < maxFrames && !isDone(); ++frame)
            RunFrame();
        // Tells a condition that was met from a loop that ran out of frames; the test goes on
        // either way.
        EXPECT_TRUE(isDone());
    }

    Entity* Player(int index) { return GetGalaxy().GetPlayerSystem().FindPlayer(index); }

    /// The texts of a frame drawn afresh.
    std::string DrawnText()
    {
        devices.graphics.BeginFrame();
        RunFrame();
        std::string all;
        const RecordedFrame& frame = devices.graphics.GetFrame();
        // A blank follows each text, so that neighbouring texts do not run together in a search.
        for (const RecordedText& text : frame.GetTexts())
            all += ToUtf8(frame.GetCharacters(text)) + " ";
        return all;
    }

    // What the steps name in the scenarios.

    float GetCameraDistance() { return CameraSystem::Get().GetController().GetDistanceToTarget(); }

    /// The local player's entities of the definition, in the galaxy's order of planets.
    EntityList Owned(StringView definition, int player = localPlayer)
    {
        // Goes from planet to planet: the planet itself counts when the player owns it, then the
        // children that the player's record of that planet lists as owned. A planet without such a
        // record adds no children. An entity that no planet lists is not found.
        EntityList found;
        for (Entity* planet : GetGalaxy().GetEntities(EntityType::Planet))
        {
            if (MatchesDefinition(*planet, EntityDefName(definition), false) && GetOwnerPlayerIndex(planet) == player)
                found.PushBack(planet);
            const PlayerOrbitBodyInfo* info = planet->GetIOrbitBody()->GetPlayerInfo(player);
            if (!info)
                continue;
            for (Entity* entity : info->ownedChildren)
                if (MatchesDefinition(*entity, EntityDefName(definition), false))
                    found.PushBack(entity);
        }
        return found;
    }

    // Null when the player has none; Select skips null entries, so the result can be passed
    // straight on to it.
    Entity* First(StringView definition)
    {
        const EntityList found = Owned(definition);
        return found.IsEmpty() ? nullptr : found.Front();
    }

    // Replaces the selection rather than adding to it; an empty list clears it. The frame at the
    // end lets the interface see the new selection before the next action.
    void Select(std::initializer_list<Entity*> entities)
    {
        Selection& selection = Selection::Get();
        selection.SelectOnly(nullptr);
        for (Entity* entity : entities)
            if (entity)
                selection.Add(*entity);
        RunFrame();
    }

    // Takes the first entities up to the count, so a count above the size of the list, such as
    // 100, selects the whole list.
    void SelectList(const EntityList& entities, int count)
    {
        Selection& selection = Selection::Get();
        selection.SelectOnly(nullptr);
        for (Entity* entity : entities)
            if (count-- > 0)
                selection.Add(*entity);
        RunFrame();
    }

    // Battleships come first, then light and siege frigates. The list is gathered anew at each
    // call, so it follows losses and newly built ships.
    EntityList LocalShips()
    {
        EntityList ships = Owned(u"CapitalShipTechBattleship");
        ships.Append(Owned(u"FrigateTechLight"));
        ships.Append(Owned(u"FrigateTechSiege"));
        return ships;
    }

    // What the player does.

    /// The cursor comes to rest on what the camera looks at, in the middle of the screen.
    void PointAtCameraTarget()
    {
        // The camera has to come to rest first, or the target would move away from under the
        // cursor. Going to a point one pixel off and back makes the last move a real one even if
        // the cursor was already in the middle.
        Settle();
        const Point center = MainWindow::Get().GetArea().GetCenter();
        MoveCursor(center + Point{1, 1});
        MoveCursor(center);
    }

    /// And a frame, in whose tick the step sees the press.
    void ClickOk()
    {
        // The button's area is read at each click, because the box moves while the research screen
        // is open.
        const Rectangle& button = Window().GetDef().okButton.GetArea();
        Click(button.GetCenter());
        RunFrame();
    }

    /// Whether the tutorial's window takes a press there, which then reaches neither the HUD below it nor the galaxy.
    bool TakesPress(Point point)
    {
        return Window().DispatchInput(WindowInput::CursorDown(point, CursorButton::Primary));
    }

    /// A button of the action grid, with whatever selection offers it.
    bool PressGridButton(UserInputID input)
    {
        // The current selection is tried first, so a step that has prepared one keeps it. After
        // that each candidate replaces the selection until one offers the button; if none does,
        // the last candidate stays selected and the result is false.
        UserInterface& userInterface = UserInterface::Get();
        if (userInterface.PerformUserInputAction(input, false))
            return true;
        for (StringView candidate : {u"CapitalShipTechBattleship", u"PlanetTerran", u"FrigateTechConstructor",
                                     u"PlanetModuleTechFrigateFactory", u"FrigateTechLight"})
        {
            // Light frigates are tried as a group of up to four, the other candidates as a single
            // entity. A candidate the player does not own leaves the selection empty for that try.
            if (std::u16string_view(candidate) == u"FrigateTechLight")
                SelectList(Owned(candidate), 4);
            else
                Select({First(candidate)});
            if (userInterface.PerformUserInputAction(input, false))
                return true;
        }
        return false;
    }

    // A role that is not listed gives an empty name, so a tutorial step that asks for a further
    // role needs a case here.
    static StringView ModuleOfRole(PlanetModuleRoleType role)
    {
        switch (role)
        {
        case PlanetModuleRoleType::WeaponDefense:
            return u"PlanetModuleTechWeaponDefense";
        case PlanetModuleRoleType::ResearchCombat:
            return u"PlanetModuleTechCombatLab";
        case PlanetModuleRoleType::TradePort:
            return u"PlanetModuleTechTradePort";
        case PlanetModuleRoleType::Refinery:
            return u"PlanetModuleTechRefinery";
        case PlanetModuleRoleType::Culture:
            return u"PlanetModuleTechCultureCenter";
        default:
            return {};
        }
    }

    /// A level of the local player's subject, queued as its button on the research screen queues it once the rules
    /// allow it.
    void Research(StringView name)
    {
        const EntityDefName subjectName(name);
        IResearchSubject* research = nullptr;
        // The subject is looked up by definition name among the player's own subjects, so the
        // pointer stays the same one through both waits below.
        for (Entity* subject : Player(localPlayer)->GetIPlayer()->GetResearch().GetSubjects())
            if (subject->GetDefinition().GetName() == subjectName)
                research = subject->GetIResearchSubject();
        ASSERT_TRUE(research);
        // Waits at top speed until the rules allow the subject, then sends the command through the
        // game's command system instead of changing the level. The second wait ends at the first
        // level, so a subject that already has one passes it at once.
        RunFaster([research] { return research->CanResearch(false, true) == ResearchStatus::Allowed; });
        AddResearchUpgradeCommand add;
        add.Set(localPlayer, subjectName);
        GetGame().GetCommands().SendCommand(add);
        RunFaster([research] { return research->GetCurrentLevel() > 0; });
    }

    /// The module where the planet's rules let it stand, as the placement cursor would put it.
    void PlaceModule(StringView planetName, StringView module)
    {
        Entity* planet = Tutorial().FindScenarioEntity(planetName);
        ASSERT_TRUE(planet);
        GalaxyPosition position;
        // The fixed seed makes the search for a position come out the same on each run.
        RandomStream stream(7);
        const EntityDefName name(module);
        PlanetModules& modules = planet->GetIPlanet()->GetModules();
        // A module that needs a position gets one found by the planet's own rules. One that needs
        // none is ordered on the planet itself, and no position is searched.
        if (modules.NeedsPlacementPosition(name))
        {
            ASSERT_TRUE(modules.FindModulePosition(position, stream, name));
            orders.OrderPlaceModuleAtPosition(*planet, position, name);
        }
        else
        {
            orders.OrderPlaceModuleOnTarget(planet, *planet, nullptr, name);
        }
    }

    void AttackAll(StringView planetName, int enemy)
    {
        // Gathers the targets around the planet and keeps the frigates among the given player's
        // entities. The fleet is selected even when there are none, but then no attack is ordered,
        // and the step is left to wait.
        Entity* planet = Tutorial().FindScenarioEntity(planetName);
        EntityList targets;
        for (Entity* entity : CollectCandidates(*planet, enemy))
            if (entity->GetIFrigate())
                targets.PushBack(entity);
        SelectList(LocalShips(), 100);
        if (!targets.IsEmpty())
            orders.OrderAttackTargets(targets);
    }

    void SendFleetTo(StringView planetName)
    {
        // The order goes to whatever is selected, so the fleet has to be selected first.
        SelectList(LocalShips(), 100);
        orders.OrderMoveToTarget(*Tutorial().FindScenarioEntity(planetName), nullptr);
    }

    /// Plays the tutorial from its first step to its last, each waiting step by the action of its text id, or by the
    /// OK button; with `checksWaiting`, each waiting step must still wait after some frames without its action.
    void PlayThrough(const std::map<std::u16string, std::function<void()>>& actions, bool checksWaiting);

    // Counted by PlayThrough for steps that have a text; the steps that only act are left out.
    int stepsShown = 0;
    int stepsWaited = 0;

    // Bound to the shared selection, which is why the scripts select before they give an order.
    CommandOrders orders{GetGame(), Selection::Get()};
};

void TutorialGameTest::PlayThrough(const std::map<std::u16string, std::function<void()>>& actions, bool checksWaiting)
{
    const int stepCount = Tutorial().GetStateCount();
    ASSERT_GT(stepCount, 0);
    // The bound stops a tutorial that keeps returning to earlier steps; if it is used up, the
    // check after the loop fails. A step without a text also uses one round.
    for (int guard = 0; guard < 4 * stepCount && !Finished(); ++guard)
    {
        const int index = Tutorial().GetCurrentStateIndex();
        const GalaxyTutorialState* state = Tutorial().GetCurrentState();
        ASSERT_TRUE(state) << "step " << index;
        if (state->text.empty())
        {
            // A step that only acts is done in its first tick.
            ASSERT_TRUE(RunUntilStepEnds(index, 3)) << "step " << index;
            continue;
        }
        const std::string id = ToUtf8(state->text);
        ASSERT_TRUE(Window().IsVisible()) << id;
        EXPECT_EQ(Window().GetMessageStringId(), state->text);
        // The first 24 bytes are enough to recognise the message, so the rest of the text may be
        // wrapped in any way.
        const std::string message = ToUtf8(StringSystem::Get().GetString(state->text));
        EXPECT_NE(DrawnText().find(message.substr(0, 24)), std::string::npos) << id << " shows its text";
        EXPECT_EQ(Window().GetDef().okButton.IsVisible(), state->showsOKButton) << id;
        ++stepsShown;
        // Three frames without an action must leave the step where it is; otherwise it would pass
        // whether or not the player did what it asks.
        if (checksWaiting)
        {
            RunFrames(3);
            EXPECT_EQ(Tutorial().GetCurrentStateIndex(), index) << id << " waits for what it asks";
            ++stepsWaited;
        }
        // A scripted action wins over the step's own kind. Without one, a grid step presses the
        // button it watches for, and a module step places as many modules as it counts. Whatever
        // remains must offer the OK button, so a new kind of waiting step fails here until the
        // script covers it.
        const auto found = actions.find(std::u16string(state->text));
        if (found != actions.end())
            found->second();
        else if (const auto* grid = dynamic_cast<const WatchForActionGridUserInputActionTutorialState*>(state))
            EXPECT_TRUE(PressGridButton(grid->GetInputId())) << id;
        else if (const auto* modules = dynamic_cast<const WatchForModuleQueuedCountTutorialState*>(state))
        {
            for (int count = 0; count < modules->GetCount(); ++count)
                PlaceModule(modules->GetPlanetName(), ModuleOfRole(modules->GetModuleType()));
        }
        else
        {
            ASSERT_TRUE(state->showsOKButton) << id << " has no action in the script";
            ClickOk();
        }
        // The limit is high because an action may only begin something, such as a flight to
        // another planet, that the simulation still has to finish.
        ASSERT_TRUE(RunUntilStepEnds(index, 3000)) << id << " is done after its action";
    }
    // Leaving has to happen exactly once, and the exit callback set up in the constructor is what
    // ends the game.
    ASSERT_TRUE(Finished()) << "the last step leaves the game";
    EXPECT_EQ(network.exitCount, 1);
    EXPECT_FALSE(GetGame().IsGameRunning()) << "the game has ended for the front end";
    EXPECT_FALSE(Window().IsVisible());
}

TEST_F(TutorialGameTest, TheBasicTutorialWaitsForEachActionItAsksForAndEndsTheGameAfterItsLastStep)
{
    StartTutorial(0);
    EXPECT_NE(GameModeSystem::Get().GetMode(), GameMode::Recording) << "a tutorial is never recorded";
    // Raises the speed by four levels, for steps whose end depends on the simulation; it is both
    // an action of its own and the last part of others.
    const auto faster = [this] {
        for (int step = 0; step < 4; ++step)
            GetGame().ChangeSimulationSpeed(true);
    };
    const std::map<std::u16string, std::function<void()>> actions = {
        {u"IDS_TUTORIAL_BASICGAMEPLAY_MOUSEOVEROBJECT", [this] { PointAtCameraTarget(); }},
        {u"IDS_TUTORIAL_BASICGAMEPLAY_SELECTOBJECT", [this] { Select({First(u"CapitalShipTechBattleship")}); }},
        {u"IDS_TUTORIAL_BASICGAMEPLAY_MULTIPLESELECTION",
         [this] {
             // With the battleship put in front, a count of 2 selects it and one light frigate.
             EntityList group = Owned(u"FrigateTechLight");
             group.PushFront(First(u"CapitalShipTechBattleship"));
             SelectList(group, 2);
         }},
        {u"IDS_TUTORIAL_BASICGAMEPLAY_FOCUSCAMERA",
         [this] {
             Select({First(u"CapitalShipTechBattleship")});
             PressButton(MouseButton::Middle);
             ReleaseButton(MouseButton::Middle);
         }},
        {u"IDS_TUTORIAL_BASICGAMEPLAY_ZOOMOUTICONTHRESHOLD",
         [this] {
             // The camera settles after each notch, so the distance compared is one it has
             // reached. The loop ends at 20000 or after 60 notches, whichever comes first.
             for (int notch = 0; notch < 60 && GetCameraDistance() < 20000.0f; ++notch)
             {
                 TurnWheel(-1.0f);
                 Settle();
             }
         }},
        {u"IDS_TUTORIAL_BASICGAMEPLAY_ZOOMOUTICONTHRESHOLDDONE",
         [this] {
             const Point center = MainWindow::Get().GetArea().GetCenter();
             // The cursor is centred and the view turned by dragging 60 pixels with the right
             // button. The three frames that follow are too short for the step, which counts real
             // time, so the clock is then moved by 1.5 seconds.
             MoveCursor(center);
             PressButton(MouseButton::Right);
             devices.mouse.Move({60, 0});
             RunFrame();
             ReleaseButton(MouseButton::Right);
             RunFrames(3);
             EXPECT_EQ(Tutorial().GetCurrentState()->text, u"IDS_TUTORIAL_BASICGAMEPLAY_ZOOMOUTICONTHRESHOLDDONE")
                 << "a real second must pass after the turn";
             AdvanceTime(1.5);
         }},
        {u"IDS_TUTORIAL_BASICGAMEPLAY_GIVEMOVEORDER",
         [this] {
             // The battleship is selected again, because the steps before this one may have left
             // something else selected.
             Select({First(u"CapitalShipTechBattleship")});
             orders.OrderMoveToPosition(*Tutorial().FindScenarioEntity(u"Home-0"), {3000.0f, 0.0f, 0.0f});
         }},
        {u"IDS_TUTORIAL_BASICGAMEPLAY_OPENMANAGESQUADS",
         [this] { EXPECT_TRUE(PressGridButton(UserInputID::OpenManageSquadrons)); }},
        {u"IDS_TUTORIAL_BASICGAMEPLAY_PICKSQUAD",
         [this, faster] {
             // The button only begins the squad's construction, so the speed is raised for the
             // wait that follows.
             EXPECT_TRUE(PressGridButton(UserInputID::SquadOwnerBuild0));
             faster();
         }},
        {u"IDS_TUTORIAL_BASICGAMEPLAY_HYPERSPACETOASTEROID", [this] { SendFleetTo(u"Asteroid-0"); }},
        {u"IDS_TUTORIAL_BASICGAMEPLAY_STARTHYPERSPACE", faster},
        {u"IDS_TUTORIAL_BASICGAMEPLAY_DESTROYPIRATES", [this] { AttackAll(u"Asteroid-0", 2); }},
        {u"IDS_TUTORIAL_BASICGAMEPLAY_OPENINTERNALS",
         [this] { EXPECT_TRUE(PressGridButton(UserInputID::OpenManageInternals)); }},
        {u"IDS_TUTORIAL_BASICGAMEPLAY_PICKABILITY",
         [this] {
             const ICapitalShip& ship = *First(u"CapitalShipTechBattleship")->GetICapitalShip();
             // Presses the four upgrade buttons in turn: press 0 is ability 0, press 3 is ability
             // 3, press 4 is ability 0 again. A press that raises nothing is simply followed by
             // the next, until no point is left or twelve presses are made. The four input ids
             // must stay consecutive.
             for (int press = 0; press < 12 && ship.GetUnspentAbilityPoints(true) > 0; ++press)
             {
                 const int ability = int(UserInputID::UpgradeAbility0) + press % 4;
                 UserInterface::Get().PerformUserInputAction(UserInputID(ability), false);
                 RunFrame();
             }
         }},
        {u"IDS_TUTORIAL_BASICGAMEPLAY_DOCOLONIZE",
         [this, faster] {
             // Ability 0 is ordered on the asteroid with its owner selected, and the higher speed
             // then shortens the wait for its effect.
             Entity* ship = First(u"CapitalShipTechBattleship");
             Select({ship});
             orders.OrderUseAbilityOnTarget(ship, 0, *Tutorial().FindScenarioEntity(u"Asteroid-0"), nullptr);
             faster();
         }},
        {u"IDS_TUTORIAL_BASICGAMEPLAY_EXPLAINBUILDERSHIP1", faster},
        {u"IDS_TUTORIAL_BASICGAMEPLAY_ENEMYSCOUTING", [this] { AttackAll(u"Asteroid-0", 1); }},
        {u"IDS_TUTORIAL_BASICGAMEPLAY_GOTOENEMYPLANET", [this] { SendFleetTo(u"Volcanic-0"); }},
        {u"IDS_TUTORIAL_BASICGAMEPLAY_ARRIVEENEMYPLANET", [this] { AttackAll(u"Volcanic-0", 1); }},
        {u"IDS_TUTORIAL_BASICGAMEPLAY_BOMBPLANET",
         [this] {
             SelectList(LocalShips(), 100);
             orders.OrderAttackTarget(*Tutorial().FindScenarioEntity(u"Volcanic-0"), nullptr);
         }},
        {u"IDS_TUTORIAL_BASICGAMEPLAY_INTROSIEGEFRIGATES",
         [this] {
             SelectList(LocalShips(), 100);
             orders.OrderAttackTarget(*Tutorial().FindScenarioEntity(u"Volcanic-0"), nullptr);
         }},
    };
    // This is the one play-through that also checks that each step with a text waits.
    PlayThrough(actions, true);
    EXPECT_EQ(stepsShown, 47) << "every step with a text was shown";
}

TEST_F(TutorialGameTest, TheResourcingTutorialIsPlayedToItsEnd)
{
    StartTutorial(1);
    // The script names only the steps whose action cannot be read from their kind; PlayThrough
    // handles the others itself.
    const std::map<std::u16string, std::function<void()>> actions = {
        {u"IDS_TUTORIAL_RESOURCING_SELECTBUILDERFRIGATE", [this] { Select({First(u"FrigateTechConstructor")}); }},
        {u"IDS_TUTORIAL_RESOURCING_EXPLAINSHIPBUILDING0",
         [this] { Select({First(u"PlanetModuleTechFrigateFactory")}); }},
        {u"IDS_TUTORIAL_RESOURCING_OPENRESEARCHWINDOW", [this] { TapKey(Key::F1); }},
        {u"IDS_TUTORIAL_RESOURCING_DORESEARCH",
         [this] {
             // The siege frigate's subject needs the first level of weapons.
             Research(u"ResearchTechCombatWeapons");
             Research(u"ResearchTechCombatSiege");
         }},
    };
    PlayThrough(actions, false);
}

TEST_F(TutorialGameTest, TheAdvancedInterfaceTutorialIsPlayedToItsEnd)
{
    StartTutorial(3);
    // Presses whichever key changes the present state: the left bracket when the planet's children
    // are visible, Control and the right bracket when they are hidden.
    const auto foldHome = [this] {
        Entity* home = Tutorial().FindScenarioEntity(u"Home-0");
        if (home->GetIEmpireWindow()->GetRecord(0).areChildrenVisible)
            TapKey(Key::LeftBracket);
        else
            TapKey(Key::RightBracket, {Key::LeftControl});
    };
    const std::map<std::u16string, std::function<void()>> actions = {
        {u"IDS_TUTORIAL_ADVANCEDINTERFACE_EMPIREWINDOWEXPANDPLANET", foldHome},
        {u"IDS_TUTORIAL_ADVANCEDINTERFACE_GROUPSELECT",
         [this] {
             // A count of 4 takes the battleship and three light frigates.
             EntityList group = Owned(u"FrigateTechLight");
             group.PushFront(First(u"CapitalShipTechBattleship"));
             SelectList(group, 4);
         }},
        {u"IDS_TUTORIAL_ADVANCEDINTERFACE_CYCLESUBSELECTEDACTION", [this] { TapKey(Key::Tab); }},
        {u"IDS_TUTORIAL_ADVANCEDINTERFACE_FORMCONTROLGROUP", [this] { TapKey(Key::Digit1, {Key::LeftControl}); }},
        {u"IDS_TUTORIAL_ADVANCEDINTERFACE_EXPLAINQUEUEDACTIONS1",
         [this] {
             Entity* home = Tutorial().FindScenarioEntity(u"Home-0");
             // The frame lets the interface see that Shift is held before the two orders are
             // given. The key is released afterwards, so later steps do not run with it down.
             devices.keyboard.Press(Key::LeftShift);
             RunFrame();
             orders.OrderMoveToPosition(*home, {4000.0f, 0.0f, 0.0f});
             orders.OrderMoveToPosition(*home, {-4000.0f, 0.0f, 0.0f});
             devices.keyboard.Release(Key::LeftShift);
         }},
        {u"IDS_TUTORIAL_ADVANCEDINTERFACE_EXPLAINRALLYPOINT1",
         [this] {
             // The action for this text id may meet two kinds of step. A grid step gets its button
             // pressed; otherwise the rally point is set on the second planet directly.
             if (dynamic_cast<const WatchForActionGridUserInputActionTutorialState*>(Tutorial().GetCurrentState()))
                 EXPECT_TRUE(PressGridButton(UserInputID::SetRallyPoint));
             else
                 orders.SetRallyPointToEntity(Tutorial().FindScenarioEntity(u"Ice-0"));
         }},
        {u"IDS_TUTORIAL_ADVANCEDINTERFACE_GOTOEVENT",
         [this] {
             // A scout has to exist before the key is pressed, so the simulation runs on at top
             // speed until the player owns one.
             RunFaster([this] { return !Owned(u"FrigateTechScout").IsEmpty(); });
             // Space goes to the latest event while nothing is selected.
             Select({});
             TapKey(Key::Space);
         }},
        {u"IDS_TUTORIAL_ADVANCEDINTERFACE_EXPLAINSEARCHMENU0",
         [this] {
             // The click goes to the area that the step itself highlights, so the script does not
             // depend on where the button lies. The check comes first, because an empty list has
             // no front.
             ASSERT_FALSE(Window().GetHighlightAreas().empty());
             Click(Window().GetHighlightAreas().front().GetCenter());
         }},
    };
    PlayThrough(actions, false);
}

TEST_F(TutorialGameTest, TheAdvancedResourcingTutorialIsPlayedToItsEnd)
{
    StartTutorial(2);
    // An empty script is enough here: each step is done by its own kind or by the OK button.
    PlayThrough({}, false);
    EXPECT_EQ(stepsShown, 19) << "every step with a text was shown";
}

TEST_F(TutorialGameTest, TakesAPictureOfTheTutorialWindowFramingTheEmpireWindowForTheDocs)
{
    // The data's fonts, so that every text is drawn; the HUD is made again, for its texts keep the sizes that they
    // were first measured in.
    FontSystem::Get().LoadFonts();
    MainWindow::Get().RemoveChild(HUD::Get());
    HUD::Get().DestroyChildWindows();
    HUD::Get().CreateChildWindows(GetGame());
    MainWindow::Get().AddChild(HUD::Get());
    StartTutorial(0);
    // The view only gets a pointer to the HUD's icon pieces, so it is cleared at the end of the
    // test, before the fixture destroys the HUD's windows.
    GetView().SetIconPieces(&HUD::Get().GetIconPieces());
    for (int step = 0; step < 20 && Tutorial().GetCurrentState() &&
                       Tutorial().GetCurrentState()->text != u"IDS_TUTORIAL_BASICGAMEPLAY_INTRODUCEEMPIREWINDOW0";
         ++step)
    {
        // Steps with an OK button are clicked away, other steps with a text are met by pointing at
        // the camera's target, and steps without a text need just the frame below.
        if (Tutorial().GetCurrentState()->showsOKButton)
            ClickOk();
        else if (!Tutorial().GetCurrentState()->text.empty())
            PointAtCameraTarget();
        RunFrame();
    }
    // Also catches a loop that ran out of rounds before it reached the wanted step.
    ASSERT_EQ(Window().GetHighlightAreas().size(), 1u) << "the empire window is framed";
    // The frames have closed in on their areas.
    AdvanceTime(1.0);
    RunFrames(2);

    GraphicsDevice* graphics = D3D9Device::Get().GetGraphics();
    ASSERT_NE(graphics, nullptr);
    graphics->BeginFrame();
    GetGame().Render(false);
    ASSERT_TRUE(graphics->SaveScreenshot(u"tutorial.bmp"));
    KeepPictureForTheDocs("tutorial.bmp");
    GetView().SetIconPieces(nullptr);
}

TEST_F(TutorialGameTest, StepsThatOnlyActTakeATickEachAndAStaleOkPressFinishesNothing)
{
    StartTutorial(0);
    // The first eleven steps prepare the galaxy: one a tick, the next opening in the following tick.
    int index = Tutorial().GetCurrentStateIndex();
    int tick = GameClock::Get().GetTick();
    // Compares the growth of the step index with that of the tick count, so the check holds
    // however many ticks a frame runs: no tick means no step, and two ticks mean two steps.
    while (index < 11)
    {
        RunFrame();
        EXPECT_EQ(Tutorial().GetCurrentStateIndex() - index, GameClock::Get().GetTick() - tick);
        index = Tutorial().GetCurrentStateIndex();
        tick = GameClock::Get().GetTick();
    }
    ASSERT_EQ(Tutorial().GetCurrentState()->text, u"IDS_TUTORIAL_BASICGAMEPLAY_START");
    ClickOk();
    ASSERT_EQ(Tutorial().GetCurrentState()->text, u"IDS_TUTORIAL_BASICGAMEPLAY_MOUSEOVEROBJECT");

    // An OK press that no step waits for is forgotten after the tick that follows it.
    Tutorial().RaiseEvent(GalaxyTutorialEventKind::TutorialOkPressed);
    // One frame runs the tick that clears the flag; the step shown here waits for the cursor, so
    // the press must not move it.
    RunFrame();
    EXPECT_EQ(Tutorial().GetCurrentState()->text, u"IDS_TUTORIAL_BASICGAMEPLAY_MOUSEOVEROBJECT");
    EXPECT_FALSE(Tutorial().GetEvents().eventFlags[GalaxyTutorialEventKind::TutorialOkPressed]);
    PointAtCameraTarget();
    ASSERT_EQ(Tutorial().GetCurrentState()->text, u"IDS_TUTORIAL_BASICGAMEPLAY_MOUSEOVEROBJECTDONE");
    // The next step must not take the earlier press for its own, so it is still there after three
    // frames.
    RunFrames(3);
    EXPECT_EQ(Tutorial().GetCurrentState()->text, u"IDS_TUTORIAL_BASICGAMEPLAY_MOUSEOVEROBJECTDONE");
}

TEST_F(TutorialGameTest, AModalStepTakesEveryClickButThoseOnTheGameMenuButtonAndOnlyALeftClickOnOkEndsIt)
{
    StartTutorial(0);
    // Runs past the opening steps that have no text, up to the first one that shows the window.
    while (Tutorial().GetCurrentState() && Tutorial().GetCurrentState()->text.empty())
        RunFrame();
    ASSERT_EQ(Tutorial().GetCurrentState()->text, u"IDS_TUTORIAL_BASICGAMEPLAY_START");
    ASSERT_TRUE(Window().IsModal());
    const Point center = MainWindow::Get().GetArea().GetCenter();
    const Rectangle& gameMenuButton = HUD::Get().GetWindow<TopWindow>()->GetEscapeMenuButton().GetArea();
    // The middle of the screen and the bottom bar are both taken, while the middle of the game
    // menu button is let through. The button's own corner point still counts as outside.
    EXPECT_TRUE(TakesPress(center));
    EXPECT_TRUE(TakesPress(HUD::Get().GetWindow<BottomWindow>()->GetArea().GetCenter()));
    EXPECT_FALSE(TakesPress(gameMenuButton.GetCenter()));
    EXPECT_TRUE(TakesPress(gameMenuButton.GetTopLeft())) << "only strictly inside the button";
    // Clears the selection first, so that an empty one after the click shows that nothing was
    // picked.
    Select({});
    Click(center);
    EXPECT_TRUE(Selection::Get().GetSelectedEntities().IsEmpty()) << "the click never reached the galaxy";

    // The right button on OK leaves the step in place even after two frames.
    Click(Window().GetDef().okButton.GetArea().GetCenter(), MouseButton::Right);
    RunFrames(2);
    EXPECT_EQ(Tutorial().GetCurrentState()->text, u"IDS_TUTORIAL_BASICGAMEPLAY_START");

    Click(gameMenuButton.GetCenter());
    EXPECT_TRUE(HUD::Get().IsAnyScreenOpen()) << "the game menu stays in reach";
    // The menu is closed again, so that the OK click that follows meets the tutorial window with
    // no screen open.
    TapKey(Key::Escape);
    ASSERT_FALSE(HUD::Get().IsAnyScreenOpen());

    // The next step asks for an action, so it has neither the OK button nor the modal hold on
    // clicks; the same point that was taken above is now let through.
    ClickOk();
    ASSERT_EQ(Tutorial().GetCurrentState()->text, u"IDS_TUTORIAL_BASICGAMEPLAY_MOUSEOVEROBJECT");
    EXPECT_FALSE(Window().IsModal());
    EXPECT_FALSE(Window().GetDef().okButton.IsVisible());
    EXPECT_FALSE(TakesPress(center)) << "a step that is not modal lets clicks through";
}

TEST_F(TutorialGameTest, AClickInSpaceReachesTheGalaxyThroughAStepThatIsNotModal)
{
    StartTutorial(0);
    for (int step = 0; step < 40 && Tutorial().GetCurrentState() &&
                       Tutorial().GetCurrentState()->text != u"IDS_TUTORIAL_BASICGAMEPLAY_SELECTOBJECT";
         ++step)
    {
        // Passes the steps on the way as a player would: OK where it is offered, otherwise the
        // cursor on the camera's target.
        if (Tutorial().GetCurrentState()->showsOKButton)
            ClickOk();
        else if (!Tutorial().GetCurrentState()->text.empty())
            PointAtCameraTarget();
        RunFrame();
    }
    ASSERT_EQ(Tutorial().GetCurrentState()->text, u"IDS_TUTORIAL_BASICGAMEPLAY_SELECTOBJECT");
    ASSERT_FALSE(Window().IsModal());
    // The camera has to rest before the ship's position on the screen is used for the click, or
    // the ship could have moved away from that point.
    Settle();
    Entity* ship = First(u"CapitalShipTechBattleship");
    const RenderVisibility& seen = ship->GetIRender()->GetVisibility(CameraSystem::mainCameraIndex);
    // The screen coordinates are of use only while the ship is in view, so this is asserted before
    // the click.
    ASSERT_TRUE(seen.onScreen);
    Click({seen.screenX, seen.screenY});
    RunFrames(2);
    EXPECT_TRUE(Selection::Get().IsSelected(*ship)) << "the window over the galaxy let the click through";
    EXPECT_EQ(Tutorial().GetCurrentState()->text, u"IDS_TUTORIAL_BASICGAMEPLAY_SELECTOBJECTDONE");
}

TEST_F(TutorialGameTest, TheKeyHintsShowTheBindingsOfTheStepsInputs)
{
    StartTutorial(1);
    const UserInputSystem& input = UserInputSystem::Get();
    const UserInputID ids[] = {UserInputID::OpenResearchScreen, UserInputID::TogglePaused};
    // Fills the window directly with two inputs, so the test does not depend on a step that has
    // them. Only the inputs differ from the second call, so the hints are the one thing that
    // should disappear.
    Window().Show(ids, u"IDS_TUTORIAL_RESOURCING_OPENRESEARCHWINDOW", false, false, TutorialHighlightArea::None);
    // The expected line is built from the bindings in force, joined by a blank, so it holds
    // whatever keys are bound.
    const std::string line = ToUtf8(input.FormatMappings(UserInputID::OpenResearchScreen).View()) + " " +
                             ToUtf8(input.FormatMappings(UserInputID::TogglePaused).View());
    EXPECT_NE(DrawnText().find(line), std::string::npos) << line;
    Window().Show({}, u"IDS_TUTORIAL_RESOURCING_OPENRESEARCHWINDOW", false, false, TutorialHighlightArea::None);
    EXPECT_EQ(DrawnText().find(line), std::string::npos) << "a step without inputs shows no hints";
}

TEST_F(TutorialGameTest, AListHasTheCountAndDefinitionsWhenItHoldsEnoughAndOneOfEach)
{
    StartTutorial(3);
    const EntityList lights = Owned(u"FrigateTechLight");
    ASSERT_GE(lights.GetCount(), 3);
    Entity* ship = First(u"CapitalShipTechBattleship");
    ASSERT_TRUE(ship);
    Entity* light = lights.Front();
    const EntityDefName lightName(u"FrigateTechLight");
    const EntityDefName shipName(u"CapitalShipTechBattleship");
    // Holds the battleship and the first three light frigates; the shorter list below loses the
    // last of these and keeps the ship and two frigates.
    const EntityList four = {ship, *lights.GetIteratorAtIndex(0), *lights.GetIteratorAtIndex(1),
                             *lights.GetIteratorAtIndex(2)};
    EntityList three = four;
    three.PopBack();
    // An empty definition asks for nothing, so this call tests the count and one definition alone.
    EXPECT_TRUE(ListHasCountAndDefs(four, 4, lightName, {}));
    EXPECT_FALSE(ListHasCountAndDefs(three, 4, lightName, {})) << "too few";
    EXPECT_TRUE(ListHasCountAndDefs(EntityList{ship, light}, 2, shipName, lightName));
    EXPECT_FALSE(ListHasCountAndDefs(EntityList{light, light}, 2, shipName, lightName)) << "no ship";
    EXPECT_TRUE(ListHasCountAndDefs(EntityList{light}, 1, lightName, lightName)) << "one entity meets both";
    // The count is met and the empty definition passes, so the missing scout alone makes it fail.
    EXPECT_FALSE(ListHasCountAndDefs(EntityList{ship}, 1, {}, EntityDefName(u"FrigateTechScout")));
}

TEST_F(TutorialGameTest, TheBoxAndItsButtonMoveWhileTheResearchScreenWouldCoverThem)
{
    StartTutorial(1);
    ASSERT_TRUE(Window().IsVisible());
    const TutorialWindow::Def& def = Window().GetDef();
    // The areas in the definition are relative to the bottom window's top left corner, so both
    // layouts are compared after moving them there.
    const Point corner = HUD::Get().GetWindow<BottomWindow>()->GetArea().GetTopLeft();
    EXPECT_EQ(Window().GetBackdropArea(), def.backdropArea.Offset(corner));
    EXPECT_EQ(def.okButton.GetArea(), def.okButtonArea.Offset(corner));

    HUD::Get().OpenScreen(InGameScreenId::Research, ResearchField::Combat);
    // The box takes its other place when the next frame runs, so the areas are read after it.
    RunFrame();
    EXPECT_EQ(Window().GetBackdropArea(), def.alternateBackdropArea.Offset(corner));
    EXPECT_EQ(def.okButton.GetArea(), def.alternateOkButtonArea.Offset(corner));
    // ClickOk reads the button's present area, so the click lands on its new place and must still
    // end the step.
    ClickOk();
    EXPECT_EQ(Tutorial().GetCurrentState()->text, u"IDS_TUTORIAL_RESOURCING_INTRORESOURCES") << "its OK still works";
}

} // namespace
} // namespace Velk
