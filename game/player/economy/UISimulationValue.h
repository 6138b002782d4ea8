#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "game/rules/DebugSwitches.h"

namespace Velk
{

/// A value of the simulation together with the changes that the local player's commands have asked for and that the
/// simulation has not carried out yet. The interface shows the value with them; the simulation uses the committed
/// value alone. The commands append a change when issued and drop their oldest when they execute.
template<class T>
struct UISimulationValue
{
    T Get(bool includePending) const { return includePending ? AddPendingChanges(value) : value; }

    /// The value plus every pending change, or the value alone while the developer asks to see what the simulation
    /// holds.
    T AddPendingChanges(T base) const
    {
        if (DebugSwitches::Get().forceShowSimulationValues)
            return base;
        for (T change : pending)
            base += change;
        return base;
    }

    T value = T();
    DynamicVector<T> pending;
};

} // namespace Velk
