#pragma once

#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/coordinates/GalaxyPositionOffset.h"
#include "game/entity/EntityInterface.h"

namespace Velk
{

class EntityDef;
class Entity;
class Fields;
class DebugFigureView;
struct IEntryVehicleDefinition;
struct Matrix33;

/// A craft that an ability or buff sends down to a planet: it flies to a point on the surface, enters the atmosphere
/// within a short distance of it, lands and leaves the galaxy. What the action does to the planet is the buff's; the
/// craft only shows it.
class IEntryVehicle
{
public:
    /// Where the craft is in its descent.
    enum EntryState
    {
        idle = -1, ///< Not launched, or landed.
        approaching = 0,
        enteringAtmosphere = 1,
    };

    IEntryVehicle(Entity& owner, const IEntryVehicleDefinition& definition) : owner(owner), definition(definition) {}
    virtual ~IEntryVehicle() = default;

    /// The craft takes the colour of the launcher's owner.
    virtual void OnLaunched(Entity& launcher) = 0;

    /// Bound for the point at the offset from the planet's centre, in the planet's own frame, so that it turns with
    /// the planet.
    void Start(Entity& targetPlanet, const GalaxyPositionOffset& impactPointOffset, Entity& launcher);

    /// The movement, then the descent: the atmosphere is entered once the surfaces are within its distance, and the
    /// craft lands when its movement is done.
    void Update();

    /// The surface point as the planet stands now; the craft's own place without a planet.
    GalaxyPosition GetImpactPoint() const;

    /// Three quarters of the gap between the planet's reach and its mesh; 0 without a planet.
    float GetAtmosphereEntryDistance() const;

    Entity* GetTargetPlanet() const { return targetPlanet; }
    const GalaxyPositionOffset& GetImpactPointOffset() const { return impactPointOffset; }
    int GetEntryState() const { return entryState; }

    /// For the developer overlay: marks at the craft and at its impact point, joined by a line.
    void DrawDebug(const DebugFigureView& view) const;

    /// Forgets a planet that leaves the game.
    void ClearEntityReference(Entity& entity);

    /// "TargetPlanet", "ImpactPointOffset", "EntryState".
    void DescribeState(Fields& fields);

private:
    void Land();
    void ShowSurfaceImpact(Entity& planet);

    Entity& owner;
    const IEntryVehicleDefinition& definition;
    Entity* targetPlanet = nullptr;
    GalaxyPositionOffset impactPointOffset;
    int entryState = idle;
};

/// Creates a craft of the definition in the launcher's galaxy, leaving with the launcher's velocity from the offset in
/// the launcher's axes, turned further by the rotation, bound for the impact point on the planet. Null when the
/// definition gives no entry vehicle.
Entity* LaunchEntryVehicle(const EntityDef& definition, Entity& launcher, Entity& targetPlanet,
                           const Vector3& launchOffset, const Matrix33& launchRotation,
                           const GalaxyPositionOffset& impactPointOffset);

} // namespace Velk
