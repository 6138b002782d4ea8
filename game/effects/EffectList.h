#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/Pool.h"

#include <algorithm>
#include <utility>

namespace Velk
{

/// The effects of one kind, oldest first, in blocks of a pool of a fixed size. A full list makes room by destroying
/// its oldest effect, so adding never fails for lack of room.
template<class T>
class EffectList
{
public:
    explicit EffectList(int capacity) : pool(int(sizeof(T)), capacity), capacity(capacity) {}
    EffectList(const EffectList&) = delete;
    EffectList& operator=(const EffectList&) = delete;
    ~EffectList() { Clear(); }

    template<class... Arguments>
    T& Add(Arguments&&... arguments)
    {
        if (effects.GetCount() == capacity)
        {
            DestroyAt(0);
            ++numDeleted;
        }
        T* effect = pool.New<T>(std::forward<Arguments>(arguments)...);
        effects.PushBack(effect);
        maxCount = std::max(maxCount, effects.GetCount());
        return *effect;
    }

    /// Destroys each effect for which the test holds, and keeps the order of the rest.
    void DestroyIf(auto predicate)
    {
        int kept = 0;
        for (int i = 0; i < effects.GetCount(); ++i)
        {
            T* effect = effects[i];
            if (predicate(*effect))
                pool.Delete(effect);
            else
                effects[kept++] = effect;
        }
        effects.Resize(kept);
    }

    void Clear()
    {
        while (!effects.IsEmpty())
            DestroyAt(0);
    }

    T* const* begin() const { return effects.begin(); }
    T* const* end() const { return effects.end(); }

    int GetCount() const { return effects.GetCount(); }
    int GetCapacity() const { return capacity; }
    int GetMaxCount() const { return maxCount; }
    int GetDeletedCount() const { return numDeleted; }

    /// The pool's storage and the list itself.
    unsigned GetMemorySize() const { return unsigned(sizeof(T)) * unsigned(capacity) + unsigned(sizeof(*this)); }

private:
    void DestroyAt(int index)
    {
        T* effect = effects[index];
        effects.RemoveAt(index);
        pool.Delete(effect);
    }

    Pool pool;
    DynamicVector<T*> effects;
    int capacity = 0;
    int numDeleted = 0; ///< Destroyed to make room.
    int maxCount = 0;
};

} // namespace Velk
