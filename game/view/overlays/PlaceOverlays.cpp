/*
 * Draws the galaxy view's markings for places by reading game state and turning it into rings,
 * lines and one textured square. The per-frame entry points take a pass number and return early
 * unless it is theirs: lanes go in pass 0, wells and placement rings in pass 1. Each then gathers
 * a basis, a position with an orientation, and hands it with radii and colours to the shared line
 * builder. Lanes run through a fixed chain: choose the connection, trim its ends to the drawn
 * wells, then draw it as a wormhole or as a culture lane. The user interface is only queried, for
 * mode, height, selection and hovered entity.
 */
#include "game/view/overlays/PlaceOverlays.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/media/primitives/Prim3D.h"
#include "engine/media/textures/FileTexture.h"
#include "engine/services/Settings.h"
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/abilities/IAbilityDefinition.h"
#include "game/abilities/records/BuffLevelFloatTable.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/IChild.h"
#include "game/entity/IMesh.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IOrbitBodyDefinition.h"
#include "game/planets/IPlanet.h"
#include "game/planets/connections/IPlanetConnection.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/IPlanetModuleDefinition.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/planets/resources/IResourceAsteroid.h"
#include "game/planets/resources/IResourceAsteroidDef.h"
#include "game/player/IPlayer.h"
#include "game/player/research/records/ResearchBoolModifierType.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/movement/IHyperspace.h"
#include "game/units/stars/IStar.h"
#include "game/view/colors/HUDColor.h"
#include "game/view/overlays/MainViewOverlaySystemDef.h"
#include "game/view/overlays/OrbitPlane.h"
#include "game/view/overlays/OverlayInterface.h"
#include "game/view/overlays/TacticalGrid.h"
#include "game/view/overlays/WorldLines.h"
#include "game/view/scene/CameraInfo.h"
#include "game/view/scene/CameraSystem.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Velk
{
namespace
{

constexpr int overlayPass = 1;
constexpr int lanePass = 0;

/// The culture of a lane is drawn in segments only where one end's share and the other's leave a gap this wide.
constexpr float cultureGapShare = 0.01f;

/// A preview of the rings of existing modules of the placed kind.
constexpr float existingModuleAlpha = 0.75f;

/// Resource asteroids are ringed at twice their size while an extractor is placed.
constexpr float asteroidRingScale = 2.0f;

// The list is tried entry by entry against a module's single role, so a module gets at most one
// ability ring from it. A role missing here has no ability ring in the placement preview.
constexpr PlanetModuleRoleType moduleRangeRoles[] = {
    PlanetModuleRoleType::RepairPlatform, PlanetModuleRoleType::JumpBlocker, PlanetModuleRoleType::NanoWeaponJammer,
    PlanetModuleRoleType::AntiMatterRecharger};

const GalaxyPosition& GetSpatialPosition(Entity& entity)
{
    return entity.GetISpatial()->GetBasis().position;
}

// Gives 0 for an entity that is no orbit body, so callers can use the radius without checking the
// type first.
float GetMoveAreaRadius(Entity& body)
{
    const IOrbitBody* orbitBody = body.GetIOrbitBody();
    return orbitBody ? orbitBody->GetDefinition().moveAreaRadius : 0.0f;
}

/// The orientation of the body, rows made orthonormal.
Matrix33 GetPlaneRotation(Entity& body)
{
    // Works on a copy, so the entity's own basis is left as it was. Ring radii are laid out along
    // these rows, and rows that were not of unit length and at right angles would stretch or skew
    // the rings.
    Matrix33 rotation = body.GetISpatial()->GetBasis().rotation;
    rotation.Orthonormalize();
    return rotation;
}

// The radius of the circle in which a plane at the given distance from the centre cuts a sphere. A
// sphere of radius 5 cut at distance 3 leaves a circle of radius 4.
float HalfChord(float radius, float distance)
{
    return float(GetChordLength(radius, distance) * 0.5);
}

// The search reports through its two output arguments, so the table counts only when the flag was
// set. An action without a target range gives no value, and callers then draw no ring.
std::optional<BuffLevelFloatTable> FindRangeTable(const IAbility& ability)
{
    bool found = false;
    BuffLevelFloatTable range;
    FindActionTargetRange(ability.GetDefinition().action, found, range, 0);
    return found ? std::optional(range) : std::nullopt;
}

// Looks only at the ability in slot 0; a module with further abilities shows no range for them.
// Null when the module has no ability container or that slot is empty.
IAbility* GetModuleAbility(Entity& module)
{
    const IAbilityContainer* abilities = module.GetIAbilityContainer();
    Entity* ability = abilities ? abilities->GetAbility(0) : nullptr;
    return ability ? ability->GetIAbility() : nullptr;
}

} // namespace

// Shares of 0.3 and 0.5 give A the stretch 0 to 0.3, B the stretch 0.5 to 1 and a gap from 0.3 to
// 0.5. With both shares 0 the gap is the whole lane, so an uncultured lane is still drawn plain.
// Shares of 0.6 and 0.395 leave only 0.005, below the limit, and give no gap.
CultureLaneSpans GetCultureLaneSpans(float shareA, float shareB)
{
    CultureLaneSpans spans;
    if (shareA > 0.0f)
        spans.fromA = LaneSpan{0.0f, shareA};
    if (shareB > 0.0f)
        spans.fromB = LaneSpan{1.0f - shareB, 1.0f};
    if (std::abs((1.0f - shareB) - shareA) >= cultureGapShare)
        spans.gap = LaneSpan{shareA, 1.0f - shareB};
    return spans;
}

PlaceOverlays::PlaceOverlays(Galaxy& galaxy, CameraInfo& camera, WorldLines& lines, const OverlayInterface& ui)
    : galaxy(galaxy), camera(camera), lines(lines), ui(ui)
{}

GalaxyBasis PlaceOverlays::GetRenderBasisInPlane(Entity& entity, Entity* orbitBody) const
{
    GalaxyBasis basis;
    // An entity with a render part is placed where this camera draws it, so rings stay attached to
    // the picture; one without falls back to its spatial position. Without an orbit body the
    // rotation stays that of a default basis.
    const IRender* render = entity.GetIRender();
    basis.position =
        render ? render->GetVisibility(camera.GetIndex()).GetBasis(camera).position : GetSpatialPosition(entity);
    if (orbitBody && orbitBody->GetISpatial())
        basis.rotation = GetPlaneRotation(*orbitBody);
    return basis;
}

void PlaceOverlays::DrawOrbitBodyOverlay(Entity& body, int pass, float alpha)
{
    // A body with no parent star draws nothing, and this test has to come before the star is asked
    // whether it is culled.
    const IChild* child = body.GetIChild();
    Entity* star = child ? child->GetStar() : nullptr;
    if (!star || star->GetIStar()->IsMeshCulled(camera) || pass != overlayPass)
        return;

    const GalaxyPosition& eye = camera.GetPosition();
    const GalaxyBasis planeBasis = GetRenderBasisInPlane(body, &body);
    // Two bases are kept: this copy may be lifted to the height at which the mode places, while
    // the plane basis stays on the orbital plane for the disc and the move area ring.
    GalaxyBasis basis = planeBasis;
    float exitRadius = GetPlayerHyperspaceExitRadius(body, galaxy.GetPlayerSystem().GetActivePlayerIndex());
    // The disc needs the plane only to be shown, the rings and grid below need it active. The side
    // is the diameter of the exit circle with its margin: an exit radius of 1000 gives a square of
    // side 2014.
    if (IsOrbitPlaneShown(body, eye, ui))
        DrawGravityWellDisc(planeBasis, 2.0f * exitRadius * gravityWellMargin, alpha);
    if (!IsOrbitPlaneActive(body, eye, ui))
        return;

    const HUDColor& colors = HUDColor::Get();
    const Color ringColor = colors.GetHyperspaceStartRangeColor(alpha);
    const float height = ui.GetPlaneHeightForMode(body);
    TargetBand band = GetOrbitBodyTargetBand(&body, ui);
    const float moveArea = GetMoveAreaRadius(body);
    if (height != 0.0f && DebugSwitches::Get().alternateZInterface)
    {
        // The ranges are treated as spheres around the body, so on a plane lifted by the height
        // each shrinks to the circle in which that plane cuts it. This must happen before the
        // rings and the grid below are built from them.
        band = {HalfChord(band.inner, height), HalfChord(band.outer, height)};
        exitRadius = HalfChord(exitRadius, height);
        basis.position = basis.position.Add(basis.rotation.up * height);

        // The area seen from the eye: a disc turned to the camera, of the radius at which the area's sphere fills it.
        const float distance = GalaxyPosition::GetVectorTo(eye, planeBasis.position).GetLength();
        // The sphere's outline is seen along the tangents from the eye, which meet the plane
        // through its centre outside the sphere's own radius. With an area of 3 at distance 5 the
        // sine is 0.6, the tangent 0.75 and the drawn radius 3.75. At distance 0 the area's radius
        // is used as it is, which avoids dividing by zero.
        const float seen =
            distance > 0.0f ? float(distance * std::tan(std::asin(std::min(moveArea / distance, 1.0f)))) : moveArea;
        GalaxyBasis facing;
        facing.position = planeBasis.position;
        // Disc and ring lie across the basis's up axis, so the basis is built from the camera's up
        // and the reverse of its view direction to turn that plane towards the viewer.
        facing.SetFromPositionAndDirection(planeBasis.position, camera.GetRotation().up, -camera.GetRotation().forward);
        DrawGravityWellDisc(facing, 2.0f * gravityWellMargin * seen, alpha);
        lines.BuildWorldRing(facing, seen, ringColor);
        lines.BuildWorldRing(basis, band.outer, ringColor);
    }
    if (band.inner > 0.0f)
        lines.BuildWorldRing(basis, band.inner, ringColor);
    if (exitRadius > 0.0f)
        lines.BuildWorldRing(basis, exitRadius, ringColor);
    // Stays on the orbital plane even when the other rings are lifted, so the height can be read
    // against it.
    lines.BuildWorldRing(planeBasis, moveArea, ringColor);
    BuildTacticalGrid(basis, band.outer, band.inner, colors.GetTravelGridPlanetColor(), 1.0f);
}

void PlaceOverlays::DrawGravityWellDisc(const GalaxyBasis& basis, float side, float alpha) const
{
    // Vertices are given relative to the eye, so this vector is both the centre of the square and
    // the line of sight used for the side test below.
    const Vector3 center = GalaxyPosition::GetVectorTo(camera.GetPosition(), basis.position);
    const float half = side / 2.0f;
    Vector3 right = basis.rotation.right * half;
    const Vector3 forward = basis.rotation.forward * half;
    // From below the plane the square would show its back.
    if (Vector3::DotProduct(center, basis.rotation.up) > 0.0f)
        right = -right;
    // The corners run around the square from forward left. Negating the right vector mirrors them
    // and so reverses their winding, which turns the front to an eye below the plane.
    const QuadCorners corners = {-right + forward, right + forward, right - forward, -right - forward};

    Prim3D& batch = Prim3D::Get();
    batch.Start(PipelineEffectId::Prim3DPrimitive, PrimitiveKind::Triangles,
                gravityWellTexture ? gravityWellTexture->get() : nullptr);
    batch.AddQuadAroundPoint(center, corners, Color::FromNamedColorAlpha(NamedColor::White, alpha));
    batch.Stop();
    // Leaves the shared batch in line mode, because callers go on to build rings and grid lines
    // straight after the disc.
    batch.Start(PipelineEffectId::Prim3DPrimitive, PrimitiveKind::Lines);
}

void PlaceOverlays::BuildTacticalGrid(const GalaxyBasis& basis, float outerRadius, float innerRadius,
                                      const Color& color, float alpha)
{
    const float spacing = CameraSystem::Get().GetMainViewOverlays().tacticalGridLineSpacing;
    const Color lineColor = HUDColor::Scaled(color, alpha);
    const auto pointAt = [&](float right, float ahead) {
        return basis.position.Add(basis.rotation.right * right + basis.rotation.forward * ahead);
    };
    ForEachTacticalGridEdge(outerRadius, innerRadius, spacing, [&](const TacticalGridEdge& edge) {
        // The edge's offset is measured across its direction and its range along it, so the two
        // arguments swap places between the two sets of lines.
        const GalaxyPosition start =
            edge.isAlongForward ? pointAt(edge.offset, edge.from) : pointAt(edge.from, edge.offset);
        const GalaxyPosition end = edge.isAlongForward ? pointAt(edge.offset, edge.to) : pointAt(edge.to, edge.offset);
        lines.BuildWorldLine(WorldLineMode::InSpace, 0.0f, 0.0f, false, start, end, {lineColor, lineColor});
    });
}

void PlaceOverlays::BuildPhaseLanes(int pass)
{
    // Any one of three is enough: the player's setting, the held input, or move mode, where the
    // lanes matter for choosing a destination.
    const bool isAsked = Settings::Get().GetBool(SettingKey::ShowConnections) ||
                         ui.IsInputHeld(OverlayInput::ShowPlanetConnections) || ui.GetMode() == TargetingMode::Move;
    if (pass != lanePass || !isAsked)
        return;
    for (Entity* connection : galaxy.GetEntities(EntityType::PlanetConnection))
    {
        const IPlanetConnection& lane = *connection->GetIPlanetConnection();
        Entity* a = lane.GetEndPointA();
        Entity* b = lane.GetEndPointB();
        if (!a || !b)
            continue;
        Entity* starA = a->GetIChild() ? a->GetIChild()->GetStar() : nullptr;
        Entity* starB = b->GetIChild() ? b->GetIChild()->GetStar() : nullptr;
        // Only a lane within a single star's system is dropped with that star. A lane between two
        // stars, or with an end that has no star, is still built, since one culled star says
        // nothing about the other end.
        if (starA && starA == starB && starA->GetIStar()->IsMeshCulled(camera))
            continue;
        // The lane takes the larger of its ends' fade values, so it stays visible as long as
        // either end does.
        BuildPhaseLane(*connection, std::max(camera.GetIconFadeAlpha(*a, 1.0f), camera.GetIconFadeAlpha(*b, 1.0f)));
    }
}

struct PlaceOverlays::DrawnLane
{
    // In both arrays index 0 belongs to end A and index 1 to end B; the trimming and the drawing
    // rely on that order.
    std::array<GalaxyPosition, 2> ends;
    std::array<float, 2> shares = {};
};

void PlaceOverlays::BuildPhaseLane(Entity& connection, float alpha)
{
    // Both ends must be set, as they are dereferenced here and in the helpers without a check; the
    // loop over all connections skips those that lack one. A lane whose two ends are both stars is
    // not drawn.
    const IPlanetConnection& lane = *connection.GetIPlanetConnection();
    const DrawnLane drawn = TrimLaneToWells(lane);
    if (lane.GetEndPointA()->GetIStar() && lane.GetEndPointB()->GetIStar())
        return;
    if (lane.IsWormhole())
        BuildWormholeLane(connection, drawn, alpha);
    else
        BuildCultureLane(lane, drawn, alpha);
}

/// Where a gravity well is drawn, the lane starts at its edge, and the culture's shares are of what is left.
PlaceOverlays::DrawnLane PlaceOverlays::TrimLaneToWells(const IPlanetConnection& lane) const
{
    const std::array<Entity*, 2> endEntities = {lane.GetEndPointA(), lane.GetEndPointB()};
    DrawnLane drawn = {
        .ends = {GetSpatialPosition(*endEntities[0]), GetSpatialPosition(*endEntities[1])},
        .shares = {lane.GetLeaderCultureInfoFromA().GetDisplayedCulturePerc(),
                   lane.GetLeaderCultureInfoFromB().GetDisplayedCulturePerc()},
    };
    const Vector3 laneVector = GalaxyPosition::GetVectorTo(drawn.ends[0], drawn.ends[1]);
    const float length = laneVector.GetLength();
    const GalaxyPosition& eye = camera.GetPosition();
    // A lane of no length is left untrimmed, which keeps the division by its length and the
    // normalizing of its direction out of reach.
    for (int end = 0; end < 2 && length > 0.0f; ++end)
    {
        Entity& body = *endEntities[end];
        const IMesh* mesh = body.GetIMesh();
        if (!mesh || !mesh->ShouldRenderMesh(camera) || !IsOrbitPlaneShown(body, eye, ui))
            continue;
        // The radius matches the circle that the well shows at that moment: the move area while
        // the plane is active, otherwise the hyperspace exit circle.
        const float radius = IsOrbitPlaneActive(body, eye, ui)
                                 ? GetMoveAreaRadius(body)
                                 : GetPlayerHyperspaceExitRadius(body, galaxy.GetPlayerSystem().GetActivePlayerIndex());
        const Vector3 up = body.GetIRender()->GetVisibility(camera.GetIndex()).GetBasis(camera).rotation.up;
        Vector3 direction = laneVector.GetNormalized() * (end == 0 ? 1.0f : -1.0f);
        // Removing the part along the well's up axis keeps the moved end in the plane of the well,
        // so it lands on the drawn circle even when the lane climbs or falls.
        direction = (direction - direction.ProjectOnto(up)).GetNormalized();
        drawn.ends[end] = drawn.ends[end].Add(direction * radius);
        // The part of the lane hidden in the well comes off this end's share, and both shares are
        // rescaled to the rest. With length 1000, radius 100 and shares 0.4 and 0.3, a tenth goes:
        // this end gets 0.3 / 0.9 and the other 0.3 / 0.9, both about 0.33. The cap at the share
        // itself stops a small share from turning negative; it ends at 0.
        const float trimmed = std::min(radius / length, drawn.shares[end]);
        // A trimmed part of 1 would divide by zero; the shares are then left as they are.
        if (trimmed < 1.0f)
        {
            drawn.shares[end] = float((drawn.shares[end] - trimmed) / (1.0 - trimmed));
            drawn.shares[1 - end] = float(drawn.shares[1 - end] / (1.0 - trimmed));
        }
    }
    return drawn;
}

/// A wormhole shows only while one of its ends is selected, and only to a player who has travelled it.
void PlaceOverlays::BuildWormholeLane(Entity& connection, const DrawnLane& drawn, float alpha)
{
    const IPlanetConnection& lane = *connection.GetIPlanetConnection();
    Entity* activePlayer = galaxy.GetPlayerSystem().GetActivePlayer();
    // Full visibility counts as having travelled the wormhole, but there must still be an active
    // player.
    const bool isKnown = activePlayer && (activePlayer->GetIPlayer()->HasTravelledWormHoleConnection(&connection) ||
                                          galaxy.GetSensorSystem().IsFullVisibilityActive());
    if (!isKnown || !(ui.IsSelected(*lane.GetEndPointA()) || ui.IsSelected(*lane.GetEndPointB())))
        return;
    const Color color = HUDColor::Scaled(HUDColor::Get().wormholeConnectionColor, alpha);
    lines.BuildLineByLength(0.0f, 0.0f, false, drawn.ends[0], drawn.ends[1], {color, color});
}

/// A lane that one of its ends' explorers knows: plain, or in the colours of the culture that spreads from each end
/// with the gap between them plain where either end is seen or led by the active player, or where the player's research
/// shows the culture of every lane.
void PlaceOverlays::BuildCultureLane(const IPlanetConnection& lane, const DrawnLane& drawn, float alpha)
{
    Entity& a = *lane.GetEndPointA();
    Entity& b = *lane.GetEndPointB();
    const IOrbitBody* bodyA = a.GetIOrbitBody();
    const IOrbitBody* bodyB = b.GetIOrbitBody();
    if (!(bodyA && bodyA->IsExploredByLocalPlayer()) && !(bodyB && bodyB->IsExploredByLocalPlayer()))
        return;
    const IPlanetConnection::PlayerCultureInfo leaders[2] = {lane.GetLeaderCultureInfoFromA(),
                                                             lane.GetLeaderCultureInfoFromB()};
    const HUDColor& colors = HUDColor::Get();
    const SensorSystem& sensors = galaxy.GetSensorSystem();
    const PlayerSystem& players = galaxy.GetPlayerSystem();
    const int activeIndex = players.GetActivePlayerIndex();
    // An index of -1 means no active player, and it is ruled out first so that it neither matches
    // a leader's index nor reaches the research lookup.
    const bool showsCulture =
        sensors.IsVisibleToActivePlayer(a) || sensors.IsVisibleToActivePlayer(b) ||
        (activeIndex != -1 &&
         (leaders[0].playerIndex == activeIndex || leaders[1].playerIndex == activeIndex ||
          players.GetResearchBoolModifier(activeIndex, ResearchBoolModifierType::CultureSpreadIsAlwaysVisible)));
    const Color plain = HUDColor::Scaled(colors.connectionColor, alpha);
    if (!showsCulture)
    {
        lines.BuildLineByLength(0.0f, 0.0f, false, drawn.ends[0], drawn.ends[1], {plain, plain});
        return;
    }

    const float trimmedLength = GalaxyPosition::GetVectorTo(drawn.ends[0], drawn.ends[1]).GetLength();
    // The culture colour lends only its alpha, scaled by the lane's fade; the hue comes from the
    // player who leads the culture at that end.
    const float cultureAlpha = float(double(colors.cultureConnectionColor.alpha) * alpha);
    const auto screenLine = [&](const LaneSpan& span, const Color& color) {
        // The two lengths are what is left off at the start and at the end. On a lane of 1000, a
        // span from 0.3 to 0.5 leaves off 300 and 500, and 200 in the middle is drawn.
        lines.BuildWorldLine(WorldLineMode::OnScreen, span.from * trimmedLength, (1.0f - span.to) * trimmedLength,
                             false, drawn.ends[0], drawn.ends[1], {color, color});
    };
    const CultureLaneSpans spans = GetCultureLaneSpans(drawn.shares[0], drawn.shares[1]);
    if (spans.fromA)
        screenLine(*spans.fromA,
                   colors.GetPlayerDisplayColor(players, leaders[0].playerIndex, 1.0f).WithAlpha(cultureAlpha));
    if (spans.fromB)
        screenLine(*spans.fromB,
                   colors.GetPlayerDisplayColor(players, leaders[1].playerIndex, 1.0f).WithAlpha(cultureAlpha));
    if (spans.gap)
        screenLine(*spans.gap, plain);
}

void PlaceOverlays::BuildWeaponRangeRing(Entity* orbitBody, Entity& entity, const GalaxyBasis& basis, float alpha)
{
    const IAttacker* attacker = entity.GetIAttacker();
    if (!orbitBody || !attacker || !CanEntityAttack(entity))
        return;
    GalaxyBasis ring = basis;
    // Only the position of the caller's basis is kept. The rotation is replaced by the body's, so
    // the ring lies in the orbital plane however the entity itself is turned; without a body there
    // is no such plane and no ring.
    ring.rotation = GetPlaneRotation(*orbitBody);
    lines.BuildWorldRing(ring, attacker->GetWeaponRange(), HUDColor::Scaled(HUDColor::Get().attackRangeColor, alpha));
}

void PlaceOverlays::BuildModuleAbilityRangeRing(Entity& module, Entity* orbitBody, const GalaxyBasis& basis,
                                                int roleType, float alpha)
{
    const IPlanetModule* part = module.GetIPlanetModule();
    const IAbility* ability = GetModuleAbility(module);
    // The role comes as a plain number and must match the module's own, which lets the caller try
    // several roles on one module and have the others draw nothing.
    if (!part || !orbitBody || !ability || int(part->GetDefinition().roleType) != roleType)
        return;
    const std::optional<BuffLevelFloatTable> range = FindRangeTable(*ability);
    if (!range)
        return;
    GalaxyBasis ring = basis;
    ring.rotation = GetPlaneRotation(*orbitBody);
    lines.BuildWorldRing(ring, range->GetValue(ability->GetLevel(false)), HUDColor::Get().GetAbilityRangeColor(alpha));
}

void PlaceOverlays::BuildAbilityRangeRings(Entity& ability, Entity& owner, bool isUpgradePreview)
{
    const IAbility* part = ability.GetIAbility();
    const std::optional<BuffLevelFloatTable> range = part ? FindRangeTable(*part) : std::nullopt;
    if (!range)
        return;
    const GalaxyBasis basis = GetRenderBasisInPlane(owner, GetEntityOrbitBody(&owner));
    const HUDColor& colors = HUDColor::Get();
    const int level = part->GetLevel(false);
    // Levels count from 0, so an ability with 4 levels ends at level 3. A level below 0 has no
    // range of its own and draws no ring for the current level.
    const int lastLevel = part->GetDefinition().maxNumLevels - 1;
    if (!isUpgradePreview)
    {
        if (level >= 0)
            lines.BuildWorldRing(basis, range->GetValue(level), colors.GetAbilityRangeColor(1.0f));
        return;
    }
    // In a preview the current range is drawn at half strength beneath the next. Of 4 levels,
    // level 1 gives a faint ring for 1 and a full one for 2, level -1 gives only a full ring for
    // 0, and level 3 gives only a full ring for 3.
    if (level >= 0 && level < lastLevel)
        lines.BuildWorldRing(basis, range->GetValue(level), colors.GetAbilityRangeColor(0.5f));
    const int next = level < lastLevel ? level + 1 : level;
    // The next level stays below 0 only for an ability at level -1 that defines no levels; the
    // table is then not read and the radius is 0.
    lines.BuildWorldRing(basis, next < 0 ? 0.0f : range->GetValue(next), colors.GetAbilityRangeColor(1.0f));
}

void PlaceOverlays::BuildModuleAbilityRangeRings(Entity& module, Entity* orbitBody, const GalaxyBasis& basis,
                                                 float alpha)
{
    for (const PlanetModuleRoleType role : moduleRangeRoles)
        BuildModuleAbilityRangeRing(module, orbitBody, basis, int(role), alpha);
}

void PlaceOverlays::BuildModuleRangeRings(Entity& module, Entity* orbitBody, const GalaxyBasis& basis, float alpha)
{
    BuildWeaponRangeRing(orbitBody, module, basis, alpha);
    BuildModuleAbilityRangeRings(module, orbitBody, basis, alpha);
}

void PlaceOverlays::BuildModulePlacementPreview(int pass, Entity& planet, Entity& prototype)
{
    IPlanet* planetPart = planet.GetIPlanet();
    const IPlanetModule* module = prototype.GetIPlanetModule();
    if (pass != overlayPass || !planetPart || !module)
        return;
    const HUDColor& colors = HUDColor::Get();
    const PlanetModules& modules = planetPart->GetModules();
    GalaxyBasis plane = GetRenderBasisInPlane(planet, &planet);
    const float height = ui.GetPlaneHeightForMode(planet);
    // The plane is lifted by the height in either interface, while the radii are cut down to it
    // only in the alternate one below.
    plane.position = plane.position.Add(plane.rotation.up * height);
    float nearRing = float(double(planet.GetISpatial()->GetRadius()) +
                           GameplayConstantsSystem::Get().planetData.nearPlacementDistOffset);
    float moduleRing = modules.GetModuleRingRadius();
    if (height != 0.0f && DebugSwitches::Get().alternateZInterface)
    {
        nearRing = HalfChord(nearRing, height);
        moduleRing = HalfChord(moduleRing, height);
    }
    lines.BuildWorldRing(plane, nearRing, colors.highlight);
    lines.BuildWorldRing(plane, moduleRing, colors.highlight);

    // Without a target at the cursor the two guide rings and the rings of existing modules still
    // appear; only the ring of the module being placed is left out.
    const std::optional<ModeTarget> target = ui.ComputeModeTarget(&planet);
    Entity* hovered = ui.GetEntityUnderCursor();
    const bool isExtractor = module->GetDefinition().resourceExtractionType != ResourceType::Invalid;
    if (target)
    {
        GalaxyBasis at = plane;
        // Starts from the planet's spatial position, not the drawn one, because the same point is
        // passed to the placement check. The rotation is still that of the plane.
        at.position = GetSpatialPosition(planet).Add(GetTargetOffsetPoint(target->target));
        const bool canPlace = modules.GetCanPlaceModuleStatus(prototype.GetDefinition().GetName(), at.position, hovered,
                                                              {}) == CanBuildPlanetModuleStatus::CanBuild;
        // An extractor also needs an entity under the cursor, so its ring stays negative over
        // empty space even where the position itself would do.
        const bool isAllowed = canPlace && !(isExtractor && !hovered);
        lines.BuildWorldRing(at, module->GetPlacementRadius(), isAllowed ? colors.positive : colors.negative);
        BuildModuleRangeRings(prototype, &planet, at, 1.0f);
    }

    for (Entity* existing : modules.GetAllModules())
    {
        const IPlanetModule* other = existing->GetIPlanetModule();
        // Existing modules are matched by role, not by definition, so different modules of the
        // same role show their ranges too, fainter than the one being placed.
        if (other && other->GetDefinition().roleType == module->GetDefinition().roleType)
            BuildModuleRangeRings(*existing, &planet, GetRenderBasisInPlane(*existing, &planet), existingModuleAlpha);
    }

    if (!isExtractor)
        return;
    for (Entity* asteroid : planetPart->GetResources().GetResourceAsteroids())
    {
        const IResourceAsteroid* resource = asteroid->GetIResourceAsteroid();
        // Positive only for an asteroid that is free and holds the resource this module extracts;
        // taken or mismatched ones are ringed as negative rather than left out.
        const bool fits = resource && resource->IsFree() &&
                          resource->GetDefinition().resource == module->GetDefinition().resourceExtractionType;
        lines.BuildWorldRing(GetRenderBasisInPlane(*asteroid, &planet),
                             asteroidRingScale * asteroid->GetISpatial()->GetRadius(),
                             fits ? colors.positive : colors.negative);
    }
}

} // namespace Velk
