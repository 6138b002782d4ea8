#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/containers/Pool.h"
#include "engine/foundation/math/Vector3.h"
#include "engine/foundation/text/StringView.h"
#include "engine/media/textures/TextureRef.h"

#include <span>
#include <utility>

namespace Velk
{

class Entity;
class RandomStream;

/// One camera-facing sprite of a dust cloud.
struct DustParticle
{
    Vector3 position;   ///< From the planet's centre.
    float width = 0.0f; ///< The sprite's side, in galaxy units.
    float angle = 0.0f; ///< Radians, its turn in the screen plane.
};

/// The sprites of every planet's dust, stored in one pool whose room is the local setting
/// "MaxDustCloudParticleCount". Every sprite is drawn for whether it is stored or not, so the room does not change
/// what peers draw.
class DustParticlePool : public GlobalSystem<DustParticlePool>
{
public:
    static constexpr int defaultCapacity = 5000;

    /// Gives up the storage and starts afresh. No sprite may be stored.
    void Init(int capacity) { pool.Init(capacity > 0 ? capacity : 0); }
    int GetCapacity() const { return pool.GetCapacity(); }
    int GetStoredCount() const { return pool.GetUsedCount(); }

    /// Null when the pool has no room.
    DustParticle* Take() { return pool.IsFull() ? nullptr : pool.New<DustParticle>(); }
    void Give(DustParticle* particle) { pool.Delete(particle); }

private:
    Pool pool{int(sizeof(DustParticle)), defaultCapacity};
};

/// The sprites of one texture, drawn in one batch.
class DustCloud
{
public:
    static constexpr int capacity = 200;

    DustCloud() = default;
    DustCloud(const DustCloud&) = delete;
    DustCloud& operator=(const DustCloud&) = delete;
    ~DustCloud() { Release(); }

    /// Null until it has a texture.
    const TextureRef& GetTexture() const { return texture; }
    void SetTexture(TextureRef newTexture) { texture = std::move(newTexture); }

    std::span<DustParticle* const> GetParticles() const { return {particles.begin(), particles.end()}; }
    bool IsFull() const { return particles.IsFull(); }
    void Add(DustParticle& particle) { particles.PushBack(&particle); }

    /// Lets the texture go and gives every sprite back to the pool.
    void Release();

private:
    TextureRef texture;
    FixedVector<DustParticle*, capacity> particles;
};

/// A planet's dust: its sprites grouped by texture into at most four clouds.
class DustCloudSet
{
public:
    static constexpr int capacity = 4;

    int GetCount() const { return count; }
    DustCloud& operator[](int index) { return clouds[index]; }
    const DustCloud& operator[](int index) const { return clouds[index]; }

    /// A new cloud of that texture; false when the set is full.
    bool AddCloud(TextureRef texture);

    /// Every cloud is released, and the set is empty.
    void Release();

private:
    DustCloud clouds[capacity];
    int count = 0;
};

/// Empties the set and scatters the clumps of the named template around the planet, drawing from `stream`: 5 values a
/// puff and 7 a sprite, stored or not. An empty name gives a planet no dust; a name that no template has is reported
/// and leaves the set empty; a clump of an unknown texture group is reported and skipped.
void BuildDustClouds(DustCloudSet& set, RandomStream& stream, StringView templateName, Entity& planet);

/// The index of the cloud of that texture, added when the set has room; -1 when it has none.
int FindOrAddDustCloud(DustCloudSet& set, StringView textureName);

void ReleaseDustCloud(DustCloud& cloud);

} // namespace Velk
