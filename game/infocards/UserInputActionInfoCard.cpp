/*
 * Builds the info card of a user input action: a title with an icon, state rows, a description and
 * the bound keys. The title, description and key steps each derive a header from the action's
 * table row, and its icon and texts can depend on what is selected at that moment. Squad icons
 * come from the sub-selected squad or from the first selected owner of squads, and are null when
 * there is none. An action without keys of its own borrows those of its grid slot.
 * BuildUserInputActionInfoCard fixes the order of the parts.
 */
#include "game/infocards/UserInputActionInfoCard.h"

#include "engine/services/Settings.h"
#include "game/entity/Entity.h"
#include "game/hud/actions/ActionEligibility.h"
#include "game/hud/brushes/HUDBrushes.h"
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

namespace Velk
{
namespace
{

using enum UserInputID;

constexpr StringView userInput0MappingId = u"IDS_INFOCARD_STRINGINFO_USERINPUT0_MAPPING";
constexpr StringView userInputMappingWithNoLabelId = u"IDS_INFOCARD_STRINGINFO_USERINPUT_MAPPINGWITHNOLABEL";
constexpr StringView userInput0EmptyMappingId = u"IDS_INFOCARD_STRINGINFO_USERINPUT0_EMPTYMAPPING";
constexpr StringView userInput1MappingId = u"IDS_INFOCARD_STRINGINFO_USERINPUT1_MAPPING";
constexpr StringView userInput1EmptyMappingId = u"IDS_INFOCARD_STRINGINFO_USERINPUT1_EMPTYMAPPING";

const Color transparent = {0.0f, 0.0f, 0.0f, 0.0f};

const Brush* GetGroupMoveStateIcon(const HUDBrushes& brushes, const InfoCardInterfaceView& view)
{
    // The state is optional: with no value there is no icon, and hence no title for an action that
    // uses it.
    const std::optional<SelectionShare> state = view.GetGroupHyperspaceState();
    return state ? brushes.GetGroupMoveStateIconBrush(int(*state)) : nullptr;
}

// The table row decides where the icon comes from. Sources that depend on the selection or the
// interface can return null, and so does a row whose cardIcon has no case here;
// AddUserInputActionTitle then leaves the title out.
const Brush* FindCardIcon(UserInputID action, const HUDBrushes& brushes, const InfoCardInterfaceView& view)
{
    const UserInputInfo& row = GetUserInputInfo(action);
    switch (row.cardIcon)
    {
    case UserActionCardIcon::Own:
        return brushes.GetUserActionIconBrush(action);
    case UserActionCardIcon::ScreenShotModeButton:
        return view.GetScreenShotModeIcon();
    case UserActionCardIcon::GroupMoveState:
        return GetGroupMoveStateIcon(brushes, view);
    case UserActionCardIcon::SquadLaunch:
        return GetSquadLaunchIconBrush();
    case UserActionCardIcon::SquadDock:
        return GetSquadDockIconBrush();
    case UserActionCardIcon::OwnerSquadsLaunch:
        return GetSquadOwnerLaunchAllIconBrush(row.slot);
    case UserActionCardIcon::OwnerSquadsDock:
        return GetSquadOwnerDockAllIconBrush(row.slot);
    }
    return nullptr;
}

/// Scuttling a planet is told apart from scuttling a ship, which the row's texts tell.
void TellScuttledPlanet(UserInputActionInfoCardHeader& header)
{
    const Selection* selection = Selection::Find();
    // Asks for the entity that the scuttle action would act on, which need not be the first one
    // selected. Without a selection, without such an entity, or when it is not a planet, the
    // header keeps the texts of the table row.
    Entity* target = selection ? GetEntityForAction(*selection, ActionKind::Scuttle) : nullptr;
    if (!target || !target->GetIPlanet())
        return;
    header.nameStringId = u"IDS_INFOCARD_TOGGLESCUTTLEPLANET_NAME";
    header.descriptionStringId = u"IDS_INFOCARD_TOGGLESCUTTLEPLANET_DESC";
    header.mappingLabelStringId = u"IDS_USERINPUTID_MAPPINGLABEL_TOGGLESCUTTLEPLANET";
}

/// The squad that the local player may order, when it is sub-selected.
const ISquadDefinition* FindOrderableSubSelectedSquad()
{
    const Selection* selection = Selection::Find();
    Entity* subSelected = selection ? selection->GetSubSelectedEntity() : nullptr;
    const ISquad* squad = subSelected ? subSelected->GetISquad() : nullptr;
    // Being sub-selected is not enough: the squad must also accept orders, otherwise its launch
    // and dock icons are withheld.
    if (!squad || !CanOrderEntity(*subSelected, ActionKind::SquadEntity))
        return nullptr;
    return &squad->GetSquadDefinition();
}

/// The squad type of the slot of the first selected owner of squads; null when it has no definition.
const ISquadDefinition* FindFirstOwnerSquadType(int slot)
{
    const Selection* selection = Selection::Find();
    // The slot comes from the input table and is used as a squad type, so a value outside 0 to
    // squadTypeCount - 1 is refused before the lookup.
    if (!selection || slot < 0 || slot >= ISquadOwner::squadTypeCount)
        return nullptr;
    // Only the first suitable owner is asked. If the selection mixes owners with different squads
    // in this slot, the icon shows the first one's type.
    const EntityList owners = GetSelectedEntitiesForAction(*selection, ActionKind::Squads);
    const ISquadOwner* owner = owners.IsEmpty() ? nullptr : owners.Front()->GetISquadOwner();
    Entity* prototype = owner ? owner->GetSquadTypePrototype(slot) : nullptr;
    const ISquad* squad = prototype ? prototype->GetISquad() : nullptr;
    return squad ? &squad->GetSquadDefinition() : nullptr;
}

} // namespace

UserInputID ToUserInputAction(int value)
{
    // Count itself is already out of range. Negative values and those from Count upward become
    // Invalid, so the cast never produces a value outside the enumeration's real entries.
    return value >= 0 && value < int(UserInputID::Count) ? UserInputID(value) : UserInputID::Invalid;
}

UserInputActionInfoCardHeader GetUserInputActionInfoCardHeader(UserInputID action,
                                                               const InfoCardEnvironment& environment)
{
    const UserInputInfo& row = GetUserInputInfo(action);
    // Only a title shows the icon, and an action whose button shows another card has none.
    const Brush* icon = row.cardNameId.empty()
                            ? nullptr
                            : FindCardIcon(action, HUDBrushes(environment.players), environment.GetInterface());
    // The action travels in the header as an int, which FormatActionKeys later turns back with
    // ToUserInputAction.
    UserInputActionInfoCardHeader header =
        InitUserInputActionInfoCardHeader(int(action), icon, row.cardNameId, row.cardDescriptionId);
    header.mappingLabelStringId = GetUserActionKeyLabelId(action);
    // Must come after the mapping label has been set, because for a planet it replaces that label
    // along with the name and the description.
    if (action == ToggleScuttle)
        TellScuttledPlanet(header);
    return header;
}

// Launching and docking read the same squad definition and differ only in the icon taken from it.
// The result is null when no squad that can be ordered is sub-selected.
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

// Unlike GetSquadLaunchIconBrush, this looks at the owners of squads in the selection, not at a
// sub-selected squad. The slot picks the squad type.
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
    // An id may be present and still lead to an empty text. Testing the text as well keeps an
    // empty block and its gap off the card.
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
    // An empty result means "no keys" to the callers, whether the input system does not exist, the
    // action is out of range or nothing is bound.
    if (!input || action == UserInputID::Invalid)
        return {};
    const FixedString<256> keys = input->FormatMappings(action);
    const UserInputID slotInput = view.GetGridSlotInput(action);
    // The action's own keys win. The grid slot's keys are used only when there are none of its own
    // and the view knows a slot for the action; that slot's keys can be empty as well.
    if (!keys.IsEmpty() || slotInput == UserInputID::Invalid)
        return keys;
    return input->FormatMappings(slotInput);
}

bool HasUserInputMapping(const UserInputActionInfoCardHeader& header, const InfoCardInterfaceView& view)
{
    // Uses the same lookup as MakeMappingItem, so an action reached only through its grid slot
    // also counts as mapped, and a row chosen on this answer has keys to show.
    return !FormatActionKeys(header, view).IsEmpty();
}

InfoCardStringInfo MakeMappingLabelItem(const UserInputActionInfoCardHeader& header, float alpha)
{
    // Keeps the item in place with an empty, fully transparent text, so a row that expects a label
    // still receives one.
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
    // Both the player's setting and a valid first action are required. When valueA is Invalid,
    // valueB is not looked at.
    if (!Settings::Get().GetBool(SettingKey::ShowUserInputOnInfoCards) || context.valueA == UserInputID::Invalid)
        return;
    InfoCardLayout& layout = context.layout;
    const UserInputActionInfoCardHeader first =
        GetUserInputActionInfoCardHeader(context.valueA, context.layout.environment);
    const bool hasFirstLabel = !first.mappingLabelStringId.empty();
    const InfoCardInterfaceView& view = layout.environment.GetInterface();
    // The first action has four outcomes: label and keys, keys alone, label alone with the text
    // for an empty mapping, or no row when it has neither.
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
        // A second action without a label gets no row even if keys are bound to it, whereas the
        // first one can show its keys alone.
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
    // Closes the section once for both actions, whichever of the rows above were added.
    layout.AddCategoryGap();
}

// Calls the steps in the order in which they are to add their rows. Each takes the same context
// and decides for itself whether it applies, as the title, description and mapping steps do by
// returning early, so no choice by action is made here.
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
    // The description follows the state, cost and upgrade steps, so what changes during play is
    // added ahead of the fixed text, and the keys come last.
    AddUserInputActionDescription(context);
    AddCameraZoomTipRows(context);
    AddScuttleRefundRow(context);
    AddResearchScreenRows(context);
    AddRallyPointRow(context);
    AddUserInputMappingRows(context);
}

} // namespace Velk
