/*
 * Puts five particle blocks that share one small pool through random replacement, growth and
 * thinning, and compares them with a plain list kept beside each block. A new particle gets a
 * unique serial number as its width and the list records the same number, so a lost, doubled or
 * reordered particle makes the two differ. After each round the pool's used count must equal the
 * summed lengths of the lists.
 */
#include "engine/foundation/containers/ListNodePools.h"
#include "engine/foundation/math/RandomStream.h"
#include "game/particles/running/ParticlePool.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

namespace Velk
{
namespace
{

/// A block, and the serial numbers that its particles should carry as their widths.
struct Holder
{
    std::optional<ParticlePool::Block> block;
    std::vector<float> serials;
};

std::vector<float> GetSerials(const ParticlePool::Block& block)
{
    std::vector<float> serials;
    for (const Particle& particle : block.GetParticles())
        serials.push_back(particle.width);
    return serials;
}

void KillSome(Holder& holder, RandomStream& random)
{
    for (Particle& particle : holder.block->GetParticles())
    {
        particle.isKilled = GetRandomSign(random) > 0;
        // The serial is erased before RemoveDead, which may move particles about. Serials are
        // unique, so exactly one entry goes.
        if (particle.isKilled)
            std::erase(holder.serials, particle.width);
    }
    holder.block->RemoveDead();
}

/// The pool keeps its blocks in lists, which take their nodes from an engine's pools.
class ParticlePoolTest : public testing::Test
{
    ListNodePools listNodePools;
};

TEST_F(ParticlePoolTest, KeepsEveryBlockWholeAndInOrderThroughChurn)
{
    constexpr int capacity = 40;
    ParticlePool pool;
    pool.Init(capacity);
    std::array<Holder, 5> holders;
    for (Holder& holder : holders)
        holder.block.emplace(pool);

    RandomStream random(1);
    float nextSerial = 2.0f;
    for (int round = 0; round < 3000; ++round)
    {
        Holder& chosen = holders[random.GetInt(0, 4)];
        if (round % 11 == 0)
        {
            chosen.block.emplace(pool);
            chosen.serials.clear();
        }
        else if (round % 2 == 0)
        {
            KillSome(chosen, random);
        }
        else
        {
            // Only the particles that Grow returns are recorded: five blocks compete for 40
            // places, so some requests must fail, as the last check confirms.
            for (Particle& particle : chosen.block->Grow(random.GetInt(0, 12)))
            {
                particle.width = nextSerial++;
                chosen.serials.push_back(particle.width);
            }
        }

        int total = 0;
        for (const Holder& holder : holders)
        {
            ASSERT_EQ(GetSerials(*holder.block), holder.serials) << "round " << round;
            total += int(holder.serials.size());
        }
        ASSERT_EQ(pool.GetUsedCount(), total);
        ASSERT_LE(total, capacity);
    }
    EXPECT_GT(pool.GetFailureCount(), 0);
}

} // namespace
} // namespace Velk
