#pragma once

// Between the UTF-16 of memory and the UTF-8 of files, literals and the operating system.
// What is malformed on one side becomes U+FFFD on the other.

#include "engine/foundation/text/StringView.h"

#include <string>
#include <string_view>

namespace Velk
{

constexpr char32_t replacementCharacter = 0xFFFD;
constexpr char32_t firstSupplementaryCodePoint = 0x10000;
constexpr char16_t firstHighSurrogate = 0xD800;
constexpr char16_t firstLowSurrogate = 0xDC00;
constexpr int bitsPerSurrogate = 10;

/// What TakeCodePoint gives for a stray byte or an unpaired surrogate.
constexpr char32_t malformedCodePoint = 0xFFFFFFFF;

/// Removes the first character from text that is not empty. Of a malformed character, removes one byte or unit.
char32_t TakeCodePoint(std::string_view& utf8);
char32_t TakeCodePoint(StringView& utf16);

bool IsWellFormed(std::string_view utf8);
bool IsWellFormed(StringView utf16);

/// Calls `put` with each UTF-16 unit of the character.
template<class Put>
void EncodeUtf16(char32_t codePoint, Put&& put)
{
    if (codePoint == malformedCodePoint)
        return put(char16_t(replacementCharacter));
    if (codePoint < firstSupplementaryCodePoint)
        return put(char16_t(codePoint));

    const char32_t offset = codePoint - firstSupplementaryCodePoint;
    put(char16_t(firstHighSurrogate + (offset >> bitsPerSurrogate)));
    put(char16_t(firstLowSurrogate + offset % (1 << bitsPerSurrogate)));
}

/// Calls `put` with each UTF-16 unit of the text.
template<class Put>
void DecodeUtf8(std::string_view utf8, Put&& put)
{
    while (!utf8.empty())
    {
        if (const auto byte = static_cast<unsigned char>(utf8.front()); byte < 0x80)
        {
            put(char16_t(byte));
            utf8.remove_prefix(1);
        }
        else
        {
            EncodeUtf16(TakeCodePoint(utf8), put);
        }
    }
}

void AppendUtf8(std::string& utf8, char32_t codePoint);
void AppendUtf8(std::string& utf8, StringView text);

std::string ToUtf8(StringView text);
std::u16string ToUtf16(std::string_view utf8);

} // namespace Velk
