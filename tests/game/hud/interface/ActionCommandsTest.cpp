#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/text/Utf.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/abilities/IAbilityDefinition.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/pirates/PirateRaidSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/chat/ChatWindow.h"
#include "game/hud/input/UserInputTable.h"
#include "game/hud/interface/CommandOrders.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/root/HUD.h"
#include "game/net/commands/CommandSystem.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/planets/resources/IResourceAsteroid.h"
#include "game/planets/resources/PlanetResources.h"
#include "game/planets/shipyard/PlanetCapitalShipManagement.h"
#include "game/player/IPlayer.h"
#include "game/player/economy/Bounty.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/player/economy/PlayerMarketBucket.h"
#include "game/player/race/IPlayerDef.h"
#include "game/player/records/ResourceType.h"
#include "game/rules/GameClock.h"
#include "game/rules/GameMode.h"
#include "game/screens/escape/EscapeMenuScreen.h"
#include "game/screens/npc/NPCScreen.h"
#include "game/screens/players/PlayerScreen.h"
#include "game/screens/research/ResearchScreen.h"
#include "game/session/GameSaves.h"
#include "game/session/events/GameEvent.h"
#include "game/units/fleets/IFleetMember.h"
#include "game/units/ships/IFrigate.h"
#include "game/view/scene/CameraSystem.h"
#include "tests/support/RacePages.h"
#include "tests/support/ScriptedGame.h"
#include "tests/support/SoundFiles.h"

#include <functional>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

/// A seeded game on "Crossing" whose user acts through the interface and the command orders. The local player has,
/// besides its home, its light frigate and its frigate factory, a carrier and a capital-ship factory put there by the
/// test, so that every kind of action finds something to act for.
class ActionCommandsTest : public ScriptedGame
{
protected:
    // The interface runs and has its orders before the game starts, and frames run before the
    // entities are looked up. Failures are reported with EXPECT, since the ASSERT macros return
    // from the function and cannot be used in a constructor.
    ActionCommandsTest()
    {
        UserInterface::Get().Start(GetGame(), GetView());
        UserInterface::Get().SetOrders(&orders);
        StartGame(3);
        EXPECT_TRUE(GetView().LookAtHome(0));
        RunFrames(3);
        home = FindOwn([](Entity& entity) { return entity.GetIPlanet() != nullptr; });
        frigate = FindOwn([](Entity& entity) { return entity.GetIFrigate() != nullptr; });
        EXPECT_TRUE(home && frigate);
        // The carrier is spawned directly instead of through a capital-ship request, so it is
        // there at once and no command count is touched by it.
        carrier = PlanetCapitalShipManagement::SpawnShip(EntityDefName(u"CapitalShipTechCarrier"), 0, *home,
                                                         PlanetModuleRoleType::Invalid, nullptr);
        EXPECT_NE(carrier, nullptr);
        BuildAtHome(EntityDefName(u"PlanetModuleTechCapitalShipFactory"));
        RunFrames(2);
        // Room for a capital ship beside the carrier.
        PlayerEconomyShipSlots& slots =
            GetGalaxy().GetPlayerSystem().GetNormalPlayer(0)->GetIPlayer()->GetEconomy().GetShipSlots();
        // The limits are written straight into the local player's economy. With one carrier in
        // play, a maximum of 2 leaves one place, which the case for BuildCapitalShip0 uses.
        slots.maxCapitalShipSlots = 2;
        slots.maxQueuedCapitalShipSlots = 2;
    }
    // Puts back what tests change in shared objects: one turns auto placement on and one switches
    // the game mode to playback. The orders are taken from the interface here because this body
    // runs before the member they point to is destroyed.
    ~ActionCommandsTest() override
    {
        Settings::Get().SetBool(SettingKey::IsAutoPlaceModuleActive, false);
        GameModeSystem::Get().SetMode(startMode);
        UserInterface::Get().SetOrders(nullptr);
        UserInterface::Get().Stop();
    }

    // Returns the first match in the order of the spatial entities, or null when there is none.
    // The test is called just for entities of player 0, so a predicate need not check the owner.
    Entity* FindOwn(const std::function<bool(Entity&)>& test)
    {
        for (Entity* entity : GetGalaxy().GetSpatialEntities())
            if (GetOwnerPlayerIndex(entity) == 0 && test(*entity))
                return entity;
        return nullptr;
    }

    /// A finished module at home, as though it had been built.
    Entity* BuildAtHome(const EntityDefName& module)
    {
        PlanetModules& modules = home->GetIPlanet()->GetModules();
        GalaxyPosition position;
        // The call inside the expectation does the work: it fills the position that BuildModule
        // then uses, and it is given the simulation's own random stream.
        EXPECT_TRUE(modules.FindModulePosition(position, RandomStreams::Get().simulation, module));
        Entity* built = modules.BuildModule(position, nullptr, module, true, false);
        // A module that could not be built is reported here and still returned as null, so a
        // caller that needs it must check.
        EXPECT_NE(built, nullptr);
        return built;
    }

    /// The selection becomes these, the first sub-selected, on the panel.
    void Select(std::initializer_list<Entity*> entities, ManagementPanel panel = ManagementPanel::None)
    {
        // The order matters. Clearing first makes the first entity added the sub-selected one, and
        // the panel is set last because a change of the selection can itself close or open a
        // panel. With the default argument a panel left by an earlier step is closed.
        Selection& selection = Selection::Get();
        selection.SelectOnly(nullptr);
        for (Entity* entity : entities)
            selection.Add(*entity);
        UserInterface::Get().SetManagementPanel(panel);
    }

    /// The build action of a module of the race's first page.
    UserInputID GetModuleBuildInput(StringView module)
    {
        // The build inputs are taken to be consecutive, so the slot is added to the first one:
        // slot 3 gives the value of BuildPlanetModule0 plus 3. A module that is not on the page
        // has a negative slot and gives Invalid.
        const int slot = FindPageSlot(GetRacePages(GetGalaxy(), 0).planetModuleInfo.pages[0], module);
        return slot < 0 ? UserInputID::Invalid : UserInputID(int(UserInputID::BuildPlanetModule0) + slot);
    }

    /// Runs the game until the carrier's ability in the slot has a level, which its first upgrade gives it.
    void RunUntilAbilityLearned(int slot)
    {
        // This sends no upgrade itself; it waits for one sent before to execute. A level below 0
        // means not yet learned. The limit of 100 frames turns an upgrade that does not arrive
        // into a failed expectation instead of an endless loop, and an ability already learned
        // costs no frame.
        const IAbility* ability = carrier->GetIAbilityContainer()->FindAbilityPart(slot);
        for (int frame = 0; frame < 100 && ability->GetLevel(false) < 0; ++frame)
            RunFrame();
        EXPECT_GE(ability->GetLevel(false), 0);
    }

    // The first asteroid of home whose having an extractor equals the argument, so false finds one
    // that is still free to build on. Null when there is no such asteroid.
    Entity* FindAsteroid(bool withExtractor)
    {
        for (Entity* asteroid : home->GetIPlanet()->GetResources().GetResourceAsteroids())
            if ((asteroid->GetIResourceAsteroid()->GetExtractor() != nullptr) == withExtractor)
                return asteroid;
        return nullptr;
    }

    // Being a member, it is constructed before the constructor's body passes its address to the
    // interface, and it outlives the destructor's body, which takes that address back.
    CommandOrders orders{GetGame(), Selection::Get()};
    // These three point at entities of the running game. The constructor's body sets them, and the
    // fixture does not delete them.
    Entity* home = nullptr;
    Entity* frigate = nullptr;
    Entity* carrier = nullptr;
    // Read while the members are initialised, thus before the body starts the game, and restored
    // by the destructor.
    const GameMode startMode = GameModeSystem::Get().GetMode();
};

/// Every command that the selection sends from a key: each case prepares what is selected and on which panel, and the
/// key's action sends its command, while the galaxy stays as it was until the command executes.
TEST_F(ActionCommandsTest, EveryCommandOfTheSelectionIsSentFromItsKeyAndChangesNothingBeforeItExecutes)
{
    using enum UserInputID;
    using Panel = ManagementPanel;
    // The input is worked out when the table is built, while prepare runs just before its case.
    // GetModuleBuildInput therefore reads the race's page before any case has acted.
    struct Case
    {
        std::function<void()> prepare;
        UserInputID input;
        CommandId sent;
    };
    // All cases share one game, so their order carries meaning. UpgradeAbility0 comes before the
    // auto-cast case, which needs the level it gives. Each cancelling case follows its building or
    // upgrading case with no frame between, so the cancel has to be accepted while the earlier
    // command is sent but not yet executed.
    const Case cases[] = {
        {[&] { Select({frigate}); }, Stop, CommandId::SetCapitalShipsStop},
        {[&] { Select({frigate}); }, Retreat, CommandId::SetShipsRetreat},
        {[&] { Select({frigate}); }, ToggleAutoAttack, CommandId::ToggleAutoAttack},
        {[&] { Select({frigate}); }, ChangeAutoAttackRange, CommandId::ChangeAutoAttackRange},
        {[&] { Select({frigate}); }, ToggleAutoJoinFleet, CommandId::ToggleAutoJoinFleet},
        {[&] { Select({frigate}); }, ToggleGroupHyperspaceShortCut, CommandId::SetGroupHyperspaceState},
        {[&] { Select({carrier}, Panel::ManageInternals); }, UpgradeAbility0, CommandId::IncreaseCapitalAbilityLevel},
        {[&] {
             // The frames for the upgrade sent by the case above run here, inside prepare, before
             // the checksum is taken. They are the only frames that the table runs.
             RunUntilAbilityLearned(0);
             Select({carrier});
         },
         ToggleAutoCastAbility0, CommandId::SetAbilityAutoCast},
        {[&] { Select({carrier}); }, ToggleAutoSpendAbilityPoints, CommandId::ToggleCapitalShipItem},
        {[&] { Select({carrier}, Panel::ManageInternals); }, PurchaseNextLevel,
         CommandId::ChangeCapitalShipQueuedPurchasedLevel},
        {[&] { Select({carrier}, Panel::ManageSquadrons); }, SquadOwnerBuild0, CommandId::ChangeSquadRequest},
        {[&] { Select({carrier}, Panel::ManageSquadrons); }, SquadOwnerDockAll0, CommandId::LaunchOrDockSquad},
        {[&] { Select({home}, Panel::PlanetCapitalShips); }, BuildCapitalShip0, CommandId::AddCapitalShipRequest},
        {[&] { Select({home}, Panel::PlanetCapitalShips); }, CancelBuildCapitalShip0,
         CommandId::RemoveCapitalShipRequest},
        {[&] { Select({home}, Panel::PlanetFrigates0); }, BuildFrigate0, CommandId::AddFrigateRequest},
        {[&] { Select({home}, Panel::PlanetFrigates0); }, CancelBuildFrigate0, CommandId::RemoveFrigateRequest},
        {[&] {
             // The setting stays on for the cases that follow, until the destructor turns it off.
             // Without it the same key would enter the PlaceModule mode and send nothing, as a
             // later test shows.
             Select({home}, Panel::PlanetModulesOrbit0);
             Settings::Get().SetBool(SettingKey::IsAutoPlaceModuleActive, true);
         },
         GetModuleBuildInput(u"PlanetModuleTechFrigateFactory"), CommandId::AddRemovePlanetModule},
        {[&] { Select({home}, Panel::PlanetUpgrades); }, PlanetUpgradePopulation,
         CommandId::ChangePlanetUpgradeQueuedLevel},
        {[&] { Select({home}, Panel::PlanetUpgrades); }, PlanetCancelUpgradePopulation,
         CommandId::ChangePlanetUpgradeQueuedLevel},
        {[&] { Select({FindAsteroid(false)}); }, BuildResourceAsteroidExtractor, CommandId::AddRemovePlanetModule},
        {[&] { Select({home}); }, ClearRallyPoint, CommandId::MoveToRallyPoint},
        {[&] { Select({}); }, BuyMetal, CommandId::ChangeMarket},
        {[&] { Select({}); }, DecreaseMarketBucketPriceCrystal, CommandId::ChangeMarket},
        {[&] {
             Select({frigate, carrier}, Panel::ManageTactics);
         },
         UserInputID::CreateFleet, CommandId::CreateFleet},
        {[&] { Select({frigate}); }, ToggleScuttle, CommandId::ToggleScuttleCapitalShip},
    };

    CommandSystem& commands = GetGame().GetCommands();
    for (const Case& action : cases)
    {
        action.prepare();
        const std::string what = std::string(GetUserInputName(action.input));
        // Taken after prepare, which may have run frames and so changed the galaxy. What is
        // compared below is the effect of the action alone.
        const std::uint32_t checkSum = GetGalaxy().GetCheckSum(true);
        // The count is compared with its value just before, because several commands are sent by
        // two cases each: at DecreaseMarketBucketPriceCrystal, ChangeMarket has already been sent
        // by BuyMetal.
        const int before = commands.GetSentCount(action.sent);
        EXPECT_TRUE(UserInterface::Get().PerformUserInputAction(action.input, true)) << what;
        EXPECT_EQ(commands.GetSentCount(action.sent), before + 1) << what;
        EXPECT_EQ(GetGalaxy().GetCheckSum(true), checkSum) << what;
    }

    // A recorded game that plays back sends none of them.
    GameModeSystem::Get().SetMode(GameMode::Playback);
    // The same preparations run again, so a refusal comes from the mode and not from a missing
    // selection or panel. The ability has its level by now, so its waiting loop runs no frame.
    for (const Case& action : cases)
    {
        action.prepare();
        EXPECT_FALSE(UserInterface::Get().PerformUserInputAction(action.input, true)) << GetUserInputName(action.input);
    }
}

/// The orders given by a click: the targeting modes that the keys enter, and the right click's default order. The
/// cursor's own path to the click is the picking's, shown where the mouse clicks on drawn entities.
TEST_F(ActionCommandsTest, TheOrdersOfTheTargetingModesAreSentByAClickOnTheirTarget)
{
    using enum UserInputID;
    // In the first case no key comes before the click: the secondary button gives the default
    // order of the selected ships. In the others a key enters a mode, and the primary button then
    // names the target.
    UserInterface& userInterface = UserInterface::Get();
    CommandSystem& commands = GetGame().GetCommands();
    struct Case
    {
        std::function<void()> prepare;
        std::function<void()> click;
        CommandId sent;
    };
    const Case cases[] = {
        {[&] { Select({frigate}); }, [&] { userInterface.OnEntityClicked(home, CursorButton::Secondary, 0, -1); },
         CommandId::SetCapitalShipsMoveToTarget},
        {[&] {
             Select({frigate});
             userInterface.PerformUserInputAction(UserInputID::Ping, true);
         },
         [&] { userInterface.OnEntityClicked(home, CursorButton::Primary, 0, -1); }, CommandId::Ping},
        {[&] {
             Select({home});
             userInterface.PerformUserInputAction(UserInputID::SetRallyPoint, true);
         },
         [&] { userInterface.OnEntityClicked(frigate, CursorButton::Primary, 0, -1); }, CommandId::MoveToRallyPoint},
    };
    for (const Case& order : cases)
    {
        // Whether the key was accepted is not checked here; a mode that was not entered shows as a
        // missing command after the click.
        order.prepare();
        // The count and the checksum are both read after the mode was entered, so the difference
        // of one belongs to the click, not to the key.
        const int before = commands.GetSentCount(order.sent);
        const std::uint32_t checkSum = GetGalaxy().GetCheckSum(true);
        order.click();
        EXPECT_EQ(commands.GetSentCount(order.sent), before + 1) << int(order.sent);
        EXPECT_EQ(GetGalaxy().GetCheckSum(true), checkSum);
        EXPECT_EQ(userInterface.GetMode(), TargetingMode::NoTargeting) << "a click ends the mode";
    }
}

/// The actions of a fleet, once the fleet that the key asked for has formed.
TEST_F(ActionCommandsTest, AFormedFleetTakesItsCohesionRangeAndIsDisbandedByTheirKeys)
{
    CommandSystem& commands = GetGame().GetCommands();
    // Both ships must be selected to form a fleet. The carrier is given first and is therefore the
    // sub-selected one.
    Select({carrier, frigate});
    ASSERT_TRUE(UserInterface::Get().PerformUserInputAction(UserInputID::CreateFleet, true));
    EXPECT_FALSE(UserInterface::Get().IsUserInputActionAvailable(UserInputID::ChangeCohesionRange, false))
        << "no fleet leader until the command executes";
    // Forming takes as long as the command needs to execute. The loop ends at the first frame with
    // a fleet, and after 100 frames the assertion below stops the test, since nothing that follows
    // makes sense without one.
    for (int frame = 0; frame < 100 && !carrier->GetIFleetMember()->GetFleet(); ++frame)
        RunFrame();
    ASSERT_NE(carrier->GetIFleetMember()->GetFleet(), nullptr);
    EXPECT_EQ(UserInterface::Get().GetCohesionRangeState(), 2) << "all near";
    EXPECT_TRUE(UserInterface::Get().PerformUserInputAction(UserInputID::ChangeCohesionRange, true));
    // The count can be compared with 1 itself, as the action was unavailable earlier in this test
    // and has now been performed once.
    EXPECT_EQ(commands.GetSentCount(CommandId::ChangeCohesionRange), 1);
    // No frame has run since the key, yet the state has gone from 2 to 3: the interface shows what
    // was asked for, not what the fleet has so far.
    EXPECT_EQ(UserInterface::Get().GetCohesionRangeState(), 3) << "all far, as the command asks before it executes";
    EXPECT_EQ(ToUtf8(StringSystem::Get().GetString(UserInterface::GetCohesionRangeStateStringId(3))),
              "Fleet cohesion: far");
    EXPECT_TRUE(UserInterface::Get().PerformUserInputAction(UserInputID::DisbandFleet, true));
    EXPECT_EQ(commands.GetSentCount(CommandId::DisbandFleet), 1);
}

/// The HUD's action grid, as far as the interface asks it: one slot filled, and how often it was rebuilt.
class RecordedGrid final : public InterfaceHud
{
public:
    // Counts the requests and builds nothing, so a test can compare the number before and after a
    // step.
    void RebuildActionGrid() override { ++rebuilds; }
    UserInputID GetGridSlotAction(int slot, bool isLeftClick) const override
    {
        // The left click of slot 0 cycles the sub-selected entity; the right click of that slot
        // and both clicks of the other slots are empty.
        return slot == 0 && isLeftClick ? UserInputID::CycleSubSelected : UserInputID::Invalid;
    }

    // Read as a difference and not as an absolute number, since earlier steps of a test may have
    // rebuilt the grid too.
    int rebuilds = 0;
};

TEST_F(ActionCommandsTest, APanelStaysWhileItsEntityIsSelectedAndTheHangarsSquadronPanelOpensByItself)
{
    RecordedGrid grid;
    UserInterface& userInterface = UserInterface::Get();
    // The interface keeps a pointer to this local object, which is why the test ends by setting
    // the HUD back to null.
    userInterface.SetHud(&grid);

    Select({carrier}, ManagementPanel::ManageTactics);
    Selection::Get().Add(*frigate);
    EXPECT_EQ(userInterface.GetManagementPanel(), ManagementPanel::ManageTactics) << "the carrier is still there";
    // Remembered while the panel is open, so the rise that is checked below falls within the two
    // removals.
    const int rebuilds = grid.rebuilds;
    // The carrier goes first and the frigate after it. The panel is looked at once nothing is
    // selected any more, when it must have closed.
    Selection::Get().Remove(*carrier);
    Selection::Get().Remove(*frigate);
    EXPECT_EQ(userInterface.GetManagementPanel(), ManagementPanel::None);
    EXPECT_GT(grid.rebuilds, rebuilds) << "closing the panel rebuilds the grid";

    Entity* hangar = BuildAtHome(EntityDefName(u"PlanetModuleTechHangarDefense"));
    ASSERT_NE(hangar, nullptr);
    RunFrame();
    // Selected directly and not through Select, which sets a panel after selecting and would
    // overwrite the one that the interface opens by itself.
    Selection::Get().SelectOnly(hangar);
    EXPECT_EQ(userInterface.GetManagementPanel(), ManagementPanel::ManageSquadrons);
    userInterface.SetHud(nullptr);
}

TEST_F(ActionCommandsTest, TheRallyAndBuildActionsAreOfferedOnlyForWhatTheyNeed)
{
    UserInterface& userInterface = UserInterface::Get();
    using enum UserInputID;

    Select({home});
    EXPECT_TRUE(userInterface.IsUserInputActionAvailable(SetRallyPoint, true));
    // Home is still the sub-selected entity here, so it is the frigate's mere presence in the
    // selection that takes the rally point away.
    Select({home, frigate});
    EXPECT_FALSE(userInterface.IsUserInputActionAvailable(SetRallyPoint, false)) << "ships selected move instead";

    // A frigate build key means nothing while neither frigate page is open, whatever the panel check says.
    Select({home});
    // Select has closed the panel, so home is selected but no frigate page is open. The query and
    // the action must agree in refusing.
    EXPECT_FALSE(userInterface.IsUserInputActionAvailable(BuildFrigate0, false));
    EXPECT_FALSE(userInterface.PerformUserInputAction(BuildFrigate0, true));
    userInterface.SetManagementPanel(ManagementPanel::PlanetFrigates1);
    // The same key stands for a different ship on each page: slot 0 of the second page is the
    // carrier frigate.
    EXPECT_EQ(userInterface.GetFrigateDefForAction(BuildFrigate0).GetName(), u"FrigateTechCarrier");
    // The open panel is a frigate page. With true the lookup gives no capital ship there; with
    // false the same key gives the first one on the same panel.
    EXPECT_FALSE(userInterface.GetCapitalShipDefForAction(BuildCapitalShip0, true).IsSet());
    EXPECT_EQ(userInterface.GetCapitalShipDefForAction(BuildCapitalShip0, false).GetName(),
              u"CapitalShipTechBattleship");

    // Two planet panels asked for in one input frame change it once.
    userInterface.SetManagementPanel(ManagementPanel::None);
    // Starts a new input frame, so that the change made just above does not count against the next
    // one.
    RunFrame();
    // Both keys are accepted, but in one frame the first change wins, so the panel is open
    // afterwards although the closing key came last.
    EXPECT_TRUE(userInterface.PerformUserInputAction(OpenCapitalShipManagement, true));
    EXPECT_TRUE(userInterface.PerformUserInputAction(CloseCapitalShipManagement, true));
    EXPECT_EQ(userInterface.GetManagementPanel(), ManagementPanel::PlanetCapitalShips);
    // After one more frame the same closing key takes effect.
    RunFrame();
    EXPECT_TRUE(userInterface.PerformUserInputAction(CloseCapitalShipManagement, true));
    EXPECT_EQ(userInterface.GetManagementPanel(), ManagementPanel::None);

    // The speed is the host's alone in a network game; here it may change.
    EXPECT_TRUE(userInterface.IsUserInputActionAvailable(IncreaseGameSpeed, true));
}

TEST_F(ActionCommandsTest, AModuleOutsideAutoPlacementWaitsForItsPlaceAndTheStatesCountTheSelection)
{
    UserInterface& userInterface = UserInterface::Get();
    Select({home}, ManagementPanel::PlanetModulesOrbit0);
    CommandSystem& commands = GetGame().GetCommands();
    // Compared again after the key to show that nothing was sent: the key entered a mode that
    // waits for the player to choose a place.
    const int builds = commands.GetSentCount(CommandId::AddRemovePlanetModule);
    EXPECT_TRUE(userInterface.PerformUserInputAction(GetModuleBuildInput(u"PlanetModuleTechFrigateFactory"), true));
    EXPECT_EQ(commands.GetSentCount(CommandId::AddRemovePlanetModule), builds);
    EXPECT_EQ(userInterface.GetMode(), TargetingMode::PlaceModule);
    // The mode remembers the planet that it builds for, and it lasts while that planet is
    // selected.
    EXPECT_EQ(userInterface.GetModeModulePlanet(), home);

    Select({frigate, carrier});
    EXPECT_EQ(userInterface.GetMode(), TargetingMode::NoTargeting) << "the planet has left the selection";
    // Both selected ships have the switch on, which makes the share All.
    EXPECT_EQ(userInterface.GetAutoAttackState(), SelectionShare::All);
    Select({frigate});
    // Toggled with the frigate alone selected, so the carrier keeps its setting. With the carrier
    // added again, one of two ships has the switch on, which gives Some, although the toggling
    // command has not executed yet.
    userInterface.PerformUserInputAction(UserInputID::ToggleAutoAttack, true);
    Selection::Get().Add(*carrier);
    EXPECT_EQ(userInterface.GetAutoAttackState(), SelectionShare::Some) << "the frigate's switch is off as asked";
    EXPECT_EQ(userInterface.GetMovingState(), SelectionShare::None);
}

TEST_F(ActionCommandsTest, AGridShortcutPerformsItsSlotsActionAndCountsAsAnActionOfItsOwn)
{
    RecordedGrid grid;
    UserInterface& userInterface = UserInterface::Get();
    // The grid is local to the test and is taken back at its end, before the pointer would dangle.
    userInterface.SetHud(&grid);
    IPlayer& player = *GetGalaxy().GetPlayerSystem().GetNormalPlayer(0)->GetIPlayer();
    Select({frigate, carrier});
    // With two ships selected, cycling has another entity to go to, so a changed sub-selection
    // proves that the slot's action ran.
    Entity* subSelected = Selection::Get().GetSubSelectedEntity();

    const float actions = player.userActionCount;
    EXPECT_TRUE(userInterface.PerformUserInputAction(UserInputID::LeftClickActionGridButton00, true));
    EXPECT_NE(Selection::Get().GetSubSelectedEntity(), subSelected) << "the slot's cycling";
    // The shortcut counts once and the action that it performs counts once more, hence 2. The
    // empty slot that follows adds 1, which makes 3 in all.
    EXPECT_EQ(player.userActionCount, actions + 2.0f);
    EXPECT_TRUE(userInterface.PerformUserInputAction(UserInputID::LeftClickActionGridButton10, true));
    EXPECT_EQ(player.userActionCount, actions + 3.0f) << "an empty slot counts the shortcut alone";
    userInterface.SetHud(nullptr);
}

TEST_F(ActionCommandsTest, TheMarketKeysTradeByTheirButtonsStepsAndTheLargeStepWithTheModifier)
{
    // A reference into the player's economy, so the prices read at the end are those that the
    // executed commands have left.
    PlayerMarketBucket& bucket =
        GetGalaxy().GetPlayerSystem().GetNormalPlayer(0)->GetIPlayer()->GetEconomy().GetMarketBucket();
    // Kept from before any command, as the start of the comparison for crystal.
    const float price = bucket.FindBucket(ResourceType::Crystal)->pricePerc;
    // Crystal takes the small step and metal the large one, so each price shows a single change
    // and the two steps cannot hide each other.
    EXPECT_TRUE(UserInterface::Get().PerformUserInputAction(UserInputID::DecreaseMarketBucketPriceCrystal, true));
    devices.keyboard.Press(Key::LeftShift);
    // The modifier is held through a frame before the action, so that the input system has seen
    // it.
    RunFrame();
    EXPECT_TRUE(UserInterface::Get().PerformUserInputAction(UserInputID::IncreaseMarketBucketPriceMetal, true));
    devices.keyboard.Release(Key::LeftShift);
    // Shift is released before these frames, in which the commands execute. The large step must
    // therefore have been fixed when the action was performed.
    RunFrames(20);
    // The plain button moves the price by 0.05. For metal, a start of 0.5 and a step of 0.25 give
    // 0.75.
    EXPECT_FLOAT_EQ(bucket.FindBucket(ResourceType::Crystal)->pricePerc, price - 0.05f);
    EXPECT_FLOAT_EQ(bucket.FindBucket(ResourceType::Metal)->pricePerc, 0.5f + 0.25f) << "the large step";
}

TEST_F(ActionCommandsTest, TheSpeedKeysStepTheGameSpeedWithinItsRange)
{
    ASSERT_EQ(GetGame().GetSimulationSpeed(), 1);
    // Real key taps are used here, so the binding of the key to its action is tested as well as
    // the action.
    TapKey(Key::Minus);
    EXPECT_EQ(GetGame().GetSimulationSpeed(), 1) << "the slowest already";
    // From 1, the first four taps pass through 2, 4, 6 and 8. The fifth leaves the speed at 8, the
    // top of the range.
    for (const int expected : {2, 4, 6, 8, 8})
    {
        TapKey(Key::Equals);
        EXPECT_EQ(GetGame().GetSimulationSpeed(), expected);
    }
    // Back from the top the speed goes to 6, by the same steps as on the way up.
    TapKey(Key::Minus);
    EXPECT_EQ(GetGame().GetSimulationSpeed(), 6);
}

TEST_F(ActionCommandsTest, TheResponseKeySelectsWhatTheLastGameEventIsAboutAndThenFocusesTheCameraOnIt)
{
    // What the key does depends on the selection. Empty, it selects what the last event is about;
    // filled, it moves the camera.
    Select({});
    GetGame().GetGameEvents().AddGameEvent(GameEvent(GameEventType::ModuleComplete, u"news", carrier));
    TapKey(Key::Space);
    EXPECT_TRUE(Selection::Get().IsSelected(*carrier));

    TapKey(Key::Space);
    RunFrames(5);
    // The target is compared and not the camera's present position, so the test does not depend on
    // how long the movement takes. A distance below 1 counts as there.
    const CameraController& camera = CameraSystem::Get().GetController();
    EXPECT_LT(GalaxyPosition::GetVectorTo(camera.GetTargetBasis().position, carrier->GetISpatial()->GetBasis().position)
                  .GetLength(),
              1.0f)
        << "with something selected, the camera goes to it";
}

/// A game on "Crucible" with the pirates and two computer players: an enemy on a team of its own, and one on the
/// team given, either another or the local player's own.
class ThreePlayersTest : public ScriptedGame
{
protected:
    explicit ThreePlayersTest(int thirdTeam)
    {
        UserInterface::Get().Start(GetGame(), GetView());
        UserInterface::Get().SetOrders(&orders);
        GameStart start = MakeGameStart(3);
        start.galaxySetup.scenarioFileName = u"Crucible";
        PlayerSetupSlot& second = start.playerSetup.slots[2];
        // The whole setup of the first computer player is copied, and the team is set after that.
        // In the other order the copy would overwrite the team.
        second = start.playerSetup.slots[1];
        second.teamIndex = thirdTeam;
        StartGame(start);
        // The scenario gives the pirates no planet, and without one they take no part in the game.
        const int pirates = GetGalaxy().GetPlayerSystem().FindRaidingPlayer()->GetIPlayer()->GetIndex();
        // Takes the first planet without an owner, index -1, and stops there. The ally tests need
        // another planet to remain unowned.
        for (Entity* planet : GetGalaxy().GetEntities(EntityType::Planet))
            if (GetOwnerPlayerIndex(planet) == -1)
            {
                planet->GetIPlayerOwned()->SetPlayerIndex(pirates);
                break;
            }
        // The frames run after the planet has changed hands, so a test begins with the pirates
        // holding it; BountyTargetTest asserts that their raid system is not inactive.
        RunFrames(2);
    }
    // The orders are taken back before they are destroyed along with the other members, as in
    // ActionCommandsTest.
    ~ThreePlayersTest() override
    {
        UserInterface::Get().SetOrders(nullptr);
        UserInterface::Get().Stop();
    }

    CommandOrders orders{GetGame(), Selection::Get()};
};

class BountyTargetTest : public ThreePlayersTest
{
protected:
    // Team 2 is not the local player's, so both computer players are enemies and either can be the
    // highest bounty's target.
    BountyTargetTest() : ThreePlayersTest(2) {}

    /// The bounty that the payer has placed on the target.
    float& BountyOn(int target, int payer = 1)
    {
        // The reference leads into the payer's own economy, so a test can write an amount past
        // AddBountyOnPlayer: BountyOn(1, 2) = 50 means that player 2 has placed 50 on player 1.
        return GetGalaxy()
            .GetPlayerSystem()
            .GetNormalPlayer(payer)
            ->GetIPlayer()
            ->GetEconomy()
            .GetBounty()
            .amountOnPlayers[target];
    }
};

TEST_F(BountyTargetTest, TheBountyKeyChoosesTheHighestBountyAndThePiratesTargetOnlyWhileNobodyHasOne)
{
    PirateRaidSystem& pirates = GetGalaxy().GetPirateRaidSystem();
    // An assertion, because the steps that follow depend on the pirates choosing a target.
    ASSERT_NE(pirates.GetState(), PirateRaidSystem::State::Inactive);
    UserInterface& userInterface = UserInterface::Get();
    EXPECT_EQ(userInterface.FindHighestBountyTarget(), 1) << "nobody has a bounty: the first enemy";

    // The pirates turn to the enemy that a bounty is placed on, and stay on it once the bounty is collected.
    GetGalaxy().GetPlayerSystem().GetNormalPlayer(1)->GetIPlayer()->GetEconomy().AddBountyOnPlayer(2, 100.0f, false);
    ASSERT_EQ(pirates.GetTargetPlayer(), GetGalaxy().GetPlayerSystem().GetNormalPlayer(2));
    EXPECT_EQ(userInterface.FindHighestBountyTarget(), 2);
    // Written directly to zero, which leaves the pirates' target where it was. The amounts no
    // longer decide, so player 2 is chosen through the pirates.
    BountyOn(2) = 0.0f;
    EXPECT_EQ(userInterface.FindHighestBountyTarget(), 2) << "nobody has a bounty: the pirates' target";

    // A bounty on an earlier enemy wins over the pirates' target, which carries none.
    BountyOn(1, 2) = 50.0f;
    // Player 1 now carries 50 and player 2 nothing, so the amount decides, though the pirates
    // still aim at player 2.
    EXPECT_EQ(userInterface.FindHighestBountyTarget(), 1);
    EXPECT_TRUE(userInterface.PerformUserInputAction(UserInputID::IncreaseBountyOnHighestEnemy, true));
    EXPECT_EQ(GetGame().GetCommands().GetSentCount(CommandId::ChangePlayerBounty), 1);
}

class AllyRequestTest : public ThreePlayersTest
{
protected:
    // Team 0 is the local player's own, which makes player 2 an ally.
    AllyRequestTest() : ThreePlayersTest(0) {}

    /// A planet of the owner, -1 for none.
    Entity* FindPlanet(int owner)
    {
        // The first planet with this owner's index, or null when there is none.
        for (Entity* planet : GetGalaxy().GetEntities(EntityType::Planet))
            if (GetOwnerPlayerIndex(planet) == owner)
                return planet;
        return nullptr;
    }
};

/// The requests go to the owner of what is sub-selected, an ally: to stop at once, and to attack or defend the gravity
/// well that a click then names.
TEST_F(AllyRequestTest, TheRequestsToAnAllyAreSentFromTheirKeysAndClicks)
{
    using enum UserInputID;
    UserInterface& userInterface = UserInterface::Get();
    CommandSystem& commands = GetGame().GetCommands();
    Entity* ally = FindPlanet(2);
    Entity* unowned = FindPlanet(-1);
    // Both are needed as targets of clicks, so the test stops here without them.
    ASSERT_TRUE(ally && unowned);
    EXPECT_FALSE(userInterface.PerformUserInputAction(PingAllyStop, true)) << "nothing of the ally's selected";
    // The ally's planet stays selected through the rest of the test; it tells which player the
    // requests go to.
    Selection::Get().SelectOnly(ally);

    EXPECT_TRUE(userInterface.PerformUserInputAction(PingAllyStop, true));
    // The three requests share one command, so the count rises from 1 to 3. That it is 1 here also
    // shows that the refused attempt before it sent nothing.
    EXPECT_EQ(commands.GetSentCount(CommandId::PingAllyRequest), 1);
    EXPECT_TRUE(userInterface.PerformUserInputAction(PingAllyAttack, true));
    ASSERT_EQ(userInterface.GetMode(), TargetingMode::PingAllyAttack);
    // The key has entered the mode without sending; the click on a planet that nobody owns names
    // the place to attack and sends the second request.
    userInterface.OnEntityClicked(unowned, CursorButton::Primary, 0, -1);
    EXPECT_EQ(commands.GetSentCount(CommandId::PingAllyRequest), 2);
    EXPECT_TRUE(userInterface.PerformUserInputAction(PingAllyDefend, true));
    ASSERT_EQ(userInterface.GetMode(), TargetingMode::PingAllyDefend);
    // To be defended, the ally's own planet is named; this click also ends the mode.
    userInterface.OnEntityClicked(ally, CursorButton::Primary, 0, -1);
    EXPECT_EQ(commands.GetSentCount(CommandId::PingAllyRequest), 3);
    EXPECT_EQ(userInterface.GetMode(), TargetingMode::NoTargeting);
}

/// What lies over the view, as the HUD and the developers' tools tell it.
class CoveringHost final : public CameraControlHost
{
public:
    // Each answer is a plain flag that the test sets, so one condition at a time can be tried
    // without a HUD or tools.
    bool IsInputCaptured() const override { return isInputCaptured; }
    bool IsViewCovered() const override { return isViewCovered; }
    bool IsAnyScreenOpen() const override { return isScreenOpen; }

    bool isInputCaptured = false;
    bool isViewCovered = false;
    bool isScreenOpen = false;
};

TEST_F(ActionCommandsTest, WhatHoldsTheKeyboardLetsOnlyItsWayOutThroughAndAScreenRefusesEverything)
{
    using enum UserInputID;
    CoveringHost host;
    UserInterface& userInterface = UserInterface::Get();
    // The interface points to a local object from here on, so the test's last line must take it
    // out again.
    userInterface.SetHost(&host);
    Select({frigate});

    // The second argument tells whether the action comes from a key. Captured input refuses the
    // key but lets the same action through from a button.
    host.isInputCaptured = true;
    EXPECT_FALSE(userInterface.PerformUserInputAction(ToggleAutoAttack, true)) << "from a key";
    EXPECT_TRUE(userInterface.PerformUserInputAction(ToggleAutoAttack, false)) << "from a button";
    host.isInputCaptured = false;

    // The developers' menu and the profiler's card let the pause through besides the way out.
    host.isViewCovered = true;
    EXPECT_TRUE(userInterface.PerformUserInputAction(TogglePaused, true));
    EXPECT_TRUE(GetGame().GetLockstep().IsPaused());
    EXPECT_FALSE(userInterface.PerformUserInputAction(ToggleAutoAttack, true));
    // The pause is lifted again before the next part, so the refusals there are due to the open
    // screen alone.
    EXPECT_TRUE(userInterface.PerformUserInputAction(TogglePaused, true));
    host.isViewCovered = false;

    host.isScreenOpen = true;
    // An open screen refuses the button too, and even the pause, which a covered view lets
    // through.
    EXPECT_FALSE(userInterface.PerformUserInputAction(ToggleAutoAttack, false));
    EXPECT_FALSE(userInterface.PerformUserInputAction(TogglePaused, true));
    userInterface.SetHost(nullptr);
}

/// The same game with the HUD over it, whose screens the screen actions open, and the button sound to hear.
class ScreenActionsTest : public ActionCommandsTest
{
protected:
    // The base class has already started the game and the interface, so the HUD's windows are
    // created for a running game.
    ScreenActionsTest()
    {
        LoadUISounds();
        hud.CreateChildWindows(GetGame());
    }
    // Runs before the base class's destructor, so the windows are gone before the interface stops.
    // The HUD is shared between tests and must not keep them.
    ~ScreenActionsTest() override { hud.DestroyChildWindows(); }

    /// The screens that show now.
    std::vector<const Window*> GetOpenScreens() const
    {
        std::vector<const Window*> open;
        // The casts give the four screens one type, without which the braced list could not be
        // looped over. The result keeps this order, so comparing it with a list of one screen also
        // proves that the other three are closed.
        for (const Window* screen : {static_cast<const Window*>(hud.GetScreen<EscapeMenuScreen>()),
                                     static_cast<const Window*>(hud.GetScreen<PlayerScreen>()),
                                     static_cast<const Window*>(hud.GetScreen<ResearchScreen>()),
                                     static_cast<const Window*>(hud.GetScreen<NPCScreen>())})
        {
            if (screen->IsVisible())
                open.push_back(screen);
        }
        return open;
    }

    // Called for its effect too: a test discards what has been played so far, so that the next
    // call returns the sounds of a single step.
    std::vector<std::string> TakeSounds() { return TakePlayedSounds(devices.audio); }

    HUD& hud = HUD::Get();
};

/// Each screen action toggles its screen on its tab, alone among the screens and without the button sound, which an
/// action that is not silent plays; the way out closes what they opened.
TEST_F(ScreenActionsTest, EachScreenActionTogglesItsScreenOnItsTabSilently)
{
    using enum UserInputID;
    EscapeMenuScreen& menu = *hud.GetScreen<EscapeMenuScreen>();
    ResearchScreen& research = *hud.GetScreen<ResearchScreen>();
    NPCScreen& npc = *hud.GetScreen<NPCScreen>();
    struct Case
    {
        UserInputID input;
        const Window* opened;
        std::function<bool()> isOnItsTab;
    };
    // OpenResearchScreen and OpenNpcScreen name no tab and expect the one that the case directly
    // above them opened, Fleet and Market, so these pairs should stay together.
    const Case cases[] = {
        {OpenGameMenuScreen, &menu, [&] { return menu.GetCurrentTab() == EscapeMenuTab::QuitGame; }},
        {OpenNetworkStatusScreen, &menu, [&] { return menu.GetCurrentTab() == EscapeMenuTab::NetworkStatus; }},
        {OpenPlayerScreen, hud.GetScreen<PlayerScreen>(), [] { return true; }},
        {OpenResearchCombatScreen, &research, [&] { return research.GetCurrentField() == ResearchField::Combat; }},
        {OpenResearchNonCombatScreen, &research,
         [&] { return research.GetCurrentField() == ResearchField::NonCombat; }},
        {OpenResearchArtifactScreen, &research, [&] { return research.GetCurrentField() == ResearchField::Artifact; }},
        {OpenResearchFleetScreen, &research, [&] { return research.GetCurrentField() == ResearchField::Fleet; }},
        {OpenResearchScreen, &research, [&] { return research.GetCurrentField() == ResearchField::Fleet; }},
        {OpenPirateScreen, &npc, [&] { return npc.GetOpenTabKind() == NPCScreenPage::Pirates; }},
        {OpenMarketScreen, &npc, [&] { return npc.GetOpenTabKind() == NPCScreenPage::Market; }},
        {OpenNpcScreen, &npc, [&] { return npc.GetOpenTabKind() == NPCScreenPage::Market; }},
    };

    Select({frigate});
    TakeSounds();
    // Shows first that a sound is heard at all; without this the empty lists in the loop would
    // prove nothing.
    EXPECT_TRUE(UserInterface::Get().PerformUserInputAction(ToggleAutoAttack, true));
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"BUTTONPRESS"}) << "an action that sounds";

    for (const Case& action : cases)
    {
        const std::string what = std::string(GetUserInputName(action.input));
        // Another screen is open first, which the action closes. The menu is never that screen: it holds the keys.
        if (action.opened == hud.GetScreen<PlayerScreen>())
            hud.OpenScreen(InGameScreenId::Research, ResearchField::Combat);
        else
            hud.OpenScreen(InGameScreenId::Players, InGameScreenPage::OfPlayer(PlayerScreen::noPlayer));
        // Drops whatever opening the first screen may have played, so the check for silence covers
        // the action alone.
        TakeSounds();

        EXPECT_TRUE(UserInterface::Get().PerformUserInputAction(action.input, true)) << what;
        // Equal to a list of one screen, this proves both that the action's screen opened and that
        // the one opened before it has closed.
        EXPECT_EQ(GetOpenScreens(), std::vector<const Window*>{action.opened}) << what;
        EXPECT_TRUE(action.isOnItsTab()) << what;
        EXPECT_TRUE(TakeSounds().empty()) << what;

        // The second press closes the screen without bringing back the one that was open before
        // it.
        EXPECT_TRUE(UserInterface::Get().PerformUserInputAction(action.input, true)) << what;
        EXPECT_TRUE(GetOpenScreens().empty()) << what << " again closes its screen";
        EXPECT_TRUE(TakeSounds().empty()) << what;
    }

    // The menu takes the keys, on a tab on which a file's name is typed as on the others: only the menu's own keys
    // and the way out act.
    hud.OpenScreen(InGameScreenId::EscapeMenu, EscapeMenuTab::QuitGame);
    EXPECT_FALSE(UserInterface::Get().PerformUserInputAction(OpenResearchScreen, true));
    // The menu shows another tab than this key's own, yet the key closes the menu and does not
    // change the tab.
    EXPECT_TRUE(UserInterface::Get().PerformUserInputAction(OpenNetworkStatusScreen, true));
    EXPECT_TRUE(GetOpenScreens().empty());
    hud.OpenScreen(InGameScreenId::EscapeMenu, EscapeMenuTab::LoadGame);
    EXPECT_FALSE(UserInterface::Get().PerformUserInputAction(OpenPlayerScreen, true));
    EXPECT_TRUE(UserInterface::Get().PerformUserInputAction(OpenGameMenuScreen, true));
    EXPECT_TRUE(GetOpenScreens().empty());

    // The way out from a key closes the open screen; from a button it opens the menu on the tab it had.
    hud.OpenScreen(InGameScreenId::Research, ResearchField::Combat);
    EXPECT_TRUE(UserInterface::Get().PerformUserInputAction(DoEscapeAction, true));
    EXPECT_TRUE(GetOpenScreens().empty());
    // Nothing is open at this point, so the button has nothing to close and opens the menu. It
    // shows LoadGame, the tab on which the menu was last open.
    EXPECT_TRUE(UserInterface::Get().PerformUserInputAction(DoEscapeAction, false));
    EXPECT_EQ(GetOpenScreens(), std::vector<const Window*>{&menu});
    EXPECT_EQ(menu.GetCurrentTab(), EscapeMenuTab::LoadGame);
    // Covers all steps since the loop, as the sounds were last taken there: the keys of the menu
    // and both ways out are silent.
    EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(ScreenActionsTest, TheEscapeMenuHoldsAGameAloneButNotANetworkGameWhichItsPlayersPauseByCommand)
{
    using enum UserInputID;
    EXPECT_TRUE(UserInterface::Get().PerformUserInputAction(OpenGameMenuScreen, true));
    // Read with the menu already open, so that any tick in the next five frames would show.
    const int tick = GameClock::Get().GetTick();
    RunFrames(5);
    EXPECT_EQ(GameClock::Get().GetTick(), tick) << "the menu holds the ticks";
    EXPECT_FALSE(GetGame().GetLockstep().IsPaused()) << "and is no pause";
    EXPECT_TRUE(UserInterface::Get().PerformUserInputAction(OpenGameMenuScreen, true));
    RunFrames(5);
    // With the menu closed, five frames make five ticks.
    EXPECT_EQ(GameClock::Get().GetTick(), tick + 5);

    // Over the network the menu holds nothing, and the pause key asks every peer through a command.
    network.state = ClientConnectionState::Connected;
    EXPECT_TRUE(UserInterface::Get().PerformUserInputAction(OpenGameMenuScreen, true));
    EXPECT_FALSE(GetGame().GetLockstep().AreTicksHeld());
    // Counted after the menu has opened, so the added command is the pause key's alone.
    const int sent = GetGame().GetCommands().GetSentCount(CommandId::TogglePaused);
    // The menu is still open and takes the keys, so the action is given as from a button.
    EXPECT_TRUE(UserInterface::Get().PerformUserInputAction(TogglePaused, false));
    EXPECT_EQ(GetGame().GetCommands().GetSentCount(CommandId::TogglePaused), sent + 1);
    // The pause has been sent as a command and no frame has run, so the game is not paused yet.
    EXPECT_FALSE(GetGame().GetLockstep().IsPaused());
    // The menu closes before the connection is reset; left open, it would hold the ticks again as
    // in a game alone.
    hud.CloseScreens(true);
    network.state = ClientConnectionState::Disconnected;
    EXPECT_FALSE(GetGame().GetLockstep().AreTicksHeld());
}

TEST_F(ScreenActionsTest, TheirKeysHideTheHudAndFlipTheQuickNPCWindowsSetting)
{
    // Remembered so that the check holds for either starting value and the shared setting can be
    // put back at the end.
    const bool quick = Settings::Get().GetBool(SettingKey::ShowQuickNPCWindow);
    TapKey(Key::H, {Key::LeftControl, Key::LeftShift});
    EXPECT_FALSE(hud.IsVisible());
    // Tapped while the HUD is hidden, which shows that the key works without it.
    TapKey(Key::N, {Key::LeftControl, Key::LeftShift});
    EXPECT_EQ(Settings::Get().GetBool(SettingKey::ShowQuickNPCWindow), !quick);
    TapKey(Key::H, {Key::LeftControl, Key::LeftShift});
    EXPECT_TRUE(hud.IsVisible());
    Settings::Get().SetBool(SettingKey::ShowQuickNPCWindow, quick);
}

TEST_F(ScreenActionsTest, AGameThatStartsClosesTheScreensAndEmptiesTheChat)
{
    // Saved before the screen and the chat are opened. The test cannot go on without a save to
    // load, hence the assertion.
    ASSERT_TRUE(GetGame().GetSaves().SaveGame(SavedGameKind::SaveSinglePlayer, u"Screens", false));
    // This and the next two lines leave a screen, a message and an open entry behind, so that each
    // of the checks after loading has something to find gone.
    hud.OpenScreen(InGameScreenId::Research, ResearchField::Fleet);
    hud.GetWindow<ChatWindow>()->AddMessage(u"hello", NamedColor::White);
    hud.GetWindow<ChatWindow>()->OpenTextEntry();

    ASSERT_TRUE(LoadSavedGame(u"Screens"));
    EXPECT_TRUE(GetOpenScreens().empty());
    EXPECT_EQ(hud.GetWindow<ChatWindow>()->GetTextList().GetItemCount(), 0);
    EXPECT_FALSE(hud.GetWindow<ChatWindow>()->IsTextEntryOpen());
}

TEST_F(ScreenActionsTest, WhileTheChatsEntryIsOpenKeysTypeAndOnlyTheWayOutActs)
{
    using enum UserInputID;
    // With a ship selected the action has something to act for, so its refusal below is due to the
    // chat's entry. The last line confirms this: once the entry is closed, the same key acts.
    Select({frigate});
    hud.GetWindow<ChatWindow>()->OpenTextEntry();
    EXPECT_FALSE(UserInterface::Get().PerformUserInputAction(ToggleAutoAttack, true));
    EXPECT_TRUE(UserInterface::Get().PerformUserInputAction(DoEscapeAction, true));
    EXPECT_FALSE(hud.GetWindow<ChatWindow>()->IsTextEntryOpen());
    EXPECT_TRUE(UserInterface::Get().PerformUserInputAction(ToggleAutoAttack, true));
}

} // namespace
} // namespace Velk
