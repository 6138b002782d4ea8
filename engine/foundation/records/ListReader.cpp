#include "engine/foundation/records/ListReader.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/records/Archive.h"
#include "engine/foundation/records/ValueBounds.h"

#include <algorithm>

namespace Velk
{
namespace
{

// A record full of empty strings is a few hundred times larger in memory than in a file; none is a thousand times.
constexpr std::int64_t maxBytesPerInputUnit = 1024;
constexpr std::int64_t alwaysAllowedBytes = 4 << 20;
constexpr std::int64_t maxListBytes = 1 << 30;

// A hand-edited count is often a little too high, and its missing items are read as defaults. They cost no input, so
// they need a limit of their own.
constexpr int maxAbsentItemsPerArchive = 256;

constexpr std::string_view countTooLarge = "'%s' is %d, more items than the input holds";
constexpr std::string_view countBelowNone = "'%s' is %d, and no list holds fewer than no items";
constexpr std::string_view endsInsideList = "'%s' is %d, but the input ends inside the list";
constexpr std::string_view countBeyondRoom = "'%s' is %d, more items than the game keeps in that list";

} // namespace

void ReportSurplus(Label countLabel, int count, int capacity)
{
    ReportWarning("%s exceeds the maximum allowed. %d requested but only %d allowed. "
                  "If a larger number is needed bug a programmer!\n",
                  countLabel, count, capacity);
}

ListReader::ListReader(Archive& archive, Label countLabel, int capacity, std::size_t bytesPerItem)
    : archive(archive), countLabel(countLabel), capacity(capacity)
{
    const int unkeptValuesBefore = archive.GetUnkeptValueCount();
    archive.ReadInt(countLabel, count);
    isCountReported =
        archive.AreCountsChecked() && ReportUnfitCount(archive.GetUnkeptValueCount() != unkeptValuesBefore);
    if (count == 0 || archive.hasBrokenList)
    {
        count = 0;
    }
    else if (count < 0 && archive.AreFiniteNumbersRequired())
    {
        // The game writes its state itself, and no count of it below none: the file is damaged or edited.
        Abandon(countBelowNone);
    }
    else if (count < 0)
    {
        count = 0;
    }
    else if (!CanInputHoldItems(bytesPerItem))
    {
        Abandon(countTooLarge);
    }
    else if (count > capacity && archive.AreFiniteNumbersRequired())
    {
        // Nor does it write more than a list keeps, and items beyond would each be read only to be dropped.
        Abandon(countBeyondRoom);
    }
    else if (count > capacity)
    {
        if (!isCountReported)
            ReportSurplus(countLabel, count, capacity);
        archive.NoteUnkeptValue(countLabel);
    }
    if (archive.AreCountsChecked())
        archive.OnListCounted(countLabel, count, isCountReported);
}

bool ListReader::Next()
{
    const std::int64_t remainingInput = archive.GetRemainingInput();
    if (index >= 0)
        CheckItem(remainingInput != inputBeforeItem);

    inputBeforeItem = remainingInput;
    const bool hasItem = ++index < count;
    if (archive.AreCountsChecked())
        hasItem ? archive.OnListItem() : archive.OnListEnded();
    return hasItem;
}

/// Returns whether it reported the count as one that the game cannot make its list of.
bool ListReader::ReportUnfitCount(bool isMisread) const
{
    const ValueBounds bounds = capacity == unlimited ? notNegative : NotNegativeUpTo(capacity);
    if (isMisread)
        ReportError("%s is not written as a number of items; it must be %s.\n", countLabel, bounds.Describe());
    else if (!bounds.Contains(count))
        ReportError("%s is %d, which the game cannot take; it must be %s.\n", countLabel, count, bounds.Describe());
    else
        return false;
    return true;
}

bool ListReader::CanInputHoldItems(std::size_t bytesPerItem) const
{
    const std::int64_t input = archive.GetRemainingInput();
    const std::int64_t bytes = std::min(count, capacity) * std::int64_t(bytesPerItem);
    return count <= input && bytes <= std::clamp(input * maxBytesPerInputUnit, alwaysAllowedBytes, maxListBytes);
}

void ListReader::CheckItem(bool wasPresent)
{
    if (archive.hasBrokenList)
        count = 0;
    else if (archive.HasInputEnded())
        Abandon(endsInsideList);
    else if (!wasPresent && ++archive.absentItemCount > maxAbsentItemsPerArchive)
        Abandon(countTooLarge);
}

void ListReader::Abandon(std::string_view reasonFormat)
{
    const DynamicString reason = Format(reasonFormat, countLabel, count);
    if (!isCountReported)
        ReportError("Failed to read a list: %s.\n", reason);
    archive.FailAsReported("%s", reason);
    archive.hasBrokenList = true;
    count = 0;
}

} // namespace Velk
