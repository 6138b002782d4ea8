/*
 * Turns the state of an entity into the layers of its HUD icon: frame and fill, status bars, theme
 * icon, corner badges and count texts. The small helpers in the unnamed namespace each answer one
 * question about the entity, and the Draw functions order those answers by priority and append the
 * results to a LayeredItem. Apart from the bars, a Draw function adds a fixed number of entries to
 * the record, using empty ones where there is nothing to show. What is shown depends on the local
 * player's ownership and knowledge, and on the shared cursor, selection and blink state of the
 * HUD.
 */
#include "game/hud/icons/EntityIconDrawing.h"

#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/Brush.h"
#include "engine/ui/painter/LayeredItem.h"
#include "game/abilities/IAbility.h"
#include "game/entity/Entity.h"
#include "game/entity/IMainViewIcon.h"
#include "game/entity/IPing.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/hud/bottombar/BottomWindow.h"
#include "game/hud/icons/HUDIconBars.h"
#include "game/hud/icons/HUDIconDef.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/root/HUD.h"
#include "game/hud/selection/Selection.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/IPlanetDefinition.h"
#include "game/planets/PlanetArtifacts.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/IPlanetModuleDefinition.h"
#include "game/planets/upgrades/PlanetUpgrade.h"
#include "game/planets/upgrades/PlanetUpgradePath.h"
#include "game/planets/upgrades/PlanetUpgradePathStageDef.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/player/appearance/PlayerThemesDef.h"
#include "game/player/appearance/records/PlayerThemeType.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/player/records/ResourceType.h"
#include "game/player/research/IResearchSubject.h"
#include "game/rules/GameClock.h"
#include "game/rules/LocalPlayer.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/combat/IDamage.h"
#include "game/units/combat/IScuttle.h"
#include "game/units/fleets/IFleet.h"
#include "game/units/fleets/IFleetMember.h"
#include "game/units/interface/IUserInterface.h"
#include "game/units/orders/IOrder.h"
#include "game/units/orders/OrderType.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/units/squads/ISquad.h"
#include "game/units/squads/ISquadOwner.h"
#include "game/view/colors/HUDColor.h"
#include "game/view/overlays/HUDIconOverlayDef.h"

namespace Velk
{
namespace
{

constexpr Color white = {1.0f, 1.0f, 1.0f, 1.0f};

/// The blink runs from one colour of a busy pair to the other and back once a second.
constexpr float busyBlinkRate = 2.0f; ///< Per second.

/// A planet's new rally target blinks for this long.
constexpr double rallyHighlightSeconds = 4.0; ///< Game time.

int GetLocalPlayerIndex()
{
    return LocalPlayer::Get().GetIndex();
}

// Gives -1 for an entity that cannot be owned, which ChooseBusyPair treats like one without an
// owner.
int GetOwnerIndex(Entity& entity)
{
    const IPlayerOwned* owned = entity.GetIPlayerOwned();
    return owned ? owned->GetPlayerIndex() : -1;
}

bool IsOwnedByLocalPlayer(Entity& entity)
{
    const int local = GetLocalPlayerIndex();
    // The test against none comes first, so that without a local player nothing counts as owned,
    // whatever index an unowned entity reports.
    return local != LocalPlayer::none && GetOwnerIndex(entity) == local;
}

Color WithAlpha(Color color, float alpha)
{
    return HUDColor::Scaled(color, alpha);
}

// Adds exactly one entry in either case, so the entries that follow keep their positions in the
// record when a brush is missing.
void AddBrushOrEmpty(LayeredItem& record, const Brush* brush, const Rectangle& area, const Color& color)
{
    if (brush)
        record.AddBrush({.brush = brush, .area = area, .color = color, .mode = BrushDrawMode::StretchBoth});
    else
        record.AddEmpty();
}

Entity* GetEntityUnderCursor()
{
    const UserInterface* ui = UserInterface::Find();
    return ui ? ui->GetEntityUnderCursor() : nullptr;
}

Entity* GetSubSelectedEntity()
{
    const Selection* selection = Selection::Find();
    return selection ? selection->GetSubSelectedEntity() : nullptr;
}

bool IsMarkedSelected(Entity& entity)
{
    const IUserInterface* marks = entity.GetIUserInterface();
    return marks && marks->IsSelected();
}

/// Inside the box being dragged, an entity looks as if the cursor were on it: the release would select it.
bool IsMarkedBandBoxed(Entity& entity)
{
    const IUserInterface* marks = entity.GetIUserInterface();
    return marks && marks->IsBandBoxed();
}

/// A fleet is selected through its leader.
Entity* GetSelectionEntity(Entity& entity)
{
    // The leader can be null here, so callers have to test the result before they use it.
    const IFleet* fleet = entity.GetIFleet();
    return fleet ? fleet->GetLeader() : &entity;
}

/// The colour between the pair's Max and Min entries where the one blink of the program stands now.
Color GetBusyUnderlayBlinkColor(BusyUnderlay max, BusyUnderlay min, float alpha)
{
    const HUDColor& colors = HUDColor::Get();
    HUD* hud = HUD::Find();
    // Without a HUD there is no fader, and the colour stays at the pair's Max end.
    float t = 0.0f;
    if (hud)
    {
        // The fader belongs to the HUD and is shared by all busy icons, which makes them blink in
        // step. At a rate of 2 per second it crosses its range in half a second, so there and back
        // takes one second.
        Fader& blink = hud->GetBusyBlink();
        blink.Update(busyBlinkRate, Fader::AtEnd::Reverse);
        t = blink.GetValue();
    }
    return Color::Lerp(WithAlpha(colors.busyUnderlayColors[max], alpha),
                       WithAlpha(colors.busyUnderlayColors[min], alpha), t);
}

bool IsPingShowing(Entity& entity)
{
    const IPing* ping = entity.GetIPing();
    // A last ping time of zero means no ping, even if the ping reports itself active.
    return ping && ping->GetLastPingTime() > 0.0f && ping->IsPingActive();
}

bool IsUnderAttack(Entity& entity)
{
    const IDamage* damage = entity.GetIDamage();
    const IPlanet* planet = entity.GetIPlanet();
    // Either sign is enough: damage for an entity that can be damaged, or a recent bombing for a
    // planet.
    return (damage && damage->WasRecentlyDamaged()) || (planet && planet->WasRecentlyBombed(true));
}

/// As the local player last saw the planet's orbit, enemies there can do damage.
bool IsThreatened(Entity& entity)
{
    IOrbitBody* body = entity.GetIOrbitBody();
    // Limited to planets, although other entities may have an orbit body as well.
    if (!entity.GetIPlanet() || !body)
        return false;
    // The answer rests on the player's stored sighting, not on what is in orbit now. No record for
    // the local player means no threat.
    const PlayerOrbitBodyInfo* info = body->GetAllPlayerInfo().Find(GetLocalPlayerIndex());
    return info && info->lastDetectedFleetInfoOfEnemyEntities.GetTotalDps() > 0.0f;
}

bool IsDocking(Entity& entity)
{
    const IOrder* orders = entity.GetIOrder();
    if (!orders)
        return false;
    const OrderType order = orders->GetCurrentOrderType();
    return order == OrderType::Dock || order == OrderType::AutoDock;
}

bool IsCultureTakingOver(Entity& entity)
{
    const IPlanet* planet = entity.GetIPlanet();
    // Both conditions must hold: allegiance has to be falling and already at or below the warning
    // level. With a warning level of 0.25, a planet at 0.2 that is recovering does not count, nor
    // does one at 0.4 that is falling.
    return planet && planet->GetAllegianceRate() < 0.0f &&
           planet->GetAllegiance() <= GameplayConstantsSystem::Get().planetData.planetCultureTakeOverPercWarning;
}

bool IsNewRallyTarget(Entity& entity)
{
    IMainViewIcon* icon = entity.GetIMainViewIcon();
    if (!icon)
        return false;
    const double age = GameClock::Get().GetGameTime() - icon->GetHighlightTime();
    // A highlight set at 100 counts from 100 up to, but not including, 104. A highlight time later
    // than the clock gives a negative age and does not count.
    return age >= 0.0 && age < rallyHighlightSeconds;
}

bool IsHoveredGameEventEntity(const Entity& entity)
{
    const HUD* hud = HUD::Find();
    const BottomWindow* bar = hud ? hud->GetWindow<BottomWindow>() : nullptr;
    return bar && bar->DoesHoveredButtonApplyToEntity(entity);
}

/// The first busy pair that applies, Max first; none for an entity that is not busy.
std::optional<std::pair<BusyUnderlay, BusyUnderlay>> ChooseBusyPair(Entity& entity)
{
    using enum BusyUnderlay;
    // Tested before ownership, so a ping shows on anyone's entity and outranks the other states.
    if (IsPingShowing(entity))
        return std::pair{PingMax, PingMin};
    // The next four states are shown for the local player's own entities alone. The order decides
    // between them: an own planet that is both bombed and threatened blinks in the attacking
    // colours.
    const bool isOwn = IsOwnedByLocalPlayer(entity);
    if (isOwn && IsUnderAttack(entity))
        return std::pair{AttackingMax, AttackingMin};
    if (isOwn && IsThreatened(entity))
        return std::pair{WarningMax, WarningMin};
    if (isOwn && IsDocking(entity))
        return std::pair{DockingMax, DockingMin};
    if (isOwn && IsCultureTakingOver(entity))
        return std::pair{PlanetCultureTakeOverWarningMax, PlanetCultureTakeOverWarningMin};
    // Unowned entities can be rally targets too, so -1 is let through here; those of other players
    // are not.
    if ((isOwn || GetOwnerIndex(entity) == -1) && IsNewRallyTarget(entity))
        return std::pair{RalliedToMax, RalliedToMin};
    // Comes last and asks nothing about the owner, so hovering an event's button marks its entity
    // only if no state above applies.
    if (IsHoveredGameEventEntity(entity))
        return std::pair{CursorOverGameEventMax, CursorOverGameEventMin};
    return std::nullopt;
}

bool IsVisibleToActivePlayer(Entity& entity)
{
    const Galaxy* galaxy = entity.GetGalaxy();
    return galaxy && galaxy->GetSensorSystem().IsVisibleToActivePlayer(entity);
}

void AddScuttleBar(HUDIconBarList& list, Entity& entity, float alpha)
{
    const IScuttle* scuttle = entity.GetIScuttle();
    if (!scuttle || !scuttle->IsScuttleActive())
        return;
    const float progress = scuttle->GetScuttleProgress();
    list.AddBar(progress, HUDColor::Get().GetDeconstructionColor(progress, alpha));
}

// The entity must be a planet. Health needs sight of it and allegiance needs ownership, so a
// foreign planet gets one bar while visible and none otherwise, while an own visible planet gets
// both.
void AddPlanetBars(HUDIconBarList& list, Entity& entity, float alpha)
{
    const IPlanet& planet = *entity.GetIPlanet();
    const HUDColor& colors = HUDColor::Get();
    if (IsVisibleToActivePlayer(entity))
    {
        const float health = planet.GetHealthPerc();
        list.AddBar(health, colors.GetHullColor(health, alpha));
    }
    if (IsOwnedByLocalPlayer(entity))
        list.AddBar(planet.GetAllegiance(), colors.GetAntiMatterColor(planet.GetAllegiance(), alpha));
}

void AddModuleBars(HUDIconBarList& list, Entity& entity, float alpha)
{
    AddHullAndShieldsBar(list, entity, alpha);
    AddAntiMatterBar(list, entity, alpha);
    const IScuttle* scuttle = entity.GetIScuttle();
    // An active scuttle takes the place of the construction bar: an unfinished module that is
    // being scuttled shows how far the scuttling is, not the building.
    if (scuttle && scuttle->IsScuttleActive())
    {
        AddScuttleBar(list, entity, alpha);
        return;
    }
    const IPlanetModule& module = *entity.GetIPlanetModule();
    if (!module.IsConstructionFinished())
    {
        const float progress = module.GetConstructionPerc();
        list.AddBar(progress, HUDColor::Get().GetConstructionColor(progress, alpha));
    }
}

void AddSquadBar(HUDIconBarList& list, Entity& entity, float alpha)
{
    const ISquad& squad = *entity.GetISquad();
    const float maximum = squad.GetFullMaxHullPoints();
    // 150 hull points of a possible 200 give a bar of 0.75. A squad with no maximum gets an empty
    // bar instead of a division by zero.
    const float hull = maximum > 0.0f ? float(double(squad.GetTotalHullPoints()) / maximum) : 0.0f;
    list.AddBar(hull, HUDColor::Get().GetHullColor(hull, alpha));
}

// The first kind that matches decides the bars, so the order of the tests matters for an entity
// with several of these interfaces. One that matches none gets an empty list.
HUDIconBarList GetStatusBars(Entity& entity, float alpha)
{
    HUDIconBarList list;
    if (entity.GetICapitalShip() || entity.GetIFrigate())
    {
        AddHullAndShieldsBar(list, entity, alpha);
        AddAntiMatterBar(list, entity, alpha);
        AddScuttleBar(list, entity, alpha);
    }
    else if (entity.GetIPlanet())
        AddPlanetBars(list, entity, alpha);
    else if (entity.GetIPlanetModule())
        AddModuleBars(list, entity, alpha);
    else if (entity.GetIFighter())
        AddHullAndShieldsBar(list, entity, alpha);
    else if (const IResearchSubject* subject = entity.GetIResearchSubject())
    {
        // A subject with nothing queued gets no bar at all, not an empty one. Whether pending
        // levels count follows the interface's current setting.
        if (subject->GetQueuedLevelCount(UserInterface::ArePendingValuesShownNow()) >= 1)
            list.AddBar(subject->GetUpgradeProgress(), WithAlpha(HUDColor::Get().researchUpgradePercentage, alpha));
    }
    else if (entity.GetISquad())
        AddSquadBar(list, entity, alpha);
    return list;
}

// The entity must be a planet. A home planet out of the active player's sight is not reported, so
// its badge does not give it away.
bool IsVisibleHomePlanet(Entity& entity)
{
    const IPlanet& planet = *entity.GetIPlanet();
    const PlanetUpgradePath& home = planet.GetUpgrade().GetPath(PlanetUpgradePathType::Home);
    return home.GetCurrentStageDef().isHomePlanet && IsVisibleToActivePlayer(entity);
}

// The entity must be a planet. Normally the local player must have explored it before its artifact
// is known.
bool HasKnownArtifact(Entity& entity)
{
    const int local = GetLocalPlayerIndex();
    const Galaxy* galaxy = entity.GetGalaxy();
    if (local == LocalPlayer::none || !galaxy)
        return false;
    const PlanetArtifacts& artifacts = entity.GetIPlanet()->GetArtifacts();
    // Full visibility skips the exploration record: a set artifact name is enough.
    if (galaxy->GetSensorSystem().IsFullVisibilityActive())
        return artifacts.GetArtifactDefName().IsSet();
    IOrbitBody* body = entity.GetIOrbitBody();
    const PlayerOrbitBodyInfo* info = body ? body->GetAllPlayerInfo().Find(local) : nullptr;
    return artifacts.HasArtifact() && info && info->isExplored;
}

/// The owner's unspent ability points and unassigned squads, for the local player's own units only.
const BrushRef* ChooseOwnerBadge(Entity& entity, const HUDIconOverlayDef& def)
{
    const ICapitalShip* ship = entity.GetICapitalShip();
    const ISquadOwner* owner = entity.GetISquadOwner();
    const bool hasPoints = ship && ship->GetUnspentAbilityPoints(true) > 0;
    // An owner with a maximum of zero has no free places. With a maximum of 3, two squads leave
    // one free and three leave none.
    const bool hasFreeSquads =
        owner && owner->GetMaxSquadCount() > 0 && owner->GetSquadCount(true) < owner->GetMaxSquadCount();
    if (!(hasPoints || hasFreeSquads) || !IsOwnedByLocalPlayer(entity) || !entity.GetGalaxy())
        return nullptr;
    // Both conditions share one combined badge, as the caller has a single layer for it: one
    // unspent point and 2 of 3 squads give the combined brush.
    if (hasPoints && hasFreeSquads)
        return &def.unspentAbilityPointsAndUnassignedSquads;
    return hasPoints ? &def.unspentAbilityPoints : &def.unassignedSquads;
}

// The entity must be a planet module. Null for other resource types lets DrawEntityIconOverlays go
// on to the stack badge.
const BrushRef* ChooseExtractorBadge(Entity& entity, const HUDIconOverlayDef& def)
{
    switch (entity.GetIPlanetModule()->GetDefinition().resourceExtractionType)
    {
    case ResourceType::Metal:
        return &def.resourceAsteroidMetal;
    case ResourceType::Crystal:
        return &def.resourceAsteroidCrystal;
    default:
        return nullptr;
    }
}

const BrushRef* ChooseStackBadge(Entity& entity, int stackState, const HUDIconOverlayDef& def)
{
    switch (stackState)
    {
    case 3:
        return &def.fullyStacked;
    case 2:
        return &def.almostFullyStacked;
    case 1:
        return &def.partiallyStacked;
    default:
        break;
    }
    // Reached for stack states other than 1 to 3. A stacked icon therefore shows its stack badge
    // even when its entity leads a fleet.
    const IFleetMember* member = entity.GetIFleetMember();
    return member && member->IsFleetLeader() && IsOwnedByLocalPlayer(entity) ? &def.fleetLeader : nullptr;
}

// A badge that was not chosen and a chosen one without a brush both come out as null, so callers
// can fall back to the next badge in either case.
const Brush* Resolve(const BrushRef* ref)
{
    return ref ? ref->GetBrush() : nullptr;
}

} // namespace

// Adds exactly two entries on each path, the frame and then the fill.
void DrawEntityIconFrame(Entity* entity, LayeredItem& record, const Rectangle& frameArea, const Rectangle& fillArea,
                         float alpha, bool isHUDIcon, bool planetUnderlay)
{
    if (!entity)
    {
        record.AddEmpty();
        record.AddEmpty();
        return;
    }
    const HUDIconDef& def = HUDIconDef::Get();
    // The cursor is compared with the entity itself, but selection and busy state with this one,
    // which for a fleet is its leader.
    Entity* chosen = GetSelectionEntity(*entity);
    Entity* subSelected = GetSubSelectedEntity();
    const Brush* frame = nullptr;
    // A pip cloud gets no frame, yet its fill is still worked out below.
    if (!entity->GetIPipCloud())
    {
        // Cursor or drag box comes before sub-selection, and that before plain selection. The null
        // test on the chosen entity matters: a fleet without a leader would otherwise equal an
        // empty sub-selection and be framed.
        if (GetEntityUnderCursor() == entity || IsMarkedBandBoxed(*entity))
            frame = def.frameDefUnderCursor.GetBrush(*entity, isHUDIcon);
        else if (chosen && chosen == subSelected)
            frame = def.frameDefSubSelected.GetBrush(*chosen, isHUDIcon);
        else if (chosen && IsMarkedSelected(*chosen))
            frame = def.frameDefSelected.GetBrush(*chosen, isHUDIcon);
    }
    const Color shown = WithAlpha(white, alpha);
    AddBrushOrEmpty(record, frame, frameArea, shown);

    if (!chosen)
    {
        record.AddEmpty();
        return;
    }
    const EntityIconBusyState busy = GetEntityIconBusyState(*chosen, alpha, isHUDIcon, planetUnderlay);
    // A busy fill replaces the selection fill, while the frame above still shows the selection. If
    // the busy state has no brush, the fill falls back to the selection.
    if (busy.brush)
    {
        AddBrushOrEmpty(record, busy.brush, fillArea, busy.color);
        return;
    }
    const Brush* fill = nullptr;
    if (chosen == subSelected)
        fill = def.fillDefSubSelected.GetBrush(*chosen, isHUDIcon);
    else if (IsMarkedSelected(*chosen))
        fill = def.fillDefSelected.GetBrush(*chosen, isHUDIcon);
    AddBrushOrEmpty(record, fill, fillArea, shown);
}

// The pair decides only the colour; the brush is looked up the same way for every busy state. An
// entity that is not busy gives a state with no brush, which callers test for.
EntityIconBusyState GetEntityIconBusyState(Entity& entity, float alpha, bool isHUDIcon, bool planetUnderlay)
{
    const auto pair = ChooseBusyPair(entity);
    if (!pair)
        return {};
    return {.brush = HUDIconDef::Get().isBusyDef.GetBrush(entity, isHUDIcon, planetUnderlay),
            .color = GetBusyUnderlayBlinkColor(pair->first, pair->second, alpha)};
}

void DrawEntityHUDIcon(LayeredItem& record, Entity* entity, Point origin, int width, float alpha)
{
    // Without an entity the bars are still drawn, from an empty list, so the call is made in both
    // cases.
    DrawHUDIconBars(record, origin, width, entity ? GetStatusBars(*entity, alpha) : HUDIconBarList());
}

void DrawEntityIconBarsAndThemeIcon(LayeredItem& record, const Rectangle& area, Entity* entity, float alpha,
                                    bool showThemeIcon)
{
    const HUDIconDef& def = HUDIconDef::Get();
    // For an area from x 100 to 160 with its bottom at 200, and offsets of 5 from the bottom and 8
    // from the edge, the bars are centred on (130, 195) and 52 wide.
    const Point origin = {area.GetCenter().x, area.bottom - def.barsOffsetFromIconBottom};
    DrawEntityHUDIcon(record, entity, origin, area.GetWidth() - def.barsOffsetFromIconEdge, alpha);
    // The bars go in first, then exactly one entry for the theme icon, empty or not.
    if (entity && showThemeIcon && ShouldDrawEntityThemeIcon(*entity))
        DrawEntityThemeIcon(record, area, *entity, alpha);
    else
        record.AddEmpty();
}

// A returned icon has a brush: each path without one gives nullopt instead.
std::optional<EntityThemeIcon> GetEntityPlayerThemeIcon(Entity& entity, PlayerThemeType kind, float alpha)
{
    const Galaxy* galaxy = entity.GetGalaxy();
    if (!galaxy)
        return std::nullopt;
    const IPlayerOwned* owned = entity.GetIPlayerOwned();
    // This is the owner as the local player sees it, which need not be the true one, so the icon
    // reveals no more than the player knows.
    const int owner = owned ? owned->GetVisiblePlayerIndex(GetLocalPlayerIndex()) : -1;
    if (owner != -1)
    {
        Entity* player = galaxy->GetPlayerSystem().FindPlayer(owner);
        const Brush* brush = player ? player->GetIPlayer()->GetThemeRef().GetTheme(kind) : nullptr;
        if (!brush)
            return std::nullopt;
        // Owners at or above normalPlayerCount are drawn in plain white instead of a display
        // colour.
        const bool isPlayerSlot = owner < normalPlayerCount;
        const Color color = isPlayerSlot
                                ? HUDColor::Get().GetEntityDisplayColor(galaxy->GetPlayerSystem(), &entity, alpha)
                                : WithAlpha(white, alpha);
        return EntityThemeIcon{brush, color};
    }
    const IPlanet* planet = entity.GetIPlanet();
    // Without a visible owner only colonizable planets have an icon: the unowned theme while in
    // sight, the unknown one otherwise.
    if (!planet || !planet->GetDefinition().isColonizable)
        return std::nullopt;
    const PlayerThemesDef& themes = PlayerThemesDef::Get();
    const Brush* brush = IsVisibleToActivePlayer(entity) ? themes.GetUnownedTheme(kind) : themes.GetUnknownTheme(kind);
    if (!brush)
        return std::nullopt;
    return EntityThemeIcon{brush, WithAlpha(white, alpha)};
}

// Planets need a visible owner here, so the unowned and unknown themes that
// GetEntityPlayerThemeIcon offers are not drawn on this path. Other entities pass, and one without
// an owner ends up as an empty entry.
bool ShouldDrawEntityThemeIcon(Entity& entity)
{
    if (entity.GetIResearchSubject() || entity.GetIAbility() || !entity.GetGalaxy())
        return false;
    if (!entity.GetIPlanet())
        return true;
    const IPlayerOwned* owned = entity.GetIPlayerOwned();
    return owned && owned->GetVisiblePlayerIndex(GetLocalPlayerIndex()) != -1;
}

void DrawEntityThemeIcon(LayeredItem& record, const Rectangle& area, Entity& entity, float alpha)
{
    const HUDIconDef& def = HUDIconDef::Get();
    const Point center = area.GetCenter();
    // The offset leads from the icon's centre to the position of the theme icon's rectangle, not
    // to its middle: centre (130, 170) and offset (10, -25) give (140, 145).
    const Point corner = {center.x + def.playerThemeIconOffsetFromIconCenter.x,
                          center.y + def.playerThemeIconOffsetFromIconCenter.y};
    const auto theme = GetEntityPlayerThemeIcon(entity, PlayerThemeType::IconOverlay, alpha);
    if (!theme)
    {
        record.AddEmpty();
        return;
    }
    AddBrushOrEmpty(record, theme->brush, Rectangle::FromPositionAndSize(corner, def.playerThemeIconSize),
                    theme->color);
}

// Adds exactly two entries. The first goes to the best badge that has a brush, in the order owner,
// planet, extractor, stack or leader; the second is used only for an artifact on a home planet.
void DrawEntityIconOverlays(LayeredItem& record, const Rectangle& area, float alpha, Entity* entity,
                            bool showOwnerOverlays, int stackState, const HUDIconOverlayDef& overlayDef)
{
    const BrushRef* first = nullptr;
    const BrushRef* second = nullptr;
    if (entity)
    {
        if (showOwnerOverlays && (entity->GetICapitalShip() || entity->GetISquadOwner()))
            first = ChooseOwnerBadge(*entity, overlayDef);
        // Testing the resolved brush and not the pointer lets a badge without a picture give way
        // to the next choice.
        if (!Resolve(first) && showOwnerOverlays && entity->GetIPlanet())
        {
            // On a home planet the artifact moves to the second layer, so both show; on another
            // planet it takes the first.
            const bool hasArtifact = HasKnownArtifact(*entity);
            if (IsVisibleHomePlanet(*entity))
            {
                first = &overlayDef.homePlanet;
                second = hasArtifact ? &overlayDef.artifactPlanet : nullptr;
            }
            else if (hasArtifact)
                first = &overlayDef.artifactPlanet;
        }
        // This badge and the stack badge do not depend on showOwnerOverlays.
        if (!Resolve(first) && entity->GetIPlanetModule())
            first = ChooseExtractorBadge(*entity, overlayDef);
        if (!Resolve(first))
            first = ChooseStackBadge(*entity, stackState, overlayDef);
    }
    const Color shown = WithAlpha(white, alpha);
    AddBrushOrEmpty(record, Resolve(first), area, shown);
    AddBrushOrEmpty(record, Resolve(second), area, shown);
}

WindowText FormatEntityCount(int count)
{
    WindowText text;
    // A count of zero leaves the text empty, so an icon without entities shows no number.
    if (count != 0)
        text.Format(StringSystem::Get().GetString(u"IDS_HUDICON_NUMENTITIES_FORMAT"), count);
    return text;
}

WindowText FormatEntityCountWithMax(int count, int maximum)
{
    WindowText text;
    // Zero is written out here, unlike in FormatEntityCount, since 0 of 5 still tells the player
    // about the room left.
    text.Format(StringSystem::Get().GetString(u"IDS_HUDICON_NUMENTITIESWITHMAX_FORMAT"), count, maximum);
    return text;
}

} // namespace Velk
