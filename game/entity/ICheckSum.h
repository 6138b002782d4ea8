#pragma once

#include "game/entity/EntityInterface.h"

#include <cstdint>

namespace Velk
{

class File;

/// An entity's share of the checksum that peers compare. Most classes answer their IArchive::SumState.
class ICheckSum
{
public:
    virtual ~ICheckSum() = default;

    virtual std::uint32_t GetCheckSum() = 0;

    /// The entity's own lines of a synchronisation dump, which follow the galaxy's line for it. Some write none.
    virtual void WriteSyncDump(File&) {}
};

} // namespace Velk
