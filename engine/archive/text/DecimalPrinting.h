#pragma once

// Numbers as printf writes them, whatever the locale. Each function stores at most maxNumberLength characters at
// `output`, with no terminator, and returns where they end.

#include <cstdint>

namespace Velk
{

/// Enough for the largest double with its sign and decimals.
constexpr int maxNumberLength = 320;

enum class Decimals
{
    Two = 2,
    Six = 6
};

/// "%lld"
char* PrintInteger(char* output, std::int64_t value);

/// "%.2f" or "%f"
char* PrintDecimal(char* output, float value, Decimals decimals);
char* PrintDecimal(char* output, double value, Decimals decimals);

/// "%f" with the fewest decimals, none at all for a whole number, that read back as the same value.
char* PrintShortestDecimal(char* output, float value);
char* PrintShortestDecimal(char* output, double value);

} // namespace Velk
