#include "game/infocards/UserInputActionInfoCard.h"

#include "engine/services/Settings.h"
#include "game/entity/Entity.h"
#include "game/hud/actions/ActionEligibility.h"
#include "game/hud/brushes/HUDBrushes.h"
#include "game/hud/buttons/UserInputActionButton.h"
#include "game/hud/input/UserInputSystem.h"
#include "game/hud/input/UserInputTable.h"
#include "game/hud/selection/Selection.h"
#include "game/infocards/ActionInfoCardRows.h"
#include "game/infocards/EntityInfoCard.h"
#include "game/infocards/InfoCardEnvironment.h"
#include "game/infocards/InfoCardInterfaceView.h"
#include "game/infocards/InfoCardLayout.h"
#include "game/infocards/InfoCardSubject.h"
#include "game/units/squads/ISquad.h"
#include "game/units/squads/ISquadDefinition.h"
#include "game/units/squads/ISquadOwner.h"
#include "game/view/colors/HUDColor.h"

#include <array>

namespace Velk
{
namespace
{

/// Where the title icon of an action comes from: a brush of the race's skin, or what the selection or a button shows.
enum class HeaderIcon
{
    None,
    Skin,
    ScreenShotModeButton,
    GroupMoveState,
    SquadLaunchIcon,
    SquadDockIcon,
    OwnerLaunchAll0Icon,
    OwnerLaunchAll1Icon,
    OwnerDockAll0Icon,
    OwnerDockAll1Icon
};

/// The header of one action, or of every action of a family.
struct HeaderEntry
{
    UserInputID action = UserInputID::Invalid;
    UserActionFamily family = UserActionFamily::None;
    HeaderIcon icon = HeaderIcon::None;
    StringView nameId;
    StringView descriptionId;
    StringView mappingLabelId;
};

using enum UserInputID;
using enum HeaderIcon;

/// An action whose title shows its own icon.
constexpr HeaderEntry Skinned(UserInputID action, StringView name, StringView description, StringView label = {})
{
    return {action, UserActionFamily::None, Skin, name, description, label};
}

constexpr HeaderEntry Shown(UserInputID action, HeaderIcon icon, StringView name, StringView description,
                            StringView label = {})
{
    return {action, UserActionFamily::None, icon, name, description, label};
}

/// Actions that only name themselves in the key rows of the card that their button shows.
constexpr HeaderEntry Labelled(UserInputID action, StringView label)
{
    return {action, UserActionFamily::None, None, {}, {}, label};
}

constexpr HeaderEntry Labelled(UserActionFamily family, StringView label)
{
    return {UserInputID::Invalid, family, None, {}, {}, label};
}

bool IsHeaderOf(const HeaderEntry& entry, UserInputID action)
{
    if (entry.family != UserActionFamily::None)
        return GetUserInputInfo(action).family == entry.family;
    return entry.action == action;
}

// ToggleScuttle is not here: its texts depend on what would be scuttled.
constexpr std::array headerTable = {
    Skinned(OpenGameMenuScreen, u"IDS_INFOCARD_OPENESCAPEMENUSCREEN_NAME", u"IDS_INFOCARD_OPENESCAPEMENUSCREEN_DESC"),
    Skinned(OpenPlayerScreen, u"IDS_INFOCARD_OPENPLAYERSCREEN_NAME", u"IDS_INFOCARD_OPENPLAYERSCREEN_DESC"),
    Skinned(OpenResearchScreen, u"IDS_INFOCARD_OPENRESEARCHSCREEN_NAME", u"IDS_INFOCARD_OPENRESEARCHSCREEN_DESC"),
    Skinned(OpenNpcScreen, u"IDS_INFOCARD_OPENNPCSCREEN_NAME", u"IDS_INFOCARD_OPENNPCSCREEN_DESC"),
    Shown(CameraToggleScreenShotMode, ScreenShotModeButton, u"IDS_INFOCARD_TOGGLESCREENSHOTMODE_NAME",
          u"IDS_INFOCARD_TOGGLESCREENSHOTMODE_DESC"),
    Skinned(CameraToggleZoomToCursor, u"IDS_INFOCARD_CAMERATOGGLEZOOMTOCURSOR_NAME",
            u"IDS_INFOCARD_CAMERATOGGLEZOOMTOCURSOR_DESC", u"IDS_USERINPUTID_MAPPINGLABEL_TOGGLEZOOMTOCURSOR"),
    Skinned(OpenManageSquadrons, u"IDS_INFOCARD_OPENSQUADRONMANAGEMENT_NAME",
            u"IDS_INFOCARD_OPENSQUADRONMANAGEMENT_DESC", u"IDS_USERINPUTID_MAPPINGLABEL_MANAGESQUADRONS"),
    Skinned(CloseManageSquadrons, u"IDS_INFOCARD_CLOSESQUADRONMANAGEMENT_NAME",
            u"IDS_INFOCARD_CLOSESQUADRONMANAGEMENT_DESC"),
    Skinned(OpenManageInternals, u"IDS_INFOCARD_CAPITALSHIPOPENCAPITALABILITYMANAGEMENT_NAME",
            u"IDS_INFOCARD_CAPITALSHIPOPENCAPITALABILITYMANAGEMENT_DESCRIPTION",
            u"IDS_USERINPUTID_MAPPINGLABEL_MANAGEINTERNALS"),
    Skinned(CloseManageInternals, u"IDS_INFOCARD_CAPITALSHIPCLOSECAPITALABILITYMANAGEMENT_NAME",
            u"IDS_INFOCARD_CAPITALSHIPCLOSECAPITALABILITYMANAGEMENT_DESCRIPTION"),
    Skinned(OpenManageTactics, u"IDS_INFOCARD_CAPITALSHIPOPENMANAGETACTICS_NAME",
            u"IDS_INFOCARD_CAPITALSHIPOPENMANAGETACTICS_DESCRIPTION", u"IDS_USERINPUTID_MAPPINGLABEL_MANAGETACTICS"),
    // Closing the tactics shares the texts of closing the abilities.
    Skinned(CloseManageTactics, u"IDS_INFOCARD_CAPITALSHIPCLOSECAPITALABILITYMANAGEMENT_NAME",
            u"IDS_INFOCARD_CAPITALSHIPCLOSECAPITALABILITYMANAGEMENT_DESCRIPTION"),
    Skinned(OpenRenameWindow, u"IDS_INFOCARD_OPENRENAMEWINDOW_NAME", u"IDS_INFOCARD_OPENRENAMEWINDOW_DESC"),
    Skinned(Attack, u"IDS_INFOCARD_CAPITALSHIPATTACK_NAME", u"IDS_INFOCARD_CAPITALSHIPATTACK_DESCRIPTION",
            u"IDS_USERINPUTID_MAPPINGLABEL_ATTACK"),
    Skinned(ChangeAutoAttackRange, u"IDS_INFOCARD_CAPITALSHIPCHANGEAUTOATTACKRANGE_NAME",
            u"IDS_INFOCARD_CAPITALSHIPCHANGEAUTOATTACKRANGE_DESCRIPTION",
            u"IDS_USERINPUTID_MAPPINGLABEL_CHANGEAUTOATTACKRANGE"),
    Skinned(ChangeCohesionRange, u"IDS_INFOCARD_CAPITALSHIPCHANGECOHESIONRANGE_NAME",
            u"IDS_INFOCARD_CAPITALSHIPCHANGECOHESIONRANGE_DESCRIPTION",
            u"IDS_USERINPUTID_MAPPINGLABEL_CHANGECOHESIONRANGE"),
    Labelled(ToggleAutoAttack, u"IDS_USERINPUTID_MAPPINGLABEL_TOGGLEAUTOATTACK"),
    Shown(Move, GroupMoveState, u"IDS_INFOCARD_CAPITALSHIPMOVE_NAME", u"IDS_INFOCARD_CAPITALSHIPMOVE_DESCRIPTION"),
    Labelled(ToggleAutoJoinFleet, u"IDS_USERINPUTID_MAPPINGLABEL_TOGGLEAUTOJOINFLEET"),
    Labelled(ToggleGroupHyperspaceShortCut, u"IDS_USERINPUTID_MAPPINGLABEL_TOGGLEGROUPHYPERSPACE"),
    Skinned(CreateFleet, u"IDS_InfoCardCreateFleetName", u"IDS_InfoCardCreateFleetDescription"),
    Skinned(DisbandFleet, u"IDS_InfoCardDisbandFleetName", u"IDS_InfoCardDisbandFleetDescription"),
    Skinned(Retreat, u"IDS_InfoCardRetreatName", u"IDS_InfoCardRetreatDescription"),
    Skinned(Stop, u"IDS_INFOCARD_CAPITALSHIPSTOP_NAME", u"IDS_INFOCARD_CAPITALSHIPSTOP_DESCRIPTION"),
    Labelled(UserActionFamily::UseAbility, u"IDS_USERINPUTID_MAPPINGLABEL_ABILITY"),
    Labelled(UserActionFamily::AutoCastAbility, u"IDS_USERINPUTID_MAPPINGLABEL_TOGGLEABILITYAUTOCAST"),
    Labelled(UserActionFamily::BuildSquad, u"IDS_USERINPUTID_MAPPINGLABEL_BUILDSQUAD"),
    Labelled(UserActionFamily::RemoveSquad, u"IDS_USERINPUTID_MAPPINGLABEL_REMOVESQUAD"),
    // Of the pair of squad slots, only the first has a label: one key launches or docks both.
    Shown(SquadOwnerLaunchAll0, OwnerLaunchAll0Icon, u"IDS_INFOCARD_SQUADOWNERLAUNCHALL_NAME",
          u"IDS_INFOCARD_SQUADOWNERLAUNCHALL_DESC", u"IDS_USERINPUTID_MAPPINGLABEL_LAUNCHALLSQUADS"),
    Shown(SquadOwnerLaunchAll1, OwnerLaunchAll1Icon, u"IDS_INFOCARD_SQUADOWNERLAUNCHALL_NAME",
          u"IDS_INFOCARD_SQUADOWNERLAUNCHALL_DESC"),
    Shown(SquadOwnerDockAll0, OwnerDockAll0Icon, u"IDS_INFOCARD_SQUADOWNERDOCKALL_NAME",
          u"IDS_INFOCARD_SQUADOWNERDOCKALL_DESC", u"IDS_USERINPUTID_MAPPINGLABEL_DOCKALLSQUADS"),
    Shown(SquadOwnerDockAll1, OwnerDockAll1Icon, u"IDS_INFOCARD_SQUADOWNERDOCKALL_NAME",
          u"IDS_INFOCARD_SQUADOWNERDOCKALL_DESC"),
    Shown(SquadDock, SquadDockIcon, u"IDS_INFOCARD_SQUADDOCK_NAME", u"IDS_INFOCARD_SQUADDOCK_DESC",
          u"IDS_USERINPUTID_MAPPINGLABEL_DOCK"),
    Shown(SquadLaunch, SquadLaunchIcon, u"IDS_INFOCARD_SQUADLAUNCH_NAME", u"IDS_INFOCARD_SQUADLAUNCH_DESC",
          u"IDS_USERINPUTID_MAPPINGLABEL_LAUNCH"),
    Labelled(ToggleAutoSpendAbilityPoints, u"IDS_USERINPUTID_MAPPINGLABEL_TOGGLEAUTOABILITYUPGRADE"),
    Skinned(PurchaseNextLevel, u"IDS_INFOCARD_CAPITALSHIPPURCHASENEXTLEVEL_NAME",
            u"IDS_INFOCARD_CAPITALSHIPPURCHASENEXTLEVEL_DESCRIPTION",
            u"IDS_USERINPUTID_MAPPINGLABEL_PURCHASENEXTCAPITALSHIPLEVEL"),
    Labelled(CancelPurchaseNextLevel, u"IDS_USERINPUTID_MAPPINGLABEL_CANCELPURCHASENEXTCAPITALSHIPLEVEL"),
    Skinned(OpenCapitalShipManagement, u"IDS_INFOCARD_PLANETOPENCAPITALSHIPMANAGEMENT_NAME",
            u"IDS_INFOCARD_PLANETOPENCAPITALSHIPMANAGEMENT_DESCRIPTION"),
    Skinned(CloseCapitalShipManagement, u"IDS_INFOCARD_PLANETCLOSECAPITALSHIPMANAGEMENT_NAME",
            u"IDS_INFOCARD_PLANETCLOSECAPITALSHIPMANAGEMENT_DESCRIPTION"),
    Skinned(OpenFrigateManagement0, u"IDS_INFOCARD_PLANETOPENFRIGATEMANAGEMENT0_NAME",
            u"IDS_INFOCARD_PLANETOPENFRIGATEMANAGEMENT0_DESC"),
    Skinned(CloseFrigateManagement0, u"IDS_INFOCARD_PLANETCLOSEFRIGATEMANAGEMENT0_NAME",
            u"IDS_INFOCARD_PLANETCLOSEFRIGATEMANAGEMENT0_DESC"),
    Skinned(OpenFrigateManagement1, u"IDS_INFOCARD_PLANETOPENFRIGATEMANAGEMENT1_NAME",
            u"IDS_INFOCARD_PLANETOPENFRIGATEMANAGEMENT1_DESC"),
    Skinned(CloseFrigateManagement1, u"IDS_INFOCARD_PLANETCLOSEFRIGATEMANAGEMENT1_NAME",
            u"IDS_INFOCARD_PLANETCLOSEFRIGATEMANAGEMENT1_DESC"),
    Skinned(OpenOrbitManagement0, u"IDS_INFOCARD_PLANETOPENORBITMODULEMANAGEMENT0_NAME",
            u"IDS_INFOCARD_PLANETOPENORBITMODULEMANAGEMENT0_DESCRIPTION"),
    Skinned(CloseOrbitManagement0, u"IDS_INFOCARD_PLANETCLOSEORBITMODULEMANAGEMENT0_NAME",
            u"IDS_INFOCARD_PLANETCLOSEORBITMODULEMANAGEMENT0_DESCRIPTION"),
    Skinned(OpenOrbitManagement1, u"IDS_INFOCARD_PLANETOPENORBITMODULEMANAGEMENT1_NAME",
            u"IDS_INFOCARD_PLANETOPENORBITMODULEMANAGEMENT1_DESCRIPTION"),
    Skinned(CloseOrbitManagement1, u"IDS_INFOCARD_PLANETCLOSEORBITMODULEMANAGEMENT1_NAME",
            u"IDS_INFOCARD_PLANETCLOSEORBITMODULEMANAGEMENT1_DESCRIPTION"),
    Labelled(UserActionFamily::BuildCapitalShip, u"IDS_USERINPUTID_MAPPINGLABEL_BUILDCAPITALSHIP"),
    Labelled(UserActionFamily::CancelCapitalShip, u"IDS_USERINPUTID_MAPPINGLABEL_CANCELBUILDCAPITALSHIP"),
    Labelled(UserActionFamily::BuildFrigate, u"IDS_USERINPUTID_MAPPINGLABEL_BUILDFRIGATE"),
    Labelled(UserActionFamily::CancelFrigate, u"IDS_USERINPUTID_MAPPINGLABEL_CANCELBUILDFRIGATE"),
    Labelled(UserActionFamily::BuildModule, u"IDS_USERINPUTID_MAPPINGLABEL_BUILDPLANETMODULE"),
    Labelled(UserActionFamily::CancelModule, u"IDS_USERINPUTID_MAPPINGLABEL_CANCELBUILDPLANETMODULE"),
    Skinned(PlanetOpenUpgradeManagement, u"IDS_INFOCARD_PLANETOPENUPGRADEMANAGEMENT_NAME",
            u"IDS_INFOCARD_PLANETOPENUPGRADEMANAGEMENT_DESC",
            u"IDS_USERINPUTID_MAPPINGLABEL_PLANETOPENUPGRADEMANAGEMENT"),
    Skinned(PlanetCloseUpgradeManagement, u"IDS_INFOCARD_PLANETCLOSEUPGRADEMANAGEMENT_NAME",
            u"IDS_INFOCARD_PLANETCLOSEUPGRADEMANAGEMENT_DESC",
            u"IDS_USERINPUTID_MAPPINGLABEL_PLANETCLOSEUPGRADEMANAGEMENT"),
    Skinned(PlanetUpgradePopulation, u"IDS_INFOCARD_PLANETUPGRADEPOPULATION_NAME",
            u"IDS_INFOCARD_PLANETUPGRADEPOPULATION_DESC", u"IDS_USERINPUTID_MAPPINGLABEL_PLANETSTARTUPGRADE"),
    Skinned(PlanetUpgradeInfrastructure, u"IDS_INFOCARD_PLANETUPGRADEINFRASTRUCTURE_NAME",
            u"IDS_INFOCARD_PLANETUPGRADEINFRASTRUCTURE_DESC", u"IDS_USERINPUTID_MAPPINGLABEL_PLANETSTARTUPGRADE"),
    Skinned(PlanetUpgradeCivilianModules, u"IDS_INFOCARD_PLANETUPGRADECIVILIANMODULES_NAME",
            u"IDS_INFOCARD_PLANETUPGRADECIVILIANMODULES_DESC", u"IDS_USERINPUTID_MAPPINGLABEL_PLANETSTARTUPGRADE"),
    Skinned(PlanetUpgradeTacticalModules, u"IDS_INFOCARD_PLANETUPGRADETACTICALMODULES_NAME",
            u"IDS_INFOCARD_PLANETUPGRADETACTICALMODULES_DESC", u"IDS_USERINPUTID_MAPPINGLABEL_PLANETSTARTUPGRADE"),
    Skinned(PlanetUpgradeHome, u"IDS_INFOCARD_PLANETUPGRADEHOME_NAME", u"IDS_INFOCARD_PLANETUPGRADEHOME_DESC",
            u"IDS_USERINPUTID_MAPPINGLABEL_PLANETSTARTUPGRADE"),
    Skinned(PlanetUpgradeArtifactLevel, u"IDS_INFOCARD_PLANETUPGRADEARTIFACTLEVEL_NAME",
            u"IDS_INFOCARD_PLANETUPGRADEARTIFACTLEVEL_DESC", u"IDS_USERINPUTID_MAPPINGLABEL_PLANETSTARTUPGRADE"),
    Labelled(UserActionFamily::CancelPlanetUpgrade, u"IDS_USERINPUTID_MAPPINGLABEL_PLANETCANCELUPGRADE"),
    Skinned(BuildResourceAsteroidExtractor, u"IDS_INFOCARD_BUILDRESOURCEASTEROIDEXTRACTOR_NAME",
            u"IDS_INFOCARD_BUILDRESOURCEASTEROIDEXTRACTOR_DESCRIPTION",
            u"IDS_USERINPUTID_MAPPINGLABEL_BUILDRESOURCEASTEROIDEXTRACTOR"),
    Labelled(CancelBuildResourceAsteroidExtractor,
             u"IDS_USERINPUTID_MAPPINGLABEL_CANCELBUILDRESOURCEASTEROIDEXTRACTOR"),
    Skinned(ToggleIsAutoPlaceModuleActive, u"IDS_INFOCARD_TOGGLEISAUTOPLACEMODULEACTIVE_NAME",
            u"IDS_INFOCARD_TOGGLEISAUTOPLACEMODULEACTIVE_DESC"),
    Skinned(ToggleEmpireWindowStacked, u"IDS_INFOCARD_TOGGLEEMPIREWINDOWSTACKED_NAME",
            u"IDS_INFOCARD_TOGGLEEMPIREWINDOWSTACKED_DESC"),
    Skinned(Ping, u"IDS_INFOCARD_PING_NAME", u"IDS_INFOCARD_PING_DESC"),
    Skinned(PingAllyAttack, u"IDS_INFOCARD_ACTIONICONPINGALLYATTACK_NAME",
            u"IDS_INFOCARD_ACTIONICONPINGALLYATTACK_DESC"),
    Skinned(PingAllyDefend, u"IDS_INFOCARD_ACTIONICONPINGALLYDEFEND_NAME",
            u"IDS_INFOCARD_ACTIONICONPINGALLYDEFEND_DESC"),
    Skinned(PingAllyStop, u"IDS_INFOCARD_ACTIONICONPINGALLYSTOP_NAME", u"IDS_INFOCARD_ACTIONICONPINGALLYSTOP_DESC"),
    Skinned(SetRallyPoint, u"IDS_INFOCARD_SETRALLYPOINT_NAME", u"IDS_INFOCARD_SETRALLYPOINT_DESC"),
    Labelled(ClearRallyPoint, u"IDS_USERINPUTID_MAPPINGLABEL_CLEARRALLYPOINT"),
};

constexpr StringView userInput0MappingId = u"IDS_INFOCARD_STRINGINFO_USERINPUT0_MAPPING";
constexpr StringView userInputMappingWithNoLabelId = u"IDS_INFOCARD_STRINGINFO_USERINPUT_MAPPINGWITHNOLABEL";
constexpr StringView userInput0EmptyMappingId = u"IDS_INFOCARD_STRINGINFO_USERINPUT0_EMPTYMAPPING";
constexpr StringView userInput1MappingId = u"IDS_INFOCARD_STRINGINFO_USERINPUT1_MAPPING";
constexpr StringView userInput1EmptyMappingId = u"IDS_INFOCARD_STRINGINFO_USERINPUT1_EMPTYMAPPING";

const Color transparent = {0.0f, 0.0f, 0.0f, 0.0f};

const Brush* GetGroupMoveStateIcon(const HUDBrushes& brushes, const InfoCardInterfaceView& view)
{
    const std::optional<SelectionShare> state = view.GetGroupHyperspaceState();
    return state ? brushes.GetGroupMoveStateIconBrush(int(*state)) : nullptr;
}

const Brush* FindHeaderIcon(const HeaderEntry& entry, const HUDBrushes& brushes, const InfoCardInterfaceView& view)
{
    switch (entry.icon)
    {
    case None:
        return nullptr;
    case Skin:
        return brushes.GetUserActionIconBrush(entry.action);
    case ScreenShotModeButton:
        return view.GetScreenShotModeIcon();
    case GroupMoveState:
        return GetGroupMoveStateIcon(brushes, view);
    case SquadLaunchIcon:
        return GetSquadLaunchIconBrush();
    case SquadDockIcon:
        return GetSquadDockIconBrush();
    case OwnerLaunchAll0Icon:
        return GetSquadOwnerLaunchAllIconBrush(0);
    case OwnerLaunchAll1Icon:
        return GetSquadOwnerLaunchAllIconBrush(1);
    case OwnerDockAll0Icon:
        return GetSquadOwnerDockAllIconBrush(0);
    case OwnerDockAll1Icon:
        return GetSquadOwnerDockAllIconBrush(1);
    }
    return nullptr;
}

/// Scuttling a planet is told apart from scuttling a ship.
UserInputActionInfoCardHeader GetScuttleHeader(const HUDBrushes& brushes)
{
    const Selection* selection = Selection::Find();
    Entity* target = selection ? GetEntityForAction(*selection, ActionKind::Scuttle) : nullptr;
    const Brush* icon = brushes.GetUserActionIconBrush(ToggleScuttle);
    UserInputActionInfoCardHeader header;
    if (target && target->GetIPlanet())
    {
        header = InitUserInputActionInfoCardHeader(int(ToggleScuttle), icon, u"IDS_INFOCARD_TOGGLESCUTTLEPLANET_NAME",
                                                   u"IDS_INFOCARD_TOGGLESCUTTLEPLANET_DESC");
        header.mappingLabelStringId = u"IDS_USERINPUTID_MAPPINGLABEL_TOGGLESCUTTLEPLANET";
        return header;
    }
    header = InitUserInputActionInfoCardHeader(int(ToggleScuttle), icon, u"IDS_INFOCARD_TOGGLESCUTTLE_NAME",
                                               u"IDS_INFOCARD_TOGGLESCUTTLE_DESC");
    header.mappingLabelStringId = u"IDS_USERINPUTID_MAPPINGLABEL_TOGGLESCUTTLE";
    return header;
}

/// The squad that the local player may order, when it is sub-selected.
const ISquadDefinition* FindOrderableSubSelectedSquad()
{
    const Selection* selection = Selection::Find();
    Entity* subSelected = selection ? selection->GetSubSelectedEntity() : nullptr;
    const ISquad* squad = subSelected ? subSelected->GetISquad() : nullptr;
    if (!squad || !CanOrderEntity(*subSelected, ActionKind::SquadEntity))
        return nullptr;
    return &squad->GetSquadDefinition();
}

/// The squad type of the slot of the first selected owner of squads; null when it has no definition.
const ISquadDefinition* FindFirstOwnerSquadType(int slot)
{
    const Selection* selection = Selection::Find();
    if (!selection || slot < 0 || slot >= ISquadOwner::squadTypeCount)
        return nullptr;
    const EntityList owners = GetSelectedEntitiesForAction(*selection, ActionKind::Squads);
    const ISquadOwner* owner = owners.IsEmpty() ? nullptr : owners.Front()->GetISquadOwner();
    Entity* prototype = owner ? owner->GetSquadTypePrototype(slot) : nullptr;
    const ISquad* squad = prototype ? prototype->GetISquad() : nullptr;
    return squad ? &squad->GetSquadDefinition() : nullptr;
}

} // namespace

UserInputID ToUserInputAction(int value)
{
    return value >= 0 && value < int(UserInputID::Count) ? UserInputID(value) : UserInputID::Invalid;
}

UserInputActionInfoCardHeader GetUserInputActionInfoCardHeader(UserInputID action,
                                                               const InfoCardEnvironment& environment)
{
    const HUDBrushes brushes(environment.players);
    if (action == ToggleScuttle)
        return GetScuttleHeader(brushes);
    for (const HeaderEntry& entry : headerTable)
    {
        if (!IsHeaderOf(entry, action))
            continue;
        UserInputActionInfoCardHeader header = InitUserInputActionInfoCardHeader(
            int(action), FindHeaderIcon(entry, brushes, environment.GetInterface()), entry.nameId, entry.descriptionId);
        header.mappingLabelStringId = entry.mappingLabelId;
        return header;
    }
    UserInputActionInfoCardHeader header;
    header.actionId = int(action);
    return header;
}

const Brush* GetSquadLaunchIconBrush()
{
    const ISquadDefinition* squad = FindOrderableSubSelectedSquad();
    return squad ? squad->launchIcon.GetBrush() : nullptr;
}

const Brush* GetSquadDockIconBrush()
{
    const ISquadDefinition* squad = FindOrderableSubSelectedSquad();
    return squad ? squad->dockIcon.GetBrush() : nullptr;
}

const Brush* GetSquadOwnerLaunchAllIconBrush(int slot)
{
    const ISquadDefinition* squad = FindFirstOwnerSquadType(slot);
    return squad ? squad->launchIcon.GetBrush() : nullptr;
}

const Brush* GetSquadOwnerDockAllIconBrush(int slot)
{
    const ISquadDefinition* squad = FindFirstOwnerSquadType(slot);
    return squad ? squad->dockIcon.GetBrush() : nullptr;
}

void AddUserInputActionTitle(const UserInputActionInfoCardContext& context)
{
    const UserInputActionInfoCardHeader header =
        GetUserInputActionInfoCardHeader(context.valueA, context.layout.environment);
    // An action whose icon is not to be had now, such as a squad action without its squad, has no title.
    if (!header.icon || header.nameStringId.empty())
        return;
    AddInfoCardTitle(GetInfoCardText(header.nameStringId), context.layout, header.icon);
    context.layout.AddCategoryGap();
}

void AddUserInputActionDescription(const UserInputActionInfoCardContext& context)
{
    const UserInputActionInfoCardHeader header =
        GetUserInputActionInfoCardHeader(context.valueA, context.layout.environment);
    if (header.descriptionStringId.empty())
        return;
    const StringView text = GetInfoCardText(header.descriptionStringId);
    if (text.empty())
        return;
    AddInfoCardWrappedText(HUDColor::Get().GetHighlightColor(context.alpha), context.layout, text);
    context.layout.AddCategoryGap();
}

/// The keys bound to the action, or, for one that has none of its own, the keys of the grid slot that performs it.
FixedString<256> FormatActionKeys(const UserInputActionInfoCardHeader& header, const InfoCardInterfaceView& view)
{
    const UserInputID action = ToUserInputAction(header.actionId);
    const UserInputSystem* input = UserInputSystem::Find();
    if (!input || action == UserInputID::Invalid)
        return {};
    const FixedString<256> keys = input->FormatMappings(action);
    const UserInputID slotInput = view.GetGridSlotInput(action);
    if (!keys.IsEmpty() || slotInput == UserInputID::Invalid)
        return keys;
    return input->FormatMappings(slotInput);
}

bool HasUserInputMapping(const UserInputActionInfoCardHeader& header, const InfoCardInterfaceView& view)
{
    return !FormatActionKeys(header, view).IsEmpty();
}

InfoCardStringInfo MakeMappingLabelItem(const UserInputActionInfoCardHeader& header, float alpha)
{
    if (header.mappingLabelStringId.empty())
        return MakeInfoCardTextItem({}, transparent);
    return MakeInfoCardStringIdItem(header.mappingLabelStringId, HUDColor::Get().GetNormalColor(alpha));
}

InfoCardStringInfo MakeMappingItem(const UserInputActionInfoCardHeader& header, const InfoCardInterfaceView& view,
                                   float alpha)
{
    return MakeInfoCardTextItem(FormatActionKeys(header, view), HUDColor::Get().GetHighlightColor(alpha));
}

void AddUserInputMappingRows(const UserInputActionInfoCardContext& context)
{
    if (!Settings::Get().GetBool(SettingKey::ShowUserInputOnInfoCards) || context.valueA == UserInputID::Invalid)
        return;
    InfoCardLayout& layout = context.layout;
    const UserInputActionInfoCardHeader first =
        GetUserInputActionInfoCardHeader(context.valueA, context.layout.environment);
    const bool hasFirstLabel = !first.mappingLabelStringId.empty();
    const InfoCardInterfaceView& view = layout.environment.GetInterface();
    if (HasUserInputMapping(first, view))
    {
        const InfoCardStringInfo binding = MakeMappingItem(first, view, context.alpha);
        if (hasFirstLabel)
            AddInfoCardStringRowInWhite(userInput0MappingId, layout,
                                        {MakeMappingLabelItem(first, context.alpha), binding});
        else
            AddInfoCardStringRowInWhite(userInputMappingWithNoLabelId, layout, {binding});
    }
    else if (hasFirstLabel)
        AddInfoCardStringRowInWhite(userInput0EmptyMappingId, layout, {MakeMappingLabelItem(first, context.alpha)});

    if (context.valueB != UserInputID::Invalid)
    {
        const UserInputActionInfoCardHeader second =
            GetUserInputActionInfoCardHeader(context.valueB, context.layout.environment);
        if (!second.mappingLabelStringId.empty())
        {
            const InfoCardStringInfo label = MakeMappingLabelItem(second, context.alpha);
            if (HasUserInputMapping(second, view))
                AddInfoCardStringRowInWhite(userInput1MappingId, layout,
                                            {label, MakeMappingItem(second, view, context.alpha)});
            else
                AddInfoCardStringRowInWhite(userInput1EmptyMappingId, layout, {label});
        }
    }
    layout.AddCategoryGap();
}

void BuildUserInputActionInfoCard(const UserInputActionInfoCardContext& context)
{
    AddUserInputActionTitle(context);
    AddZoomToCursorStateRow(context);
    AddScreenShotModeStateRow(context);
    AddSquadOwnerStatusRows(context);
    AddSquadManagementRows(context);
    AddAutoAttackStateRow(context);
    AddAutoAttackRangeStateRow(context);
    AddCohesionRangeStateRow(context);
    AddGroupMoveStateRow(context);
    AddCapitalShipLevelPurchaseRows(context);
    AddNeedCapitalShipFactoriesLine(context);
    AddNeedFrigateFactoriesLine(context);
    AddPlanetUpgradePathRows(context);
    AddPlanetModuleSlotRows(context);
    AddSettingStateRow(context);
    AddPlanetUpgradeActionCard(context);
    AddUserInputActionDescription(context);
    AddCameraZoomTipRows(context);
    AddScuttleRefundRow(context);
    AddResearchScreenRows(context);
    AddRallyPointRow(context);
    AddUserInputMappingRows(context);
}

} // namespace Velk
