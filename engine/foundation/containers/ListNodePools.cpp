/*
 * Numbers the kinds of list and makes a kind's pool when `GetPool` finds none.
 */
#include "engine/foundation/containers/ListNodePools.h"

#include <atomic>

namespace Velk
{

int ListNodePools::NewKind()
{
    static std::atomic<int> kindCount = 0;
    return kindCount++;
}

Pool& ListNodePools::AddPool(int kind, int blockSize, int capacity)
{
    // Kinds may first be used in any order, so numbers skipped here stay null.
    if (kind >= int(pools.size()))
        pools.resize(kind + 1);
    pools[kind] = std::make_unique<Pool>(blockSize, capacity);
    return *pools[kind];
}

} // namespace Velk
