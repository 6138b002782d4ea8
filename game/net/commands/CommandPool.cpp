/*
 * Both functions choose between pool and heap by the same test, a pool present and at most 256
 * bytes, so Free needs the size given to Allocate.
 */
#include "game/net/commands/CommandPool.h"

#include <new>

namespace Velk
{

void* CommandPool::Allocate(std::size_t size)
{
    CommandPool* commands = Find();
    if (commands && size <= std::size_t(blockSize))
        return commands->pool.Allocate();
    return ::operator new(size);
}

void CommandPool::Free(void* block, std::size_t size)
{
    CommandPool* commands = Find();
    if (commands && size <= std::size_t(blockSize))
        commands->pool.Free(block);
    else
        ::operator delete(block);
}

} // namespace Velk
