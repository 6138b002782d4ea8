/*
 * Shares one array among the blocks of all emitters. Each block owns an extent in a list that is
 * kept in the order of the array, which is what lets a gap be measured from the next extent and
 * lets CloseGaps copy towards the front. Grow goes through Enlarge, which moves the extent to the
 * end if its gap is too small. Removing particles or a block only leaves a gap and never moves
 * another block.
 */
#include "game/particles/running/ParticlePool.h"

#include <algorithm>
#include <cassert>
#include <iterator>

namespace Velk
{

// An empty extent at the end of the array goes to the end of the list, so the order holds.
ParticlePool::Block::Block(ParticlePool& pool)
    : pool(pool), extent(pool.extents.Insert(pool.extents.end(), {.first = pool.storage.GetCount()}))
{}

ParticlePool::Block::~Block()
{
    pool.usedCount -= extent->count;
    pool.extents.Erase(extent);
}

std::span<Particle> ParticlePool::Block::Grow(int wantedCount)
{
    // With a capacity of 100, 95 in use and 8 wanted, 5 are added and 3 count as failures.
    const int addedCount = std::min(wantedCount, pool.capacity - pool.usedCount);
    pool.failureCount += wantedCount - addedCount;
    if (addedCount == 0)
        return {};

    pool.Enlarge(extent, addedCount);
    const std::span<Particle> added = GetParticles().last(addedCount);
    // The slots may still hold dead particles or ones that were moved away, so they are reset.
    std::ranges::fill(added, Particle());
    return added;
}

void ParticlePool::Block::RemoveDead()
{
    // The survivors close up towards the back: the dead are nearly always the oldest, and then none has to move.
    const std::span<Particle> particles = GetParticles();
    // Run backwards, remove_if packs the survivors at the back: dead, A, dead, B ends with A, B in
    // the last two slots, and first moves up by 2.
    const auto isDead = [](const Particle& particle) { return particle.IsDead(); };
    const int deadCount = int(particles.rend() - std::remove_if(particles.rbegin(), particles.rend(), isDead));

    extent->first += deadCount;
    extent->count -= deadCount;
    pool.usedCount -= deadCount;
}

void ParticlePool::Init(int newCapacity)
{
    assert(extents.IsEmpty());
    capacity = newCapacity;
    storage = {};
}

std::span<Particle> ParticlePool::GetParticles(const Extent& extent)
{
    return std::span(storage).subspan(extent.first, extent.count);
}

void ParticlePool::Enlarge(ExtentList::Iterator extent, int addedCount)
{
    // Has an effect only the first time. Later growth stays within this room, so the elements keep
    // their addresses while MoveToEnd copies from the array into itself.
    storage.Reserve(2 * capacity);
    if (GetGapBehind(extent) < addedCount)
        MoveToEnd(extent, addedCount);

    extent->count += addedCount;
    usedCount += addedCount;
    // The count rises only if the extent now ends beyond it; growing into a gap further forward
    // leaves it alone.
    storage.Resize(std::max(storage.GetCount(), extent->first + extent->count));
}

int ParticlePool::GetGapBehind(ExtentList::Iterator extent) const
{
    const ExtentList::ConstIterator next = std::next(extent);
    const int gapEnd = next == extents.end() ? storage.GetCapacity() : next->first;
    return gapEnd - (extent->first + extent->count);
}

/// Sees to it that the added particles will fit behind.
void ParticlePool::MoveToEnd(ExtentList::Iterator extent, int addedCount)
{
    // Once closed up, the array holds just the used particles. Those and the added ones fit in one
    // capacity and the copy of this extent in another, so twice the capacity is enough.
    if (storage.GetCount() + extent->count + addedCount > storage.GetCapacity())
        CloseGaps();

    const int newFirst = storage.GetCount();
    for (const Particle& particle : GetParticles(*extent))
        storage.PushBack(particle);
    extent->first = newFirst;
    // Keeps the list in the order of the array, now that this extent lies last.
    extents.Splice(extents.end(), extents, extent, std::next(extent), 1);
}

void ParticlePool::CloseGaps()
{
    int end = 0;
    for (Extent& extent : extents)
    {
        // Going from front to back, the target never lies behind the source, so no particle is
        // overwritten before it is copied.
        if (extent.first != end)
            std::ranges::copy(GetParticles(extent), storage.begin() + end);
        extent.first = end;
        end += extent.count;
    }
    storage.Resize(end);
}

} // namespace Velk
