#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/files/FileSystem.h"
#include "engine/foundation/text/DynamicString.h"

#include <optional>
#include <span>
#include <unordered_map>

namespace Velk
{

class Fields;

/// The texts that the player sees, by identifier ("IDS_..."), from the string table of the installed language.
/// What it gives out stays valid until the table is loaded again.
class StringSystem : public GlobalSystem<StringSystem>
{
public:
    struct StringInfo
    {
        void Describe(Fields& fields);

        DynamicString id;
        DynamicString value;
    };

    /// A language that has no table is passed over. Without any table to read, the texts stay as they were.
    void Load();

    /// Drops the texts, then loads.
    void Reload();

    bool IsLoaded() const { return loadCount > 0; }

    /// Positions among GetEntries hold only while this stays the same.
    int GetLoadCount() const { return loadCount; }

    StringView GetLanguage() const { return language; }

    /// An unknown identifier gives "String Not Found", and the first one is reported.
    StringView GetString(StringView id);

    /// For a field of a data file that holds either kind: looks up what begins with "IDS", and passes on any other
    /// text.
    StringView GetDisplayText(StringView textOrId)
    {
        return textOrId.starts_with(u"IDS") ? GetString(textOrId) : textOrId;
    }

    /// The first entry with exactly that identifier, or null.
    const StringInfo* FindStringInfo(StringView id) const;

    /// The position of that entry among GetEntries, or -1.
    int FindStringIndex(StringView id) const;

    /// In the order of the file.
    std::span<const StringInfo> GetEntries() const { return entries; }

    static std::optional<DynamicString> FindStringTableFile(StringView language,
                                                            IfMissing ifMissing = IfMissing::Report);

    /// The language whose table every data set carries, whatever language a user shows.
    static constexpr StringView defaultLanguage = u"English";

    /// The entries of the language's table, in the order of the file, without loading them; none without a table.
    static std::optional<DynamicVector<StringInfo>> ReadTableEntries(StringView language);

    /// While it is on, every text is "Mock", which exposes the texts that bypass the table.
    void SetMockMode(bool isOn) { isMockMode = isOn; }

private:
    void ChooseLanguage();
    void ReadTable(Fields& fields);

    DynamicVector<StringInfo> entries;
    std::unordered_map<StringView, int> indexById; ///< The keys view the entries.
    DynamicString language{defaultLanguage};
    int loadCount = 0;
    bool isMockMode = false;
    bool reportStringFailures = true;
};

} // namespace Velk
