#pragma once

#include "engine/foundation/containers/DynamicVector.h"

namespace Velk
{

/// The values of a unit's setting that the local player's commands have asked for and the simulation has not set
/// yet, oldest first. The interface shows the last of them; the simulation reads only its own value. Neither saved
/// nor summed.
template<class T>
class PendingSetting
{
public:
    /// The last value asked for, else the simulation's.
    T GetShown(T simulationValue) const { return requested.IsEmpty() ? simulationValue : requested.Back().value; }

    void Request(T value) { requested.PushBack({value}); }

    /// When the oldest command that asked executes.
    void DropOldest()
    {
        if (!requested.IsEmpty())
            requested.RemoveAt(0);
    }

    int GetCount() const { return requested.GetCount(); }

private:
    /// In a struct, so that a flag is not packed as the standard vector packs bools.
    struct Entry
    {
        T value;
    };

    DynamicVector<Entry> requested;
};

} // namespace Velk
