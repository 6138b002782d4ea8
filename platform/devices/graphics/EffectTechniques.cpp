/*
 * Finds technique names by splitting effect source into words and single signs, without parsing
 * its grammar. The helpers shorten the caller's view from the front as they go, so that view is
 * the only scanning position.
 */
#include "platform/devices/graphics/EffectTechniques.h"

#include "engine/foundation/text/Utf.h"
#include "platform/devices/MediaFile.h"

#include <algorithm>

namespace Velk
{
namespace
{

bool IsWordCharacter(char character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || character == '_';
}

/// Removes text that runs from the opening to the closing, or to the end; false when the source begins otherwise.
bool SkipEnclosed(std::string_view& source, std::string_view opening, std::string_view closing)
{
    if (!source.starts_with(opening))
        return false;
    // The search starts behind the opening; otherwise the first quote of a string would count as
    // its own closing.
    const std::size_t end = source.find(closing, opening.size());
    source.remove_prefix(end == source.npos ? source.size() : end + closing.size());
    return true;
}

/// The next word or sign, passing over blanks, comments and strings; empty at the end.
std::string_view TakeToken(std::string_view& source)
{
    while (!source.empty())
    {
        // Starts over after each skip, as another comment or a blank may follow. A lone slash
        // matches none of these and comes out as a sign.
        if (SkipEnclosed(source, "//", "\n") || SkipEnclosed(source, "/*", "*/") || SkipEnclosed(source, "\"", "\""))
            continue;
        const auto wordLength = std::ranges::find_if_not(source, IsWordCharacter) - source.begin();
        // At least one character is taken, so a sign or blank, whose word length is 0, still moves
        // the scan forward.
        const std::string_view token = source.substr(0, std::max<std::size_t>(wordLength, 1));
        source.remove_prefix(token.size());
        if (token.front() > ' ')
            return token;
    }
    return {};
}

} // namespace

std::vector<DynamicString> FindTechniqueNames(std::string_view source)
{
    std::vector<DynamicString> names;
    while (!source.empty())
    {
        const std::string_view keyword = TakeToken(source);
        // Whole tokens are compared, so "technique10" does not match.
        if (keyword != "technique" && keyword != "Technique")
            continue;
        const std::string_view name = TakeToken(source);
        // "technique T0 {" yields "T0", while "technique {" yields an empty name, which keeps
        // later names at their right positions.
        const bool hasName = !name.empty() && IsWordCharacter(name.front());
        names.emplace_back(ToUtf16(hasName ? name : ""));
    }
    return names;
}

std::optional<std::vector<DynamicString>> ReadTechniqueNames(StringView path)
{
    const auto bytes = ReadMediaFile(path);
    if (!bytes)
        return std::nullopt;
    // The view borrows the bytes, which outlive the call; the names returned are strings of their
    // own.
    return FindTechniqueNames(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

} // namespace Velk
