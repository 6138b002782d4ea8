#pragma once

#include "game/entity/EntityInterface.h"

#include <cstdint>

namespace Velk
{

class Archive;
class Fields;

/// An entity's saved state, listed once: each own field under its label and each part through its own DescribeState,
/// in the order of the saved game. The one list reads the state, writes it, and sums it for ICheckSum wherever the
/// entity sums what it saves; a field that is saved and not summed, or summed and not saved, is marked where it
/// stands (`Fields::Unsummed`, `Fields::SumOnly`).
class IArchive
{
public:
    virtual ~IArchive() = default;

    virtual void DescribeState(Fields& fields) = 0;

    /// References to other entities queue their fix-ups in the load's UIDMap.
    void ReadState(Archive& archive);
    void WriteState(Archive& archive);

    /// The sum of the state as it is described.
    std::uint32_t SumState();
};

} // namespace Velk
