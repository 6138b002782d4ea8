/*
 * Holds the fixed facts about each logical input in one table and answers lookups in it by input,
 * by family and slot, or by category. Small factory functions start a row with what its kind has
 * in common, and chained calls add default bindings, handlers, grid cells and texts. The table is
 * built at compile time, and static assertions tie it to the enumerations that index it. An
 * invalid input lands on a default row, so the getters built on GetUserInputInfo need no check of
 * their own. The player's bindings are kept elsewhere: UserInputSystem copies the defaults out of
 * these rows and changes only its copy.
 */
#include "game/hud/input/UserInputTable.h"

#include "engine/foundation/records/Enum.h"
#include "game/hud/actions/UserInputGrid.h"
#include "game/hud/interface/CommandOrders.h"
#include "game/hud/interface/UserInterface.h"

#include <algorithm>
#include <iterator>

namespace Velk
{
namespace
{

using enum UserInputID;
using Category = UserInputCategory;

using Family = UserActionFamily;
using Need = UserActionNeed;
using Panel = ManagementPanel;
using B = HUDBrushId;
using CardIcon = UserActionCardIcon;
using CardRows = UserActionCardRows;
using GridIcon = UserActionGridIcon;
using Path = PlanetUpgradePathType;

// Means Alt and no other modifier. Bindings are matched by equality of all three flags, so the
// flags left out here count as well: Alt+N toggles the names, but Alt+Shift+N does not match that
// binding.
constexpr KeyModifiers alt = {.isAltDown = true};
// Sets the second meaning of a key apart from its plain one. M sells metal and Control+M buys it;
// Q is a left click on the first grid cell and Control+Q a right click on it.
constexpr KeyModifiers control = {.isControlDown = true};
// Used for the reverse or the weightier use of a key, as in Shift+Tab for cycling backwards and
// Shift+Delete for ToggleScuttle.
constexpr KeyModifiers shift = {.isShiftDown = true};
// Shift is named before Control because designated initializers must follow the order in which the
// members are declared. The combination keeps F, H and N free for other uses: plain H shows the
// bars while held, and Control+Shift+H toggles the HUD.
constexpr KeyModifiers controlShift = {.isShiftDown = true, .isControlDown = true};

/// Where every panel's close button sits on the action grid.
constexpr Point closeCell = {4, 1};

/// The cell of a build page's entry: five to a row.
constexpr Point PageCell(int index)
{
    // The remainder gives the column and the quotient the row. With five columns, index 3 gives
    // {3, 0} and index 7 gives {2, 1}. The index counts from the start of the page, not of the
    // family: BuildPlanetModule12 has slot 12 but passes 2, as 12 itself would give {2, 2}, a
    // third row that none of the grid's click inputs reaches.
    return {index % UserInputGrid::columnCount, index / UserInputGrid::columnCount};
}

// Starts a row for an input that drives the cursor. UserInputSystem::TriggerInput has a case for
// each of these inputs and passes their presses, releases and axis values on to the target, so
// another row of this kind needs a case there too.
constexpr UserInputInfo Cursor(UserInputID id, std::string_view name)
{
    // Neither a category nor a display name is set. Without a display name the input is left out
    // of the list of bindings, so the player is not offered a way to rebind the cursor.
    return {.id = id, .name = name, .role = UserInputRole::Cursor};
}

// Starts a row for an input that matters while it is down, such as the overlays shown as long as a
// key is held. Nothing is attached to run on release; the state is there to be asked for with
// UserInputSystem::IsInputDown. The defaulted arguments suit the overlays, which are given neither
// a category nor a display name and so are not listed. EnableZOffset passes both and is listed
// under Globals, although it has no default key.
constexpr UserInputInfo Held(UserInputID id, std::string_view name, Category category = Category::Invalid,
                             StringView displayNameSuffix = {})
{
    // The role is left at its default, which sets these rows apart from those of Cursor, Global
    // and Action.
    return {.id = id, .name = name, .category = category, .displayNameSuffix = displayNameSuffix};
}

// Starts a row for an input that UserInputSystem::PerformLogicalInput handles in a case of its
// own: full screen, the HUD, the quick window and the screenshot. Adding a row is therefore not
// enough to make a new one work. The category and the display name have no default arguments, so
// such an input cannot be declared without saying where it is listed.
constexpr UserInputInfo Global(UserInputID id, std::string_view name, Category category, StringView displayNameSuffix)
{
    // No handler is set here, and the rows add none: they chain nothing but a default key.
    return {.id = id,
            .name = name,
            .category = category,
            .displayNameSuffix = displayNameSuffix,
            .role = UserInputRole::Global};
}

/// An action without a display name is bound in the file but not offered in the list of bindings.
constexpr UserInputInfo Action(UserInputID id, std::string_view name, Category category,
                               StringView displayNameSuffix = {})
{
    // Only what all actions share is set here. When an action is offered, what it does and where
    // it sits on the grid come from the calls chained to the result, and an action that chains no
    // Bound call starts without a key. OpenNpcScreen is such a row: it is listed and can be bound,
    // but no key opens it by default.
    return {.id = id,
            .name = name,
            .category = category,
            .displayNameSuffix = displayNameSuffix,
            .role = UserInputRole::Action};
}

// The default keys: an overlay is held on a letter or the number pad and switched with Alt, a hot-key group is on the
// key of its number, and the action grid lies under the left hand as it does on the screen, Ctrl for its right clicks.
// No two inputs share a binding.
/// A screen or menu that the action toggles: a way to watch, so it acts during a playback, and silent, since the screen
/// sounds as it opens or closes.
constexpr UserInputInfo Screen(UserInputID id, std::string_view name, StringView displayNameSuffix = {})
{
    // The presets apply to each screen, so a row adds only its own needs, icon, texts and key. The
    // screens are filed in their family without a slot, which means that the family alone does not
    // single one out. OpenGameMenuScreen passes no suffix: F10 opens it, yet it is missing from
    // the list of bindings.
    return Action(id, name, Category::Screens, displayNameSuffix).In(Family::Screen).Offered().Watching().Silent();
}

// A row's place is the number of its input. The order also decides who is offered a release first
// when several inputs are held on one key. Control+1 holds both MapHotKeyGroup1, which matches
// exactly, and SelectHotKeyGroup1, which accepts any modifiers. MapHotKeyGroup1 comes first, and
// once it takes the release SelectHotKeyGroup1 is let go without acting. With plain 1 only
// SelectHotKeyGroup1 is held. If the select rows stood before the map rows, they would be offered
// the release first and Control+1 could select a group instead of storing it.
constexpr UserInputInfo userInputs[] = {
    Cursor(CursorMoveX, "CURSOR_MOVE_X").Bound(MouseAxis::X),
    Cursor(CursorMoveY, "CURSOR_MOVE_Y").Bound(MouseAxis::Y),
    Cursor(CursorButton0, "CURSOR_BUTTON_0").AnyModifiers().Bound(MouseButton::Left),
    Cursor(CursorButton1, "CURSOR_BUTTON_1").AnyModifiers().Bound(MouseButton::Right),
    Cursor(CursorButton2, "CURSOR_BUTTON_2").AnyModifiers().Bound(MouseButton::Middle),
    Cursor(ScrollWheel, "SCROLLWHEEL").Bound(MouseAxis::Wheel),

    Held(ShowAllBars, "ShowAllBars").Bound(Key::H).Bound(Key::Numpad1),
    Held(ShowAllNames, "ShowAllNames").Bound(Key::N).Bound(Key::Numpad2),
    Held(ShowWeaponRanges, "ShowWeaponRanges").Bound(Key::V).Bound(Key::Numpad3),
    Held(ShowTacticalGrid, "ShowTacticalGrid").Bound(Key::Y).Bound(Key::Numpad4),
    Held(ShowTravelLines, "ShowTravelLines").Bound(Key::J).Bound(Key::Numpad5),
    Held(ShowPlanetConnections, "ShowPlanetConnections").Bound(Key::L).Bound(Key::Numpad6),

    Global(ToggleFullScreen, "TOGGLE_FULLSCREEN", Category::Globals, u"TOGGLE_FULLSCREEN").Bound(Key::F, controlShift),
    Global(ToggleHud, "ToggleHUD", Category::Globals, u"TOGGLEHUD").Bound(Key::H, controlShift),
    Global(ToggleQuickNpcWindow, "ToggleQuickNPCWindow", Category::Globals, u"TOGGLEQUICKNPCWINDOW")
        .Bound(Key::N, controlShift),
    Global(TakeScreenShot, "TakeScreenShot", Category::Globals, u"TAKESCREENSHOT").Bound(Key::PrintScreen),
    Held(EnableZOffset, "EnableZOffset", Category::Globals, u"ENABLEZOFFSET"),

    Action(TogglePaused, "ActionTogglePaused", Category::Globals, u"TOGGLEPAUSED")
        .Offered()
        .Watching()
        .Orders(&CommandOrders::TogglePaused)
        .Bound(Key::Pause),
    Action(IncreaseGameSpeed, "ActionIncreaseGameSpeed", Category::Globals, u"INCREASEGAMESPEED")
        .Does(&UserInterface::ChangeGameSpeed)
        .Bound(Key::Equals),
    Action(DecreaseGameSpeed, "ActionDecreaseGameSpeed", Category::Globals, u"DECREASEGAMESPEED")
        .Does(&UserInterface::ChangeGameSpeed)
        .Bound(Key::Minus),
    Action(CycleSubSelected, "ActionCycleSubSelected", Category::Globals, u"CYCLESUBSELECTED")
        .Does(&UserInterface::CycleSubSelection)
        .Offered()
        .Bound(Key::Tab),
    Action(CycleSubSelectedReverse, "ActionCycleSubSelectedReverse", Category::Globals, u"CYCLESUBSELECTEDREVERSE")
        .Does(&UserInterface::CycleSubSelection)
        .Offered()
        .Bound(Key::Tab, shift),
    Action(DoEscapeAction, "ActionDoEscapeAction", Category::Globals)
        .Offered()
        .Watching()
        .Silent()
        .Does(&UserInterface::Escape)
        .Bound(Key::Escape),
    Screen(OpenGameMenuScreen, "ActionOpenGameMenuScreen")
        .Icon(B::UserActionIconOpenEscapeMenuScreen)
        .Card(u"IDS_INFOCARD_OPENESCAPEMENUSCREEN_NAME", u"IDS_INFOCARD_OPENESCAPEMENUSCREEN_DESC")
        .Bound(Key::F10),
    Screen(OpenPlayerScreen, "ActionOpenPlayerScreen", u"OPENPLAYERSWINDOW")
        .Needs(Need::WatchedPlayer)
        .Icon(B::UserActionIconOpenPlayerScreen)
        .Card(u"IDS_INFOCARD_OPENPLAYERSCREEN_NAME", u"IDS_INFOCARD_OPENPLAYERSCREEN_DESC")
        .Bound(Key::F2),
    Screen(OpenResearchScreen, "ActionOpenResearchScreen", u"OPENRESEARCHWINDOW")
        .Needs(Need::WatchedPlayer)
        .Icon(B::UserActionIconOpenResearchScreen)
        .Card(u"IDS_INFOCARD_OPENRESEARCHSCREEN_NAME", u"IDS_INFOCARD_OPENRESEARCHSCREEN_DESC")
        .CardRows(CardRows::Research)
        .Bound(Key::F1),
    Screen(OpenResearchCombatScreen, "ActionOpenResearchCombatScreen", u"OPENRESEARCHCOMBATSCREEN")
        .Needs(Need::WatchedPlayer),
    Screen(OpenResearchNonCombatScreen, "ActionOpenResearchNonCombatScreen", u"OPENRESEARCHNONCOMBATSCREEN")
        .Needs(Need::WatchedPlayer),
    Screen(OpenResearchFleetScreen, "ActionOpenResearchFleetScreen", u"OPENRESEARCHFLEETSCREEN")
        .Needs(Need::WatchedPlayer),
    Screen(OpenResearchArtifactScreen, "ActionOpenResearchArtifactScreen", u"OPENRESEARCHARTIFACTSCREEN")
        .Needs(Need::WatchedPlayer),
    Screen(OpenNpcScreen, "ActionOpenNPCScreen", u"OPENNPCWINDOW")
        .Needs(Need::WatchedPlayer)
        .Icon(B::UserActionIconOpenNPCScreen)
        .Card(u"IDS_INFOCARD_OPENNPCSCREEN_NAME", u"IDS_INFOCARD_OPENNPCSCREEN_DESC"),
    Screen(OpenMarketScreen, "ActionOpenMarketScreen", u"OPENMARKETSCREEN").Needs(Need::WatchedPlayer).Bound(Key::F3),
    Screen(OpenPirateScreen, "ActionOpenPirateScreen", u"OPENPIRATESCREEN").Needs(Need::WatchedPlayer).Bound(Key::F4),
    Screen(OpenNetworkStatusScreen, "ActionOpenNetworkStatusScreen", u"OPENNETWORKSTATUSWINDOW").Bound(Key::F11),

    Action(BuyMetal, "ActionBuyMetal", Category::Market, u"ACTIONBUYMETAL")
        .In(Family::Trade, 0)
        .Orders(&MarketActions::Trade)
        .Offered()
        .Needs(Need::PlayerInGame)
        .Bound(Key::M, control),
    Action(SellMetal, "ActionSellMetal", Category::Market, u"ACTIONSELLMETAL")
        .In(Family::Trade, 1)
        .Orders(&MarketActions::Trade)
        .Offered()
        .Needs(Need::PlayerInGame)
        .Bound(Key::M),
    Action(IncreaseMarketBucketAmountMetal, "ActionIncreaseMarketBucketAmountMetal", Category::Market,
           u"ACTIONINCREASEMARKETBUCKETAMOUNTMETAL")
        .In(Family::Trade, 2)
        .Orders(&MarketActions::Trade)
        .Offered()
        .Needs(Need::PlayerInGame),
    Action(DecreaseMarketBucketAmountMetal, "ActionDecreaseMarketBucketAmountMetal", Category::Market,
           u"ACTIONDECREASEMARKETBUCKETAMOUNTMETAL")
        .In(Family::Trade, 3)
        .Orders(&MarketActions::Trade)
        .Offered()
        .Needs(Need::PlayerInGame),
    Action(IncreaseMarketBucketPriceMetal, "ActionIncreaseMarketBucketPriceMetal", Category::Market,
           u"ACTIONINCREASEMARKETBUCKETPRICEMETAL")
        .In(Family::Trade, 4)
        .Orders(&MarketActions::Trade)
        .Offered()
        .Needs(Need::PlayerInGame),
    Action(DecreaseMarketBucketPriceMetal, "ActionDecreaseMarketBucketPriceMetal", Category::Market,
           u"ACTIONDECREASEMARKETBUCKETPRICEMETAL")
        .In(Family::Trade, 5)
        .Orders(&MarketActions::Trade)
        .Offered()
        .Needs(Need::PlayerInGame),
    Action(BuyCrystal, "ActionBuyCrystal", Category::Market, u"ACTIONBUYCRYSTAL")
        .In(Family::Trade, 6)
        .Orders(&MarketActions::Trade)
        .Offered()
        .Needs(Need::PlayerInGame)
        .Bound(Key::C, control),
    Action(SellCrystal, "ActionSellCrystal", Category::Market, u"ACTIONSELLCRYSTAL")
        .In(Family::Trade, 7)
        .Orders(&MarketActions::Trade)
        .Offered()
        .Needs(Need::PlayerInGame)
        .Bound(Key::C),
    Action(IncreaseMarketBucketAmountCrystal, "ActionIncreaseMarketBucketAmountCrystal", Category::Market,
           u"ACTIONINCREASEMARKETBUCKETAMOUNTCRYSTAL")
        .In(Family::Trade, 8)
        .Orders(&MarketActions::Trade)
        .Offered()
        .Needs(Need::PlayerInGame),
    Action(DecreaseMarketBucketAmountCrystal, "ActionDecreaseMarketBucketAmountCrystal", Category::Market,
           u"ACTIONDECREASEMARKETBUCKETAMOUNTCRYSTAL")
        .In(Family::Trade, 9)
        .Orders(&MarketActions::Trade)
        .Offered()
        .Needs(Need::PlayerInGame),
    Action(IncreaseMarketBucketPriceCrystal, "ActionIncreaseMarketBucketPriceCrystal", Category::Market,
           u"ACTIONINCREASEMARKETBUCKETPRICECRYSTAL")
        .In(Family::Trade, 10)
        .Orders(&MarketActions::Trade)
        .Offered()
        .Needs(Need::PlayerInGame),
    Action(DecreaseMarketBucketPriceCrystal, "ActionDecreaseMarketBucketPriceCrystal", Category::Market,
           u"ACTIONDECREASEMARKETBUCKETPRICECRYSTAL")
        .In(Family::Trade, 11)
        .Orders(&MarketActions::Trade)
        .Offered()
        .Needs(Need::PlayerInGame),
    Action(IncreaseBountyOnHighestEnemy, "ActionIncreaseBountyOnHighestEnemy", Category::Pirates,
           u"ACTIONINCREASEBOUNTYONHIGHESTENEMY")
        .Orders(&MarketActions::RaiseBountyOnHighestEnemy)
        .Offered()
        .Needs(Need::PlayerInGame)
        .Bound(Key::B),

    Action(CameraZoomIn, "ActionCameraZoomIn", Category::Camera, u"ZOOMIN")
        .Offered()
        .Watching()
        .Silent()
        .CardRows(CardRows::ZoomTips)
        .Bound(Key::PageUp),
    Action(CameraZoomOut, "ActionCameraZoomOut", Category::Camera, u"ZOOMOUT")
        .Offered()
        .Watching()
        .Silent()
        .CardRows(CardRows::ZoomTips)
        .Bound(Key::PageDown),
    Action(CameraZoomInstant0, "ActionCameraZoomInstant0", Category::Camera, u"ZOOMINSTANT0")
        .In(Family::ZoomLevel, 0)
        .Tip(u"IDS_INFOCARD_CAMERAZOOM_TIP_ZOOMINSTANT0")
        .Offered()
        .Watching()
        .Silent()
        .Bound(Key::F5),
    Action(CameraZoomInstant1, "ActionCameraZoomInstant1", Category::Camera, u"ZOOMINSTANT1")
        .In(Family::ZoomLevel, 1)
        .Tip(u"IDS_INFOCARD_CAMERAZOOM_TIP_ZOOMINSTANT1")
        .Offered()
        .Watching()
        .Silent()
        .Bound(Key::F6),
    Action(CameraZoomInstant2, "ActionCameraZoomInstant2", Category::Camera, u"ZOOMINSTANT2")
        .In(Family::ZoomLevel, 2)
        .Tip(u"IDS_INFOCARD_CAMERAZOOM_TIP_ZOOMINSTANT2")
        .Offered()
        .Watching()
        .Silent()
        .Bound(Key::F7),
    Action(CameraZoomInstantWithContext, "ActionCameraZoomInstantWithContext", Category::Camera,
           u"ZOOMINSTANTWITHCONTEXT")
        .Does(&UserInterface::ToggleCameraNearFar)
        .Offered()
        .Watching()
        .Silent()
        .Bound(Key::Z),
    Action(CameraToggleScreenShotMode, "ActionCameraToggleScreenShotMode", Category::Camera, u"TOGGLESCREENSHOTMODE")
        .Does(&UserInterface::ToggleScreenShotMode)
        .Offered()
        .Watching()
        .Silent()
        .Card(u"IDS_INFOCARD_TOGGLESCREENSHOTMODE_NAME", u"IDS_INFOCARD_TOGGLESCREENSHOTMODE_DESC")
        .CardIcon(CardIcon::ScreenShotModeButton)
        .CardRows(CardRows::ScreenShotModeState),
    Action(CameraStrafeLeft, "ActionCameraStrafeLeft", Category::Camera, u"STRAFELEFT")
        .Offered()
        .Watching()
        .Silent()
        .Bound(Key::Left),
    Action(CameraStrafeRight, "ActionCameraStrafeRight", Category::Camera, u"STRAFERIGHT")
        .Offered()
        .Watching()
        .Silent()
        .Bound(Key::Right),
    Action(CameraStrafeUp, "ActionCameraStrafeUp", Category::Camera, u"STRAFEUP")
        .Offered()
        .Watching()
        .Silent()
        .Bound(Key::Up),
    Action(CameraStrafeDown, "ActionCameraStrafeDown", Category::Camera, u"STRAFEDOWN")
        .Offered()
        .Watching()
        .Silent()
        .Bound(Key::Down),
    Action(CameraFocus, "ActionCameraFocus", Category::Camera, u"FOCUS").Silent().Does(&UserInterface::FocusSelection),
    Action(CameraToggleZoomToCursor, "ActionCameraToggleZoomToCursor", Category::Camera, u"TOGGLEZOOMTOCURSOR")
        .Offered()
        .Watching()
        .Toggles(SettingKey::IsCameraZoomToCursor)
        .Icon(B::UserActionIconToggleZoomToCursor)
        .Card(u"IDS_INFOCARD_CAMERATOGGLEZOOMTOCURSOR_NAME", u"IDS_INFOCARD_CAMERATOGGLEZOOMTOCURSOR_DESC")
        .KeyLabel(u"IDS_USERINPUTID_MAPPINGLABEL_TOGGLEZOOMTOCURSOR")
        .CardRows(CardRows::ZoomToCursorState)
        .Bound(Key::F8),

    Action(OpenManageSquadrons, "ACTION_CAPITALSHIP_OPENMANAGESQUADRONS", Category::SquadActions,
           u"OPENSQUADRONMANAGEMENT")
        .OfferedForAny(ActionKind::Squads)
        .Shows(Panel::ManageSquadrons)
        .Icon(B::UserActionIconOpenSquadManagement)
        .OnGrid({4, 1})
        .Card(u"IDS_INFOCARD_OPENSQUADRONMANAGEMENT_NAME", u"IDS_INFOCARD_OPENSQUADRONMANAGEMENT_DESC")
        .KeyLabel(u"IDS_USERINPUTID_MAPPINGLABEL_MANAGESQUADRONS")
        .CardRows(CardRows::AllSquadsHealth),
    Action(CloseManageSquadrons, "ACTION_CAPITALSHIP_CLOSEMANAGESQUADRONS", Category::SquadActions,
           u"CLOSESQUADRONMANAGEMENT")
        .OfferedOn(Panel::ManageSquadrons)
        .Shows(Panel::None)
        .Icon(B::UserActionIconCloseSquadManagement)
        .OnGrid(closeCell)
        .Card(u"IDS_INFOCARD_CLOSESQUADRONMANAGEMENT_NAME", u"IDS_INFOCARD_CLOSESQUADRONMANAGEMENT_DESC"),
    Action(OpenManageInternals, "ACTION_CAPITALSHIP_OPENMANAGEINTERNALS", Category::CapitalShipActions,
           u"OPENINTERNALMANAGEMENT")
        .OfferedFor(ActionKind::CapitalShipEntity)
        .Shows(Panel::ManageInternals)
        .Icon(B::UserActionIconOpenShipAbilityManagement)
        .OnGrid({4, 0}, ToggleAutoSpendAbilityPoints)
        .Card(u"IDS_INFOCARD_CAPITALSHIPOPENCAPITALABILITYMANAGEMENT_NAME",
              u"IDS_INFOCARD_CAPITALSHIPOPENCAPITALABILITYMANAGEMENT_DESCRIPTION")
        .KeyLabel(u"IDS_USERINPUTID_MAPPINGLABEL_MANAGEINTERNALS"),
    Action(CloseManageInternals, "ACTION_CAPITALSHIP_CLOSEMANAGEINTERNALS", Category::CapitalShipActions,
           u"CLOSEINTERNALMANAGEMENT")
        .OfferedOn(Panel::ManageInternals)
        .Shows(Panel::None)
        .Icon(B::UserActionIconCloseShipAbilityManagement)
        .OnGrid(closeCell)
        .Card(u"IDS_INFOCARD_CAPITALSHIPCLOSECAPITALABILITYMANAGEMENT_NAME",
              u"IDS_INFOCARD_CAPITALSHIPCLOSECAPITALABILITYMANAGEMENT_DESCRIPTION"),
    Action(OpenManageTactics, "ACTION_CAPITALSHIP_OPENMANAGETACTICS", Category::FleetActions, u"OPENMANAGETACTICS")
        .OfferedFor(ActionKind::AutoAttackRange)
        .Shows(Panel::ManageTactics)
        .Icon(B::UserActionIconOpenShipTacticsManagement)
        .OnGrid({3, 1})
        .Card(u"IDS_INFOCARD_CAPITALSHIPOPENMANAGETACTICS_NAME",
              u"IDS_INFOCARD_CAPITALSHIPOPENMANAGETACTICS_DESCRIPTION")
        .KeyLabel(u"IDS_USERINPUTID_MAPPINGLABEL_MANAGETACTICS"),
    Action(CloseManageTactics, "ACTION_CAPITALSHIP_CLOSEMANAGETACTICS", Category::FleetActions, u"CLOSEMANAGETACTICS")
        .OfferedOn(Panel::ManageTactics)
        .Shows(Panel::None)
        .Icon(B::UserActionIconCloseShipTacticsManagement)
        // Closing the tactics shares the texts of closing the abilities.
        .OnGrid(closeCell)
        .Card(u"IDS_INFOCARD_CAPITALSHIPCLOSECAPITALABILITYMANAGEMENT_NAME",
              u"IDS_INFOCARD_CAPITALSHIPCLOSECAPITALABILITYMANAGEMENT_DESCRIPTION"),
    Action(OpenRenameWindow, "ActionOpenRenameWindow", Category::CoreActions, u"ACTIONOPENRENAMEWINDOW")
        .Does(&UserInterface::ToggleRenameWindow)
        .Icon(B::UserActionIconOpenRenameWindow)
        .Card(u"IDS_INFOCARD_OPENRENAMEWINDOW_NAME", u"IDS_INFOCARD_OPENRENAMEWINDOW_DESC")
        .Bound(Key::N, shift),
    Action(Attack, "ACTION_CAPITALSHIP_ATTACK", Category::CoreActions, u"ATTACK")
        .OfferedFor(ActionKind::Attack)
        .AnyModifiers()
        .Targets(TargetingMode::Attack)
        .Icon(B::UserActionIconAttack)
        .OnGrid({0, 1}, ToggleAutoAttack)
        .Card(u"IDS_INFOCARD_CAPITALSHIPATTACK_NAME", u"IDS_INFOCARD_CAPITALSHIPATTACK_DESCRIPTION")
        .KeyLabel(u"IDS_USERINPUTID_MAPPINGLABEL_ATTACK")
        .CardRows(CardRows::AutoAttackState),
    Action(ChangeAutoAttackRange, "ACTION_CAPITALSHIP_CHANGEAUTOATTACKRANGE", Category::FleetActions,
           u"CHANGEAUTOATTACKRANGE")
        .OfferedForAny(ActionKind::AutoAttackRange, Panel::ManageTactics)
        .Orders(&CommandOrders::ChangeAutoAttackRange)
        .Icon(B::UserActionIconChangeAutoAttackRange)
        .OnGrid({0, 1})
        .GridIcon(GridIcon::AutoAttackRangeState)
        .Card(u"IDS_INFOCARD_CAPITALSHIPCHANGEAUTOATTACKRANGE_NAME",
              u"IDS_INFOCARD_CAPITALSHIPCHANGEAUTOATTACKRANGE_DESCRIPTION")
        .KeyLabel(u"IDS_USERINPUTID_MAPPINGLABEL_CHANGEAUTOATTACKRANGE")
        .CardRows(CardRows::AutoAttackRangeState),
    Action(ChangeCohesionRange, "ACTION_FLEET_CHANGECOHESIONRANGE", Category::FleetActions, u"CHANGECOHESIONRANGE")
        .OfferedForAny(ActionKind::CohesionRange, Panel::ManageTactics)
        .Orders(&CommandOrders::ChangeCohesionRange)
        .Icon(B::UserActionIconChangeCohesionRange)
        .OnGrid({1, 1})
        .GridIcon(GridIcon::CohesionRangeState)
        .Card(u"IDS_INFOCARD_CAPITALSHIPCHANGECOHESIONRANGE_NAME",
              u"IDS_INFOCARD_CAPITALSHIPCHANGECOHESIONRANGE_DESCRIPTION")
        .KeyLabel(u"IDS_USERINPUTID_MAPPINGLABEL_CHANGECOHESIONRANGE")
        .CardRows(CardRows::CohesionRangeState),
    Action(ToggleAutoAttack, "ACTION_CAPITALSHIP_TOGGLEAUTOATTACK", Category::CoreActions, u"TOGGLEAUTOATTACK")
        .OfferedForAny(ActionKind::Attack)
        .Orders(&CommandOrders::ToggleAutoAttack)
        .KeyLabel(u"IDS_USERINPUTID_MAPPINGLABEL_TOGGLEAUTOATTACK"),
    Action(Move, "ACTION_CAPITALSHIP_MOVE", Category::CoreActions, u"MOVE")
        .OfferedFor(ActionKind::Move)
        .AnyModifiers()
        .Targets(TargetingMode::Move)
        .OnGrid({2, 1}, ToggleGroupHyperspaceShortCut)
        .GridIcon(GridIcon::GroupMoveState)
        .Card(u"IDS_INFOCARD_CAPITALSHIPMOVE_NAME", u"IDS_INFOCARD_CAPITALSHIPMOVE_DESCRIPTION")
        .CardIcon(CardIcon::GroupMoveState)
        .CardRows(CardRows::GroupMoveState),
    Action(ToggleAutoJoinFleet, "ActionToggleAutoJoinFleet", Category::FleetActions, u"TOGGLEAUTOJOINFLEET")
        .OfferedForAny(ActionKind::FleetMember, Panel::ManageTactics)
        .Orders(&CommandOrders::ToggleAutoJoinFleet)
        .KeyLabel(u"IDS_USERINPUTID_MAPPINGLABEL_TOGGLEAUTOJOINFLEET"),
    Action(ToggleGroupHyperspaceShortCut, "ActionToggleGroupHyperspaceShortCut", Category::CoreActions,
           u"TOGGLEGROUPHYPERSPACE")
        .OfferedFor(ActionKind::Move)
        .Orders(&CommandOrders::ToggleGroupHyperspace)
        .KeyLabel(u"IDS_USERINPUTID_MAPPINGLABEL_TOGGLEGROUPHYPERSPACE"),
    Action(CreateFleet, "ActionCreateFleet", Category::FleetActions, u"CREATEFLEET")
        .OfferedFor(ActionKind::FleetMember, Panel::ManageTactics)
        .Orders(&CommandOrders::CreateFleet)
        .Icon(B::UserActionIconCreateFleet)
        .OnGrid({3, 1}, ToggleAutoJoinFleet)
        .Card(u"IDS_InfoCardCreateFleetName", u"IDS_InfoCardCreateFleetDescription")
        .Bound(Key::F, shift),
    Action(DisbandFleet, "ActionDisbandFleet", Category::FleetActions, u"DISBANDFLEET")
        .Orders(&CommandOrders::DisbandFleet)
        .Icon(B::UserActionIconDisbandFleet)
        .OnGrid({2, 1})
        .Card(u"IDS_InfoCardDisbandFleetName", u"IDS_InfoCardDisbandFleetDescription"),
    Action(Retreat, "ActionRetreat", Category::FleetActions, u"RETREAT")
        .OfferedFor(ActionKind::AutoAttackRange, Panel::ManageTactics)
        .Orders(&CommandOrders::Retreat)
        .Icon(B::UserActionIconRetreat)
        .OnGrid({3, 0})
        .Card(u"IDS_InfoCardRetreatName", u"IDS_InfoCardRetreatDescription")
        .Bound(Key::R, shift),
    Action(Stop, "ACTION_CAPITALSHIP_STOP", Category::CoreActions, u"STOP")
        .OfferedFor(ActionKind::Stop)
        .AnyModifiers()
        .Orders(&CommandOrders::Stop)
        .Icon(B::UserActionIconStop)
        .OnGrid({1, 1})
        .Card(u"IDS_INFOCARD_CAPITALSHIPSTOP_NAME", u"IDS_INFOCARD_CAPITALSHIPSTOP_DESCRIPTION"),
    Action(UseAbility0, "ACTION_CAPITALSHIP_ABILITY_0", Category::CoreActions, u"USEABILITY0")
        .In(Family::UseAbility, 0)
        .AnyModifiers()
        .Orders(&CommandOrders::UseAbility)
        .OnGrid({0, 0}, ToggleAutoCastAbility0),
    Action(UseAbility1, "ACTION_CAPITALSHIP_ABILITY_1", Category::CoreActions, u"USEABILITY1")
        .In(Family::UseAbility, 1)
        .AnyModifiers()
        .Orders(&CommandOrders::UseAbility)
        .OnGrid({1, 0}, ToggleAutoCastAbility1),
    Action(UseAbility2, "ACTION_CAPITALSHIP_ABILITY_2", Category::CoreActions, u"USEABILITY2")
        .In(Family::UseAbility, 2)
        .AnyModifiers()
        .Orders(&CommandOrders::UseAbility)
        .OnGrid({2, 0}, ToggleAutoCastAbility2),
    Action(UseAbility3, "ACTION_CAPITALSHIP_ABILITY_3", Category::CoreActions, u"USEABILITY3")
        .In(Family::UseAbility, 3)
        .AnyModifiers()
        .Orders(&CommandOrders::UseAbility)
        .OnGrid({3, 0}, ToggleAutoCastAbility3),
    Action(ToggleAutoCastAbility0, "ACTION_CAPITALSHIP_ABILITY_TOGGLEAUTOCAST_0", Category::CoreActions,
           u"TOGGLEAUTOCASTABILITY0")
        .In(Family::AutoCastAbility, 0)
        .Orders(&CommandOrders::ToggleAutoCast),
    Action(ToggleAutoCastAbility1, "ACTION_CAPITALSHIP_ABILITY_TOGGLEAUTOCAST_1", Category::CoreActions,
           u"TOGGLEAUTOCASTABILITY1")
        .In(Family::AutoCastAbility, 1)
        .Orders(&CommandOrders::ToggleAutoCast),
    Action(ToggleAutoCastAbility2, "ACTION_CAPITALSHIP_ABILITY_TOGGLEAUTOCAST_2", Category::CoreActions,
           u"TOGGLEAUTOCASTABILITY2")
        .In(Family::AutoCastAbility, 2)
        .Orders(&CommandOrders::ToggleAutoCast),
    Action(ToggleAutoCastAbility3, "ACTION_CAPITALSHIP_ABILITY_TOGGLEAUTOCAST_3", Category::CoreActions,
           u"TOGGLEAUTOCASTABILITY3")
        .In(Family::AutoCastAbility, 3)
        .Orders(&CommandOrders::ToggleAutoCast),
    Action(UpgradeAbility0, "ACTION_CAPITALSHIP_ABILITY_UPGRADE_0", Category::CapitalShipActions, u"UPGRADEABILITY0")
        .In(Family::UpgradeAbility, 0)
        .Orders(&PurchaseActions::UpgradeAbility)
        .OnGrid({0, 0}),
    Action(UpgradeAbility1, "ACTION_CAPITALSHIP_ABILITY_UPGRADE_1", Category::CapitalShipActions, u"UPGRADEABILITY1")
        .In(Family::UpgradeAbility, 1)
        .Orders(&PurchaseActions::UpgradeAbility)
        .OnGrid({1, 0}),
    Action(UpgradeAbility2, "ACTION_CAPITALSHIP_ABILITY_UPGRADE_2", Category::CapitalShipActions, u"UPGRADEABILITY2")
        .In(Family::UpgradeAbility, 2)
        .Orders(&PurchaseActions::UpgradeAbility)
        .OnGrid({2, 0}),
    Action(UpgradeAbility3, "ACTION_CAPITALSHIP_ABILITY_UPGRADE_3", Category::CapitalShipActions, u"UPGRADEABILITY3")
        .In(Family::UpgradeAbility, 3)
        .Orders(&PurchaseActions::UpgradeAbility)
        .OnGrid({3, 0}),
    Action(SquadOwnerBuild0, "ActionSquadOwnerBuild0", Category::SquadActions, u"ADDSQUAD0")
        .In(Family::BuildSquad, 0)
        .Orders(&PurchaseActions::ChangeSquadRequests)
        .OnGrid({0, 0}, SquadOwnerRemove0)
        .CardRows(CardRows::SquadHealth),
    Action(SquadOwnerBuild1, "ActionSquadOwnerBuild1", Category::SquadActions, u"ADDSQUAD1")
        .In(Family::BuildSquad, 1)
        .Orders(&PurchaseActions::ChangeSquadRequests)
        .OnGrid({1, 0}, SquadOwnerRemove1)
        .CardRows(CardRows::SquadHealth),
    Action(SquadOwnerRemove0, "ActionSquadOwnerRemove0", Category::SquadActions, u"REMOVESQUAD0")
        .In(Family::RemoveSquad, 0)
        .Orders(&PurchaseActions::ChangeSquadRequests),
    Action(SquadOwnerRemove1, "ActionSquadOwnerRemove1", Category::SquadActions, u"REMOVESQUAD1")
        .In(Family::RemoveSquad, 1)
        .Orders(&PurchaseActions::ChangeSquadRequests),
    Action(SquadOwnerLaunchAll0, "ActionSquadOwnerLaunchAll0", Category::SquadActions, u"LAUNCHALLSQUADS0")
        .In(Family::LaunchAllSquads, 0)
        .Orders(&CommandOrders::LaunchAllSquads)
        .OnGrid({0, 1})
        .Card(u"IDS_INFOCARD_SQUADOWNERLAUNCHALL_NAME", u"IDS_INFOCARD_SQUADOWNERLAUNCHALL_DESC")
        .KeyLabel(u"IDS_USERINPUTID_MAPPINGLABEL_LAUNCHALLSQUADS")
        .CardIcon(CardIcon::OwnerSquadsLaunch)
        .CardRows(CardRows::SquadsAboard),
    Action(SquadOwnerLaunchAll1, "ActionSquadOwnerLaunchAll1", Category::SquadActions, u"LAUNCHALLSQUADS1")
        .In(Family::LaunchAllSquads, 1)
        .Orders(&CommandOrders::LaunchAllSquads)
        .OnGrid({1, 1})
        .Card(u"IDS_INFOCARD_SQUADOWNERLAUNCHALL_NAME", u"IDS_INFOCARD_SQUADOWNERLAUNCHALL_DESC")
        .CardIcon(CardIcon::OwnerSquadsLaunch)
        .CardRows(CardRows::SquadsAboard),
    Action(SquadOwnerDockAll0, "ActionSquadOwnerDockAll0", Category::SquadActions, u"DOCKALLSQUADS0")
        .In(Family::DockAllSquads, 0)
        .Orders(&CommandOrders::DockAllSquads)
        .OnGrid({0, 1})
        .Card(u"IDS_INFOCARD_SQUADOWNERDOCKALL_NAME", u"IDS_INFOCARD_SQUADOWNERDOCKALL_DESC")
        .KeyLabel(u"IDS_USERINPUTID_MAPPINGLABEL_DOCKALLSQUADS")
        .CardIcon(CardIcon::OwnerSquadsDock)
        .CardRows(CardRows::SquadsAboard),
    Action(SquadOwnerDockAll1, "ActionSquadOwnerDockAll1", Category::SquadActions, u"DOCKALLSQUADS1")
        .In(Family::DockAllSquads, 1)
        .Orders(&CommandOrders::DockAllSquads)
        .OnGrid({1, 1})
        .Card(u"IDS_INFOCARD_SQUADOWNERDOCKALL_NAME", u"IDS_INFOCARD_SQUADOWNERDOCKALL_DESC")
        .CardIcon(CardIcon::OwnerSquadsDock)
        .CardRows(CardRows::SquadsAboard),
    Action(SquadDock, "ActionSquadDock", Category::SquadActions, u"DOCK")
        .Orders(&CommandOrders::DockSquad)
        .OnGrid(closeCell)
        .GridIcon(GridIcon::SquadDock)
        .Card(u"IDS_INFOCARD_SQUADDOCK_NAME", u"IDS_INFOCARD_SQUADDOCK_DESC")
        .KeyLabel(u"IDS_USERINPUTID_MAPPINGLABEL_DOCK")
        .CardIcon(CardIcon::SquadDock),
    Action(SquadLaunch, "ActionSquadLaunch", Category::SquadActions, u"LAUNCH")
        .Orders(&CommandOrders::LaunchSquad)
        .OnGrid(closeCell)
        .GridIcon(GridIcon::SquadLaunch)
        .Card(u"IDS_INFOCARD_SQUADLAUNCH_NAME", u"IDS_INFOCARD_SQUADLAUNCH_DESC")
        .KeyLabel(u"IDS_USERINPUTID_MAPPINGLABEL_LAUNCH")
        .CardIcon(CardIcon::SquadLaunch),
    Action(ToggleScuttle, "ActionToggleScuttle", Category::CoreActions, u"TOGGLESCUTTLE")
        .Orders(&CommandOrders::ToggleScuttle)
        .Icon(B::UserActionIconToggleScuttle)
        .Card(u"IDS_INFOCARD_TOGGLESCUTTLE_NAME", u"IDS_INFOCARD_TOGGLESCUTTLE_DESC")
        .KeyLabel(u"IDS_USERINPUTID_MAPPINGLABEL_TOGGLESCUTTLE")
        .CardRows(CardRows::ScuttleRefund)
        .Bound(Key::Delete, shift),
    Action(ToggleAutoSpendAbilityPoints, "ACTION_CAPITALSHIP_TOGGLEAUTOSPENDABILITYPOINTS",
           Category::CapitalShipActions, u"TOGGLEAUTOSPENDABILITYPOINTS")
        .Orders(&PurchaseActions::ToggleAutoSpending)
        .KeyLabel(u"IDS_USERINPUTID_MAPPINGLABEL_TOGGLEAUTOABILITYUPGRADE"),
    Action(PurchaseNextLevel, "ACTION_CAPITALSHIP_PURCHASENEXTLEVEL", Category::CapitalShipActions,
           u"PURCHASENEXTLEVEL")
        .OfferedFor(ActionKind::CapitalShipEntity, Panel::ManageInternals)
        .Orders(&PurchaseActions::QueueNextLevel)
        .Icon(B::UserActionIconPurchaseCapitalShipLevel)
        .OnGrid({0, 1}, CancelPurchaseNextLevel)
        .Card(u"IDS_INFOCARD_CAPITALSHIPPURCHASENEXTLEVEL_NAME",
              u"IDS_INFOCARD_CAPITALSHIPPURCHASENEXTLEVEL_DESCRIPTION")
        .KeyLabel(u"IDS_USERINPUTID_MAPPINGLABEL_PURCHASENEXTCAPITALSHIPLEVEL")
        .CardRows(CardRows::CapitalShipLevel),
    Action(CancelPurchaseNextLevel, "ACTION_CAPITALSHIP_CANCELPURCHASENEXTLEVEL", Category::CapitalShipActions,
           u"CANCELPURCHASENEXTLEVEL")
        .OfferedFor(ActionKind::CapitalShipEntity, Panel::ManageInternals)
        .Orders(&PurchaseActions::CancelNextLevel)
        .KeyLabel(u"IDS_USERINPUTID_MAPPINGLABEL_CANCELPURCHASENEXTCAPITALSHIPLEVEL"),

    Action(OpenCapitalShipManagement, "ACTION_PLANET_OPENCAPITALSHIPMANAGEMENT", Category::PlanetCapitalShips,
           u"OPENCAPITALSHIPMANAGEMENT")
        .OfferedFor(ActionKind::BuildCapitalShip)
        .Shows(Panel::PlanetCapitalShips)
        .OncePerFrame()
        .Icon(B::UserActionIconOpenPlanetCapitalShipManagement)
        .OnGrid({2, 1})
        .Card(u"IDS_INFOCARD_PLANETOPENCAPITALSHIPMANAGEMENT_NAME",
              u"IDS_INFOCARD_PLANETOPENCAPITALSHIPMANAGEMENT_DESCRIPTION")
        .CardRows(CardRows::NeedCapitalShipFactories),
    Action(CloseCapitalShipManagement, "ACTION_PLANET_CLOSECAPITALSHIPMANAGEMENT", Category::PlanetCapitalShips,
           u"CLOSECAPITALSHIPMANAGEMENT")
        .OfferedOn(Panel::PlanetCapitalShips)
        .Shows(Panel::None)
        .OncePerFrame()
        .Icon(B::UserActionIconClosePlanetCapitalShipManagement)
        .OnGrid(closeCell)
        .Card(u"IDS_INFOCARD_PLANETCLOSECAPITALSHIPMANAGEMENT_NAME",
              u"IDS_INFOCARD_PLANETCLOSECAPITALSHIPMANAGEMENT_DESCRIPTION"),
    Action(OpenFrigateManagement0, "ACTION_PLANET_OPENFRIGATEMANAGEMENT0", Category::PlanetFrigates,
           u"OPENFRIGATEMANAGEMENT0")
        .OfferedFor(ActionKind::BuildFrigate)
        .Shows(Panel::PlanetFrigates0)
        .OncePerFrame()
        .Icon(B::UserActionIconOpenPlanetFrigateManagement0)
        .OnGrid({0, 1})
        .Card(u"IDS_INFOCARD_PLANETOPENFRIGATEMANAGEMENT0_NAME", u"IDS_INFOCARD_PLANETOPENFRIGATEMANAGEMENT0_DESC")
        .CardRows(CardRows::NeedFrigateFactories),
    Action(CloseFrigateManagement0, "ACTION_PLANET_CLOSEFRIGATEMANAGEMENT0", Category::PlanetFrigates,
           u"CLOSEFRIGATEMANAGEMENT0")
        .OfferedOn(Panel::PlanetFrigates0)
        .Shows(Panel::None)
        .OncePerFrame()
        .Icon(B::UserActionIconClosePlanetFrigateManagement0)
        .OnGrid(closeCell)
        .Card(u"IDS_INFOCARD_PLANETCLOSEFRIGATEMANAGEMENT0_NAME", u"IDS_INFOCARD_PLANETCLOSEFRIGATEMANAGEMENT0_DESC"),
    Action(OpenFrigateManagement1, "ACTION_PLANET_OPENFRIGATEMANAGEMENT1", Category::PlanetFrigates,
           u"OPENFRIGATEMANAGEMENT1")
        .OfferedFor(ActionKind::BuildFrigate)
        .Shows(Panel::PlanetFrigates1)
        .OncePerFrame()
        .Icon(B::UserActionIconOpenPlanetFrigateManagement1)
        .OnGrid({1, 1})
        .Card(u"IDS_INFOCARD_PLANETOPENFRIGATEMANAGEMENT1_NAME", u"IDS_INFOCARD_PLANETOPENFRIGATEMANAGEMENT1_DESC")
        .CardRows(CardRows::NeedFrigateFactories),
    Action(CloseFrigateManagement1, "ACTION_PLANET_CLOSEFRIGATEMANAGEMENT1", Category::PlanetFrigates,
           u"CLOSEFRIGATEMANAGEMENT1")
        .OfferedOn(Panel::PlanetFrigates1)
        .Shows(Panel::None)
        .OncePerFrame()
        .Icon(B::UserActionIconClosePlanetFrigateManagement1)
        .OnGrid(closeCell)
        .Card(u"IDS_INFOCARD_PLANETCLOSEFRIGATEMANAGEMENT1_NAME", u"IDS_INFOCARD_PLANETCLOSEFRIGATEMANAGEMENT1_DESC"),
    Action(OpenOrbitManagement0, "ACTION_PLANET_OPENPLANETMODULEMANAGEMENT_ORBIT0", Category::PlanetModules,
           u"OPENORBITMANAGEMENT0")
        .OfferedFor(ActionKind::BuildModule)
        .Shows(Panel::PlanetModulesOrbit0)
        .OncePerFrame()
        .Icon(B::UserActionIconOpenModulePage0)
        .OnGrid({1, 0})
        .Card(u"IDS_INFOCARD_PLANETOPENORBITMODULEMANAGEMENT0_NAME",
              u"IDS_INFOCARD_PLANETOPENORBITMODULEMANAGEMENT0_DESCRIPTION")
        .CardRows(CardRows::CivilianModuleSlots),
    Action(CloseOrbitManagement0, "ACTION_PLANET_CLOSEPLANETMODULEMANAGEMENT_ORBIT0", Category::PlanetModules,
           u"CLOSEORBITMANAGEMENT0")
        .OfferedOn(Panel::PlanetModulesOrbit0)
        .Shows(Panel::None)
        .OncePerFrame()
        .Icon(B::UserActionIconCloseModulePage0)
        .OnGrid(closeCell)
        .Card(u"IDS_INFOCARD_PLANETCLOSEORBITMODULEMANAGEMENT0_NAME",
              u"IDS_INFOCARD_PLANETCLOSEORBITMODULEMANAGEMENT0_DESCRIPTION"),
    Action(OpenOrbitManagement1, "ACTION_PLANET_OPENPLANETMODULEMANAGEMENT_ORBIT1", Category::PlanetModules,
           u"OPENORBITMANAGEMENT1")
        .OfferedFor(ActionKind::BuildModule)
        .Shows(Panel::PlanetModulesOrbit1)
        .OncePerFrame()
        .Icon(B::UserActionIconOpenModulePage1)
        .OnGrid({2, 0})
        .Card(u"IDS_INFOCARD_PLANETOPENORBITMODULEMANAGEMENT1_NAME",
              u"IDS_INFOCARD_PLANETOPENORBITMODULEMANAGEMENT1_DESCRIPTION")
        .CardRows(CardRows::TacticalModuleSlots),
    Action(CloseOrbitManagement1, "ACTION_PLANET_CLOSEPLANETMODULEMANAGEMENT_ORBIT1", Category::PlanetModules,
           u"CLOSEORBITMANAGEMENT1")
        .OfferedOn(Panel::PlanetModulesOrbit1)
        .Shows(Panel::None)
        .OncePerFrame()
        .Icon(B::UserActionIconCloseModulePage1)
        .OnGrid(closeCell)
        .Card(u"IDS_INFOCARD_PLANETCLOSEORBITMODULEMANAGEMENT1_NAME",
              u"IDS_INFOCARD_PLANETCLOSEORBITMODULEMANAGEMENT1_DESCRIPTION"),
    Action(BuildCapitalShip0, "ACTION_PLANET_BUILD_CAPITALSHIP_0", Category::PlanetCapitalShips, u"BUILDCAPITALSHIP0")
        .In(Family::BuildCapitalShip, 0)
        .Orders(&PurchaseActions::RequestCapitalShips)
        .OnGrid(PageCell(0), CancelBuildCapitalShip0),
    Action(BuildCapitalShip1, "ACTION_PLANET_BUILD_CAPITALSHIP_1", Category::PlanetCapitalShips, u"BUILDCAPITALSHIP1")
        .In(Family::BuildCapitalShip, 1)
        .Orders(&PurchaseActions::RequestCapitalShips)
        .OnGrid(PageCell(1), CancelBuildCapitalShip1),
    Action(BuildCapitalShip2, "ACTION_PLANET_BUILD_CAPITALSHIP_2", Category::PlanetCapitalShips, u"BUILDCAPITALSHIP2")
        .In(Family::BuildCapitalShip, 2)
        .Orders(&PurchaseActions::RequestCapitalShips)
        .OnGrid(PageCell(2), CancelBuildCapitalShip2),
    Action(BuildCapitalShip3, "ACTION_PLANET_BUILD_CAPITALSHIP_3", Category::PlanetCapitalShips, u"BUILDCAPITALSHIP3")
        .In(Family::BuildCapitalShip, 3)
        .Orders(&PurchaseActions::RequestCapitalShips)
        .OnGrid(PageCell(3), CancelBuildCapitalShip3),
    Action(BuildCapitalShip4, "ACTION_PLANET_BUILD_CAPITALSHIP_4", Category::PlanetCapitalShips, u"BUILDCAPITALSHIP4")
        .In(Family::BuildCapitalShip, 4)
        .Orders(&PurchaseActions::RequestCapitalShips)
        .OnGrid(PageCell(4), CancelBuildCapitalShip4),
    Action(BuildCapitalShip5, "ACTION_PLANET_BUILD_CAPITALSHIP_5", Category::PlanetCapitalShips, u"BUILDCAPITALSHIP5")
        .In(Family::BuildCapitalShip, 5)
        .Orders(&PurchaseActions::RequestCapitalShips)
        .OnGrid(PageCell(5), CancelBuildCapitalShip5),
    Action(BuildCapitalShip6, "ACTION_PLANET_BUILD_CAPITALSHIP_6", Category::PlanetCapitalShips, u"BUILDCAPITALSHIP6")
        .In(Family::BuildCapitalShip, 6)
        .Orders(&PurchaseActions::RequestCapitalShips)
        .OnGrid(PageCell(6), CancelBuildCapitalShip6),
    Action(BuildCapitalShip7, "ACTION_PLANET_BUILD_CAPITALSHIP_7", Category::PlanetCapitalShips, u"BUILDCAPITALSHIP7")
        .In(Family::BuildCapitalShip, 7)
        .Orders(&PurchaseActions::RequestCapitalShips)
        .OnGrid(PageCell(7), CancelBuildCapitalShip7),
    Action(BuildCapitalShip8, "ACTION_PLANET_BUILD_CAPITALSHIP_8", Category::PlanetCapitalShips, u"BUILDCAPITALSHIP8")
        .In(Family::BuildCapitalShip, 8)
        .Orders(&PurchaseActions::RequestCapitalShips)
        .OnGrid(PageCell(8), CancelBuildCapitalShip8),
    Action(BuildCapitalShip9, "ACTION_PLANET_BUILD_CAPITALSHIP_9", Category::PlanetCapitalShips, u"BUILDCAPITALSHIP9")
        .In(Family::BuildCapitalShip, 9)
        .Orders(&PurchaseActions::RequestCapitalShips)
        .OnGrid(PageCell(9), CancelBuildCapitalShip9),
    Action(CancelBuildCapitalShip0, "ACTION_PLANET_CANCELBUILD_CAPITALSHIP_0", Category::PlanetCapitalShips,
           u"CANCELBUILDCAPITALSHIP0")
        .In(Family::CancelCapitalShip, 0)
        .Orders(&PurchaseActions::RequestCapitalShips),
    Action(CancelBuildCapitalShip1, "ACTION_PLANET_CANCELBUILD_CAPITALSHIP_1", Category::PlanetCapitalShips,
           u"CANCELBUILDCAPITALSHIP1")
        .In(Family::CancelCapitalShip, 1)
        .Orders(&PurchaseActions::RequestCapitalShips),
    Action(CancelBuildCapitalShip2, "ACTION_PLANET_CANCELBUILD_CAPITALSHIP_2", Category::PlanetCapitalShips,
           u"CANCELBUILDCAPITALSHIP2")
        .In(Family::CancelCapitalShip, 2)
        .Orders(&PurchaseActions::RequestCapitalShips),
    Action(CancelBuildCapitalShip3, "ACTION_PLANET_CANCELBUILD_CAPITALSHIP_3", Category::PlanetCapitalShips,
           u"CANCELBUILDCAPITALSHIP3")
        .In(Family::CancelCapitalShip, 3)
        .Orders(&PurchaseActions::RequestCapitalShips),
    Action(CancelBuildCapitalShip4, "ACTION_PLANET_CANCELBUILD_CAPITALSHIP_4", Category::PlanetCapitalShips,
           u"CANCELBUILDCAPITALSHIP4")
        .In(Family::CancelCapitalShip, 4)
        .Orders(&PurchaseActions::RequestCapitalShips),
    Action(CancelBuildCapitalShip5, "ACTION_PLANET_CANCELBUILD_CAPITALSHIP_5", Category::PlanetCapitalShips,
           u"CANCELBUILDCAPITALSHIP5")
        .In(Family::CancelCapitalShip, 5)
        .Orders(&PurchaseActions::RequestCapitalShips),
    Action(CancelBuildCapitalShip6, "ACTION_PLANET_CANCELBUILD_CAPITALSHIP_6", Category::PlanetCapitalShips,
           u"CANCELBUILDCAPITALSHIP6")
        .In(Family::CancelCapitalShip, 6)
        .Orders(&PurchaseActions::RequestCapitalShips),
    Action(CancelBuildCapitalShip7, "ACTION_PLANET_CANCELBUILD_CAPITALSHIP_7", Category::PlanetCapitalShips,
           u"CANCELBUILDCAPITALSHIP7")
        .In(Family::CancelCapitalShip, 7)
        .Orders(&PurchaseActions::RequestCapitalShips),
    Action(CancelBuildCapitalShip8, "ACTION_PLANET_CANCELBUILD_CAPITALSHIP_8", Category::PlanetCapitalShips,
           u"CANCELBUILDCAPITALSHIP8")
        .In(Family::CancelCapitalShip, 8)
        .Orders(&PurchaseActions::RequestCapitalShips),
    Action(CancelBuildCapitalShip9, "ACTION_PLANET_CANCELBUILD_CAPITALSHIP_9", Category::PlanetCapitalShips,
           u"CANCELBUILDCAPITALSHIP9")
        .In(Family::CancelCapitalShip, 9)
        .Orders(&PurchaseActions::RequestCapitalShips),
    Action(BuildFrigate0, "ACTION_PLANET_BUILD_FRIGATE_0", Category::PlanetFrigates, u"BUILDFRIGATE0")
        .In(Family::BuildFrigate, 0)
        .Orders(&PurchaseActions::RequestFrigates)
        .OnGrid(PageCell(0), CancelBuildFrigate0),
    Action(BuildFrigate1, "ACTION_PLANET_BUILD_FRIGATE_1", Category::PlanetFrigates, u"BUILDFRIGATE1")
        .In(Family::BuildFrigate, 1)
        .Orders(&PurchaseActions::RequestFrigates)
        .OnGrid(PageCell(1), CancelBuildFrigate1),
    Action(BuildFrigate2, "ACTION_PLANET_BUILD_FRIGATE_2", Category::PlanetFrigates, u"BUILDFRIGATE2")
        .In(Family::BuildFrigate, 2)
        .Orders(&PurchaseActions::RequestFrigates)
        .OnGrid(PageCell(2), CancelBuildFrigate2),
    Action(BuildFrigate3, "ACTION_PLANET_BUILD_FRIGATE_3", Category::PlanetFrigates, u"BUILDFRIGATE3")
        .In(Family::BuildFrigate, 3)
        .Orders(&PurchaseActions::RequestFrigates)
        .OnGrid(PageCell(3), CancelBuildFrigate3),
    Action(BuildFrigate4, "ACTION_PLANET_BUILD_FRIGATE_4", Category::PlanetFrigates, u"BUILDFRIGATE4")
        .In(Family::BuildFrigate, 4)
        .Orders(&PurchaseActions::RequestFrigates)
        .OnGrid(PageCell(4), CancelBuildFrigate4),
    Action(BuildFrigate5, "ACTION_PLANET_BUILD_FRIGATE_5", Category::PlanetFrigates, u"BUILDFRIGATE5")
        .In(Family::BuildFrigate, 5)
        .Orders(&PurchaseActions::RequestFrigates)
        .OnGrid(PageCell(5), CancelBuildFrigate5),
    Action(BuildFrigate6, "ACTION_PLANET_BUILD_FRIGATE_6", Category::PlanetFrigates, u"BUILDFRIGATE6")
        .In(Family::BuildFrigate, 6)
        .Orders(&PurchaseActions::RequestFrigates)
        .OnGrid(PageCell(6), CancelBuildFrigate6),
    Action(BuildFrigate7, "ACTION_PLANET_BUILD_FRIGATE_7", Category::PlanetFrigates, u"BUILDFRIGATE7")
        .In(Family::BuildFrigate, 7)
        .Orders(&PurchaseActions::RequestFrigates)
        .OnGrid(PageCell(7), CancelBuildFrigate7),
    Action(BuildFrigate8, "ACTION_PLANET_BUILD_FRIGATE_8", Category::PlanetFrigates, u"BUILDFRIGATE8")
        .In(Family::BuildFrigate, 8)
        .Orders(&PurchaseActions::RequestFrigates)
        .OnGrid(PageCell(8), CancelBuildFrigate8),
    Action(BuildFrigate9, "ACTION_PLANET_BUILD_FRIGATE_9", Category::PlanetFrigates, u"BUILDFRIGATE9")
        .In(Family::BuildFrigate, 9)
        .Orders(&PurchaseActions::RequestFrigates)
        .OnGrid(PageCell(9), CancelBuildFrigate9),
    Action(CancelBuildFrigate0, "ACTION_PLANET_CANCELBUILD_FRIGATE_0", Category::PlanetFrigates, u"CANCELBUILDFRIGATE0")
        .In(Family::CancelFrigate, 0)
        .Orders(&PurchaseActions::RequestFrigates),
    Action(CancelBuildFrigate1, "ACTION_PLANET_CANCELBUILD_FRIGATE_1", Category::PlanetFrigates, u"CANCELBUILDFRIGATE1")
        .In(Family::CancelFrigate, 1)
        .Orders(&PurchaseActions::RequestFrigates),
    Action(CancelBuildFrigate2, "ACTION_PLANET_CANCELBUILD_FRIGATE_2", Category::PlanetFrigates, u"CANCELBUILDFRIGATE2")
        .In(Family::CancelFrigate, 2)
        .Orders(&PurchaseActions::RequestFrigates),
    Action(CancelBuildFrigate3, "ACTION_PLANET_CANCELBUILD_FRIGATE_3", Category::PlanetFrigates, u"CANCELBUILDFRIGATE3")
        .In(Family::CancelFrigate, 3)
        .Orders(&PurchaseActions::RequestFrigates),
    Action(CancelBuildFrigate4, "ACTION_PLANET_CANCELBUILD_FRIGATE_4", Category::PlanetFrigates, u"CANCELBUILDFRIGATE4")
        .In(Family::CancelFrigate, 4)
        .Orders(&PurchaseActions::RequestFrigates),
    Action(CancelBuildFrigate5, "ACTION_PLANET_CANCELBUILD_FRIGATE_5", Category::PlanetFrigates, u"CANCELBUILDFRIGATE5")
        .In(Family::CancelFrigate, 5)
        .Orders(&PurchaseActions::RequestFrigates),
    Action(CancelBuildFrigate6, "ACTION_PLANET_CANCELBUILD_FRIGATE_6", Category::PlanetFrigates, u"CANCELBUILDFRIGATE6")
        .In(Family::CancelFrigate, 6)
        .Orders(&PurchaseActions::RequestFrigates),
    Action(CancelBuildFrigate7, "ACTION_PLANET_CANCELBUILD_FRIGATE_7", Category::PlanetFrigates, u"CANCELBUILDFRIGATE7")
        .In(Family::CancelFrigate, 7)
        .Orders(&PurchaseActions::RequestFrigates),
    Action(CancelBuildFrigate8, "ACTION_PLANET_CANCELBUILD_FRIGATE_8", Category::PlanetFrigates, u"CANCELBUILDFRIGATE8")
        .In(Family::CancelFrigate, 8)
        .Orders(&PurchaseActions::RequestFrigates),
    Action(CancelBuildFrigate9, "ACTION_PLANET_CANCELBUILD_FRIGATE_9", Category::PlanetFrigates, u"CANCELBUILDFRIGATE9")
        .In(Family::CancelFrigate, 9)
        .Orders(&PurchaseActions::RequestFrigates),
    // The modules of the two orbits share the page's cells: the open orbit's panel offers one half.
    Action(BuildPlanetModule0, "ActionPlanetBuildPlanetModule0", Category::PlanetModules, u"BUILDPLANETMODULE0")
        .In(Family::BuildModule, 0)
        .Orders(&PurchaseActions::BuildModules)
        .OnGrid(PageCell(0), CancelBuildPlanetModule0),
    Action(BuildPlanetModule1, "ActionPlanetBuildPlanetModule1", Category::PlanetModules, u"BUILDPLANETMODULE1")
        .In(Family::BuildModule, 1)
        .Orders(&PurchaseActions::BuildModules)
        .OnGrid(PageCell(1), CancelBuildPlanetModule1),
    Action(BuildPlanetModule2, "ActionPlanetBuildPlanetModule2", Category::PlanetModules, u"BUILDPLANETMODULE2")
        .In(Family::BuildModule, 2)
        .Orders(&PurchaseActions::BuildModules)
        .OnGrid(PageCell(2), CancelBuildPlanetModule2),
    Action(BuildPlanetModule3, "ActionPlanetBuildPlanetModule3", Category::PlanetModules, u"BUILDPLANETMODULE3")
        .In(Family::BuildModule, 3)
        .Orders(&PurchaseActions::BuildModules)
        .OnGrid(PageCell(3), CancelBuildPlanetModule3),
    Action(BuildPlanetModule4, "ActionPlanetBuildPlanetModule4", Category::PlanetModules, u"BUILDPLANETMODULE4")
        .In(Family::BuildModule, 4)
        .Orders(&PurchaseActions::BuildModules)
        .OnGrid(PageCell(4), CancelBuildPlanetModule4),
    Action(BuildPlanetModule5, "ActionPlanetBuildPlanetModule5", Category::PlanetModules, u"BUILDPLANETMODULE5")
        .In(Family::BuildModule, 5)
        .Orders(&PurchaseActions::BuildModules)
        .OnGrid(PageCell(5), CancelBuildPlanetModule5),
    Action(BuildPlanetModule6, "ActionPlanetBuildPlanetModule6", Category::PlanetModules, u"BUILDPLANETMODULE6")
        .In(Family::BuildModule, 6)
        .Orders(&PurchaseActions::BuildModules)
        .OnGrid(PageCell(6), CancelBuildPlanetModule6),
    Action(BuildPlanetModule7, "ActionPlanetBuildPlanetModule7", Category::PlanetModules, u"BUILDPLANETMODULE7")
        .In(Family::BuildModule, 7)
        .Orders(&PurchaseActions::BuildModules)
        .OnGrid(PageCell(7), CancelBuildPlanetModule7),
    Action(BuildPlanetModule8, "ActionPlanetBuildPlanetModule8", Category::PlanetModules, u"BUILDPLANETMODULE8")
        .In(Family::BuildModule, 8)
        .Orders(&PurchaseActions::BuildModules)
        .OnGrid(PageCell(8), CancelBuildPlanetModule8),
    Action(BuildPlanetModule9, "ActionPlanetBuildPlanetModule9", Category::PlanetModules, u"BUILDPLANETMODULE9")
        .In(Family::BuildModule, 9)
        .Orders(&PurchaseActions::BuildModules)
        .OnGrid(PageCell(9), CancelBuildPlanetModule9),
    Action(BuildPlanetModule10, "ActionPlanetBuildPlanetModule10", Category::PlanetModules, u"BUILDPLANETMODULE10")
        .In(Family::BuildModule, 10)
        .Orders(&PurchaseActions::BuildModules)
        .OnGrid(PageCell(0), CancelBuildPlanetModule10),
    Action(BuildPlanetModule11, "ActionPlanetBuildPlanetModule11", Category::PlanetModules, u"BUILDPLANETMODULE11")
        .In(Family::BuildModule, 11)
        .Orders(&PurchaseActions::BuildModules)
        .OnGrid(PageCell(1), CancelBuildPlanetModule11),
    Action(BuildPlanetModule12, "ActionPlanetBuildPlanetModule12", Category::PlanetModules, u"BUILDPLANETMODULE12")
        .In(Family::BuildModule, 12)
        .Orders(&PurchaseActions::BuildModules)
        .OnGrid(PageCell(2), CancelBuildPlanetModule12),
    Action(BuildPlanetModule13, "ActionPlanetBuildPlanetModule13", Category::PlanetModules, u"BUILDPLANETMODULE13")
        .In(Family::BuildModule, 13)
        .Orders(&PurchaseActions::BuildModules)
        .OnGrid(PageCell(3), CancelBuildPlanetModule13),
    Action(BuildPlanetModule14, "ActionPlanetBuildPlanetModule14", Category::PlanetModules, u"BUILDPLANETMODULE14")
        .In(Family::BuildModule, 14)
        .Orders(&PurchaseActions::BuildModules)
        .OnGrid(PageCell(4), CancelBuildPlanetModule14),
    Action(BuildPlanetModule15, "ActionPlanetBuildPlanetModule15", Category::PlanetModules, u"BUILDPLANETMODULE15")
        .In(Family::BuildModule, 15)
        .Orders(&PurchaseActions::BuildModules)
        .OnGrid(PageCell(5), CancelBuildPlanetModule15),
    Action(BuildPlanetModule16, "ActionPlanetBuildPlanetModule16", Category::PlanetModules, u"BUILDPLANETMODULE16")
        .In(Family::BuildModule, 16)
        .Orders(&PurchaseActions::BuildModules)
        .OnGrid(PageCell(6), CancelBuildPlanetModule16),
    Action(BuildPlanetModule17, "ActionPlanetBuildPlanetModule17", Category::PlanetModules, u"BUILDPLANETMODULE17")
        .In(Family::BuildModule, 17)
        .Orders(&PurchaseActions::BuildModules)
        .OnGrid(PageCell(7), CancelBuildPlanetModule17),
    Action(BuildPlanetModule18, "ActionPlanetBuildPlanetModule18", Category::PlanetModules, u"BUILDPLANETMODULE18")
        .In(Family::BuildModule, 18)
        .Orders(&PurchaseActions::BuildModules)
        .OnGrid(PageCell(8), CancelBuildPlanetModule18),
    Action(BuildPlanetModule19, "ActionPlanetBuildPlanetModule19", Category::PlanetModules, u"BUILDPLANETMODULE19")
        .In(Family::BuildModule, 19)
        .Orders(&PurchaseActions::BuildModules)
        .OnGrid(PageCell(9), CancelBuildPlanetModule19),
    Action(CancelBuildPlanetModule0, "ActionPlanetCancelBuildPlanetModule0", Category::PlanetModules,
           u"CANCELBUILDPLANETMODULE0")
        .In(Family::CancelModule, 0)
        .Orders(&PurchaseActions::CancelModules),
    Action(CancelBuildPlanetModule1, "ActionPlanetCancelBuildPlanetModule1", Category::PlanetModules,
           u"CANCELBUILDPLANETMODULE1")
        .In(Family::CancelModule, 1)
        .Orders(&PurchaseActions::CancelModules),
    Action(CancelBuildPlanetModule2, "ActionPlanetCancelBuildPlanetModule2", Category::PlanetModules,
           u"CANCELBUILDPLANETMODULE2")
        .In(Family::CancelModule, 2)
        .Orders(&PurchaseActions::CancelModules),
    Action(CancelBuildPlanetModule3, "ActionPlanetCancelBuildPlanetModule3", Category::PlanetModules,
           u"CANCELBUILDPLANETMODULE3")
        .In(Family::CancelModule, 3)
        .Orders(&PurchaseActions::CancelModules),
    Action(CancelBuildPlanetModule4, "ActionPlanetCancelBuildPlanetModule4", Category::PlanetModules,
           u"CANCELBUILDPLANETMODULE4")
        .In(Family::CancelModule, 4)
        .Orders(&PurchaseActions::CancelModules),
    Action(CancelBuildPlanetModule5, "ActionPlanetCancelBuildPlanetModule5", Category::PlanetModules,
           u"CANCELBUILDPLANETMODULE5")
        .In(Family::CancelModule, 5)
        .Orders(&PurchaseActions::CancelModules),
    Action(CancelBuildPlanetModule6, "ActionPlanetCancelBuildPlanetModule6", Category::PlanetModules,
           u"CANCELBUILDPLANETMODULE6")
        .In(Family::CancelModule, 6)
        .Orders(&PurchaseActions::CancelModules),
    Action(CancelBuildPlanetModule7, "ActionPlanetCancelBuildPlanetModule7", Category::PlanetModules,
           u"CANCELBUILDPLANETMODULE7")
        .In(Family::CancelModule, 7)
        .Orders(&PurchaseActions::CancelModules),
    Action(CancelBuildPlanetModule8, "ActionPlanetCancelBuildPlanetModule8", Category::PlanetModules,
           u"CANCELBUILDPLANETMODULE8")
        .In(Family::CancelModule, 8)
        .Orders(&PurchaseActions::CancelModules),
    Action(CancelBuildPlanetModule9, "ActionPlanetCancelBuildPlanetModule9", Category::PlanetModules,
           u"CANCELBUILDPLANETMODULE9")
        .In(Family::CancelModule, 9)
        .Orders(&PurchaseActions::CancelModules),
    Action(CancelBuildPlanetModule10, "ActionPlanetCancelBuildPlanetModule10", Category::PlanetModules,
           u"CANCELBUILDPLANETMODULE10")
        .In(Family::CancelModule, 10)
        .Orders(&PurchaseActions::CancelModules),
    Action(CancelBuildPlanetModule11, "ActionPlanetCancelBuildPlanetModule11", Category::PlanetModules,
           u"CANCELBUILDPLANETMODULE11")
        .In(Family::CancelModule, 11)
        .Orders(&PurchaseActions::CancelModules),
    Action(CancelBuildPlanetModule12, "ActionPlanetCancelBuildPlanetModule12", Category::PlanetModules,
           u"CANCELBUILDPLANETMODULE12")
        .In(Family::CancelModule, 12)
        .Orders(&PurchaseActions::CancelModules),
    Action(CancelBuildPlanetModule13, "ActionPlanetCancelBuildPlanetModule13", Category::PlanetModules,
           u"CANCELBUILDPLANETMODULE13")
        .In(Family::CancelModule, 13)
        .Orders(&PurchaseActions::CancelModules),
    Action(CancelBuildPlanetModule14, "ActionPlanetCancelBuildPlanetModule14", Category::PlanetModules,
           u"CANCELBUILDPLANETMODULE14")
        .In(Family::CancelModule, 14)
        .Orders(&PurchaseActions::CancelModules),
    Action(CancelBuildPlanetModule15, "ActionPlanetCancelBuildPlanetModule15", Category::PlanetModules,
           u"CANCELBUILDPLANETMODULE15")
        .In(Family::CancelModule, 15)
        .Orders(&PurchaseActions::CancelModules),
    Action(CancelBuildPlanetModule16, "ActionPlanetCancelBuildPlanetModule16", Category::PlanetModules,
           u"CANCELBUILDPLANETMODULE16")
        .In(Family::CancelModule, 16)
        .Orders(&PurchaseActions::CancelModules),
    Action(CancelBuildPlanetModule17, "ActionPlanetCancelBuildPlanetModule17", Category::PlanetModules,
           u"CANCELBUILDPLANETMODULE17")
        .In(Family::CancelModule, 17)
        .Orders(&PurchaseActions::CancelModules),
    Action(CancelBuildPlanetModule18, "ActionPlanetCancelBuildPlanetModule18", Category::PlanetModules,
           u"CANCELBUILDPLANETMODULE18")
        .In(Family::CancelModule, 18)
        .Orders(&PurchaseActions::CancelModules),
    Action(CancelBuildPlanetModule19, "ActionPlanetCancelBuildPlanetModule19", Category::PlanetModules,
           u"CANCELBUILDPLANETMODULE19")
        .In(Family::CancelModule, 19)
        .Orders(&PurchaseActions::CancelModules),
    Action(PlanetOpenUpgradeManagement, "ActionPlanetOpenUpgradeManagement", Category::PlanetUpgrades,
           u"PLANETOPENUPGRADEMANAGEMENT")
        .OfferedFor(ActionKind::PlanetEntity)
        .Shows(Panel::PlanetUpgrades)
        .OncePerFrame()
        .Icon(B::UserActionIconOpenPlanetUpgradeManagement)
        .OnGrid({0, 0})
        .Card(u"IDS_INFOCARD_PLANETOPENUPGRADEMANAGEMENT_NAME", u"IDS_INFOCARD_PLANETOPENUPGRADEMANAGEMENT_DESC")
        .KeyLabel(u"IDS_USERINPUTID_MAPPINGLABEL_PLANETOPENUPGRADEMANAGEMENT")
        .CardRows(CardRows::PlanetUpgradePaths),
    Action(PlanetCloseUpgradeManagement, "ActionPlanetCloseUpgradeManagement", Category::PlanetUpgrades,
           u"PLANETCLOSEUPGRADEMANAGEMENT")
        .OfferedOn(Panel::PlanetUpgrades)
        .Shows(Panel::None)
        .OncePerFrame()
        .Icon(B::UserActionIconClosePlanetUpgradeManagement)
        .OnGrid(closeCell)
        .Card(u"IDS_INFOCARD_PLANETCLOSEUPGRADEMANAGEMENT_NAME", u"IDS_INFOCARD_PLANETCLOSEUPGRADEMANAGEMENT_DESC")
        .KeyLabel(u"IDS_USERINPUTID_MAPPINGLABEL_PLANETCLOSEUPGRADEMANAGEMENT"),
    Action(PlanetUpgradePopulation, "ActionPlanetUpgradePopulation", Category::PlanetUpgrades,
           u"PLANETUPGRADEPOPULATION")
        .In(Family::UpgradePlanet, 0)
        .Orders(&PurchaseActions::ChangeUpgradeQueue)
        .Icon(B::UserActionIconUpgradePlanetPopulation)
        .OnGrid({0, 0}, PlanetCancelUpgradePopulation)
        .Upgrades(Path::Population)
        .Card(u"IDS_INFOCARD_PLANETUPGRADEPOPULATION_NAME", u"IDS_INFOCARD_PLANETUPGRADEPOPULATION_DESC")
        .KeyLabel(u"IDS_USERINPUTID_MAPPINGLABEL_PLANETSTARTUPGRADE")
        .CardRows(CardRows::PlanetUpgrade),
    Action(PlanetUpgradeInfrastructure, "ActionPlanetUpgradeInfrastructure", Category::PlanetUpgrades,
           u"PLANETUPGRADEINFRASTRUCTURE")
        .In(Family::UpgradePlanet, 1)
        .Orders(&PurchaseActions::ChangeUpgradeQueue)
        .Icon(B::UserActionIconUpdatePlanetInfrastructure)
        .OnGrid({1, 0}, PlanetCancelUpgradeInfrastructure)
        .Upgrades(Path::Infrastructure)
        .Card(u"IDS_INFOCARD_PLANETUPGRADEINFRASTRUCTURE_NAME", u"IDS_INFOCARD_PLANETUPGRADEINFRASTRUCTURE_DESC")
        .KeyLabel(u"IDS_USERINPUTID_MAPPINGLABEL_PLANETSTARTUPGRADE")
        .CardRows(CardRows::PlanetUpgrade),
    Action(PlanetUpgradeCivilianModules, "ActionPlanetUpgradeCivilianModules", Category::PlanetUpgrades,
           u"PLANETUPGRADECIVILIANMODULES")
        .In(Family::UpgradePlanet, 2)
        .Orders(&PurchaseActions::ChangeUpgradeQueue)
        .Icon(B::UserActionIconUpgradePlanetCivilianModules)
        .OnGrid({0, 1}, PlanetCancelUpgradeCivilianModules)
        .Upgrades(Path::CivilianModules)
        .Card(u"IDS_INFOCARD_PLANETUPGRADECIVILIANMODULES_NAME", u"IDS_INFOCARD_PLANETUPGRADECIVILIANMODULES_DESC")
        .KeyLabel(u"IDS_USERINPUTID_MAPPINGLABEL_PLANETSTARTUPGRADE")
        .CardRows(CardRows::PlanetUpgrade),
    Action(PlanetUpgradeTacticalModules, "ActionPlanetUpgradeTacticalModules", Category::PlanetUpgrades,
           u"PLANETUPGRADETACTICALMODULES")
        .In(Family::UpgradePlanet, 3)
        .Orders(&PurchaseActions::ChangeUpgradeQueue)
        .Icon(B::UserActionIconUpgradePlanetTacticalModules)
        .OnGrid({1, 1}, PlanetCancelUpgradeTacticalModules)
        .Upgrades(Path::TacticalModules)
        .Card(u"IDS_INFOCARD_PLANETUPGRADETACTICALMODULES_NAME", u"IDS_INFOCARD_PLANETUPGRADETACTICALMODULES_DESC")
        .KeyLabel(u"IDS_USERINPUTID_MAPPINGLABEL_PLANETSTARTUPGRADE")
        .CardRows(CardRows::PlanetUpgrade),
    Action(PlanetUpgradeHome, "ActionPlanetUpgradeHome", Category::PlanetUpgrades, u"PLANETUPGRADEHOME")
        .In(Family::UpgradePlanet, 4)
        .Orders(&PurchaseActions::ChangeUpgradeQueue)
        .Icon(B::UserActionIconUpgradePlanetHome)
        .OnGrid({3, 0}, PlanetCancelUpgradeHome)
        .Upgrades(Path::Home)
        .Card(u"IDS_INFOCARD_PLANETUPGRADEHOME_NAME", u"IDS_INFOCARD_PLANETUPGRADEHOME_DESC")
        .KeyLabel(u"IDS_USERINPUTID_MAPPINGLABEL_PLANETSTARTUPGRADE")
        .CardRows(CardRows::PlanetUpgrade),
    Action(PlanetUpgradeArtifactLevel, "ActionPlanetUpgradeArtifactLevel", Category::PlanetUpgrades,
           u"PLANETUPGRADEARTIFACTLEVEL")
        .In(Family::UpgradePlanet, 5)
        .Orders(&PurchaseActions::ChangeUpgradeQueue)
        .Icon(B::UserActionIconUpgradePlanetArtifactLevel)
        .OnGrid({2, 0}, PlanetCancelUpgradeArtifactLevel)
        .Upgrades(Path::ArtifactLevel)
        .Card(u"IDS_INFOCARD_PLANETUPGRADEARTIFACTLEVEL_NAME", u"IDS_INFOCARD_PLANETUPGRADEARTIFACTLEVEL_DESC")
        .KeyLabel(u"IDS_USERINPUTID_MAPPINGLABEL_PLANETSTARTUPGRADE")
        .CardRows(CardRows::PlanetUpgrade),
    Action(PlanetCancelUpgradePopulation, "ActionPlanetCancelUpgradePopulation", Category::PlanetUpgrades,
           u"PLANETCANCELUPGRADEPOPULATION")
        .In(Family::CancelPlanetUpgrade, 0)
        .Orders(&PurchaseActions::ChangeUpgradeQueue)
        .Upgrades(Path::Population),
    Action(PlanetCancelUpgradeInfrastructure, "ActionPlanetCancelUpgradeInfrastructure", Category::PlanetUpgrades,
           u"PLANETCANCELUPGRADEINFRASTRUCTURE")
        .In(Family::CancelPlanetUpgrade, 1)
        .Orders(&PurchaseActions::ChangeUpgradeQueue)
        .Upgrades(Path::Infrastructure),
    Action(PlanetCancelUpgradeCivilianModules, "ActionPlanetCancelUpgradeCivilianModules", Category::PlanetUpgrades,
           u"PLANETCANCELUPGRADECIVILIANMODULE")
        .In(Family::CancelPlanetUpgrade, 2)
        .Orders(&PurchaseActions::ChangeUpgradeQueue)
        .Upgrades(Path::CivilianModules),
    Action(PlanetCancelUpgradeTacticalModules, "ActionPlanetCancelUpgradeTacticalModules", Category::PlanetUpgrades,
           u"PLANETCANCELUPGRADETACTICALMODULES")
        .In(Family::CancelPlanetUpgrade, 3)
        .Orders(&PurchaseActions::ChangeUpgradeQueue)
        .Upgrades(Path::TacticalModules),
    Action(PlanetCancelUpgradeHome, "ActionPlanetCancelUpgradeHome", Category::PlanetUpgrades,
           u"PLANETCANCELUPGRADEHOME")
        .In(Family::CancelPlanetUpgrade, 4)
        .Orders(&PurchaseActions::ChangeUpgradeQueue)
        .Upgrades(Path::Home),
    Action(PlanetCancelUpgradeArtifactLevel, "ActionPlanetCancelUpgradeArtifactLevel", Category::PlanetUpgrades,
           u"PLANETCANCELUPGRADEARTIFACTLEVEL")
        .In(Family::CancelPlanetUpgrade, 5)
        .Orders(&PurchaseActions::ChangeUpgradeQueue)
        .Upgrades(Path::ArtifactLevel),
    Action(BuildResourceAsteroidExtractor, "ActionBuildResourceAsteroidExtractor", Category::PlanetModules,
           u"ACTIONBUILDRESOURCEASTEROIDEXTRACTOR")
        .OfferedFor(ActionKind::ResourceAsteroidEntity)
        .Orders(&PurchaseActions::BuildExtractor)
        .Icon(B::UserActionIconBuildResourceAsteroidExtractor)
        .OnGrid({0, 0}, CancelBuildResourceAsteroidExtractor)
        .Card(u"IDS_INFOCARD_BUILDRESOURCEASTEROIDEXTRACTOR_NAME",
              u"IDS_INFOCARD_BUILDRESOURCEASTEROIDEXTRACTOR_DESCRIPTION")
        .KeyLabel(u"IDS_USERINPUTID_MAPPINGLABEL_BUILDRESOURCEASTEROIDEXTRACTOR"),
    Action(CancelBuildResourceAsteroidExtractor, "ActionCancelBuildResourceAsteroidExtractor", Category::PlanetModules,
           u"ACTIONCANCELBUILDRESOURCEASTEROIDEXTRACTOR")
        .OfferedFor(ActionKind::ResourceAsteroidEntity)
        .Orders(&PurchaseActions::CancelExtractor)
        .KeyLabel(u"IDS_USERINPUTID_MAPPINGLABEL_CANCELBUILDRESOURCEASTEROIDEXTRACTOR"),

    Action(RespondToGalaxyEvent, "ACTION_RESPOND_TO_GALAXYEVENT", Category::Globals, u"RESPONDTOGALAXYEVENT")
        .Does(&UserInterface::RespondToGameEvent)
        .Offered()
        .Bound(Key::Space),
    Action(ToggleShowInfoCards, "ActionToggleShowInfoCards", Category::Overlays, u"TOGGLESHOWINFOCARDS")
        .Offered()
        .Watching()
        .Toggles(SettingKey::ShowInfoCards)
        .Bound(Key::I, alt),
    Action(ToggleIsAutoPlaceModuleActive, "ActionToggleIsAutoPlaceModuleActive", Category::PlanetModules,
           u"TOGGLEISAUTOPLACEMODULEACTIVE")
        .Offered()
        .Watching()
        .Toggles(SettingKey::IsAutoPlaceModuleActive)
        .Icon(B::UserActionIconToggleIsAutoPlaceModuleActive)
        .Card(u"IDS_INFOCARD_TOGGLEISAUTOPLACEMODULEACTIVE_NAME", u"IDS_INFOCARD_TOGGLEISAUTOPLACEMODULEACTIVE_DESC")
        .Bound(Key::O),
    Action(ToggleShowConnections, "ActionToggleShowConnections", Category::Overlays, u"TOGGLESHOWCONNECTIONS")
        .Offered()
        .Watching()
        .Toggles(SettingKey::ShowConnections)
        .Bound(Key::L, alt),
    Action(ToggleShowNames, "ActionToggleShowNames", Category::Overlays, u"TOGGLESHOWNAMES")
        .Offered()
        .Watching()
        .Toggles(SettingKey::ShowNames)
        .Bound(Key::N, alt),
    Action(ToggleEmpireWindowStacked, "ActionToggleEmpireWindowStacked", Category::EmpireWindow,
           u"TOGGLEEMPIREWINDOWSTACKED")
        .Offered()
        .Watching()
        .Toggles(SettingKey::IsEmpireWindowStacked)
        .Icon(B::UserActionIconToggleEmpireWindowStacked)
        .Card(u"IDS_INFOCARD_TOGGLEEMPIREWINDOWSTACKED_NAME", u"IDS_INFOCARD_TOGGLEEMPIREWINDOWSTACKED_DESC")
        .Bound(Key::K),
    Action(ToggleIsPinned, "ActionToggleIsPinned", Category::EmpireWindow, u"TOGGLEISPINNED")
        .In(Family::EmpireWindow)
        .Offered()
        .Watching()
        .Bound(Key::P),
    Action(SelectAllPinned, "ActionSelectAllPinned", Category::EmpireWindow, u"SELECTALLPINNED")
        .In(Family::EmpireWindow)
        .Offered()
        .Watching(),
    Action(RemoveAllPinned, "ActionRemoveAllPinned", Category::EmpireWindow, u"REMOVEALLPINNED")
        .In(Family::EmpireWindow)
        .Offered()
        .Watching()
        .Bound(Key::P, control),
    Action(CollapseAllEmpireWindowNodes, "ActionCollapseAllEmpireWindowNodes", Category::EmpireWindow,
           u"COLLAPSEALLEMPIREWINDOWNODES")
        .In(Family::EmpireWindow)
        .Offered()
        .Watching()
        .Bound(Key::LeftBracket),
    Action(ExpandAllEmpireWindowNodes, "ActionExpandAllEmpireWindowNodes", Category::EmpireWindow,
           u"EXPANDALLEMPIREWINDOWNODES")
        .In(Family::EmpireWindow)
        .Offered()
        .Watching()
        .Bound(Key::RightBracket, control),
    Action(ExpandSelectedEmpireWindowNode, "ActionExpandSelectedEmpireWindowNode", Category::EmpireWindow,
           u"EXPANDSELECTEDEMPIREWINDOWNODE")
        .In(Family::EmpireWindow)
        .Offered()
        .Watching()
        .Bound(Key::RightBracket),
    Action(ToggleShowMainViewIcons, "ActionToggleShowMainViewIcons", Category::Overlays, u"TOGGLESHOWMAINVIEWICONS")
        .Offered()
        .Watching()
        .Toggles(SettingKey::ShowMainViewIcons)
        .Bound(Key::V, alt),
    Action(ToggleTeamColors, "ActionToggleTeamColors", Category::Overlays, u"TOGGLETEAMCOLORS")
        .Offered()
        .Watching()
        .Toggles(SettingKey::ShowTeamColors)
        .Bound(Key::T, alt),
    Action(Ping, "ActionPing", Category::Globals, u"PING")
        .Offered()
        .Watching()
        .Targets(TargetingMode::Ping)
        .Icon(B::UserActionIconPing)
        .Card(u"IDS_INFOCARD_PING_NAME", u"IDS_INFOCARD_PING_DESC")
        .Bound(Key::X),
    Action(PingAllyAttack, "ActionPingAllyAttack", Category::AIControl, u"ACTIONPINGALLYATTACK")
        .Targets(TargetingMode::PingAllyAttack)
        .Icon(B::UserActionIconPingAllyAttack)
        .OnGrid({0, 1})
        .Card(u"IDS_INFOCARD_ACTIONICONPINGALLYATTACK_NAME", u"IDS_INFOCARD_ACTIONICONPINGALLYATTACK_DESC"),
    Action(PingAllyDefend, "ActionPingAllyDefend", Category::AIControl, u"ACTIONPINGALLYDEFEND")
        .Targets(TargetingMode::PingAllyDefend)
        .Icon(B::UserActionIconPingAllyDefend)
        .OnGrid({2, 1})
        .Card(u"IDS_INFOCARD_ACTIONICONPINGALLYDEFEND_NAME", u"IDS_INFOCARD_ACTIONICONPINGALLYDEFEND_DESC"),
    Action(PingAllyStop, "ActionPingAllyStop", Category::AIControl, u"ACTIONPINGALLYSTOP")
        .Orders(&CommandOrders::StopAllyPing)
        .Icon(B::UserActionIconPingAllyStop)
        .OnGrid({1, 1})
        .Card(u"IDS_INFOCARD_ACTIONICONPINGALLYSTOP_NAME", u"IDS_INFOCARD_ACTIONICONPINGALLYSTOP_DESC"),
    Action(SetRallyPoint, "ActionSetRallyPoint", Category::PlanetFrigates, u"SETRALLYPOINT")
        .Targets(TargetingMode::SetRallyPoint)
        .Icon(B::UserActionIconSetRallyPoint)
        .OnGrid({3, 1}, ClearRallyPoint)
        .Card(u"IDS_INFOCARD_SETRALLYPOINT_NAME", u"IDS_INFOCARD_SETRALLYPOINT_DESC")
        .CardRows(CardRows::RallyPoint),
    Action(ClearRallyPoint, "ActionClearRallyPoint", Category::PlanetFrigates, u"CLEARRALLYPOINT")
        .Orders(&CommandOrders::ClearRallyPoint)
        .KeyLabel(u"IDS_USERINPUTID_MAPPINGLABEL_CLEARRALLYPOINT"),

    Action(SelectOwnedColonyShips, "SelectOwnedColonyShips", Category::QuickSelect, u"SELECTOWNEDCOLONYSHIPS")
        .In(Family::SelectCategory, 0)
        .Offered()
        .Silent()
        .Bound(Key::C, alt),
    Action(SelectOwnedScoutShips, "SelectOwnedScoutShips", Category::QuickSelect, u"SELECTOWNEDSCOUTSHIPS")
        .In(Family::SelectCategory, 1)
        .Offered()
        .Silent()
        .Bound(Key::S, alt),
    Action(SelectOwnedCapitalShips, "SelectOwnedCapitalShips", Category::QuickSelect, u"SELECTOWNEDCAPITALSHIPS")
        .In(Family::SelectCategory, 2)
        .Offered()
        .Silent()
        .Bound(Key::A, alt),
    Action(SelectOwnedPlanetsWithResourceAsteroids, "SelectOwnedPlanetsWithResourceAsteroids", Category::QuickSelect,
           u"SELECTOWNEDPLANETSWITHRESOURCEASTEROIDS")
        .In(Family::SelectCategory, 3)
        .Offered()
        .Silent()
        .Bound(Key::R, alt),
    Action(SelectOwnedPlanetsWithFactories, "SelectOwnedPlanetsWithFactories", Category::QuickSelect,
           u"SELECTOWNEDPLANETSWITHFACTORIES")
        .In(Family::SelectCategory, 4)
        .Offered()
        .Silent()
        .Bound(Key::F, alt),
    Action(SelectOwnedPlanetsWithUpgrades, "SelectOwnedPlanetsWithUpgrades", Category::QuickSelect,
           u"SELECTOWNEDPLANETSWITHUPGRADES")
        .In(Family::SelectCategory, 5)
        .Offered()
        .Silent()
        .Bound(Key::U, alt),
    Action(SelectOwnedPlanetsWithCivilianSlots, "SelectOwnedPlanetsWithCivilianSlots", Category::QuickSelect,
           u"SELECTOWNEDPLANETSWITHCIVILIANSLOTS")
        .In(Family::SelectCategory, 6)
        .Offered()
        .Silent()
        .Bound(Key::O, alt),
    Action(SelectPlanetsWithArtifacts, "SelectPlanetsWithArtifacts", Category::QuickSelect,
           u"SELECTPLANETSWITHARTIFACTS")
        .In(Family::SelectCategory, 7)
        .Offered()
        .Silent()
        .Bound(Key::X, alt),
    Action(MapHotKeyGroup0, "ActionMapHotKeyGroup0", Category::HotKeyGroups, u"MAPHOTKEYGROUP0")
        .In(Family::MapHotKeyGroup, 0)
        .Offered()
        .Bound(Key::Digit0, control),
    Action(MapHotKeyGroup1, "ActionMapHotKeyGroup1", Category::HotKeyGroups, u"MAPHOTKEYGROUP1")
        .In(Family::MapHotKeyGroup, 1)
        .Offered()
        .Bound(Key::Digit1, control),
    Action(MapHotKeyGroup2, "ActionMapHotKeyGroup2", Category::HotKeyGroups, u"MAPHOTKEYGROUP2")
        .In(Family::MapHotKeyGroup, 2)
        .Offered()
        .Bound(Key::Digit2, control),
    Action(MapHotKeyGroup3, "ActionMapHotKeyGroup3", Category::HotKeyGroups, u"MAPHOTKEYGROUP3")
        .In(Family::MapHotKeyGroup, 3)
        .Offered()
        .Bound(Key::Digit3, control),
    Action(MapHotKeyGroup4, "ActionMapHotKeyGroup4", Category::HotKeyGroups, u"MAPHOTKEYGROUP4")
        .In(Family::MapHotKeyGroup, 4)
        .Offered()
        .Bound(Key::Digit4, control),
    Action(MapHotKeyGroup5, "ActionMapHotKeyGroup5", Category::HotKeyGroups, u"MAPHOTKEYGROUP5")
        .In(Family::MapHotKeyGroup, 5)
        .Offered()
        .Bound(Key::Digit5, control),
    Action(MapHotKeyGroup6, "ActionMapHotKeyGroup6", Category::HotKeyGroups, u"MAPHOTKEYGROUP6")
        .In(Family::MapHotKeyGroup, 6)
        .Offered()
        .Bound(Key::Digit6, control),
    Action(MapHotKeyGroup7, "ActionMapHotKeyGroup7", Category::HotKeyGroups, u"MAPHOTKEYGROUP7")
        .In(Family::MapHotKeyGroup, 7)
        .Offered()
        .Bound(Key::Digit7, control),
    Action(MapHotKeyGroup8, "ActionMapHotKeyGroup8", Category::HotKeyGroups, u"MAPHOTKEYGROUP8")
        .In(Family::MapHotKeyGroup, 8)
        .Offered()
        .Bound(Key::Digit8, control),
    Action(MapHotKeyGroup9, "ActionMapHotKeyGroup9", Category::HotKeyGroups, u"MAPHOTKEYGROUP9")
        .In(Family::MapHotKeyGroup, 9)
        .Offered()
        .Bound(Key::Digit9, control),
    Action(SelectHotKeyGroup0, "ActionSelectHotKeyGroup0", Category::HotKeyGroups, u"SELECTHOTKEYGROUP0")
        .In(Family::SelectHotKeyGroup, 0)
        .Offered()
        .AnyModifiers()
        .Bound(Key::Digit0),
    Action(SelectHotKeyGroup1, "ActionSelectHotKeyGroup1", Category::HotKeyGroups, u"SELECTHOTKEYGROUP1")
        .In(Family::SelectHotKeyGroup, 1)
        .Offered()
        .AnyModifiers()
        .Bound(Key::Digit1),
    Action(SelectHotKeyGroup2, "ActionSelectHotKeyGroup2", Category::HotKeyGroups, u"SELECTHOTKEYGROUP2")
        .In(Family::SelectHotKeyGroup, 2)
        .Offered()
        .AnyModifiers()
        .Bound(Key::Digit2),
    Action(SelectHotKeyGroup3, "ActionSelectHotKeyGroup3", Category::HotKeyGroups, u"SELECTHOTKEYGROUP3")
        .In(Family::SelectHotKeyGroup, 3)
        .Offered()
        .AnyModifiers()
        .Bound(Key::Digit3),
    Action(SelectHotKeyGroup4, "ActionSelectHotKeyGroup4", Category::HotKeyGroups, u"SELECTHOTKEYGROUP4")
        .In(Family::SelectHotKeyGroup, 4)
        .Offered()
        .AnyModifiers()
        .Bound(Key::Digit4),
    Action(SelectHotKeyGroup5, "ActionSelectHotKeyGroup5", Category::HotKeyGroups, u"SELECTHOTKEYGROUP5")
        .In(Family::SelectHotKeyGroup, 5)
        .Offered()
        .AnyModifiers()
        .Bound(Key::Digit5),
    Action(SelectHotKeyGroup6, "ActionSelectHotKeyGroup6", Category::HotKeyGroups, u"SELECTHOTKEYGROUP6")
        .In(Family::SelectHotKeyGroup, 6)
        .Offered()
        .AnyModifiers()
        .Bound(Key::Digit6),
    Action(SelectHotKeyGroup7, "ActionSelectHotKeyGroup7", Category::HotKeyGroups, u"SELECTHOTKEYGROUP7")
        .In(Family::SelectHotKeyGroup, 7)
        .Offered()
        .AnyModifiers()
        .Bound(Key::Digit7),
    Action(SelectHotKeyGroup8, "ActionSelectHotKeyGroup8", Category::HotKeyGroups, u"SELECTHOTKEYGROUP8")
        .In(Family::SelectHotKeyGroup, 8)
        .Offered()
        .AnyModifiers()
        .Bound(Key::Digit8),
    Action(SelectHotKeyGroup9, "ActionSelectHotKeyGroup9", Category::HotKeyGroups, u"SELECTHOTKEYGROUP9")
        .In(Family::SelectHotKeyGroup, 9)
        .Offered()
        .AnyModifiers()
        .Bound(Key::Digit9),

    Action(LeftClickActionGridButton00, "LeftClickActionGridButton00", Category::ActionGrid,
           u"LEFTCLICKACTIONGRIDBUTTON00")
        .In(Family::GridLeftClick, 0)
        .Offered()
        .Bound(Key::Q),
    Action(LeftClickActionGridButton10, "LeftClickActionGridButton10", Category::ActionGrid,
           u"LEFTCLICKACTIONGRIDBUTTON10")
        .In(Family::GridLeftClick, 1)
        .Offered()
        .Bound(Key::W),
    Action(LeftClickActionGridButton20, "LeftClickActionGridButton20", Category::ActionGrid,
           u"LEFTCLICKACTIONGRIDBUTTON20")
        .In(Family::GridLeftClick, 2)
        .Offered()
        .Bound(Key::E),
    Action(LeftClickActionGridButton30, "LeftClickActionGridButton30", Category::ActionGrid,
           u"LEFTCLICKACTIONGRIDBUTTON30")
        .In(Family::GridLeftClick, 3)
        .Offered()
        .Bound(Key::R),
    Action(LeftClickActionGridButton40, "LeftClickActionGridButton40", Category::ActionGrid,
           u"LEFTCLICKACTIONGRIDBUTTON40")
        .In(Family::GridLeftClick, 4)
        .Offered()
        .Bound(Key::T),
    Action(LeftClickActionGridButton01, "LeftClickActionGridButton01", Category::ActionGrid,
           u"LEFTCLICKACTIONGRIDBUTTON01")
        .In(Family::GridLeftClick, 5)
        .Offered()
        .Bound(Key::A),
    Action(LeftClickActionGridButton11, "LeftClickActionGridButton11", Category::ActionGrid,
           u"LEFTCLICKACTIONGRIDBUTTON11")
        .In(Family::GridLeftClick, 6)
        .Offered()
        .Bound(Key::S),
    Action(LeftClickActionGridButton21, "LeftClickActionGridButton21", Category::ActionGrid,
           u"LEFTCLICKACTIONGRIDBUTTON21")
        .In(Family::GridLeftClick, 7)
        .Offered()
        .Bound(Key::D),
    Action(LeftClickActionGridButton31, "LeftClickActionGridButton31", Category::ActionGrid,
           u"LEFTCLICKACTIONGRIDBUTTON31")
        .In(Family::GridLeftClick, 8)
        .Offered()
        .Bound(Key::F),
    Action(LeftClickActionGridButton41, "LeftClickActionGridButton41", Category::ActionGrid,
           u"LEFTCLICKACTIONGRIDBUTTON41")
        .In(Family::GridLeftClick, 9)
        .Offered()
        .Bound(Key::G),
    Action(RightClickActionGridButton00, "RightClickActionGridButton00", Category::ActionGrid,
           u"RIGHTCLICKACTIONGRIDBUTTON00")
        .In(Family::GridRightClick, 0)
        .Offered()
        .Bound(Key::Q, control),
    Action(RightClickActionGridButton10, "RightClickActionGridButton10", Category::ActionGrid,
           u"RIGHTCLICKACTIONGRIDBUTTON10")
        .In(Family::GridRightClick, 1)
        .Offered()
        .Bound(Key::W, control),
    Action(RightClickActionGridButton20, "RightClickActionGridButton20", Category::ActionGrid,
           u"RIGHTCLICKACTIONGRIDBUTTON20")
        .In(Family::GridRightClick, 2)
        .Offered()
        .Bound(Key::E, control),
    Action(RightClickActionGridButton30, "RightClickActionGridButton30", Category::ActionGrid,
           u"RIGHTCLICKACTIONGRIDBUTTON30")
        .In(Family::GridRightClick, 3)
        .Offered()
        .Bound(Key::R, control),
    Action(RightClickActionGridButton40, "RightClickActionGridButton40", Category::ActionGrid,
           u"RIGHTCLICKACTIONGRIDBUTTON40")
        .In(Family::GridRightClick, 4)
        .Offered()
        .Bound(Key::T, control),
    Action(RightClickActionGridButton01, "RightClickActionGridButton01", Category::ActionGrid,
           u"RIGHTCLICKACTIONGRIDBUTTON01")
        .In(Family::GridRightClick, 5)
        .Offered()
        .Bound(Key::A, control),
    Action(RightClickActionGridButton11, "RightClickActionGridButton11", Category::ActionGrid,
           u"RIGHTCLICKACTIONGRIDBUTTON11")
        .In(Family::GridRightClick, 6)
        .Offered()
        .Bound(Key::S, control),
    Action(RightClickActionGridButton21, "RightClickActionGridButton21", Category::ActionGrid,
           u"RIGHTCLICKACTIONGRIDBUTTON21")
        .In(Family::GridRightClick, 7)
        .Offered()
        .Bound(Key::D, control),
    Action(RightClickActionGridButton31, "RightClickActionGridButton31", Category::ActionGrid,
           u"RIGHTCLICKACTIONGRIDBUTTON31")
        .In(Family::GridRightClick, 8)
        .Offered()
        .Bound(Key::F, control),
    Action(RightClickActionGridButton41, "RightClickActionGridButton41", Category::ActionGrid,
           u"RIGHTCLICKACTIONGRIDBUTTON41")
        .In(Family::GridRightClick, 9)
        .Offered()
        .Bound(Key::G, control),
};

// GetUserInputInfo indexes the table by the input's number, so a row out of place would silently
// give one input the name, keys and handler of another. The comparison covers length as well as
// order: a row that is missing, repeated, swapped or left over stops the build. To add an input,
// put its row at the same place as its enumerator, and raise fileVersion in UserInputSystem.cpp.
static_assert(std::ranges::equal(userInputs, EnumValues<UserInputID>(), {}, &UserInputInfo::id),
              "Each input needs one row, in the order of the enumeration.");

// The string ids of the category headings, indexed by the category's number. Unlike the rows
// above, an entry does not carry the category it belongs to, so the order has to be kept by hand:
// swapping two entries still compiles and shows each heading over the other's inputs. The ids are
// whole, with no prefix added later, in contrast to the display names of the inputs.
constexpr StringView categoryNameIds[] = {
    u"IDSUserInputIDCategoryScreens",
    u"IDSUserInputIDCategoryActionGrid",
    u"IDSUserInputIDCategoryGlobals",
    u"IDSUserInputIDCategoryEmpireWindow",
    u"IDSUserInputIDCategoryMarket",
    u"IDSUserInputIDCategoryPirates",
    u"IDSUserInputIDCategoryCamera",
    u"IDSUserInputIDCategoryQuickSelect",
    u"IDSUserInputIDCategoryHotKeyGroups",
    u"IDSUserInputIDCategoryOverlays",
    u"IDSUserInputIDCategoryCoreActions",
    u"IDSUserInputIDCategoryFleetActions",
    u"IDSUserInputIDCategoryCapitalShipActions",
    u"IDSUserInputIDCategorySquadActions",
    u"IDSUserInputIDCategoryPlanetCapitalShips",
    u"IDSUserInputIDCategoryPlanetFrigates",
    u"IDSUserInputIDCategoryPlanetModules",
    u"IDSUserInputIDCategoryPlanetUpgrades",
    u"IDSUserInputIDCategoryAIControl",
};

// Checks the number of entries only, not their order. A category added without a heading stops the
// build here instead of letting GetUserInputCategoryNameId read past the end of the array.
static_assert(std::ssize(categoryNameIds) == enumCount<Category>);

// Stands in for the row of an input that does not exist. As an object of static lifetime it can be
// returned by reference like a real row, so callers of GetUserInputInfo never have to deal with
// null. Its fields hold the defaults of UserInputInfo.
constexpr UserInputInfo noInput;

/// The label of each member of a family whose members name themselves alike in the key rows of a card.
struct FamilyKeyLabel
{
    // The key of the entry. Each family appears once in the list; a second entry for the same one
    // would never be reached, as the search stops at the first match.
    Family family;
    // A complete string id, used as it stands. It does not contain the slot, so all the members of
    // the family show the same words.
    StringView labelId;
};

// Saves repeating one label on each row of a large family: the twenty BuildPlanetModule rows share
// a single entry. A family belongs here only if one wording fits all its members. A row that sets
// its own KeyLabel takes precedence, so a single member can still differ. Families that are not
// listed, such as Screen, have no shared label, and their members show one only if the row sets
// it.
constexpr FamilyKeyLabel familyKeyLabels[] = {
    {Family::UseAbility, u"IDS_USERINPUTID_MAPPINGLABEL_ABILITY"},
    {Family::AutoCastAbility, u"IDS_USERINPUTID_MAPPINGLABEL_TOGGLEABILITYAUTOCAST"},
    {Family::BuildSquad, u"IDS_USERINPUTID_MAPPINGLABEL_BUILDSQUAD"},
    {Family::RemoveSquad, u"IDS_USERINPUTID_MAPPINGLABEL_REMOVESQUAD"},
    {Family::BuildCapitalShip, u"IDS_USERINPUTID_MAPPINGLABEL_BUILDCAPITALSHIP"},
    {Family::CancelCapitalShip, u"IDS_USERINPUTID_MAPPINGLABEL_CANCELBUILDCAPITALSHIP"},
    {Family::BuildFrigate, u"IDS_USERINPUTID_MAPPINGLABEL_BUILDFRIGATE"},
    {Family::CancelFrigate, u"IDS_USERINPUTID_MAPPINGLABEL_CANCELBUILDFRIGATE"},
    {Family::BuildModule, u"IDS_USERINPUTID_MAPPINGLABEL_BUILDPLANETMODULE"},
    {Family::CancelModule, u"IDS_USERINPUTID_MAPPINGLABEL_CANCELBUILDPLANETMODULE"},
    {Family::CancelPlanetUpgrade, u"IDS_USERINPUTID_MAPPINGLABEL_PLANETCANCELUPGRADE"},
};

} // namespace

// The base of the other lookups by input. The reference points into constant data that lasts as
// long as the program, so it may be kept. Its cost is one array access, cheap enough for
// UserInputSystem to call it for each input on a control at each press.
const UserInputInfo& GetUserInputInfo(UserInputID input)
{
    // The check comes before the index, because an invalid input has no row and would read outside
    // the table. The static assertion on the table's order is what makes the plain index correct.
    return IsValid(input) ? userInputs[int(input)] : noInput;
}

// The name that identifies the input in the bindings file; it is not meant for display. The names
// follow no single pattern, as "ACTION_CAPITALSHIP_ATTACK" and "ActionRetreat" show, so they
// cannot be derived from the enumerators and should be treated as fixed. The text shown to the
// player comes from GetUserInputDisplayNameId.
std::string_view GetUserInputName(UserInputID input)
{
    return GetUserInputInfo(input).name;
}

// Decides under which heading the input is listed. A valid category alone does not put it there:
// UserInputSystem::ListInputs also asks for a display name. The overlays that are held, such as
// ShowAllBars, carry Category::Invalid and belong to no heading.
UserInputCategory GetUserInputCategory(UserInputID input)
{
    return GetUserInputInfo(input).category;
}

// Builds the id of the text that names the input in the list of bindings. The result is a string
// id, still to be looked up in the string table, as UserInputSystem::GetInputText does. An empty
// result means that the input has no such text, and ListInputs uses just that to leave it out.
FixedString<256> GetUserInputDisplayNameId(UserInputID input)
{
    // Starts empty and is returned so when there is no suffix. It is returned by value, since the
    // id is put together at each call and stored nowhere.
    FixedString<256> id;
    // Without this test an input that has no suffix would get the bare prefix as its id. That is
    // not empty, so the input would turn up in the list under an id that names no input. With the
    // suffix TOGGLEHUD the id becomes IDS_UIMAPPINGNAME_TOGGLEHUD. Longer suffixes fit easily:
    // that of CancelBuildResourceAsteroidExtractor has 42 characters and makes an id of 60, well
    // within the 256.
    if (const StringView suffix = GetUserInputInfo(input).displayNameSuffix; !suffix.empty())
        id.Format("IDS_UIMAPPINGNAME_%s", suffix);
    return id;
}

// Goes the opposite way to the other lookups, from a place in a family to the action. It lets code
// that works with numbered entries find the matching input without a switch: BuildFrigate with
// slot 3 gives BuildFrigate3, and CancelFrigate with the same slot gives CancelBuildFrigate3. It
// is meant for families whose members are numbered. The members of Screen and EmpireWindow are
// filed without a slot, so they cannot be told apart this way.
UserInputID FindUserAction(UserActionFamily family, int slot)
{
    // Searches the rows from the start and takes the first match, so a family and slot should
    // occur in one row only; a second row with the same pair would never be found, and nothing
    // stops the build if there is one. The cost grows with the length of the table, unlike the
    // direct index in GetUserInputInfo.
    const auto* row = std::ranges::find_if(
        userInputs, [&](const UserInputInfo& input) { return input.family == family && input.slot == slot; });
    // The end of the array is not a row and must not be read. A slot beyond the family's last one,
    // such as slot 10 of BuildFrigate, therefore gives Invalid. That result can be passed on to
    // the getters here, which answer it from the default row.
    return row == std::end(userInputs) ? UserInputID::Invalid : row->id;
}

// Finds the words that stand beside the action's key on a card, looking in two places: the
// action's own row first, then the list of families. PlanetUpgradeHome has a label of its own,
// whereas PlanetCancelUpgradeHome gets the one of CancelPlanetUpgrade. The result is empty when
// neither place has one, as for OpenMarketScreen, so callers have to expect an empty id.
StringView GetUserActionKeyLabelId(UserInputID action)
{
    // An invalid action gets the default row here, so the steps below can read the row without a
    // check.
    const UserInputInfo& row = GetUserInputInfo(action);
    // The row comes before the family, so that one member can be worded differently without being
    // taken out of its family.
    if (!row.keyLabelId.empty())
        return row.keyLabelId;
    // Compares the family of each entry with that of the row. The list is short and in no
    // particular order, so it is simply searched from the start.
    const auto* family = std::ranges::find(familyKeyLabels, row.family, &FamilyKeyLabel::family);
    // Having no label is an ordinary outcome, not an error, and is answered with an empty text.
    // The test also keeps the end of the array from being read as an entry.
    return family == std::end(familyKeyLabels) ? StringView() : family->labelId;
}

// Gives the string id of a category's heading, which UserInputSystem::GetCategoryText then looks
// up. That method turns a plain number into a category without checking it, so the range is
// checked here.
StringView GetUserInputCategoryNameId(UserInputCategory category)
{
    // A category that is not valid, such as the one carried by the held overlays, gives an empty
    // id instead of an access outside the array. Valid ones rely on the headings being listed in
    // the order of the enumeration.
    return IsValid(category) ? categoryNameIds[int(category)] : StringView();
}

} // namespace Velk
