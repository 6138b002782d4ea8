#pragma once

#include "engine/foundation/containers/ListNode.h"
#include "engine/foundation/containers/Pool.h"

#include <utility>

namespace Velk
{

/// Where a type of List gets its nodes: one pool for each combination of element, capacity and tag.
template<class T, int Capacity, class Tag = T>
class ListNodeFactory_Pool
{
public:
    /// Has room for Capacity elements and the sentinel of one list.
    static Pool& GetPool()
    {
        // Never destroyed, so a list may live as long as it likes and belong to no engine.
        static Pool& pool = *new Pool(sizeof(ListNode<T>), Capacity + 1);
        return pool;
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
