#pragma once

#include "engine/foundation/GlobalSystem.h"

namespace Velk
{

class Fields;

/// Whether saved state includes what only this peer has: the camera, the selection, the interface's flags, event
/// lists and taunt times. A state snapshot leaves that out, so that the snapshots of two peers can be compared line
/// by line. Reading always takes it, since a file may have been written either way.
class LocalStateSwitch : public GlobalSystem<LocalStateSwitch>
{
public:
    /// Whether a writer of local state describes it to `fields`: always when reading, and when writing unless a
    /// snapshot is being written.
    static bool Describes(const Fields& fields);

    /// Off only while a snapshot is written.
    bool writeLocalState = true;
};

/// Turns local state off for its lifetime.
class LocalStateLeftOut
{
public:
    LocalStateLeftOut() { LocalStateSwitch::Get().writeLocalState = false; }
    ~LocalStateLeftOut() { LocalStateSwitch::Get().writeLocalState = true; }

    LocalStateLeftOut(const LocalStateLeftOut&) = delete;
    LocalStateLeftOut& operator=(const LocalStateLeftOut&) = delete;
};

} // namespace Velk
