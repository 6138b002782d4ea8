/*
 * Fills a label's fixed character array from a format and its arguments. Assign first tries
 * AssignOneInsertion, which joins the pieces as bytes, and falls back to the general UTF-16
 * formatter when that returns false.
 */
#include "engine/foundation/records/Label.h"

#include <algorithm>
#include <charconv>

namespace Velk
{
namespace
{

bool IsAscii(std::string_view text)
{
    return std::ranges::all_of(text, [](char character) { return static_cast<unsigned char>(character) < 0x80; });
}

} // namespace

void FormattedLabel::Assign(std::string_view format, FormatArguments arguments)
{
    if (AssignOneInsertion(format, arguments))
        return;
    std::array<char16_t, maxLength> units;
    // The clamp keeps the copy below inside units, even if the length returned is larger.
    length = std::min(FormatInto(units, format, arguments), maxLength);
    std::transform(units.begin(), units.begin() + length, characters.begin(), [](char16_t unit) { return char(unit); });
}

bool FormattedLabel::AssignOneInsertion(std::string_view format, FormatArguments arguments)
{
    const std::size_t at = format.find('%');
    // Takes a lone argument and a lone '%' that has a character after it; "%%" passes here but
    // matches neither conversion below.
    if (arguments.size() != 1 || at == std::string_view::npos || at + 1 >= format.size() ||
        format.find('%', at + 2) != std::string_view::npos)
        return false;

    const FormatArgument& argument = arguments[0];
    std::array<char, 24> digits;
    std::string_view inserted;
    if (format[at + 1] == 's' && argument.kind == FormatArgument::Kind::Utf8)
        inserted = argument.utf8;
    else if (format[at + 1] == 'd' && argument.kind == FormatArgument::Kind::Integer)
        inserted = std::string_view(digits.data(),
                                    std::to_chars(digits.data(), digits.data() + digits.size(), argument.integer).ptr);
    else
        return false;

    const std::string_view before = format.substr(0, at);
    const std::string_view after = format.substr(at + 2);
    const std::size_t total = before.size() + inserted.size() + after.size();
    // Nothing is written before this check, so a refusal leaves the label as it was. With
    // "ability:%d" and 12, total is 8 + 2 + 0 = 10.
    if (total > std::size_t(maxLength) || !IsAscii(format) || !IsAscii(inserted))
        return false;
    char* end = std::ranges::copy(before, characters.begin()).out;
    end = std::ranges::copy(inserted, end).out;
    std::ranges::copy(after, end);
    length = int(total);
    return true;
}

} // namespace Velk
