/*
 * Turns entries into the text of a string table under the working folder's String folder, and has
 * the string system read the English one afresh.
 */
#include "tests/support/StringTables.h"

#include "engine/services/StringSystem.h"
#include "tests/support/TestFiles.h"

namespace Velk
{

void WriteStringTable(const std::string& language, const std::vector<StringTableEntry>& entries)
{
    std::string text = "TXT\nNumStrings " + std::to_string(entries.size()) + "\n";
    // Entries go out as given and in order; a repeated id is written and counted again.
    for (const StringTableEntry& entry : entries)
        text += "StringInfo\n\tID \"" + entry.id + "\"\n\tValue \"" + entry.value + "\"\n";
    WriteWholeFile("String/" + language + ".str", text);
}

void LoadStringTable(const std::vector<StringTableEntry>& entries)
{
    WriteStringTable("English", entries);
    StringSystem::Get().Reload();
}

} // namespace Velk
