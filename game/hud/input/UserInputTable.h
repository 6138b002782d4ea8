#pragma once

// The one table of the logical inputs: what each is called, in the bindings file and for the player, where the
// options list it, who acts on it and how the interface treats it: what an action performs, where the action grid
// shows it and what its card says. Behaviour follows from a row, never from an input's place in the enumeration.

#include "engine/foundation/math/Point.h"
#include "engine/foundation/records/Enum.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"
#include "engine/services/settings/SettingKey.h"
#include "game/hud/actions/ActionEligibility.h"
#include "game/hud/actions/UserInputActionState.h"
#include "game/hud/input/UserInputMappings.h"
#include "game/planets/records/PlanetUpgradePathType.h"
#include "game/player/race/records/HUDBrushId.h"
#include "game/rules/records/UserInputID.h"
#include "game/view/overlays/TargetingMode.h"
#include "platform/devices/input/InputListener.h"

#include <array>
#include <optional>
#include <string_view>

namespace Velk
{

/// The headings of the list of key bindings, in its order.
enum class UserInputCategory
{
    Invalid = -1,
    Screens,
    ActionGrid,
    Globals,
    EmpireWindow,
    Market,
    Pirates,
    Camera,
    QuickSelect,
    HotKeyGroups,
    Overlays,
    CoreActions,
    FleetActions,
    CapitalShipActions,
    SquadActions,
    PlanetCapitalShips,
    PlanetFrigates,
    PlanetModules,
    PlanetUpgrades,
    AIControl,
    Count
};

/// Who acts on an input when its control is released.
enum class UserInputRole
{
    Cursor, ///< The input system hands it to the game's cursor, on the press too.
    Held,   ///< Nobody: the view and the interface ask whether it is held.
    Global, ///< The input system itself, in the front end as in a game.
    Action  ///< The user interface's dispatcher, which a tutorial hears of.
};

/// A run of actions that do one thing to different slots, pages or groups; a row's slot says which it is.
enum class UserActionFamily
{
    None,
    Screen,
    Trade,
    ZoomLevel,
    UseAbility,
    AutoCastAbility,
    UpgradeAbility,
    BuildSquad,
    RemoveSquad,
    LaunchAllSquads,
    DockAllSquads,
    BuildCapitalShip,
    CancelCapitalShip,
    BuildFrigate,
    CancelFrigate,
    BuildModule,
    CancelModule,
    UpgradePlanet,
    CancelPlanetUpgrade,
    EmpireWindow,
    SelectCategory,
    MapHotKeyGroup,
    SelectHotKeyGroup,
    GridLeftClick,
    GridRightClick
};

/// What an action needs of the local player besides what it acts on.
enum class UserActionNeed
{
    Nothing,
    WatchedPlayer, ///< A player's own screens are nobody's to open while no player is watched.
    PlayerInGame   ///< Dealings and trade end when the player has lost.
};

/// How the selection offers an action whose row says so; any other is offered always, by its family or by its own case
/// of the interface's availability.
enum class UserActionOffer
{
    ByCase,
    ForEntity,    ///< The sub-selected entity, or the one that it stands for, acts for the row's kind.
    ForSelection, ///< Any selected entity acts for the row's kind.
    OnPanel       ///< Its panel is the one open: the way back from a panel.
};

/// Where the title of an action's card finds its icon.
enum class UserActionCardIcon
{
    Own,                  ///< The row's icon in the local player's skin.
    ScreenShotModeButton, ///< What the top bar's button of the mode shows now.
    GroupMoveState,       ///< How much of the selection jumps as a group.
    SquadLaunch,          ///< The sub-selected squad's, while the player may order it.
    SquadDock,
    OwnerSquadsLaunch, ///< The squad type of the row's slot of the first selected owner of squads.
    OwnerSquadsDock
};

/// What an action's card shows between its title and its keys, besides its description: the state that the action
/// would change or what it depends on. A toggle of a setting shows the setting's state unless it has rows of its own.
enum class UserActionCardRows
{
    None,
    ZoomToCursorState,
    ScreenShotModeState,
    SquadsAboard,    ///< Of the row's slot.
    SquadHealth,     ///< Of the row's slot.
    AllSquadsHealth, ///< Of both slots.
    AutoAttackState,
    AutoAttackRangeState,
    CohesionRangeState,
    GroupMoveState,
    CapitalShipLevel,
    NeedCapitalShipFactories,
    NeedFrigateFactories,
    PlanetUpgradePaths,
    CivilianModuleSlots,
    TacticalModuleSlots,
    PlanetUpgrade, ///< The upgrade card of the row's path.
    ZoomTips,      ///< After the description, as are the rows below.
    ScuttleRefund,
    Research,
    RallyPoint
};

/// Where the slot of an action on the action grid finds its icon.
enum class UserActionGridIcon
{
    Own,                  ///< The row's icon; none for a slot that draws what it holds, such as an ability.
    AutoAttackRangeState, ///< The selection's automatic attack ranges.
    CohesionRangeState,   ///< Its fleets' cohesion.
    GroupMoveState,       ///< How much of it jumps as a group.
    SquadLaunch,          ///< The sub-selected squad's.
    SquadDock
};

class CommandOrders;
class MarketActions;
class PurchaseActions;
class UserInterface;
struct UserInputInfo;

/// What an action performs as commands for the local player's selection, given its row.
using UserActionOrder = void (CommandOrders::*)(const UserInputInfo& action);
/// What a purchase or a construction sends, given its row.
using UserActionPurchase = void (PurchaseActions::*)(const UserInputInfo& action);
/// What a trade on the market or a bounty sends, given its row.
using UserActionTrade = void (MarketActions::*)(const UserInputInfo& action);
/// What the interface does itself for an action, given its row and whether a device's binding gave it.
using UserActionStep = void (UserInterface::*)(const UserInputInfo& action, bool isFromInput);

/// One row of the table.
struct UserInputInfo
{
    UserInputID id = UserInputID::Invalid;
    std::string_view name = invalidEnumName;
    UserInputCategory category = UserInputCategory::Invalid;
    StringView displayNameSuffix;
    UserInputRole role = UserInputRole::Held;
    UserActionFamily family = UserActionFamily::None;
    int slot = 0;                 ///< The action's place in its family: a slot of a page, a page entry or a group.
    bool isAlwaysOffered = false; ///< Offered whatever is selected.
    UserActionOffer offer = UserActionOffer::ByCase;
    ActionKind offerKind = ActionKind::AnyEntity;
    /// The panel on which alone the selection offers it, where the grid's panel counts; the panel that it closes.
    ManagementPanel offerPanel = ManagementPanel::None;
    bool actsDuringPlayback = false; ///< Watches a recorded game, and so acts while one plays.
    bool ignoresModifiers = false;   ///< Held whatever modifier keys are down: Shift queues an order, Ctrl adds.
    UserActionNeed need = UserActionNeed::Nothing;
    bool isSilent = false; ///< Plays no press: what it opens or moves is heard or seen instead.
    SettingKey toggledSetting = SettingKey::Invalid;
    std::optional<ManagementPanel> panel;  ///< The management panel that it shows.
    bool changesPanelOncePerFrame = false; ///< One key bound to a planet panel's opening and closing does only one.
    TargetingMode targeting = TargetingMode::NoTargeting; ///< The mode that it enters, for the next click to aim.
    /// What it commands at once, without a target: an order of the selection, a purchase or a trade; one at most.
    UserActionOrder order = nullptr;
    UserActionPurchase purchase = nullptr;
    UserActionTrade trade = nullptr;
    UserActionStep step = nullptr;         ///< What the interface does itself, for an action that commands nothing.
    HUDBrushId icon = HUDBrushId::Invalid; ///< Its picture in the local player's skin, on the grid and its card.
    StringView cardNameId; ///< Its card's title; none for an action whose button shows the card of what it acts on.
    StringView cardDescriptionId;
    StringView keyLabelId; ///< What names it in the key rows of a card; its family's when it has none.
    /// The line that names it, with its keys, on the cards of the actions of its kind: a zoom level's on the zooms'.
    StringView cardTipId;
    UserActionCardIcon cardIcon = UserActionCardIcon::Own;
    UserActionCardRows cardRows = UserActionCardRows::None;
    /// Its slot on the action grid, on the page of the panel in which it is offered; none for an action off the grid.
    std::optional<Point> gridCell;
    UserInputID gridRightClick = UserInputID::Invalid; ///< What a right click on its slot performs.
    UserActionGridIcon gridIcon = UserActionGridIcon::Own;
    PlanetUpgradePathType upgradePath = PlanetUpgradePathType::Invalid; ///< The path that it queues or cancels.
    /// The bindings of a player who has changed none, in their order; one of no device is none.
    std::array<MappingInfo, 2> defaults = {};

    /// A copy of the row with one member set.
    template<class Member, class Value>
    constexpr UserInputInfo With(Member UserInputInfo::*member, const Value& value) const
    {
        UserInputInfo row = *this;
        row.*member = value;
        return row;
    }

    constexpr UserInputInfo In(UserActionFamily newFamily, int newSlot = 0) const
    {
        UserInputInfo row = *this;
        row.family = newFamily;
        row.slot = newSlot;
        return row;
    }
    constexpr UserInputInfo Offered() const { return With(&UserInputInfo::isAlwaysOffered, true); }
    constexpr UserInputInfo OfferedFor(ActionKind kind, ManagementPanel onPanel = ManagementPanel::None) const
    {
        return Offer(UserActionOffer::ForEntity, kind, onPanel);
    }
    constexpr UserInputInfo OfferedForAny(ActionKind kind, ManagementPanel onPanel = ManagementPanel::None) const
    {
        return Offer(UserActionOffer::ForSelection, kind, onPanel);
    }
    constexpr UserInputInfo OfferedOn(ManagementPanel panel) const
    {
        return Offer(UserActionOffer::OnPanel, ActionKind::AnyEntity, panel);
    }
    constexpr UserInputInfo Offer(UserActionOffer rule, ActionKind kind, ManagementPanel onPanel) const
    {
        return With(&UserInputInfo::offer, rule)
            .With(&UserInputInfo::offerKind, kind)
            .With(&UserInputInfo::offerPanel, onPanel);
    }
    constexpr UserInputInfo Watching() const { return With(&UserInputInfo::actsDuringPlayback, true); }
    constexpr UserInputInfo AnyModifiers() const { return With(&UserInputInfo::ignoresModifiers, true); }
    constexpr UserInputInfo Needs(UserActionNeed newNeed) const { return With(&UserInputInfo::need, newNeed); }
    constexpr UserInputInfo Silent() const { return With(&UserInputInfo::isSilent, true); }
    constexpr UserInputInfo Toggles(SettingKey setting) const { return With(&UserInputInfo::toggledSetting, setting); }
    constexpr UserInputInfo Shows(ManagementPanel newPanel) const { return With(&UserInputInfo::panel, newPanel); }
    constexpr UserInputInfo OncePerFrame() const { return With(&UserInputInfo::changesPanelOncePerFrame, true); }
    constexpr UserInputInfo Targets(TargetingMode mode) const { return With(&UserInputInfo::targeting, mode); }
    constexpr UserInputInfo Orders(UserActionOrder newOrder) const { return With(&UserInputInfo::order, newOrder); }
    constexpr UserInputInfo Orders(UserActionPurchase newPurchase) const
    {
        return With(&UserInputInfo::purchase, newPurchase);
    }
    constexpr UserInputInfo Orders(UserActionTrade newTrade) const { return With(&UserInputInfo::trade, newTrade); }
    constexpr UserInputInfo Does(UserActionStep newStep) const { return With(&UserInputInfo::step, newStep); }
    constexpr UserInputInfo Icon(HUDBrushId brush) const { return With(&UserInputInfo::icon, brush); }
    constexpr UserInputInfo Card(StringView nameId, StringView descriptionId) const
    {
        return With(&UserInputInfo::cardNameId, nameId).With(&UserInputInfo::cardDescriptionId, descriptionId);
    }
    constexpr UserInputInfo KeyLabel(StringView labelId) const { return With(&UserInputInfo::keyLabelId, labelId); }
    constexpr UserInputInfo Tip(StringView tipId) const { return With(&UserInputInfo::cardTipId, tipId); }
    constexpr UserInputInfo CardIcon(UserActionCardIcon source) const { return With(&UserInputInfo::cardIcon, source); }
    constexpr UserInputInfo CardRows(UserActionCardRows rows) const { return With(&UserInputInfo::cardRows, rows); }
    constexpr UserInputInfo OnGrid(Point cell, UserInputID rightClick = UserInputID::Invalid) const
    {
        return With(&UserInputInfo::gridCell, std::optional(cell)).With(&UserInputInfo::gridRightClick, rightClick);
    }
    constexpr UserInputInfo GridIcon(UserActionGridIcon source) const { return With(&UserInputInfo::gridIcon, source); }
    constexpr UserInputInfo Upgrades(PlanetUpgradePathType path) const
    {
        return With(&UserInputInfo::upgradePath, path);
    }
    constexpr UserInputInfo Bound(Key key, KeyModifiers modifiers = {}) const
    {
        return Bound({InputDevice::Keyboard, int(key), modifiers});
    }
    constexpr UserInputInfo Bound(MouseButton button) const { return Bound({InputDevice::MouseButtons, int(button)}); }
    constexpr UserInputInfo Bound(MouseAxis axis) const { return Bound({InputDevice::MouseAxis, int(axis)}); }
    constexpr UserInputInfo Bound(const MappingInfo& mapping) const
    {
        UserInputInfo row = *this;
        MappingInfo& free = row.defaults[0].device == InputDevice::Invalid ? row.defaults[0] : row.defaults[1];
        free = mapping;
        return row;
    }
};

/// The input's row; for what is no input, a row of no category, held by nobody.
const UserInputInfo& GetUserInputInfo(UserInputID input);

/// Its label in the bindings file; "Invalid" for what is no input.
std::string_view GetUserInputName(UserInputID input);

/// Invalid for the cursor's inputs and the held overlays.
UserInputCategory GetUserInputCategory(UserInputID input);

/// An identifier of the string table; empty for an input that the player is not offered to bind.
FixedString<256> GetUserInputDisplayNameId(UserInputID input);

/// An identifier of the string table; empty for what is no category.
StringView GetUserInputCategoryNameId(UserInputCategory category);

/// What names the action in the key rows of a card: its row's label, or else its family's; empty for none.
StringView GetUserActionKeyLabelId(UserInputID action);

/// The action of the family's slot; Invalid for a slot that the family lacks.
UserInputID FindUserAction(UserActionFamily family, int slot);

/// Whether the dispatcher of the user interface performs the input.
inline bool IsUserAction(UserInputID input)
{
    return GetUserInputInfo(input).role == UserInputRole::Action;
}

} // namespace Velk
