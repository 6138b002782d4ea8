#pragma once

#include "engine/foundation/containers/ListNode.h"
#include "engine/foundation/containers/ListNodePools.h"
#include "engine/foundation/containers/Pool.h"

#include <utility>

namespace Velk
{

/// Where a type of List gets its nodes: one pool for each combination of element, capacity and tag.
template<class T, int Capacity, class Tag = T>
class ListNodeFactory_Pool
{
public:
    /// Has room for Capacity elements and the sentinel of one list. It belongs to the engine's ListNodePools.
    static Pool& GetPool()
    {
        static const int kind = ListNodePools::NewKind();
        return ListNodePools::Get().GetPool(kind, sizeof(ListNode<T>), Capacity + 1);
    }

    /// Node is ListNode<T> for an element and ListLink for a sentinel.
    template<class Node, class... Arguments>
    static Node* AllocateNode(Arguments&&... arguments)
    {
        return GetPool().template New<Node>(std::forward<Arguments>(arguments)...);
    }

    static void FreeNode(auto* node) { GetPool().Delete(node); }
};

} // namespace Velk
