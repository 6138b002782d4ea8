#pragma once

// A long run of records written on several threads at once, as one walk in their order would write them.

#include <functional>

namespace Velk
{

class Fields;

/// Describes one record of a run to the fields, by its index.
using DescribeRecordAt = std::function<void(Fields& fields, int index)>;

/// Writes the records 0 to count - 1 to writing fields, each once, so that the archive holds the bytes of one walk in
/// their order. Into the binary encoding they are written in pieces of consecutive records, the first by the fields
/// themselves and the others on threads of their own, each into memory of its own, which then joins the archive in
/// its order; into any other encoding, and for a sum, they are written here one after another. A description may
/// therefore only read, and only what nothing changes while the run is written: the records' own state and what they
/// refer to.
void WriteRecordsInPieces(Fields& fields, int count, const DescribeRecordAt& describe);

} // namespace Velk
