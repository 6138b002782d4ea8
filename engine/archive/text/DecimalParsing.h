#pragma once

// Numbers as scanf reads them, whatever the locale: an optional sign, then as much as belongs to the number. Each
// function removes the number from the front of the text. Where there is none, it changes nothing and returns false.

#include <cstdint>
#include <string_view>

namespace Velk
{

/// "%d". Of a number that is too large the low bits are kept, so 4294967295 reads as -1.
bool ParseNumber(std::string_view& text, int& value);
bool ParseNumber(std::string_view& text, std::int64_t& value);

/// "%f": "1", "1.", ".5", "2e-3", "inf", "nan". Correctly rounded; too large is infinite and too small is zero.
bool ParseNumber(std::string_view& text, float& value);
bool ParseNumber(std::string_view& text, double& value);

} // namespace Velk
