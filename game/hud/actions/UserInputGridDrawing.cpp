/*
 * Draws the action grid slot by slot: backdrop, icon, animated marks, passive overlay and finally
 * the counts, bars and badges of the slot's status. A slot says only what it stands for, so the
 * numbers are looked up at drawing time from the selection, the slot's planet or its ability.
 * Which slot field is set decides both the icon and the kind of status group. Each group is
 * gathered into one layered item under its own layer and then handed to the window painter. The
 * count helpers also serve the research buttons, which are drawn through a separate entry point
 * into a record that the caller supplies.
 */
#include "game/hud/actions/UserInputGridDrawing.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/media/fonts/Font.h"
#include "engine/media/fonts/FontSystem.h"
#include "engine/ui/brushes/Brush.h"
#include "engine/ui/brushes/BrushAnimationSystem.h"
#include "engine/ui/painter/LayeredItem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityDefinition.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/IHUD.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/actions/ActionEligibility.h"
#include "game/hud/actions/UserInputGrid.h"
#include "game/hud/actions/UserInputGridDef.h"
#include "game/hud/brushes/HUDBrushes.h"
#include "game/hud/icons/EntityIconDrawing.h"
#include "game/hud/icons/HUDIconBars.h"
#include "game/hud/icons/HUDIconDef.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/selection/Selection.h"
#include "game/planets/CanBuildPlanetModuleStatus.h"
#include "game/planets/CanRequestShipStatus.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/planets/records/PlanetUpgradePathType.h"
#include "game/planets/shipyard/PlanetCapitalShipManagement.h"
#include "game/planets/upgrades/CanQueueNextStageStatus.h"
#include "game/planets/upgrades/PlanetUpgrade.h"
#include "game/planets/upgrades/PlanetUpgradePath.h"
#include "game/player/research/IResearchSubject.h"
#include "game/units/fleets/IFleet.h"
#include "game/units/fleets/IFleetMember.h"
#include "game/units/orders/IOrder.h"
#include "game/units/orders/OrderType.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/units/squads/ISquad.h"
#include "game/units/squads/ISquadDefinition.h"
#include "game/units/squads/ISquadOwner.h"
#include "game/view/camera/CameraController.h"
#include "game/view/colors/HUDColor.h"
#include "game/view/scene/CameraSystem.h"

#include <algorithm>

namespace Velk
{
namespace
{

using Slot = UserInputGrid::SlotInfo;
using enum UserInputID;

/// The status groups' layers: each kind of group is drawn with its own.
enum class StatusLayer
{
    CapitalShipBuild = 34,
    FrigateBuild = 35,
    SquadBuild = 36,
    ModuleBuild = 37,
    ManagementCount = 38,
    Cooldown = 39,
    AbilityLevel = 40,
    PurchaseLevel = 41,
    Upgrade = 42,
    ModulesInOrbit = 43,
    Squadrons = 44,
    QueuedFrigates = 45,
    QueuedUpgrades = 46,
    InFleet = 47,
};

// Where a count sits in its area; a slot with two counts uses one corner for each, so that they
// don't overlap.
enum class Corner
{
    BottomRight,
    TopRight,
};

// Paths are walked as 0 to 5 and cast to PlanetUpgradePathType, so this has to stay in step with
// that enumeration.
constexpr int planetUpgradePathCount = 6;
// Compared with the experience level plus the queued levels, to highlight a queue that reaches the
// top.
constexpr int maxCapitalShipLevel = 9;

Color White(float alpha)
{
    return Color(NamedColor::White).WithAlpha(alpha);
}

// Null when the selection offers no entity for the kind, so callers check before use.
Entity* GetEntityOfKind(ActionKind kind)
{
    return GetEntityForAction(Selection::Get(), kind);
}

// An entity without an ability part counts as not passive.
bool IsPassive(Entity& ability)
{
    const IAbility* part = ability.GetIAbility();
    return part && part->GetDefinition().useCostType == UseCostType::Passive;
}

// Without a user interface every action counts as disabled.
bool IsEnabled(UserInputID action)
{
    const UserInterface* ui = UserInterface::Find();
    return ui && ui->IsUserInputActionEnabled(action, false);
}

// A missing brush draws nothing, which lets callers pass on the result of an icon lookup without
// checking it.
void PaintBrush(const Brush* brush, const Rectangle& area, const Color& color, bool enabled, bool focused)
{
    if (!brush)
        return;
    WindowPainter::Get().PaintBrushItem({.brush = brush,
                                         .area = area,
                                         .color = color,
                                         .mode = BrushDrawMode::StretchBoth,
                                         .flags = {.enabled = enabled, .focused = focused}});
}

/// The entity that a squad slot's squads belong to; its absence is told once a run.
Entity* FindSquadOwnerOfSlot(const Slot& slot)
{
    Entity* owner = GetEntityOfKind(ActionKind::Squads);
    // Shared by all squad slots, since drawing comes back here again and again and would otherwise
    // repeat the same error.
    static bool isSanityReported = false;
    if (!owner && !isSanityReported)
    {
        isSanityReported = true;
        ReportError("SanityCheckManageSquadType failed: ManageSquadType=%d", int(slot.squadActionKind));
    }
    return owner;
}

// A build slot shows the prototype's own HUD icon, while launch and dock slots take theirs from
// the squad definition. A missing owner, prototype or part gives null, and the slot is then drawn
// without an icon.
const Brush* GetSquadSlotIcon(const Slot& slot)
{
    Entity* owner = FindSquadOwnerOfSlot(slot);
    const ISquadOwner* squads = owner ? owner->GetISquadOwner() : nullptr;
    Entity* prototype = squads ? squads->GetSquadTypePrototype(slot.squadTypeIndex) : nullptr;
    if (!prototype)
        return nullptr;
    if (slot.squadActionKind == SquadSlotAction::BuildOrRemove)
        return prototype->GetIHUD() ? prototype->GetIHUD()->GetHUDIcon() : nullptr;
    const ISquad* squad = prototype->GetISquad();
    if (!squad)
        return nullptr;
    const ISquadDefinition& definition = squad->GetSquadDefinition();
    return (slot.squadActionKind == SquadSlotAction::LaunchAll ? definition.launchIcon : definition.dockIcon)
        .GetBrush();
}

const Brush* GetHUDIconOf(Entity* entity)
{
    const IHUD* hud = entity ? entity->GetIHUD() : nullptr;
    return hud ? hud->GetHUDIcon() : nullptr;
}

// The first field set in this order decides the icon, and iconBrush comes last, as the fallback
// for slots that stand for no entity.
void DrawSlotIcon(const Slot& slot, const Color& color)
{
    const Brush* icon = nullptr;
    bool enabled = IsEnabled(slot.leftClickAction);
    if (slot.ability)
    {
        const IAbility* ability = slot.ability->GetIAbility();
        const IHUD* hud = slot.ability->GetIHUD();
        // An ability that is toggled on shows its small icon in place of the normal one, which is
        // how the slot tells the two states apart.
        icon = hud ? (ability && ability->IsToggledOn() ? hud->GetSmallHUDIcon() : hud->GetHUDIcon()) : nullptr;
        // A passive ability is drawn enabled whatever the interface says of the slot's action.
        enabled = enabled || IsPassive(*slot.ability);
    }
    else if (slot.upgradeAbility)
        icon = GetHUDIconOf(slot.upgradeAbility);
    else if (slot.capitalShipPrototype)
        icon = GetHUDIconOf(slot.capitalShipPrototype);
    else if (slot.frigatePrototype)
        icon = GetHUDIconOf(slot.frigatePrototype);
    else if (slot.squadActionKind != SquadSlotAction::None)
        icon = GetSquadSlotIcon(slot);
    else if (slot.modulePrototype)
        icon = GetHUDIconOf(slot.modulePrototype);
    else
        icon = slot.iconBrush;
    PaintBrush(icon, slot.area, color, enabled, true);
}

// Slots without an icon brush can be in progress only through their ability; those with one are
// judged by their left-click action, and an action not listed in the switch never shows the mark.
bool IsActionInProgress(const Slot& slot)
{
    if (!slot.iconBrush)
    {
        if (!slot.ability)
            return false;
        const IAbility* ability = slot.ability->GetIAbility();
        Entity* owner = ability ? ability->GetOwner() : nullptr;
        const IOrder* orders = owner ? owner->GetIOrder() : nullptr;
        if (!orders)
            return false;
        const OrderType order = orders->GetCurrentOrderType();
        // The order type alone would mark each ability slot of the ship at once, so the name of
        // the ability in use must match this slot's as well.
        return (order == OrderType::UseTargetAbility || order == OrderType::UseTargetAbilityAuto) &&
               orders->GetCurrentAbilityDefName() == slot.ability->GetDefinition().GetName();
    }
    switch (slot.leftClickAction)
    {
    case Attack:
    {
        // Asks the one entity that the selection gives for attacking, not each selected unit.
        Entity* attacker = GetEntityOfKind(ActionKind::Attack);
        const IOrder* orders = attacker ? attacker->GetIOrder() : nullptr;
        const OrderType order = orders ? orders->GetCurrentOrderType() : OrderType::Invalid;
        return order == OrderType::Attack || order == OrderType::AttackAuto;
    }
    case Move:
        // A selection of which only a part is moving doesn't show the mark.
        return UserInterface::Get().GetMovingState() == SelectionShare::All;
    case CameraFocus:
    {
        const CameraSystem* cameras = CameraSystem::Find();
        return cameras && cameras->GetCameraInfo().GetController().IsFocusingEntity();
    }
    default:
        return false;
    }
}

// The mark stands for more than abilities: on icon slots it shows automatic spending of ability
// points, automatic attack or automatic joining of fleets.
bool IsAutoCastOn(const Slot& slot)
{
    const UserInterface& ui = UserInterface::Get();
    if (!slot.iconBrush)
    {
        const IAbility* ability = slot.ability ? slot.ability->GetIAbility() : nullptr;
        return ability && ability->IsAutoCastEnabled(true);
    }
    if (slot.leftClickAction == OpenManageInternals)
        return ui.IsAutoSpendAbilityPointsOn();
    if (slot.leftClickAction == Attack)
        return ui.IsSubSelectedAutoAttackOn();
    // Joining fleets is recognised by the right-click action, unlike the two cases above, so the
    // slot's left action doesn't matter here.
    return slot.rightClickAction == ToggleAutoJoinFleet && ui.IsSubSelectedAutoJoinFleetOn();
}

/// The animation's current frame at its own size, from the slot's centre plus the offset.
void DrawAnimationFrame(const Slot& slot, BrushAnimationId animation, Point offset, const Color& color)
{
    // The offset leads to the frame's top-left corner, not to its middle. In a slot centred on
    // (120, 520), a frame of 16 by 16 needs an offset of (-8, -8) to be centred, which puts its
    // corner at (112, 512).
    const Brush* frame = BrushAnimationSystem::Get().GetCurrentFrame(animation);
    if (!frame)
        return;
    const Point center = slot.area.GetCenter();
    const Point corner = {center.x + offset.x, center.y + offset.y};
    PaintBrush(frame, Rectangle::FromPositionAndSize(corner, frame->GetSize()), color, true, false);
}

/// Appends the count text in the corner of the area by the count-text rule.
void AddCount(LayeredItem& record, const Rectangle& area, StringView text, const Color& color, Corner corner)
{
    // The box is as wide as the text and one pixel taller than the line, and is measured back from
    // the right edge. With the area's right and bottom at 100, an offset of (2, 3), a text width
    // of 12 and a line height of 10, a bottom-right count covers 86 to 98 across and 86 to 97
    // down.
    const Font& font = FontSystem::Get().GetFont(FontId::HudIconNumberOverlay);
    const Point offset = HUDIconDef::Get().GetNumberOffset(area.GetWidth());
    const Size box = {font.GetTextWidth(text), font.GetLineHeight() + 1};
    const int right = area.right - offset.x;
    const int top = corner == Corner::BottomRight ? area.bottom - offset.y - box.height : area.top + offset.y;
    const Rectangle textArea = {right - box.width, top, right, top + box.height};
    record.AddText(
        {.text = WindowText(text),
         .area = textArea,
         .color = color,
         .font = FontId::HudIconNumberOverlay,
         .format = corner == Corner::BottomRight ? Font::GetBottomRightTextFormat() : Font::GetTopRightTextFormat()});
    WindowPainter::Get().OutlineArea(textArea, NamedColor::Red);
}

/// A count of at least one in decimal digits; an empty entry otherwise.
void AddPositiveCount(LayeredItem& record, const Rectangle& area, int count, const Color& color)
{
    // The empty entry takes the place of the text, so that a bar or badge appended afterwards
    // keeps its position in the record.
    if (count < 1)
    {
        record.AddEmpty();
        return;
    }
    WindowText text;
    text.Format("%d", count);
    AddCount(record, area, text, color, Corner::BottomRight);
}

// Null stands for no badge and still takes up one entry, as a missing count does.
void AddBadge(LayeredItem& record, const Rectangle& area, const Brush* brush, float alpha)
{
    if (brush)
        record.AddBrush({.brush = brush, .area = area, .color = White(alpha), .mode = BrushDrawMode::StretchBoth});
    else
        record.AddEmpty();
}

/// A slot's bar list laid out under its top edge, across its width and the definition's change to it.
void AddBar(LayeredItem& record, const Slot& slot, const UserInputGridDef& def, const HUDIconBarList& bars)
{
    // The origin is the bar's horizontal middle, not its left end. For a slot 40 wide with its top
    // at 500, an offset of 36 and a width modifier of -6 give a bar 34 wide at height 536.
    const Point origin = {slot.area.GetCenter().x, slot.area.top + def.barOffsetFromTop};
    DrawHUDIconBars(record, origin, slot.area.GetWidth() + def.barWidthModifier, bars);
}

// Hidden means an empty list, which is not the same as a fraction of 0: that still adds a bar. The
// colour follows the fraction too.
HUDIconBarList ConstructionBar(float fraction, float alpha, bool isShown)
{
    HUDIconBarList bars;
    if (isShown)
        bars.AddBar(fraction, HUDColor::Get().GetConstructionColor(fraction, alpha));
    return bars;
}

/// Draws one status group from the pieces that the function appends.
class StatusGroup
{
public:
    // Keeps references to the slot, definition and brushes, so a group must not outlive them;
    // DrawSlotStatus makes one for each slot and drops it on return.
    StatusGroup(const Slot& slot, const UserInputGridDef& def, const HUDBrushes& brushes, float alpha)
        : slot(slot), def(def), brushes(brushes), alpha(alpha)
    {}

    // Each case names the kind of entity that it reads, and its pieces rely on that entity having
    // the matching part. Actions not listed here add nothing.
    void DrawManagement()
    {
        switch (slot.leftClickAction)
        {
        case OpenManageInternals:
            return Draw(ActionKind::CapitalShipEntity, StatusLayer::ManagementCount, [&](LayeredItem& r, Entity& e) {
                AddPositiveCount(r, slot.area, e.GetICapitalShip()->GetUnspentAbilityPoints(true), White(alpha));
            });
        case OpenCapitalShipManagement:
            return Draw(ActionKind::BuildCapitalShip, StatusLayer::ManagementCount, [&](LayeredItem& r, Entity& e) {
                const PlanetCapitalShipManagement& ships = e.GetIPlanet()->GetShipManagement();
                // Capital ships are counted with -1 where the frigate case below passes its page
                // number.
                AddPositiveCount(r, slot.area, ships.CountQueuedShips(true, -1, true), White(alpha));
            });
        case OpenOrbitManagement0:
        case OpenOrbitManagement1:
            return Draw(ActionKind::BuildModule, StatusLayer::ModulesInOrbit, [&](LayeredItem& r, Entity& e) {
                // Both orbit buttons share this case, and the action tells which page of modules
                // to count. Only modules still under construction count: five on the page with
                // three finished show 2.
                const int orbit = slot.leftClickAction == OpenOrbitManagement0 ? 0 : 1;
                const IPlanet* planet = e.GetIPlanet();
                int building = 0;
                if (planet)
                    for (Entity* module : planet->GetModules().GetModulesOnPage(orbit))
                        building += module->GetIPlanetModule()->IsConstructionFinished() ? 0 : 1;
                AddPositiveCount(r, slot.area, building, HUDColor::Get().GetNormalColor(alpha));
            });
        case ChangeAutoAttackRange:
            return Draw(ActionKind::AutoAttackRange, StatusLayer::InFleet, [&](LayeredItem& r, Entity& e) {
                const IFleetMember* member = e.GetIFleetMember();
                Entity* fleet = member ? member->GetFleet() : nullptr;
                // The badge marks a member that follows another's lead; a fleet's own leader and a
                // unit without a fleet get none.
                const bool isLedByAnother = fleet && fleet->GetIFleet()->GetLeader() != &e;
                AddBadge(r, slot.area,
                         isLedByAnother ? brushes.GetHUDBrush(HUDBrushId::HUDIconOverlayInFleet) : nullptr, alpha);
            });
        case PurchaseNextLevel:
            return Draw(ActionKind::CapitalShipEntity, StatusLayer::PurchaseLevel, [&](LayeredItem& r, Entity& e) {
                const ICapitalShip& ship = *e.GetICapitalShip();
                const int queued = ship.GetQueuedPurchasedLevels(true);
                // Progress is asked for only while a level is queued. The bar is added in either
                // case, at 0 when nothing is queued.
                const float progress = queued > 0 ? ship.GetPurchaseLevelProgress() : 0.0f;
                AddBar(r, slot, def, ConstructionBar(progress, alpha, true));
                const HUDColor& colors = HUDColor::Get();
                // Level 6 with three levels queued makes 9 and is highlighted; with two queued it
                // makes 8 and keeps the normal colour.
                const bool reachesTop = ship.GetExperienceLevel() + queued == maxCapitalShipLevel;
                AddPositiveCount(r, slot.area, queued,
                                 reachesTop ? colors.GetHighlightColor(alpha) : colors.GetNormalColor(alpha));
            });
        case OpenManageSquadrons:
            return DrawSquadrons();
        case PlanetOpenUpgradeManagement:
            return Draw(ActionKind::PlanetEntity, StatusLayer::QueuedUpgrades, [&](LayeredItem& r, Entity& e) {
                const PlanetUpgrade& upgrade = e.GetIPlanet()->GetUpgrade();
                // The button stands for all paths together, so their queues are summed: two stages
                // on one path and one on another show 3.
                int queued = 0;
                for (int path = 0; path < planetUpgradePathCount; ++path)
                    queued += upgrade.GetPath(PlanetUpgradePathType(path)).GetQueuedStageCount(true);
                AddPositiveCount(r, slot.area, queued, HUDColor::Get().GetNormalColor(alpha));
            });
        case OpenFrigateManagement0:
        case OpenFrigateManagement1:
            return Draw(ActionKind::BuildFrigate, StatusLayer::QueuedFrigates, [&](LayeredItem& r, Entity& e) {
                const int page = slot.leftClickAction == OpenFrigateManagement0 ? 0 : 1;
                const PlanetCapitalShipManagement& ships = e.GetIPlanet()->GetShipManagement();
                AddPositiveCount(r, slot.area, ships.CountQueuedShips(false, page, false), White(alpha));
            });
        default:
            return;
        }
    }

    void DrawAbility()
    {
        if (slot.ability)
        {
            // The item is added even when no bar applies, because the ability is ready, is passive
            // or has no ability part.
            LayeredItem record{int(StatusLayer::Cooldown)};
            const IAbility* ability = slot.ability->GetIAbility();
            const float remaining = ability ? ability->GetCooldownRemainingPerc() : 0.0f;
            HUDIconBarList bars;
            if (ability && !IsPassive(*slot.ability) && remaining > 0.0f)
                bars.AddBar(remaining, HUDColor::Get().GetDeconstructionColor(remaining, alpha));
            AddBar(record, slot, def, bars);
            WindowPainter::Get().AddLayeredItem(record);
        }
        else if (slot.upgradeAbility)
        {
            LayeredItem record{int(StatusLayer::AbilityLevel)};
            const IAbility* ability = slot.upgradeAbility->GetIAbility();
            WindowText text;
            // Shows the level plus one, so a level of 0 reads 1 and a level of 2 reads 3; an
            // entity without an ability part reads 1 as well.
            text.Format("%d", ability ? ability->GetLevel(true) + 1 : 1);
            AddCount(record, slot.area, text, White(alpha), Corner::BottomRight);
            WindowPainter::Get().AddLayeredItem(record);
        }
    }

    // The count covers each selected squad owner, while the bar tells of a single squad, since the
    // progress of several can't be shown in one bar.
    void DrawSquadBuild()
    {
        const EntityList owners = GetSelectedEntitiesForAction(Selection::Get(), ActionKind::Squads);
        // Read once before the loop, so that all owners are counted by the same rule.
        const bool includePending = UserInterface::ArePendingValuesShownNow();
        int requested = 0;
        float progress = 0.0f;
        bool isProgressFound = false;
        for (Entity* owner : owners)
        {
            const ISquadOwner& squads = *owner->GetISquadOwner();
            const SquadTypeInfo& info = squads.GetSquadTypeInfo(slot.squadTypeIndex);
            requested += info.requested;
            if (includePending)
                for (const int change : info.pendingRequests)
                    requested += change;
            // The first owner with a squad of the type that lacks fighters tells how far the next one is built.
            for (Entity* squad : info.squads)
            {
                const ISquad* part = squad->GetISquad();
                // A separate flag is needed because a squad may be found with a progress of 0, and
                // a later squad must not replace it.
                if (!isProgressFound && part && part->GetRealFighterCount() < part->GetMaxNumFighters())
                {
                    progress = part->GetConstructionProgress();
                    isProgressFound = true;
                }
            }
        }
        LayeredItem record{int(StatusLayer::SquadBuild)};
        // Also covers requests that pending removals cancel out: 1 requested and a change of -1
        // leave no number.
        if (requested < 1)
            record.AddEmpty();
        else
            AddCount(record, slot.area, FormatEntityCount(requested), White(alpha), Corner::BottomRight);
        AddBar(record, slot, def, ConstructionBar(progress, alpha, progress > 0.0f));
        WindowPainter::Get().AddLayeredItem(record);
    }

    void DrawBuild()
    {
        // Launch and dock slots and empty ones end up here too, and leave without drawing since
        // they have nothing to build.
        if (!slot.planet)
            return;
        // The planet comes from the slot and not from the selection, so the status belongs to the
        // place where the slot builds.
        IPlanet* planet = slot.planet->GetIPlanet();
        if (!planet)
            return;
        if (slot.capitalShipPrototype)
            DrawShipBuild(*planet, slot.capitalShipPrototype->GetDefinition().GetName(), true);
        else if (slot.frigatePrototype)
            DrawShipBuild(*planet, slot.frigatePrototype->GetDefinition().GetName(), false);
        else if (slot.modulePrototype)
            DrawModuleBuild(*planet, slot.modulePrototype->GetDefinition().GetName());
    }

    void DrawUpgrade()
    {
        // Called for each slot after its other status, so this check is what keeps upgrade figures
        // off the slots of other pages.
        if (slot.upgradePathType == -1)
            return;
        Draw(ActionKind::PlanetEntity, StatusLayer::Upgrade, [&](LayeredItem& r, Entity& e) {
            const PlanetUpgradePath& path =
                e.GetIPlanet()->GetUpgrade().GetPath(PlanetUpgradePathType(slot.upgradePathType));
            // The bar is added even with nothing queued. Below it, the stages still queued stand
            // in the bottom-right corner and the stage already reached in the top-right one.
            AddBar(r, slot, def, ConstructionBar(path.GetQueuedProgress(true), alpha, true));
            AddCount(r, slot.area, FormatEntityCount(path.GetQueuedStageCount(true)), White(alpha),
                     Corner::BottomRight);
            AddCount(r, slot.area, FormatEntityCount(path.GetCurrentStage()), White(alpha), Corner::TopRight);
            // The overlay brush is picked from the reason why the next stage can or can't be
            // queued.
            AddBadge(r, slot.area, brushes.GetPlanetUpgradeOverlayBrush(path.GetCanQueueNextStageStatus(true, nullptr)),
                     alpha);
        });
    }

private:
    // Fetches the entity, lets the function append its pieces and submits the item. Without an
    // entity nothing is submitted, not even an empty item. The pieces run before this returns, so
    // they may capture the caller's locals by reference.
    template<class Pieces>
    void Draw(ActionKind kind, StatusLayer layer, const Pieces& pieces)
    {
        Entity* entity = GetEntityOfKind(kind);
        if (!entity)
            return;
        LayeredItem record{int(layer)};
        pieces(record, *entity);
        WindowPainter::Get().AddLayeredItem(record);
    }

    void DrawSquadrons()
    {
        // Sums over all selected owners, unlike the cases that ask for one entity. Ships with 3 of
        // 4 and 4 of 4 squads give 7 of 8 in the normal colour; 8 of 8 would be highlighted.
        const EntityList owners = GetSelectedEntitiesForAction(Selection::Get(), ActionKind::Squads);
        int count = 0;
        int maximum = 0;
        for (Entity* owner : owners)
        {
            const ISquadOwner* squads = owner->GetISquadOwner();
            count += squads->GetSquadCount(true);
            maximum += squads->GetMaxSquadCount();
        }
        LayeredItem record{int(StatusLayer::Squadrons)};
        // With no room for squads at all, a count of 0 would equal the maximum and be highlighted,
        // so this is tested first.
        if (maximum < 1)
            record.AddEmpty();
        else
        {
            const HUDColor& colors = HUDColor::Get();
            AddCount(record, slot.area, FormatEntityCountWithMax(count, maximum),
                     count == maximum ? colors.GetHighlightColor(alpha) : colors.GetNormalColor(alpha),
                     Corner::BottomRight);
        }
        WindowPainter::Get().AddLayeredItem(record);
    }

    void DrawShipBuild(const IPlanet& planet, const EntityDefName& name, bool isCapitalShip)
    {
        const PlanetCapitalShipManagement& ships = planet.GetShipManagement();
        // CountRequests and GetRequestProgress take a name for each family; the one that doesn't
        // apply gets this unset name. It is a local because the references below may bind to it
        // and are used until the end of the method.
        const EntityDefName none;
        const EntityDefName& capitalShip = isCapitalShip ? name : none;
        const EntityDefName& frigate = isCapitalShip ? none : name;
        LayeredItem record{int(isCapitalShip ? StatusLayer::CapitalShipBuild : StatusLayer::FrigateBuild)};
        AddPositiveCount(record, slot.area, ships.CountRequests(capitalShip, frigate, true), White(alpha));
        // The bar goes by this count and not by the number drawn above, which is asked for with
        // the other flag, so the two may differ. Progress is read only when there is a request to
        // report on.
        const bool isQueued = ships.CountRequests(capitalShip, frigate, false) > 0;
        const float progress = isQueued ? ships.GetRequestProgress(capitalShip, frigate) : 0.0f;
        AddBar(record, slot, def, ConstructionBar(progress, alpha, isQueued));
        const CanRequestShipStatus status = isCapitalShip
                                                ? ships.GetCanRequestCapitalShipStatus(name, {.includePending = true})
                                                : ships.GetCanRequestFrigateStatus(name, {.includePending = true});
        AddBadge(record, slot.area, brushes.GetPlanetBuildShipOverlayBrush(status), alpha);
        WindowPainter::Get().AddLayeredItem(record);
    }

    // Walks the planet's modules once and sorts those of this definition into finished and
    // unfinished. One finished and two others at 0.3 and 0.7 give 2 in the bottom corner, 1 in the
    // top corner and a bar at 0.7.
    void DrawModuleBuild(const IPlanet& planet, const EntityDefName& name)
    {
        int unfinished = 0;
        int finished = 0;
        float progress = 0.0f;
        for (Entity* module : planet.GetModules().GetAllModules())
        {
            if (module->GetDefinition().GetName() != name)
                continue;
            const IPlanetModule& part = *module->GetIPlanetModule();
            if (part.IsConstructionFinished())
                ++finished;
            else
            {
                ++unfinished;
                // The bar follows the module that is furthest along, whatever its place in the
                // list.
                progress = std::max(progress, part.GetConstructionPerc());
            }
        }
        LayeredItem record{int(StatusLayer::ModuleBuild)};
        // Two empty entries stand in for the two counts, so the bar and badge keep their places.
        // Once one module of the type exists both counts are written, even where one of them is 0.
        if (unfinished + finished == 0)
        {
            record.AddEmpty();
            record.AddEmpty();
        }
        else
        {
            AddCount(record, slot.area, FormatEntityCount(unfinished), White(alpha), Corner::BottomRight);
            AddCount(record, slot.area, FormatEntityCount(finished), White(alpha), Corner::TopRight);
        }
        AddBar(record, slot, def, ConstructionBar(progress, alpha, unfinished > 0));
        const CanBuildPlanetModuleStatus status = planet.GetModules().GetCanBuildModuleStatus(name, {});
        AddBadge(record, slot.area, brushes.GetPlanetModuleOverlayBrush(status), alpha);
        WindowPainter::Get().AddLayeredItem(record);
    }

    const Slot& slot;
    const UserInputGridDef& def;
    const HUDBrushes& brushes;
    float alpha;
};

// The icon brush is tested first here but last in DrawSlotIcon, so a slot that set both a brush
// and an entity would show the entity's icon with a management status. The upgrade status is
// separate from this choice and may follow any of the branches.
void DrawSlotStatus(const Slot& slot, const UserInputGridDef& def, const HUDBrushes& brushes, float alpha)
{
    StatusGroup group(slot, def, brushes, alpha);
    if (slot.iconBrush)
        group.DrawManagement();
    else if (slot.ability || slot.upgradeAbility)
        group.DrawAbility();
    else if (slot.squadActionKind == SquadSlotAction::BuildOrRemove)
        group.DrawSquadBuild();
    else
        group.DrawBuild();
    group.DrawUpgrade();
}

/// An empty slot's backdrop is drawn disabled.
void DrawSlotBackdrop(const Slot& slot, const Brush* backdrop, const Color& color)
{
    PaintBrush(backdrop, slot.area, color, slot.leftClickAction != Invalid, false);
}

void DrawSlotInProgressIndicator(const Slot& slot, const UserInputGridDef& def, const Color& color)
{
    if (IsActionInProgress(slot))
        DrawAnimationFrame(slot, def.actionInProgressBrushAnimation, def.actionInProgressIconOffsetFromCenter, color);
}

void DrawSlotAutoCastIndicator(const Slot& slot, const UserInputGridDef& def, const Color& color)
{
    if (IsAutoCastOn(slot))
        DrawAnimationFrame(slot, def.autoCastBrushAnimation, def.autoCastIconOffsetFromCenter, color);
}

void DrawSlotPassiveOverlay(const Slot& slot, const UserInputGridDef& def, const Color& color)
{
    // The overlay is drawn over the icon at full slot size, and only for a slot that uses the
    // ability, not for one that upgrades it.
    if (slot.ability && IsPassive(*slot.ability))
        PaintBrush(def.passiveAbilityOverlay.GetBrush(), slot.area, color, true, false);
}

void RenderSlot(const UserInputGrid& grid, const Slot& slot, const Brush* backdrop, const Color& color,
                const HUDBrushes& brushes)
{
    // Goes from back to front, so that the marks and the passive overlay come after the icon they
    // belong to. The status takes only the alpha of the colour: its counts and bars fade with the
    // grid but choose their own tints.
    const UserInputGridDef& def = grid.GetDef();
    DrawSlotBackdrop(slot, backdrop, color);
    DrawSlotIcon(slot, color);
    DrawSlotInProgressIndicator(slot, def, color);
    DrawSlotAutoCastIndicator(slot, def, color);
    DrawSlotPassiveOverlay(slot, def, color);
    DrawSlotStatus(slot, def, brushes, color.alpha);
    WindowPainter::Get().OutlineArea(slot.area, NamedColor::Green);
}

} // namespace

void DrawResearchSubjectButtonCounts(LayeredItem& record, const Rectangle& area, float alpha, Entity& subject)
{
    const IResearchSubject* research = subject.GetIResearchSubject();
    const bool includePending = UserInterface::ArePendingValuesShownNow();
    const int queued = research ? research->GetQueuedLevelCount(includePending) : 0;
    // A subject without a research part gets a status that is not among those shown below, which
    // together with its zero counts leads to the early return.
    const ResearchStatus status =
        research ? research->CanResearch(false, includePending) : ResearchStatus::ArtifactNotOwned;
    const int level = research ? research->GetEffectiveLevel() : 0;
    // Something queued is enough by itself. A subject that can't be afforded shows its counts at
    // level 2 but hides them at level 0, unless a level is queued.
    const bool isShown = queued >= 1 || status == ResearchStatus::Allowed ||
                         status == ResearchStatus::AlreadyMaxLevel || status == ResearchStatus::MaxLevelQueued ||
                         (status == ResearchStatus::NotAffordable && level > 0);
    if (!isShown)
    {
        // Two empty entries match the two that are written otherwise, so the caller's record grows
        // by the same number either way.
        record.AddEmpty();
        record.AddEmpty();
        return;
    }
    const Color normal = HUDColor::Get().GetNormalColor(alpha);
    AddCount(record, area, FormatEntityCount(queued), normal, Corner::BottomRight);
    // The research part can't be null here, since such a subject has already returned. The level
    // is left out at 0 and at the maximum, and an empty entry takes its place.
    if (level != 0 && !research->IsAtMaxLevel())
        AddCount(record, area, FormatEntityCount(level), normal, Corner::TopRight);
    else
        record.AddEmpty();
}

void RenderUserInputGrid(const UserInputGrid& grid, const HUDBrushes& brushes, const Brush* backdrop,
                         const Color& color)
{
    for (int index = 0; index < UserInputGrid::slotCount; ++index)
    {
        // Draws indexes 0 to 9; the stored third row has no area laid out and is passed over.
        if (UserInputGrid::IsInUse(UserInputGrid::GetSlotPosition(index)))
            RenderSlot(grid, grid.GetSlot(index), backdrop, color, brushes);
    }
}

} // namespace Velk
