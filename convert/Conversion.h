#pragma once

#include "engine/archive/ArchiveType.h"
#include "engine/foundation/files/FilePath.h"
#include "engine/foundation/records/Enum.h"
#include "engine/foundation/text/DynamicString.h"

namespace Velk
{

enum class DataKind
{
    Invalid = -1,
    Mesh,
    Particle,
    Brushes,
    Entity,
    Count
};

constexpr EnumNames<DataKind> NamesOf(DataKind)
{
    return {"mesh", "particle", "brushes", "entity"};
}

/// A data file to be written again in a chosen encoding. The source tells its own, and may be the destination.
struct Conversion
{
    DataKind kind = DataKind::Invalid;
    FilePath source;
    FilePath destination;
    ArchiveType format = ArchiveType::Binary;
};

struct ConversionResult
{
    explicit operator bool() const { return failure.IsEmpty(); }

    /// Names the file at fault and says why.
    DynamicString failure;

    /// The line of a text source on which reading stalled, as an editor counts; otherwise 0.
    int stalledLine = 0;

    /// Of a source that could not be read: the first value that it could not keep as written, which reports nothing
    /// itself, and its line, as an editor counts; otherwise empty and 0.
    DynamicString firstMisread;
    int firstMisreadLine = 0;
};

/// Reads the whole source before it writes anything, and leaves the destination as it was unless all of that succeeds.
/// Needs an Engine, and a valid kind.
ConversionResult Convert(const Conversion& conversion);

} // namespace Velk
