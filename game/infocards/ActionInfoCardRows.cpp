/*
 * Adds the rows that follow the description on the info card of a player's action, such as the
 * state of a toggle, the health of squads, upgrade stages or research queues. Most functions first
 * compare their kind of rows with the one that the input table gives for the action in
 * context.valueA, and do nothing on a mismatch, so a caller may run them in turn for any action.
 * They read the current selection, settings and local player when called and keep nothing between
 * calls. Rows go into the shared layout in call order, usually closed by a category gap.
 */
#include "game/infocards/ActionInfoCardRows.h"

#include "engine/media/input/InputState.h"
#include "engine/services/Settings.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/actions/ActionEligibility.h"
#include "game/hud/input/UserInputSystem.h"
#include "game/hud/input/UserInputTable.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/selection/Selection.h"
#include "game/infocards/EntityDisplayName.h"
#include "game/infocards/EntityGroupInfoCard.h"
#include "game/infocards/EntityInfoCard.h"
#include "game/infocards/InfoCardEnvironment.h"
#include "game/infocards/InfoCardInterfaceView.h"
#include "game/infocards/InfoCardLayout.h"
#include "game/infocards/PlanetUpgradeInfoCard.h"
#include "game/infocards/ResearchInfoCard.h"
#include "game/infocards/UserInputActionInfoCard.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/IPlanetModuleDefinition.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/planets/upgrades/PlanetUpgrade.h"
#include "game/planets/upgrades/PlanetUpgradePath.h"
#include "game/player/EntityGroup.h"
#include "game/player/IPlayer.h"
#include "game/player/race/IPlayerDef.h"
#include "game/player/research/PlayerResearch.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/combat/IScuttle.h"
#include "game/units/orders/IOrder.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/units/squads/ISquad.h"
#include "game/units/squads/ISquadOwner.h"
#include "game/view/colors/HUDColor.h"

#include <array>
#include <optional>

namespace Velk
{
namespace
{

using enum UserInputID;

/// A slot's squads fill this many rows at most; the rest only count toward the overflow row.
constexpr int maxSquadRows = 24;

constexpr StringView squadOverflowId = u"IDSEconomyInfoCardIndividualPlanetIncomeOverflow";

/// Whether the card's action shows the rows.
bool Shows(const UserInputActionInfoCardContext& context, UserActionCardRows rows)
{
    // Each action has one kind of rows in the input table, so of the functions that ask for
    // different kinds only one responds to a given action.
    return GetUserInputInfo(context.valueA).cardRows == rows;
}

/// A row of the identifier with one text in the colour, then a gap. A state without a text, such as the range of an
/// empty selection, shows an empty value.
void AddStateRow(const UserInputActionInfoCardContext& context, StringView rowId, StringView valueId,
                 const Color& colour)
{
    // An empty id becomes an empty text item instead of being looked up, so the row keeps its
    // label.
    const InfoCardStringInfo value =
        valueId.empty() ? MakeInfoCardTextItem({}, colour) : MakeInfoCardStringIdItem(valueId, colour);
    AddInfoCardStringRowInWhite(rowId, context.layout, {value});
    context.layout.AddCategoryGap();
}

Entity* GetEntityForAction(ActionKind kind)
{
    // No selection object is treated like a selection without a fitting entity: both give null,
    // and the callers need only one test.
    const Selection* selection = Selection::Find();
    return selection ? GetEntityForAction(*selection, kind) : nullptr;
}

Entity* GetSubSelectedEntity()
{
    const Selection* selection = Selection::Find();
    return selection ? selection->GetSubSelectedEntity() : nullptr;
}

const InfoCardEnvironment& GetEnvironment(const UserInputActionInfoCardContext& context)
{
    return context.layout.environment;
}

bool HasBuffBoolModifier(Entity& entity, BuffEntityBoolModifierType type)
{
    const IBuffContainer* buffs = entity.GetIBuffContainer();
    // An entity that can't carry buffs has no modifier, so the callers need not test for the
    // container first.
    return buffs && buffs->GetBoolModifier(type);
}

bool IsSquadDocked(Entity& owner, Entity& squad)
{
    // A squad without an order reads as Invalid, which is neither kind of docking order, so it
    // counts as launched unless its owner's fighters are kept from launching.
    const IOrder* order = squad.GetIOrder();
    const OrderType type = order ? order->GetCurrentOrderType() : OrderType::Invalid;
    // The order decides, not the place: a squad still on its way back already counts as docked. An
    // owner that can't launch fighters makes all its squads count as docked, whatever their
    // orders.
    return type == OrderType::Dock || type == OrderType::AutoDock ||
           HasBuffBoolModifier(owner, BuffEntityBoolModifierType::DisableFighterLaunch);
}

void AddSquadRow(const UserInputActionInfoCardContext& context, const InfoCardStringInfo& ownerName, Entity& owner,
                 Entity& squad, SquadStatusMode mode)
{
    if (mode == SquadStatusMode::DockedStatus)
    {
        const bool isDocked = IsSquadDocked(owner, squad);
        const InfoCardStringInfo status = isDocked
                                              ? MakeInfoCardStringIdItem(u"IDS_INFOCARD_SQUADOWNER_SQUADISDOCKED",
                                                                         GetInfoCardHighlightColor(context.layout))
                                              : MakeInfoCardStringIdItem(u"IDS_INFOCARD_SQUADOWNER_SQUADISLAUNCHED",
                                                                         GetInfoCardNormalColor(context.layout));
        AddInfoCardStringRowInWhite(u"IDS_INFOCARD_SQUADOWNER_SQUADISDOCKEDSTATUS", context.layout,
                                    {ownerName, status});
        return;
    }
    const ISquad* part = squad.GetISquad();
    const float maximum = part ? part->GetFullMaxHullPoints() : 0.0f;
    // `maximum` stays 0 when the entity has no squad part, so this test guards both the division
    // and the pointer. A squad with 30 of 120 hull points gives 0.25, and one without a maximum
    // shows 0 percent.
    const float ratio = maximum > 0.0f ? float(double(part->GetTotalHullPoints()) / maximum) : 0.0f;
    AddInfoCardStringRowInWhite(
        u"IDS_INFOCARD_SQUADOWNER_SQUADHEALTHSTATUS", context.layout,
        {ownerName, MakeInfoCardPercentItem(ratio, HUDColor::Get().GetHullColor(ratio, context.alpha))});
}

/// The planet's modules of the slot type, finished or not.
EntityList CollectModulesOfSlotType(const IPlanet& planet, PlanetUpgradeSlotType slotType)
{
    EntityList modules;
    for (Entity* module : planet.GetModules().GetModulesOwnedByPlanet())
    {
        // Modules are matched by the slot type of their definition. Entities in the list without a
        // module part are left out.
        const IPlanetModule* part = module->GetIPlanetModule();
        if (part && part->GetDefinition().slotType == slotType)
            modules.PushBack(module);
    }
    return modules;
}

/// The name of the first module of the race for the role; empty when there is none.
StringView FindFirstModuleName(Entity& player, PlanetModuleRoleType role, int playerIndex)
{
    // The player part is dereferenced without a check, so `player` must be a player entity.
    const auto& modules = player.GetIPlayer()->GetRace().entities.planetModuleInfo.modulesByRole[role];
    // The emptiness test must come before Front, which needs at least one entry. Only the first
    // name is tried: if it doesn't resolve, the result is an empty name, even if others follow.
    Entity* prototype = modules.IsEmpty() ? nullptr : EntitySystem::Get().ResolveDefName(modules.Front(), playerIndex);
    return prototype ? GetEntityDisplayName(prototype) : StringView();
}

} // namespace

void AddZoomToCursorStateRow(const UserInputActionInfoCardContext& context)
{
    if (!Shows(context, UserActionCardRows::ZoomToCursorState))
        return;
    // What a turn of the wheel would do now: Shift inverts the setting.
    const bool isOn = Settings::Get().GetBool(SettingKey::IsCameraZoomToCursor) != InputState::Get().IsShiftDown();
    AddStateRow(context, u"IDS_INFOCARD_CAMERA_ZOOMTOCURSOR",
                isOn ? u"IDS_INFOCARD_CAMERA_ZOOMTOCURSOR_ENABLED" : u"IDS_INFOCARD_CAMERA_ZOOMTOCURSOR_DISABLED",
                GetInfoCardPositiveColor(context.layout));
}

void AddScreenShotModeStateRow(const UserInputActionInfoCardContext& context)
{
    if (!Shows(context, UserActionCardRows::ScreenShotModeState))
        return;
    // The row tells whether the overlays are hidden at this moment, so it changes as soon as the
    // mode is toggled.
    const bool isOn = Settings::Get().AreOverlaysHidden();
    AddStateRow(context, u"IDS_INFOCARD_SCREENSHOTMODESTATUSSTRING",
                isOn ? u"IDS_INFOCARD_SCREENSHOTMODE_ENABLED" : u"IDS_INFOCARD_SCREENSHOTMODE_DISABLED",
                GetInfoCardPositiveColor(context.layout));
}

void AddSquadStatusRows(const UserInputActionInfoCardContext& context, int slot, SquadStatusMode mode)
{
    const Selection* selection = Selection::Find();
    // The slot comes from the input table or a caller's loop and indexes the squad types, so a
    // value outside 0 to squadTypeCount - 1 ends here without a row.
    if (!selection || slot < 0 || slot >= ISquadOwner::squadTypeCount)
        return;
    // Runs on across all selected owners, so the limit holds for the slot as a whole and not for
    // each ship.
    int counted = 0;
    for (Entity* owner : GetSelectedEntitiesForAction(*selection, ActionKind::Squads))
    {
        const InfoCardStringInfo ownerName =
            MakeInfoCardTextItem(GetEntityDisplayName(owner), GetInfoCardNormalColor(context.layout));
        // The squad owner part is dereferenced without a check, so the selection must list only
        // squad owners for ActionKind::Squads.
        for (Entity* squad : owner->GetISquadOwner()->GetSquadTypeInfo(slot).squads)
        {
            // Counted before the limit is tested, so the total goes on growing past it. With 26
            // squads, 24 get rows, and the count of 26 then brings the single overflow row.
            ++counted;
            if (counted <= maxSquadRows)
                AddSquadRow(context, ownerName, *owner, *squad, mode);
        }
    }
    if (counted > maxSquadRows)
        AddInfoCardStringRowInColor(squadOverflowId, GetInfoCardNormalColor(context.layout), context.layout);
}

void AddSquadOwnerStatusRows(const UserInputActionInfoCardContext& context)
{
    if (!Shows(context, UserActionCardRows::SquadsAboard))
        return;
    AddSquadStatusRows(context, GetUserInputInfo(context.valueA).slot, SquadStatusMode::DockedStatus);
    // The gap is added here and not in AddSquadStatusRows, so that a caller that lists several
    // slots gets one gap after the last of them.
    context.layout.AddCategoryGap();
}

void AddSquadManagementRows(const UserInputActionInfoCardContext& context)
{
    // Two kinds of rows are served here, so the kind is compared directly instead of through
    // Shows. Any other kind returns before the gap.
    const UserInputInfo& action = GetUserInputInfo(context.valueA);
    if (action.cardRows == UserActionCardRows::SquadHealth)
        AddSquadStatusRows(context, action.slot, SquadStatusMode::Health);
    else if (action.cardRows == UserActionCardRows::AllSquadsHealth)
        for (int slot = 0; slot < ISquadOwner::squadTypeCount; ++slot)
            AddSquadStatusRows(context, slot, SquadStatusMode::Health);
    else
        return;
    context.layout.AddCategoryGap();
}

void AddAutoAttackStateRow(const UserInputActionInfoCardContext& context)
{
    // The selection's share is used as the index, so the ids must stay in the order of
    // SelectionShare.
    static constexpr std::array<StringView, 3> stateIds = {u"IDS_AUTOATTACKSTATE_NONE", u"IDS_AUTOATTACKSTATE_SOME",
                                                           u"IDS_AUTOATTACKSTATE_ALL"};
    if (!Shows(context, UserActionCardRows::AutoAttackState))
        return;
    // Without a state there is no row and no gap either, unlike a state with an empty text, which
    // still shows its label.
    if (const std::optional<SelectionShare> state = context.layout.environment.GetInterface().GetAutoAttackState())
        AddStateRow(context, u"IDS_INFOCARD_CAPITALSHIPATTACK_AUTOATTACK", stateIds[std::size_t(*state)],
                    GetInfoCardHighlightColor(context.layout));
}

void AddAutoAttackRangeStateRow(const UserInputActionInfoCardContext& context)
{
    if (!Shows(context, UserActionCardRows::AutoAttackRangeState))
        return;
    // The state is a number whose text the interface supplies. That text may be empty, and
    // AddStateRow then leaves the value blank.
    if (const std::optional<int> state = context.layout.environment.GetInterface().GetAutoAttackRangeState())
        AddStateRow(context, u"IDS_INFOCARD_CAPITALSHIPATTACK_AUTOATTACKRANGE",
                    UserInterface::GetAutoAttackRangeStateStringId(*state), GetInfoCardHighlightColor(context.layout));
}

void AddCohesionRangeStateRow(const UserInputActionInfoCardContext& context)
{
    if (!Shows(context, UserActionCardRows::CohesionRangeState))
        return;
    if (const std::optional<int> state = context.layout.environment.GetInterface().GetCohesionRangeState())
        AddStateRow(context, u"IDS_INFOCARD_CAPITALSHIPATTACK_COHESIONRANGE",
                    UserInterface::GetCohesionRangeStateStringId(*state), GetInfoCardHighlightColor(context.layout));
}

void AddGroupMoveStateRow(const UserInputActionInfoCardContext& context)
{
    // Indexed by SelectionShare like the ids of the auto attack states, so both arrays depend on
    // the order of that enum.
    static constexpr std::array<StringView, 3> stateIds = {
        u"IDS_GROUPMOVESTATE_NONE_GROUPED", u"IDS_GROUPMOVESTATE_SOME_GROUPED", u"IDS_GROUPMOVESTATE_ALL_GROUPED"};
    if (!Shows(context, UserActionCardRows::GroupMoveState))
        return;
    if (const std::optional<SelectionShare> state = context.layout.environment.GetInterface().GetGroupHyperspaceState())
        AddStateRow(context, u"IDS_INFOCARD_CAPITALSHIPMOVE_GROUPHYPERSPACESTATUS", stateIds[std::size_t(*state)],
                    GetInfoCardHighlightColor(context.layout));
}

void AddCapitalShipLevelPurchaseRows(const UserInputActionInfoCardContext& context)
{
    if (!Shows(context, UserActionCardRows::CapitalShipLevel))
        return;
    InfoCardLayout& layout = context.layout;
    Entity* entity = GetEntityForAction(ActionKind::CapitalShipEntity);
    const ICapitalShip* ship = entity ? entity->GetICapitalShip() : nullptr;
    // Covers an empty selection as well as an entity that is no capital ship. The gap is still
    // added, so the card keeps its spacing.
    if (!ship)
    {
        layout.AddCategoryGap();
        return;
    }
    const int level = ship->GetExperienceLevel();
    // At the last level there is nothing left to buy, so the current level, progress, price and
    // time all give way to a single line.
    if (level >= ICapitalShip::maxExperienceLevel)
    {
        AddInfoCardStringRowInColor(u"IDS_INFOCARD_STRINGINFO_CAPITALSHIPMAXLEVELREACHED",
                                    GetInfoCardHighlightColor(context.layout), layout);
        layout.AddCategoryGap();
        return;
    }
    // Levels are stored from 0 but shown from 1: a new ship at level 0 reads as 1.
    AddInfoCardStringRowInWhite(u"IDS_INFOCARD_CAPITALSHIPCURRENTLEVEL", layout,
                                {MakeInfoCardNumberItem("%d", level + 1, GetInfoCardHighlightColor(context.layout))});
    layout.AddCategoryGap();

    // The card's setting for pending values is passed on, so the count follows the same view as
    // the other numbers on the card.
    const int queued = ship->GetQueuedPurchasedLevels(GetEnvironment(context).arePendingValuesShown);
    if (queued > 0)
    {
        AddInfoCardStringRowInWhite(
            u"IDS_INFOCARD_CURRENTLYUPGRADING_STATUS", layout,
            {MakeInfoCardPercentItem(ship->GetPurchaseLevelProgress(), GetInfoCardHighlightColor(context.layout))});
        layout.AddCategoryGap();
    }

    // With every level up to the last bought or queued, there is no further level to price.
    const int nextLevel = level + queued;
    if (nextLevel <= ICapitalShip::maxExperienceLevel)
    {
        const InfoCardEnvironment& environment = GetEnvironment(context);
        InfoCardStringInfo price;
        price.InitCredits(environment, ship->GetLevelPurchasePrice(nextLevel), environment.GetLocalPlayer());
        AddInfoCardStringRowInWhite(u"IDS_INFOCARD_UPGRADECOST", layout, {price});
    }
    // The time is one constant for all levels, so it doesn't depend on the ship. It is shown
    // without decimals: 45.0 reads as 45.
    const float time = GameplayConstantsSystem::Get().capitalShipData.purchaseNextLevelTime;
    AddInfoCardStringRowInWhite(u"IDS_INFOCARD_UPGRADETIME", layout,
                                {MakeInfoCardNumberItem("%.0f", time, GetInfoCardHighlightColor(context.layout))});
    layout.AddCategoryGap();
}

void AddNeedCapitalShipFactoriesLine(const UserInputActionInfoCardContext& context)
{
    if (!Shows(context, UserActionCardRows::NeedCapitalShipFactories))
        return;
    Entity* entity = GetEntityForAction(ActionKind::PlanetEntity);
    const IPlanet* planet = entity ? entity->GetIPlanet() : nullptr;
    // The line is a warning, so it appears only if there is a planet to look at and that planet
    // has no module of the role. One such module is enough to suppress it.
    if (!planet ||
        CountModulesOfRole(planet->GetModules().GetAllModules(), PlanetModuleRoleType::CapitalShipFactory, false) > 0)
        return;
    AddInfoCardTextLine(GetInfoCardNegativeColor(context.layout), context.layout,
                        GetInfoCardText(u"IDS_INFOCARD_NEEDCAPITALSHIPFACTORIES"));
    context.layout.AddCategoryGap();
}

void AddNeedFrigateFactoriesLine(const UserInputActionInfoCardContext& context)
{
    if (!Shows(context, UserActionCardRows::NeedFrigateFactories))
        return;
    // Starts from the subselected entity instead of the one chosen for the action, so whether it
    // takes planet orders has to be tested separately below.
    Entity* entity = GetSubSelectedEntity();
    const IPlanet* planet = entity ? entity->GetIPlanet() : nullptr;
    // The order of the tests matters: `planet` is null whenever `entity` is, so the entity is
    // dereferenced only after the first test has passed.
    if (!planet || !CanOrderEntity(*entity, ActionKind::PlanetEntity) ||
        CountModulesOfRole(planet->GetModules().GetAllModules(), PlanetModuleRoleType::FrigateFactory, false) > 0)
        return;
    AddInfoCardTextLine(GetInfoCardNegativeColor(context.layout), context.layout,
                        GetInfoCardText(u"IDS_INFOCARD_NEEDFRIGATEFACTORIES"));
    context.layout.AddCategoryGap();
}

void AddPlanetUpgradePathRows(const UserInputActionInfoCardContext& context)
{
    if (!Shows(context, UserActionCardRows::PlanetUpgradePaths))
        return;
    InfoCardLayout& layout = context.layout;
    Entity* entity = GetEntityForAction(ActionKind::PlanetEntity);
    const IPlanet* planet = entity ? entity->GetIPlanet() : nullptr;
    if (planet)
    {
        const bool includePending = GetEnvironment(context).arePendingValuesShown;
        // Each path gets a row, even one with no stage bought, and the order of the enum is the
        // order on the card.
        for (int type = 0; type < int(PlanetUpgradePathType::Count); ++type)
        {
            const PlanetUpgradePath& path = planet->GetUpgrade().GetPath(PlanetUpgradePathType(type));
            const int current = path.GetCurrentStage();
            const int queued = path.GetQueuedStageCount(includePending);
            const int last = path.GetLastStage();
            // A path at its last stage has both its numbers highlighted, which marks it as
            // complete. Stages that are only queued don't count toward this.
            const Color stageColour =
                current == last ? GetInfoCardHighlightColor(context.layout) : GetInfoCardNormalColor(context.layout);
            // Stays empty without queued stages, but is passed on all the same, because the row
            // takes four values in a fixed order. A path at stage 1 of 4 with two queued gives its
            // name, 1, "+ 2 " and 4.
            FixedString<32> queuedText;
            if (queued > 0)
                queuedText.Format("+ %d ", queued);
            AddInfoCardStringRowInWhite(
                u"IDS_USERINPUTINFOCARD_PLANETUPGRADEPATHSTATUS", layout,
                {MakeInfoCardStringIdItem(GetPlanetUpgradePathTypeStringId(PlanetUpgradePathType(type)),
                                          GetInfoCardNormalColor(context.layout)),
                 MakeInfoCardNumberItem("%d", current, stageColour),
                 MakeInfoCardTextItem(queuedText, GetInfoCardPositiveColor(context.layout)),
                 MakeInfoCardNumberItem("%d", last, stageColour)});
        }
    }
    // Outside the test for the planet, so the gap is added even when no row was.
    layout.AddCategoryGap();
}

void AddPlanetModuleSlotRows(const UserInputActionInfoCardContext& context)
{
    // One function serves both kinds of slots. The flag then picks the slot type, the label and
    // the kind of group value, and these three must agree.
    const bool isCivilian = Shows(context, UserActionCardRows::CivilianModuleSlots);
    if (!isCivilian && !Shows(context, UserActionCardRows::TacticalModuleSlots))
        return;
    Entity* entity = GetEntityForAction(ActionKind::PlanetEntity);
    const IPlanet* planet = entity ? entity->GetIPlanet() : nullptr;
    if (!planet)
        return;
    InfoCardLayout& layout = context.layout;
    const PlanetUpgradeSlotType slotType =
        isCivilian ? PlanetUpgradeSlotType::Civilian : PlanetUpgradeSlotType::Tactical;
    // The row with the maximum comes before the test for modules, so a planet without any still
    // shows how many slots it has.
    AddInfoCardStringRowInWhite(
        u"IDS_USERINPUTINFOCARD_PLANETMODULEMAXSLOTCOUNT", layout,
        {MakeInfoCardStringIdItem(isCivilian ? u"IDS_PLANETUPGRADEMODULESLOTTYPE_CIVILIAN"
                                             : u"IDS_PLANETUPGRADEMODULESLOTTYPE_TACTICAL",
                                  GetInfoCardNormalColor(context.layout)),
         MakeInfoCardNumberItem("%.0f", planet->GetUpgrade().GetMaxModuleSlotCount(slotType, false),
                                GetInfoCardPositiveColor(context.layout))});
    layout.AddCategoryGap();

    const EntityList modules = CollectModulesOfSlotType(*planet, slotType);
    // Returning here keeps an empty group, and a second gap, off the card.
    if (modules.IsEmpty())
        return;
    // The group exists only for this card: it lets the modules be listed by the same code that
    // lists other groups of entities.
    EntityGroup group;
    group.AddEntities(modules, true);
    BuildEntityGroupInfoCard({layout, group, layout.alpha},
                             isCivilian ? EntityGroupValueKind::CivilianModuleSlots
                                        : EntityGroupValueKind::TacticalModuleSlots,
                             false, true);
    layout.AddCategoryGap();
}

void AddSettingStateRow(const UserInputActionInfoCardContext& context)
{
    // The zoom to the cursor has a row of its own, which reads the Shift key too.
    if (!Shows(context, UserActionCardRows::None))
        return;
    // An action that toggles no setting has Invalid here and gets no row. The test also keeps
    // Invalid from being looked up in the settings.
    if (const SettingKey setting = GetUserInputInfo(context.valueA).toggledSetting; setting != SettingKey::Invalid)
        AddSettingValueRow(context, Settings::Get().GetBool(setting));
}

// Makes no test of the action's kind of rows, so the caller decides whether the row belongs on the
// card and which value it shows.
void AddSettingValueRow(const UserInputActionInfoCardContext& context, bool isOn)
{
    AddStateRow(context, u"IDS_INFOCARD_STRINGINFO_SETTINGVALUE",
                isOn ? u"IDS_INFOCARD_STRINGINFO_SETTINGON" : u"IDS_INFOCARD_STRINGINFO_SETTINGOFF",
                GetInfoCardHighlightColor(context.layout));
}

void AddPlanetUpgradeActionCard(const UserInputActionInfoCardContext& context)
{
    if (!Shows(context, UserActionCardRows::PlanetUpgrade))
        return;
    // The planet is dereferenced for the card's context, so both the entity and its planet part
    // are tested first. The path to describe comes from the action itself.
    if (Entity* planet = GetEntityForAction(ActionKind::PlanetEntity); planet && planet->GetIPlanet())
        BuildPlanetUpgradeInfoCard({context.layout, *planet, GetUserInputInfo(context.valueA).upgradePath});
}

void AddCameraZoomTipRows(const UserInputActionInfoCardContext& context)
{
    if (!Shows(context, UserActionCardRows::ZoomTips))
        return;
    const UserInputSystem* input = UserInputSystem::Find();
    // The farthest level is included, so there is one row more than its number: a farthest level
    // of 3 would give rows for 0, 1, 2 and 3.
    for (int level = 0; level <= CameraControl::farthestZoomLevel; ++level)
    {
        const UserInputID zoom = FindUserAction(UserActionFamily::ZoomLevel, level);
        // Without the input system the keys are left empty, and the tip of each level is still
        // shown.
        const FixedString<256> keys = input ? input->FormatMappings(zoom) : FixedString<256>();
        AddInfoCardStringRowInWhite(GetUserInputInfo(zoom).cardTipId, context.layout,
                                    {MakeInfoCardTextItem(keys, GetInfoCardHighlightColor(context.layout))});
    }
    context.layout.AddCategoryGap();
}

void AddScuttleRefundRow(const UserInputActionInfoCardContext& context)
{
    if (!Shows(context, UserActionCardRows::ScuttleRefund))
        return;
    Entity* entity = GetSubSelectedEntity();
    const IScuttle* scuttle = entity ? entity->GetIScuttle() : nullptr;
    // `scuttle` is null whenever `entity` is, so the entity may be dereferenced after the first
    // test. No refund is shown for an entity that a buff protects from scuttling or that can't be
    // given the order.
    if (!scuttle || HasBuffBoolModifier(*entity, BuffEntityBoolModifierType::CannotBeScuttled) ||
        !CanOrderEntity(*entity, ActionKind::Scuttle))
        return;
    InfoCardStringInfo refund;
    refund.InitPrice(scuttle->GetScuttleRefundPreview(), true);
    AddInfoCardStringRowInWhite(u"IDS_INFOCARD_STRINGINFO_REFUNDAMOUNT", context.layout, {refund});
    context.layout.AddCategoryGap();
}

void AddResearchLabCountRow(const UserInputActionInfoCardContext& context, PlanetModuleRoleType role,
                            ResearchField field)
{
    const InfoCardEnvironment& environment = GetEnvironment(context);
    // Tested here as well, since the function can be called on its own and dereferences the player
    // below.
    Entity* player = environment.GetLocalPlayer();
    if (!player)
        return;
    // The label is the name of the race's first module for the role, so it differs between races.
    // It stays empty if the race has none, and the count is still shown.
    const StringView name = FindFirstModuleName(*player, role, environment.players.GetActivePlayerIndex());
    // Counts queued labs together with finished ones, so the number rises as soon as a lab is
    // ordered.
    const int labs = player->GetIPlayer()->GetResearch().GetFieldInfo(field).builtAndQueuedModuleCount;
    AddInfoCardStringRowInWhite(u"IDS_INFOCARD_RESEARCHLABCOUNT", context.layout,
                                {MakeInfoCardTextItem(name, GetInfoCardNormalColor(context.layout)),
                                 MakeInfoCardNumberItem("%d", labs, GetInfoCardHighlightColor(context.layout))});
}

void AddResearchQueueRows(const UserInputActionInfoCardContext& context)
{
    // The player is fetched first so that one condition can turn away both a wrong kind of rows
    // and a missing player before the research is read.
    Entity* player = GetEnvironment(context).GetLocalPlayer();
    if (!Shows(context, UserActionCardRows::Research) || !player)
        return;
    const PlayerResearch& research = player->GetIPlayer()->GetResearch();
    for (int index = 0; index < int(ResearchField::Count); ++index)
    {
        const ResearchField field = ResearchField(index);
        // The subject being researched is listed first and marked by the `true` below, wherever it
        // stands in the queue.
        Entity* researching = research.FindFirstResearchableSubject(field);
        bool hasRows = false;
        if (researching)
        {
            AddQueuedResearchSubjectRow(context.layout, *researching, true);
            hasRows = true;
        }
        // Only the first occurrence is skipped, since the same subject may be queued for several
        // levels. With A in research and a queue of A, A, B, the rows are A as researching, then
        // A, then B.
        bool isResearchingSkipped = false;
        for (Entity* subject : research.GetQueue(field))
        {
            if (subject == researching && !isResearchingSkipped)
            {
                isResearchingSkipped = true;
                continue;
            }
            AddQueuedResearchSubjectRow(context.layout, *subject, false);
            hasRows = true;
        }
        // A field without research adds no rows and must add no gap either, or empty fields would
        // leave blank space on the card.
        if (hasRows)
            context.layout.AddCategoryGap();
    }
}

void AddResearchScreenRows(const UserInputActionInfoCardContext& context)
{
    // Labs and queues are the local player's.
    if (!Shows(context, UserActionCardRows::Research) || !GetEnvironment(context).GetLocalPlayer())
        return;
    // Both lab rows come before the queues and share one gap, which is why AddResearchLabCountRow
    // adds none itself.
    AddResearchLabCountRow(context, PlanetModuleRoleType::ResearchCombat, ResearchField::Combat);
    AddResearchLabCountRow(context, PlanetModuleRoleType::ResearchNonCombat, ResearchField::NonCombat);
    context.layout.AddCategoryGap();
    AddResearchQueueRows(context);
}

void AddRallyPointRow(const UserInputActionInfoCardContext& context)
{
    if (!Shows(context, UserActionCardRows::RallyPoint))
        return;
    // Uses the entity chosen for the rally order rather than for general planet orders. Without a
    // planet there is no row at all, not even the one for a missing rally point.
    Entity* entity = GetEntityForAction(ActionKind::SetRallyPoint);
    const IPlanet* planet = entity ? entity->GetIPlanet() : nullptr;
    if (!planet)
        return;
    // A planet without a rally target gets a row that says so, which sets it apart from a
    // selection that can't have one.
    if (Entity* rally = planet->GetRallyTarget())
    {
        // The target's name takes the display colour that the HUD gives the entity, worked out
        // from the players, rather than one of the card's own colours.
        const Color colour =
            HUDColor::Get().GetEntityDisplayColor(GetEnvironment(context).players, rally, context.alpha);
        AddInfoCardStringRowInWhite(u"IDS_INFOCARD_CURRENTRALLYPOINT", context.layout,
                                    {MakeInfoCardTextItem(GetEntityDisplayName(rally), colour)});
    }
    else
        AddInfoCardStringRowInWhite(u"IDS_INFOCARD_NORALLYPOINT", context.layout);
    context.layout.AddCategoryGap();
}

} // namespace Velk
