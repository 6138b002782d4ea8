#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/Pool.h"

#include <cstddef>

namespace Velk
{

/// The memory of the commands that peers send, receive and schedule: a stream of thousands a second must not cost a
/// heap allocation each. A command larger than a block, or one made while no pool exists, comes from the heap.
class CommandPool : public GlobalSystem<CommandPool>
{
public:
    static constexpr int blockSize = 256;
    static constexpr int capacity = 16384;

    CommandPool() = default;

    static void* Allocate(std::size_t size);
    static void Free(void* block, std::size_t size);

    const Pool& GetPool() const { return pool; }

private:
    Pool pool{blockSize, capacity};
};

} // namespace Velk
