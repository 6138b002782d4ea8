#pragma once

// The characters that choose an entry of a developer's list: a to z, A to Z, then 0 to 9.

#include <optional>

namespace Velk
{

/// A blank for an entry beyond the last key.
char16_t GetSelectionKey(int index);

/// The entry that the character chooses among so many.
std::optional<int> FindSelectedIndex(char16_t character, int entryCount);

/// Lists show "<" for the way back; the comma shares its key.
bool IsBackKey(char16_t character);

} // namespace Velk
