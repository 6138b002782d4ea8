#pragma once

#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/records/Record.h"

#include <cstdint>

namespace Velk
{

struct ValueBounds;

/// Players 0 to 9 are the normal ones, one for each slot of the lobby. The non-player factions follow them.
constexpr int normalPlayerCount = 10;

/// One value for each normal player, by player index. It exists for bool, float and int.
template<class T>
struct PerNormalPlayerArray : FixedArray<T, normalPlayerCount>, Record
{
    PerNormalPlayerArray() : FixedArray<T, normalPlayerCount>() {}

    void Describe(Fields& fields) override;

    /// As above, each number that is read held to the bounds; only of floats.
    void Describe(Fields& fields, const ValueBounds& bounds);

    std::uint32_t GetCheckSum() const;

    bool operator==(const PerNormalPlayerArray&) const = default;
};

template<>
void PerNormalPlayerArray<float>::Describe(Fields& fields, const ValueBounds& bounds);

using BoolPerNormalPlayerArray = PerNormalPlayerArray<bool>;
using FloatPerNormalPlayerArray = PerNormalPlayerArray<float>;
using IntPerNormalPlayerArray = PerNormalPlayerArray<int>;

extern template struct PerNormalPlayerArray<bool>;
extern template struct PerNormalPlayerArray<float>;
extern template struct PerNormalPlayerArray<int>;

} // namespace Velk
