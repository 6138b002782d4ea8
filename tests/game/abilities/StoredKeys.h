#pragma once

// For records whose keys depend on their type. A test gives every member a value of its own and says under which labels
// it is stored; a list of labels then spells out the whole text that is expected.

#include "game/abilities/records/BuffLevelFloatTable.h"
#include "tests/support/ArchiveHelpers.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Velk
{

std::vector<std::string> SplitWords(std::string_view words);

class StoredKeys
{
public:
    using Labels = std::initializer_list<Label>;

    template<class T>
    void Fill(T& member, const std::type_identity_t<T>& value, Labels labels)
    {
        member = value;
        for (Label label : labels)
            AddText(label, WriteToText([&](Fields& fields) { fields(label, member); }));
    }

    /// With numbers that no other member has.
    void Fill(float& member, Labels labels);
    void Fill(BuffLevelFloatTable& member, Labels labels);

    /// For a key that stands for several lines.
    void AddText(std::string_view key, std::string text);

    /// The text of the keys, which are given with spaces between them.
    std::string GetText(std::string_view keys) const;

private:
    std::map<std::string, std::string> texts;
    float lastNumber = 0.0f;
};

/// The record writes exactly this text, and a new record that reads it loses nothing, nor on its way through binary.
template<class T>
void ExpectStoredAs(const T& record, const std::string& text)
{
    EXPECT_EQ(WriteToText(record), text);

    T loaded;
    ReadFromText(text, loaded);
    EXPECT_EQ(WriteToText(CopyThrough(ArchiveType::Binary, loaded)), text);
}

/// One line of a text file that holds a name.
std::string NameLine(Label label, std::string_view name);

/// A row of a table of layouts: the names of some types and the keys that each stores, with spaces between them.
struct LayoutCase
{
    std::string_view types;
    std::string_view keys;
};

/// Calls `expect(type, name, keys)` for each type of each row. The rows must name every value once, Invalid included.
template<NamedEnum Enum>
void ForEachLayout(std::initializer_list<LayoutCase> cases, auto expect)
{
    std::map<Enum, int> rowsOfType;
    for (const LayoutCase& row : cases)
    {
        for (const std::string& name : SplitWords(row.types))
        {
            SCOPED_TRACE(name);
            const Enum type = EnumFromString<Enum>(Format("%s", name));
            EXPECT_EQ(++rowsOfType[type], 1);
            expect(type, name, row.keys);
        }
    }
    EXPECT_EQ(std::ssize(rowsOfType), enumCount<Enum> + 1);
}

} // namespace Velk
