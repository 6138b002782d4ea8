#pragma once

// What every fuzz target needs. It defines LLVMFuzzerTestOneInput, which returns 0, and states what must hold for any
// input with Require.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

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
