/*
 * Answers whether an orbit body's plane and gravity well are to be drawn for a given eye position,
 * and how far from the body's centre an order may place a point. The drawing tests build on each
 * other: the well's test includes the plane's, and both need an explored body with the eye inside
 * its move area. Nothing is stored here; each answer is worked out from the entity, the interface
 * and the settings.
 */
#include "game/view/overlays/OrbitPlane.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/services/Settings.h"
#include "game/entity/Entity.h"
#include "game/entity/IMesh.h"
#include "game/entity/ISpatial.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IOrbitBodyDefinition.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/view/overlays/OverlayInterface.h"

namespace Velk
{
namespace
{

/// A module is placed this far inside the planet's ring of modules, in galaxy units.
constexpr double moduleRingMargin = 100.0;

bool IsPlacingMode(TargetingMode mode)
{
    switch (mode)
    {
    case TargetingMode::NoTargeting:
    case TargetingMode::Ping:
    case TargetingMode::PingAllyAttack:
    case TargetingMode::PingAllyDefend:
        return false;
    // Modes are excluded by name, so a newly added mode counts as placing until it is listed
    // above.
    default:
        return true;
    }
}

bool IsExplored(Entity& body)
{
    const IOrbitBody* orbitBody = body.GetIOrbitBody();
    return orbitBody && orbitBody->IsExploredByLocalPlayer();
}

/// A body whose surface an order cannot reach into.
bool IsSolid(Entity& body)
{
    const IOrbitBody* orbitBody = body.GetIOrbitBody();
    if (!orbitBody)
        return true;
    const IMesh* mesh = body.GetIMesh();
    // A wormhole counts as solid even without a mesh.
    return (mesh && mesh->GetMesh()) || orbitBody->GetDefinition().isWormhole;
}

float GetSpatialRadius(Entity& entity)
{
    const ISpatial* spatial = entity.GetISpatial();
    return spatial ? spatial->GetRadius() : 0.0f;
}

} // namespace

bool IsCameraInsideOrbitBody(Entity& entity, const GalaxyPosition& eye)
{
    const IOrbitBody* orbitBody = entity.GetIOrbitBody();
    const ISpatial* spatial = entity.GetISpatial();
    if (!orbitBody || !spatial)
        return false;
    // The comparison is strict: with a radius of 5000, an eye at exactly 5000 is outside.
    return GalaxyPosition::GetVectorTo(eye, spatial->GetBasis().position).GetLength() <
           orbitBody->GetDefinition().moveAreaRadius;
}

bool IsOrbitPlaneActive(Entity& body, const GalaxyPosition& eye, const OverlayInterface& ui)
{
    const bool isWanted = IsPlacingMode(ui.GetMode()) || ui.IsInputHeld(OverlayInput::ShowTacticalGrid) ||
                          Settings::Get().GetBool(SettingKey::ShowTacticalGrid);
    return isWanted && IsCameraInsideOrbitBody(body, eye) && IsExplored(body);
}

bool IsOrbitPlaneShown(Entity& body, const GalaxyPosition& eye, const OverlayInterface& ui)
{
    const bool isWanted = IsOrbitPlaneActive(body, eye, ui) || ui.IsSelected(body) ||
                          ui.GetEntityUnderCursor() == &body || Settings::Get().GetBool(SettingKey::ShowGravWell);
    // The two body tests are repeated because selection, hovering and the setting do not include
    // them. A selected but unexplored body therefore shows nothing.
    return isWanted && IsCameraInsideOrbitBody(body, eye) && IsExplored(body);
}

TargetBand GetOrbitBodyTargetBand(Entity* body, const OverlayInterface& ui)
{
    if (!body)
        return {};
    // Placing a module uses the planet's own radii instead of the move area. A ring radius of 5000
    // gives an outer limit of 4900, and a body that is no planet gives an empty band.
    if (ui.GetMode() == TargetingMode::PlaceModule)
    {
        IPlanet* planet = body->GetIPlanet();
        if (!planet)
            return {};
        const PlanetModules& modules = planet->GetModules();
        return {IsSolid(*body) ? modules.GetPlacementGuideRadius() : 0.0f,
                float(modules.GetModuleRingRadius() - moduleRingMargin)};
    }
    const IOrbitBody* orbitBody = body->GetIOrbitBody();
    // A body that is not solid starts its band at the centre, so a point may be placed anywhere
    // out to the move area's radius.
    return {IsSolid(*body) ? GetSpatialRadius(*body) : 0.0f,
            orbitBody ? orbitBody->GetDefinition().moveAreaRadius : 0.0f};
}

} // namespace Velk
