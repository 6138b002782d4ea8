/*
 * Converts between UTF-8 and UTF-16 by way of single code points. The two TakeCodePoint overloads
 * do the decoding: they shorten the caller's view from the front and give a marker for malformed
 * input. The checks for well-formed text and the conversions are loops over them that run until
 * the view is empty. The encoders turn the marker into the replacement character, so a conversion
 * goes on past bad input.
 */
#include "engine/foundation/text/Utf.h"

#include <array>
#include <bit>

namespace Velk
{
namespace
{

constexpr char32_t lastCodePoint = 0x10FFFF;
constexpr char32_t lastSurrogate = 0xDFFF;
constexpr int bitsPerContinuation = 6;
constexpr unsigned continuationMark = 0x80;
constexpr unsigned continuationMask = 0x3F;

/// The first code point that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> firstCodePointByLength = {0, 0x80, 0x800, firstSupplementaryCodePoint};

bool IsSurrogate(char32_t codePoint)
{
    return codePoint >= firstHighSurrogate && codePoint <= lastSurrogate;
}

bool IsLowSurrogate(char16_t unit)
{
    return unit >= firstLowSurrogate && unit <= lastSurrogate;
}

// 0x20AC lies between 0x800 and 0x10000 and so needs 3 bytes. The result is at most 4.
int GetUtf8Length(char32_t codePoint)
{
    int length = 1;
    while (length < std::ssize(firstCodePointByLength) && codePoint >= firstCodePointByLength[length])
        ++length;
    return length;
}

/// The character of a sequence of two or more bytes, whose first byte announced its length.
char32_t DecodeSequence(std::string_view bytes)
{
    // The mask strips the length bits from the first byte. For E2 82 AC it is 0x0F, which leaves
    // 2, and the two continuation bytes bring that to 0x20AC.
    char32_t codePoint = static_cast<unsigned char>(bytes.front()) & (0x7F >> bytes.size());
    for (unsigned char byte : bytes.substr(1))
    {
        if ((byte & ~continuationMask) != continuationMark)
            return malformedCodePoint;
        codePoint = codePoint << bitsPerContinuation | (byte & continuationMask);
    }

    // Refuses overlong forms: C0 80 decodes to 0, which needs one byte, not two. An announced
    // length above 4 fails here too.
    const bool isShortestForm = GetUtf8Length(codePoint) == std::ssize(bytes);
    return isShortestForm && codePoint <= lastCodePoint && !IsSurrogate(codePoint) ? codePoint : malformedCodePoint;
}

template<class Text>
bool HasOnlyWellFormedCharacters(Text text)
{
    while (!text.empty())
    {
        if (TakeCodePoint(text) == malformedCodePoint)
            return false;
    }
    return true;
}

} // namespace

char32_t TakeCodePoint(std::string_view& utf8)
{
    const auto first = static_cast<unsigned char>(utf8.front());
    // The leading one bits give the length: none for ASCII, 1 for a stray continuation byte, 2 or
    // more for a sequence.
    const int length = std::countl_one(first);

    char32_t codePoint = length == 0 ? first : malformedCodePoint;
    if (length >= 2 && length <= std::ssize(utf8))
        codePoint = DecodeSequence(utf8.substr(0, length));

    // After a malformed sequence only its first byte goes, so that E2 41 still yields the A.
    utf8.remove_prefix(length == 0 || codePoint == malformedCodePoint ? 1 : length);
    return codePoint;
}

char32_t TakeCodePoint(StringView& utf16)
{
    const char16_t first = utf16.front();
    utf16.remove_prefix(1);
    if (!IsSurrogate(first))
        return first;
    // The next unit is only looked at, so one that does not complete the pair stays in the text
    // and is decoded by itself.
    if (IsLowSurrogate(first) || utf16.empty() || !IsLowSurrogate(utf16.front()))
        return malformedCodePoint;

    const char16_t second = utf16.front();
    utf16.remove_prefix(1);
    // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    return firstSupplementaryCodePoint + ((first - firstHighSurrogate) << bitsPerSurrogate) +
           (second - firstLowSurrogate);
}

bool IsWellFormed(std::string_view utf8)
{
    return HasOnlyWellFormedCharacters(utf8);
}

bool IsWellFormed(StringView utf16)
{
    return HasOnlyWellFormedCharacters(utf16);
}

void AppendUtf8(std::string& utf8, char32_t codePoint)
{
    if (codePoint == malformedCodePoint)
        codePoint = replacementCharacter;

    const int length = GetUtf8Length(codePoint);
    // The cast to char keeps the low byte: for 3 bytes, 0xFF00 >> 3 is 0x1FE0, which leaves the
    // mark E0.
    const unsigned lengthMark = length == 1 ? 0 : 0xFF00 >> length;
    int shift = (length - 1) * bitsPerContinuation;
    utf8 += char(lengthMark | codePoint >> shift);
    while (shift > 0)
    {
        shift -= bitsPerContinuation;
        utf8 += char(continuationMark | (codePoint >> shift & continuationMask));
    }
}

void AppendUtf8(std::string& utf8, StringView text)
{
    while (!text.empty())
        AppendUtf8(utf8, TakeCodePoint(text));
}

std::string ToUtf8(StringView text)
{
    std::string utf8;
    // A lower bound, since a unit needs at least one byte; the string may still grow.
    utf8.reserve(text.size());
    AppendUtf8(utf8, text);
    return utf8;
}

std::u16string ToUtf16(std::string_view utf8)
{
    std::u16string text;
    // An upper bound, since no byte yields more than one unit.
    text.reserve(utf8.size());
    DecodeUtf8(utf8, [&text](char16_t unit) { text += unit; });
    return text;
}

} // namespace Velk
