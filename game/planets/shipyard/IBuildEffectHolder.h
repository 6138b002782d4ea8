#pragma once

#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/effects/EffectBases.h"
#include "game/effects/EffectSystem.h"
#include "game/effects/records/MeshPointEffectCache.h"
#include "game/entity/EntityInterface.h"
#include "game/planets/shipyard/PlanetCapitalShipManagement.h"

namespace Velk
{

class AttachedEffect;
class Entity;

/// What a ship factory shows while it builds: a particle effect at each point of its mesh whose name holds "Build-",
/// started again whenever its particles die out, and the "ShipBuild" point where the ship under construction stands.
/// The planet's ship queue tells it which request it builds. Only seen: nothing of it is saved or summed.
class IBuildEffectHolder : public MeshPointEffectCallback
{
public:
    static constexpr int maxEffects = MeshPointEffectCache::maxPoints;

    /// The running effect of one slot, which the slot forgets when it ends.
    class BuildEffectRef final : public ReferenceToEffect
    {
    public:
        void OnEffectDestroyed(EffectWithReference& ended) override;

        AttachedEffect* effect = nullptr;
    };

    /// `points`: the definition's list, which the first factory of the definition fills.
    IBuildEffectHolder(Entity& owner, MeshPointEffectCache& points);
    ~IBuildEffectHolder() override;

    IBuildEffectHolder(const IBuildEffectHolder&) = delete;
    IBuildEffectHolder& operator=(const IBuildEffectHolder&) = delete;

    /// Once, as the factory is made: the "Build-" points, searched on the first factory's loaded mesh, and the first
    /// point named exactly "ShipBuild".
    void SetupBuildEffectPoints();

    /// Each "Build-" point names its effect after those six characters.
    void OnMeshPoint(int pointIndex, StringView effectName) override;

    /// Once a frame while the factory is drawn, and only while it builds.
    void UpdateBuildEffects();

    void StartBuildEffect(int slot);
    void StopBuildEffects();

    /// Where a ship under construction stands: the "ShipBuild" point, else the factory itself.
    GalaxyBasis GetShipBuildBasis() const;

    // The ship queue's side: the request that the factory builds, while it builds it.

    void ShowShipRequest(const PlanetCapitalShipManagement::ShipRequest& request);
    bool IsShowingShipRequest(const PlanetCapitalShipManagement::ShipRequest& request) const
    {
        return shownRequest == &request;
    }

    /// Every effect stops.
    void StopShowingShipRequest();

    /// The request that the factory builds; null while it builds none.
    const PlanetCapitalShipManagement::ShipRequest* GetShownShipRequest() const { return shownRequest; }

    bool AreBuildEffectsActive() const { return active; }

    int GetBuildEffectCount() const { return effectCount; }
    AttachedEffect* GetBuildEffect(int slot) const { return effects[slot].effect; }
    int GetShipBuildPoint() const { return shipBuildPoint; }

private:
    void FindShipBuildPoint();

    Entity& owner;
    MeshPointEffectCache& points;
    int effectCount = 0;
    FixedArray<BuildEffectRef, maxEffects> effects;
    int shipBuildPoint = -1;
    bool active = false;
    /// The queue tells the factory before it erases the request.
    const PlanetCapitalShipManagement::ShipRequest* shownRequest = nullptr;
};

} // namespace Velk
