/*
 * Gives archives their defaults: bit values travel as ints through ReadInt and WriteInt, and the
 * hooks do nothing until overridden.
 */
#include "engine/foundation/records/Archive.h"

namespace Velk
{

void Archive::ReadBits(Label label, std::uint32_t& value, int)
{
    // Starts from the old value, so that a label the input lacks leaves it unchanged.
    int bits = int(value);
    ReadInt(label, bits);
    value = std::uint32_t(bits);
}

void Archive::WriteBits(Label label, std::uint32_t value, int)
{
    WriteInt(label, int(value));
}

void Archive::OnUnkeptValue(Label) {}

void Archive::OnListCounted(Label, int, bool) {}

void Archive::OnListItem() {}

void Archive::OnListEnded() {}

// The reading modes, the known names and the count of unkept values stay as they are.
void Archive::ClearStatus()
{
    failure.Clear();
    isFailureReported = false;
    hasInputEnded = false;
    absentItemCount = 0;
    hasBrokenList = false;
}

} // namespace Velk
