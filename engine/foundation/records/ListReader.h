#pragma once

#include "engine/foundation/records/Label.h"

#include <cstddef>
#include <cstdint>
#include <limits>

namespace Velk
{

class Archive;

/// Warns that data ask for more items than there is room for.
void ReportSurplus(Label countLabel, int count, int capacity);

/// Reads the count of a list and paces the reading of its items. Counts come from files and peers, so this is the one
/// place that decides how far one is believed. A list that the input cannot hold is reported once and fails the
/// archive.
class ListReader
{
public:
    static constexpr int unlimited = std::numeric_limits<int>::max();

    /// Reads the count; a missing or negative one is 0, but a negative one fails an archive that requires finite
    /// numbers, which reads the state of a game. Warns of a count above the capacity, and reports one that the game
    /// cannot make its list of where the archive checks counts.
    ListReader(Archive& archive, Label countLabel, int capacity, std::size_t bytesPerItem);

    /// Safe to allocate room for.
    int GetCount() const { return count; }

    /// Call it before each item: true while there is another to read.
    bool Next();

    /// Whether the item about to be read lies beyond the capacity, and is to be read and dropped.
    bool IsSurplus() const { return index >= capacity; }

    int GetIndex() const { return index; }

private:
    bool ReportUnfitCount(bool isMisread) const;
    bool CanInputHoldItems(std::size_t bytesPerItem) const;
    void CheckItem(bool wasPresent);
    void Abandon(std::string_view reasonFormat);

    Archive& archive;
    Label countLabel;
    int capacity = 0;
    int count = 0;
    int index = -1;
    std::int64_t inputBeforeItem = 0;
    bool isCountReported = false; ///< As one that the game cannot make its list of: nothing more is said of it.
};

} // namespace Velk
