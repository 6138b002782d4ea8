#pragma once

// Numbers as scanf reads them, whatever the locale: an optional sign, then as much as belongs to the number. Each
// function removes the number from the front of the text. Where there is none, it changes nothing and returns false.

#include <cstdint>
#include <string_view>

namespace Velk
{

/// "%d". A number that the type cannot hold is taken whole and gives the nearest one that it can: 4294967295 reads as
/// 2147483647, never as the -1 of its low bits.
bool ParseNumber(std::string_view& text, int& value);
bool ParseNumber(std::string_view& text, std::int64_t& value);

/// As above, and tells whether the number lay beyond the type.
bool ParseNumber(std::string_view& text, std::int64_t& value, bool& isClamped);

/// "%f": "1", "1.", ".5", "2e-3", "inf", "nan". Correctly rounded; too large is infinite and too small is zero.
bool ParseNumber(std::string_view& text, float& value);
bool ParseNumber(std::string_view& text, double& value);

/// As above, and tells whether the number lay beyond the type, too large or too small for anything but infinity or
/// zero.
bool ParseNumber(std::string_view& text, float& value, bool& isClamped);
bool ParseNumber(std::string_view& text, double& value, bool& isClamped);

} // namespace Velk
