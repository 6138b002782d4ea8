#pragma once

#include "engine/foundation/containers/FixedLoopVector.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/math/Color.h"
#include "engine/media/textures/TextureRef.h"
#include "game/effects/EffectBases.h"
#include "game/effects/EffectView.h"

namespace Velk
{

class Entity;
class EntityEffects;
struct ExhaustTrailBatch;

/// The fading ribbons behind the engines of a fighter or an entry vehicle: one trail per engine point, each a ring of
/// the places that the point passed, which age out; drawn as quads that face the camera, transparent at the oldest
/// end. Only seen.
class ExhaustTrailEffect final : public ReferenceToEffect
{
public:
    static constexpr int maxTrails = 4;
    static constexpr int maxSegments = 20;

    /// Below this speed, galaxy units per second, an engine leaves no trail.
    static constexpr float minTrailSpeed = 1.0f;

    /// A place that an engine passed. A ring of them keeps its own labels, but the segments themselves carry none.
    struct Segment : Record
    {
        Segment() = default;
        Segment(const GalaxyPosition& position, float time) : position(position), time(time) {}

        void Describe(Fields& /*fields*/) override {}

        GalaxyPosition position;
        float time = -1.0f; ///< Game seconds at which it was added.
    };

    /// One engine's trail, in the effect system's trail list.
    class TrailEffect final : public EffectWithReference, public EffectChild, public EffectWithStartDelay
    {
    public:
        explicit TrailEffect(Entity& owner) : owner(&owner) { startDelay = 0.0f; }

        void Start() override {}

        /// Ages out old segments and adds one where the engine point has moved far enough; true while any is left.
        bool Step(float maxLength, float lifeTime, int pointIndex, int ringSize);
        void RemoveExpired(float lifeTime);

        bool IsFinished() const { return segments.IsEmpty(); }
        bool RefersTo(const Entity& entity) const { return owner == &entity; }
        const FixedLoopVector<Segment, maxSegments>& GetSegments() const { return segments; }

        /// The ribbon's edges seen from the camera, oldest first: the first pair's older end, then the newer end of
        /// each pair of segments that lie apart, whose alpha rises from 0 at the oldest toward the newest.
        void BuildRibbon(const GalaxyPosition& cameraPosition, const Vector3& cameraForward, float width,
                         FixedVector<TrailRibbonEdge, maxSegments>& edges) const;

    private:
        void AddHeadSegment(int pointIndex, float maxLength);

        Entity* owner = nullptr;
        FixedLoopVector<Segment, maxSegments> segments;
    };

    explicit ExhaustTrailEffect(Entity& owner) : entity(owner) {}
    ExhaustTrailEffect(const ExhaustTrailEffect&) = delete;
    ExhaustTrailEffect& operator=(const ExhaustTrailEffect&) = delete;
    ~ExhaustTrailEffect() override;

    /// Finds the owner's engine points, named exactly "Exhaust", of which the first four leave trails.
    void Create(StringView textureName, float width);

    /// Once a frame while the owner is shown: trails begin while it moves and their segments follow its engines;
    /// a set with segments joins the camera's batch.
    void Update(EntityEffects& effects, int tick, ExhaustTrailBatch& batch);

    bool enabled = true;
    Color color = {0.0f, 0.0f, 0.0f, 0.0f};

    const FileTexture* GetTexture() const { return texture.get(); }
    float GetWidth() const { return width; }
    int GetEnginePointCount() const { return entries.GetCount(); }

    /// Null while the engine point leaves none.
    const TrailEffect* GetTrail(int engine) const { return entries[engine].trail; }

    /// Draws every trail of the batch's sets that are enabled, each set in its colour, from the camera's place.
    static void RenderAll(const ExhaustTrailBatch& batch, EffectView& view, const GalaxyPosition& cameraPosition,
                          const Vector3& cameraForward);

    void OnEffectDestroyed(EffectWithReference& effect) override;

    /// `detail`'s share of the 20 segments, at most all of them; 0 turns trails off.
    static int GetRingSize(float detail);

private:
    struct Entry
    {
        int pointIndex = -1;
        TrailEffect* trail = nullptr;
    };

    void EnsureTrails(EntityEffects& effects);

    Entity& entity;
    TextureRef texture;
    float width = 0.0f;
    int lastTick = -1;
    bool hasSegments = false;
    FixedVector<Entry, maxTrails> entries;
};

/// The trail sets that one camera draws this frame: those of one texture, at most 199.
struct ExhaustTrailBatch
{
    static constexpr int maxSets = 199;

    /// A set with another texture than the first, or beyond the last place, is not drawn this frame.
    void Add(const ExhaustTrailEffect& set);
    void Clear() { sets.Clear(); }

    int cameraIndex = 0;
    FixedVector<const ExhaustTrailEffect*, maxSets> sets;

    // What the user chose, which the view that fills the batch sets: the share of the most segments that a trail keeps,
    // and whether trails grow in every frame rather than once a tick.
    float detail = 1.0f;
    bool updatesInRealTime = true;
};

} // namespace Velk
