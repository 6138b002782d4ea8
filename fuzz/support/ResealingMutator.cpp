/*
 * Mutates the body of a sealed file and then makes the file consistent again, so that its digest
 * matches. `MutateAndReseal` takes off a trailer it recognises, lets libFuzzer change the rest in
 * place, and for a text archive walks from one " Bits=" mark to the next to bring each pattern in
 * line with its decimal. Only then is the digest computed, since any later change would break the
 * seal. Room for the trailer is held back throughout.
 */
#include "fuzz/support/ResealingMutator.h"

#include "engine/archive/text/DecimalParsing.h"
#include "engine/archive/text/DecimalPrinting.h"
#include "engine/foundation/files/FileDigest.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <string_view>
#include <vector>

// The fuzzer's own mutations. Only a fuzzing build links them, and only such a build calls a custom mutator.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize)
    __attribute__((weak));

namespace Velk
{
namespace
{

// The leading space belongs to the mark, so the decimal ends exactly where the mark starts.
constexpr std::string_view patternMark = " Bits=";
constexpr std::size_t trailerSize = std::size_t(FileDigest::trailerSize);

// A UTF-8 byte order mark may stand before the "TXT". The view is a copy, so removing the prefix
// leaves the caller's bytes alone.
bool IsTextArchive(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    return bytes.starts_with("TXT");
}

bool HasTrailer(std::string_view bytes)
{
    // The size is compared first because the subtraction would wrap around for a shorter file. A
    // file of exactly the trailer's size counts as having none.
    return bytes.size() > trailerSize && FileDigest::ReadTrailer(bytes.substr(bytes.size() - trailerSize));
}

std::string PrintPattern(std::int64_t pattern)
{
    std::array<char, maxNumberLength> digits{};
    return {digits.data(), PrintInteger(digits.data(), pattern)};
}

/// The pattern that the decimal says, of a float unless the old pattern could only be a double's; the old one where
/// the decimal is still what the old pattern prints, or is no number.
std::int64_t FollowDecimal(std::string_view decimal, std::int64_t pattern)
{
    // The pattern of the double 1.0 is 4607182418800017408, which no 32-bit integer holds, while
    // that of the float 0.75 is 1061158912. A pattern that fits 32 bits is read as a float.
    const bool isDouble =
        pattern < std::numeric_limits<std::int32_t>::min() || pattern > std::numeric_limits<std::int32_t>::max();
    std::array<char, maxNumberLength> printed{};
    const char* end = isDouble
                          ? PrintDecimal(printed.data(), std::bit_cast<double>(pattern), Decimals::Two)
                          : PrintDecimal(printed.data(), std::bit_cast<float>(std::int32_t(pattern)), Decimals::Two);
    // The printed decimal is rounded. Without this test an untouched number would lose the exact
    // value that its pattern holds.
    if (decimal == std::string_view(printed.data(), end))
        return pattern;
    if (isDouble)
    {
        double value = 0.0;
        return ParseNumber(decimal, value) && decimal.empty() ? std::bit_cast<std::int64_t>(value) : pattern;
    }
    float value = 0.0f;
    // The cast goes through a signed 32-bit integer, so negative floats give negative patterns:
    // -0.75 becomes -1086324736.
    return ParseNumber(decimal, value) && decimal.empty() ? std::bit_cast<std::int32_t>(value) : pattern;
}

/// The words between the brackets that end at `end`, which points past "]".
std::vector<std::string_view> WordsBefore(std::string_view text, std::size_t end)
{
    std::vector<std::string_view> words;
    const std::size_t open = text.rfind('[', end);
    // A bracket that opens on an earlier line belongs to something else, so no words are returned.
    if (open == std::string_view::npos || text.find('\n', open) < end)
        return words;
    std::string_view inside = text.substr(open + 1, end - 1 - (open + 1));
    while (!inside.empty())
    {
        const std::size_t start = inside.find_first_not_of(" ,");
        if (start == std::string_view::npos)
            break;
        inside.remove_prefix(start);
        // The last word may have no separator after it; the minimum then turns "not found" into
        // the rest of the text.
        const std::size_t length = std::min(inside.find_first_of(" ,"), inside.size());
        words.push_back(inside.substr(0, length));
        inside.remove_prefix(length);
    }
    return words;
}

std::int64_t ParsePattern(std::string_view word)
{
    // A word that is no number counts as pattern 0, the float 0.0.
    std::int64_t pattern = 0;
    return ParseNumber(word, pattern) ? pattern : 0;
}

/// Rewrites the patterns that follow `mark` (where " Bits=" starts), and returns where the rewritten number ends.
std::size_t FollowDecimalsAt(std::string& text, std::size_t mark)
{
    const std::size_t patternsAt = mark + patternMark.size();
    if (text.compare(patternsAt, 1, "[") == 0)
    {
        const std::size_t close = text.find(']', patternsAt);
        // A list that does not close on its own line is left alone, and the search goes on behind
        // the mark.
        if (close == std::string::npos || text.find('\n', patternsAt) < close)
            return patternsAt;
        // These views point into `text`, which therefore must not change until the new list is
        // complete.
        const std::vector<std::string_view> decimals = WordsBefore(text, mark);
        const std::vector<std::string_view> patterns = WordsBefore(text, close + 1);
        if (decimals.size() != patterns.size() || patterns.empty())
            return close;
        std::string list = "[";
        bool isChanged = false;
        for (std::size_t at = 0; at < patterns.size(); ++at)
        {
            const std::int64_t old = ParsePattern(patterns[at]);
            const std::int64_t followed = FollowDecimal(decimals[at], old);
            isChanged = isChanged || followed != old;
            // Patterns 1 and 2 come out as "[ 1 , 2 ]".
            list += " " + PrintPattern(followed) + (at + 1 < patterns.size() ? " ," : " ]");
        }
        // Most numbers are as they were written: a replacement moves the rest of the file.
        if (!isChanged)
            return close + 1;
        text.replace(patternsAt, close + 1 - patternsAt, list);
        return patternsAt + list.size();
    }
    // Needs a mark above 0, which the caller ensures. Without a space before it, the decimal
    // starts at the beginning of the text, as "not found" plus one is 0.
    const std::size_t decimalAt = text.rfind(' ', mark - 1) + 1;
    const std::size_t patternEnd = std::min(text.find_first_of(" \n", patternsAt), text.size());
    const std::string_view decimal = std::string_view(text).substr(decimalAt, mark - decimalAt);
    const std::int64_t old = ParsePattern(std::string_view(text).substr(patternsAt, patternEnd - patternsAt));
    const std::int64_t followed = FollowDecimal(decimal, old);
    if (followed == old)
        return patternEnd;
    const std::string pattern = PrintPattern(followed);
    text.replace(patternsAt, patternEnd - patternsAt, pattern);
    return patternsAt + pattern.size();
}

} // namespace

void MakeBitPatternsFollowDecimals(std::string& text)
{
    std::size_t mark = text.find(patternMark);
    while (mark != std::string::npos)
    {
        // A mark at the very start has no decimal before it and is skipped. Each returned end lies
        // behind the mark, so the loop makes progress.
        const std::size_t end = mark > 0 ? FollowDecimalsAt(text, mark) : patternMark.size();
        mark = text.find(patternMark, end);
    }
}

std::size_t MutateAndReseal(std::uint8_t* data, std::size_t size, std::size_t maxSize)
{
    const std::string_view before(reinterpret_cast<const char*>(data), size);
    const std::size_t bodySize = HasTrailer(before) ? size - trailerSize : size;
    // Such a buffer has no room for a body and a trailer, and the subtraction below would give 0
    // or wrap around.
    if (maxSize <= trailerSize)
        return LLVMFuzzerMutate(data, size, maxSize);

    std::string bytes(reinterpret_cast<const char*>(data), LLVMFuzzerMutate(data, bodySize, maxSize - trailerSize));
    if (IsTextArchive(bytes))
        MakeBitPatternsFollowDecimals(bytes);
    // A new pattern can be longer than the old one, 1061158912 in place of 0 for instance, so the
    // text may have outgrown its room.
    if (bytes.size() > maxSize - trailerSize)
        bytes.resize(maxSize - trailerSize);
    FileDigest::Seal(bytes);
    std::ranges::copy(bytes, data);
    return bytes.size();
}

} // namespace Velk
