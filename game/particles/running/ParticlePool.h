#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/List.h"
#include "game/particles/Particle.h"

#include <cstdint>
#include <span>

namespace Velk
{

/// Holds the particles of all simulations in one array, where those of each emitter lie side by side, the oldest first.
///
/// A block grows into the gap behind it, which the dead of the next block have often just left, or else moves to the
/// end of the array. When the end is reached, the gaps are closed. The array has room for twice the capacity, so that
/// is always enough, and nothing is allocated after the first particle.
class ParticlePool
{
    struct Extent
    {
        int first = 0;
        int count = 0;
    };

    static constexpr int usualMaxBlocks = 20000;
    using ExtentList = PooledList<Extent, usualMaxBlocks>;

public:
    /// The particles of one emitter. A span of them is valid until any block of the pool grows.
    class Block
    {
    public:
        explicit Block(ParticlePool& pool);
        Block(const Block&) = delete;
        Block& operator=(const Block&) = delete;
        ~Block();

        std::span<Particle> GetParticles() { return pool.GetParticles(*extent); }
        std::span<const Particle> GetParticles() const { return pool.GetParticles(*extent); }

        /// Appends as many of the wanted particles as the pool has room for, and returns those.
        std::span<Particle> Grow(int wantedCount);

        /// Keeps the order of the rest.
        void RemoveDead();

    private:
        ParticlePool& pool;
        ExtentList::Iterator extent;
    };

    /// Gives up the storage and starts afresh with this capacity. No block may exist.
    void Init(int newCapacity);

    int GetCapacity() const { return capacity; }
    int GetUsedCount() const { return usedCount; }

    /// Particles that were wanted while the pool was full.
    std::int64_t GetFailureCount() const { return failureCount; }

private:
    std::span<Particle> GetParticles(const Extent& extent);
    void Enlarge(ExtentList::Iterator extent, int addedCount);
    int GetGapBehind(ExtentList::Iterator extent) const;
    void MoveToEnd(ExtentList::Iterator extent, int addedCount);
    void CloseGaps();

    int capacity = 0;
    int usedCount = 0;
    std::int64_t failureCount = 0;
    DynamicVector<Particle> storage;
    ExtentList extents; ///< In the order in which they lie.
};

} // namespace Velk
