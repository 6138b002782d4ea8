#pragma once

#include <string>
#include <vector>

namespace Velk
{

struct StringTableEntry
{
    std::string id;
    std::string value;
};

/// Into the working folder.
void WriteStringTable(const std::string& language, const std::vector<StringTableEntry>& entries);

/// Writes the English table and reloads the string system.
void LoadStringTable(const std::vector<StringTableEntry>& entries);

} // namespace Velk
