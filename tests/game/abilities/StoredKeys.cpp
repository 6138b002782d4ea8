/*
 * Builds the text that tests expect of a record: it gives members numbers of their own, keeps the
 * text of each label, and joins these texts in the order asked for.
 */
#include "tests/game/abilities/StoredKeys.h"

#include <iterator>
#include <sstream>
#include <utility>

namespace Velk
{

std::vector<std::string> SplitWords(std::string_view words)
{
    std::istringstream stream{std::string(words)};
    return {std::istream_iterator<std::string>(stream), {}};
}

void StoredKeys::Fill(float& member, Labels labels)
{
    Fill(member, ++lastNumber, labels);
}

void StoredKeys::Fill(BuffLevelFloatTable& member, Labels labels)
{
    ++lastNumber;
    // The third call gives 3, 3.25 and 3.5, all below the 4 of the next call.
    Fill(member, {{lastNumber, lastNumber + 0.25f, lastNumber + 0.5f}}, labels);
}

void StoredKeys::AddText(std::string_view key, std::string text)
{
    texts[std::string(key)] = std::move(text);
}

std::string StoredKeys::GetText(std::string_view keys) const
{
    std::string text;
    // A key that was not filled throws here.
    for (const std::string& key : SplitWords(keys))
        text += texts.at(key);
    return text;
}

std::string NameLine(Label label, std::string_view name)
{
    return std::string(label) + " \"" + std::string(name) + "\"\n";
}

} // namespace Velk
