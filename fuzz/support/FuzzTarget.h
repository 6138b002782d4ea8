#pragma once

// What every fuzz target needs. It defines LLVMFuzzerTestOneInput, which returns 0, and states what must hold for any
// input with Require. A target whose inputs must be remade whole after each change also defines
// LLVMFuzzerCustomMutator.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed);

namespace Velk
{

inline std::string_view AsBytes(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

/// Ends the run with a finding when the condition is false. Unlike assert, it also checks in an optimised build.
inline void Require(bool condition, const char* claim)
{
    if (condition)
        return;
    std::fprintf(stderr, "It does not hold that %s.\n", claim);
    std::abort();
}

} // namespace Velk
