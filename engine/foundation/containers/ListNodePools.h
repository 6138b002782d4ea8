#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/Pool.h"

#include <memory>
#include <vector>

namespace Velk
{

/// The node pools of every kind of pooled List. They are made afresh with each engine, each pool when its kind is
/// first used, and go with the engine, so no list may outlive it.
class ListNodePools : public GlobalSystem<ListNodePools>
{
public:
    /// A number for a kind of list, handed out once per process. It only indexes the pools.
    static int NewKind();

    /// The pool of a kind of list, made with this block size and capacity when the kind is first asked for.
    Pool& GetPool(int kind, int blockSize, int capacity)
    {
        if (kind >= int(pools.size()) || !pools[kind])
            return AddPool(kind, blockSize, capacity);
        return *pools[kind];
    }

private:
    Pool& AddPool(int kind, int blockSize, int capacity);

    std::vector<std::unique_ptr<Pool>> pools; ///< By kind; null for a kind that this engine has not used.
};

} // namespace Velk
