#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Velk
{

/// Mutates a saved game or a recording as someone who means to forge one would: the bytes before the digest's trailer
/// change by the fuzzer's own mutations, each number of a text file takes the bit pattern that its decimal now says,
/// and the file is sealed again with the digest of its new bytes. So the load reaches what the file says, rather than
/// stopping at a seal that no longer matches or at a decimal that its bit pattern overrides. Returns the new size, at
/// most `maxSize`.
std::size_t MutateAndReseal(std::uint8_t* data, std::size_t size, std::size_t maxSize);

/// In a text archive, every exact number whose decimal is no longer what its bit pattern prints takes the pattern of
/// the decimal: "0.75 Bits=1056964608" becomes "0.75 Bits=1061158912", as it does in a vector's list of patterns.
void MakeBitPatternsFollowDecimals(std::string& text);

} // namespace Velk
