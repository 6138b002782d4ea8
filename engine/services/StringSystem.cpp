/*
 * Turns text identifiers into the texts of one language, which come from a file named after that
 * language. Load settles the language, and ReadTable then fills a vector of entries and builds a
 * hash index from identifier to position. GetString goes through FindStringInfo to FindStringIndex
 * and so depends on both. The index keys are views into the entries' own identifiers, so the two
 * containers must change together.
 */
#include "engine/services/StringSystem.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/StringUtilities.h"
#include "engine/foundation/text/Utf.h"
#include "engine/services/Directories.h"
#include "platform/os/Environment.h"

#include <utility>

namespace Velk
{
namespace
{

// A line break counts as two characters in its file form, so a text of 1000 characters, 20 of them
// line breaks, needs 1020 here.
constexpr int textCapacity = 1024;
constexpr StringView notFoundText = u"String Not Found";
constexpr StringView mockText = u"Mock";
constexpr StringView lineBreak = u"\n";
constexpr StringView lineBreakInFile = u"\\n";

// Builds a new vector rather than filling the caller's, so ReadTable can keep its old entries
// until the reading is over.
DynamicVector<StringSystem::StringInfo> ReadEntries(Fields& fields)
{
    DynamicVector<StringSystem::StringInfo> entries;
    fields.List("NumStrings", "StringInfo", entries);
    return entries;
}

} // namespace

void StringSystem::StringInfo::Describe(Fields& fields)
{
    fields.String("ID", id, textCapacity);

    // Starts from the current value, which is what gets written; a read puts the file's text in
    // its place. "A", line break, "B" is written as the four characters A\nB on one line, and the
    // block below turns it back.
    FixedString<textCapacity> stored = value;
    StringReplace(stored, lineBreak, lineBreakInFile);
    fields("Value", stored);
    if (fields.IsReading())
    {
        StringReplace(stored, lineBreakInFile, lineBreak);
        value = stored;
    }
}

void StringSystem::Load()
{
    ChooseLanguage();
    if (const std::optional<DynamicString> path = FindStringTableFile(language))
        LoadFields(*path, [this](Fields& fields) { ReadTable(fields); });
    // Counts attempts: it rises even when no table was found, and IsLoaded is true from then on.
    ++loadCount;
}

void StringSystem::Reload()
{
    // The index goes first because its keys view the entries. If Load then finds no table, both
    // stay empty and GetString answers with notFoundText.
    indexById.clear();
    entries.Clear();
    Load();
}

void StringSystem::ChooseLanguage()
{
    // Without a name or a table for the installed language, the earlier choice stays, which is
    // defaultLanguage at first. The search is silent because a missing table is an expected case
    // here.
    const DynamicString installed = ToUtf16(Os::GetInstalledLanguage());
    if (!installed.IsEmpty() && FindStringTableFile(installed, IfMissing::StaySilent))
        language = installed;
}

void StringSystem::ReadTable(Fields& fields)
{
    // The old table stays whole meanwhile, because whoever shows a report about the file may look up texts.
    entries = ReadEntries(fields);

    // The old keys viewed identifiers that the assignment has replaced, so they must go before the
    // next lookup.
    indexById.clear();
    // try_emplace keeps the first of equal identifiers: with A, B, A the index holds A at 0 and B
    // at 1, and the entry at 2 is reached only by position.
    for (int index = 0; index < entries.GetCount(); ++index)
        indexById.try_emplace(entries[index].id, index);
}

StringView StringSystem::GetString(StringView id)
{
    if (isMockMode)
        return mockText;
    if (const StringInfo* entry = FindStringInfo(id))
        return entry->value;

    if (reportStringFailures)
    {
        // Cleared before the report, so that a failed lookup while the report is being shown does
        // not start another. Reload does not set it again.
        reportStringFailures = false;
        ReportError("Failed to find StringID: '%s'.  NOTE: Any following StringID failures will be supressed.\n", id);
    }
    return notFoundText;
}

const StringSystem::StringInfo* StringSystem::FindStringInfo(StringView id) const
{
    const int index = FindStringIndex(id);
    return index >= 0 ? &entries[index] : nullptr;
}

int StringSystem::FindStringIndex(StringView id) const
{
    const auto found = indexById.find(id);
    return found != indexById.end() ? found->second : -1;
}

// Works without the loaded table, the chosen language or the load count. A file that is found but
// lists no strings gives an empty vector, which differs from the nullopt for no file.
std::optional<DynamicVector<StringSystem::StringInfo>> StringSystem::ReadTableEntries(StringView language)
{
    const std::optional<DynamicString> path = FindStringTableFile(language, IfMissing::StaySilent);
    if (!path)
        return std::nullopt;
    DynamicVector<StringInfo> read;
    LoadFields(*path, [&](Fields& fields) { read = ReadEntries(fields); });
    return read;
}

std::optional<DynamicString> StringSystem::FindStringTableFile(StringView language, IfMissing ifMissing)
{
    return FindDataFile(Directory::String, Format("%s.str", language), ifMissing);
}

} // namespace Velk
