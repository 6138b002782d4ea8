#pragma once

#include "engine/foundation/coordinates/GalaxyPosition.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace Velk
{

/// FNV-1a over 32-bit words.
class Hash
{
public:
    void Add(int value) { state = (state ^ std::uint32_t(value)) * 0x100000001b3; }

    /// Every NaN counts alike: its sign and payload follow the order in which the compiler placed the operands.
    void Add(float value) { Add(std::isnan(value) ? -1 : std::bit_cast<int>(value)); }

    /// A value type that consists of floats.
    template<class Floats>
    requires(sizeof(Floats) > sizeof(float)) void Add(const Floats& floats)
    {
        for (const float value : std::bit_cast<std::array<float, sizeof(Floats) / sizeof(float)>>(floats))
            Add(value);
    }

    void Add(const GalaxyPosition& position)
    {
        AddAll(position.sectorIndexX, position.sectorIndexY, position.sectorIndexZ, position.sectorPosition);
    }

    void AddAll(const auto&... values) { (Add(values), ...); }

    unsigned long long Get() const { return state; }

private:
    std::uint64_t state = 0xcbf29ce484222325;
};

} // namespace Velk
