/*
 * Gives the per-player arrays their record fields and checksum, for the three value types
 * instantiated at the end.
 */
#include "game/player/records/PerNormalPlayerArray.h"

#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/records/Fields.h"

#include <concepts>

namespace Velk
{

template<class T>
void PerNormalPlayerArray<T>::Describe(Fields& fields)
{
    fields.Array("playerCount", "value", *this);
}

// Defined for float alone, so a call on another type fails to link.
template<>
void PerNormalPlayerArray<float>::Describe(Fields& fields, const ValueBounds& bounds)
{
    fields.Array("playerCount", "value", *this, bounds);
}

template<class T>
std::uint32_t PerNormalPlayerArray<T>::GetCheckSum() const
{
    // Unsigned, so that a sum too large wraps round in a defined way.
    std::uint32_t sum = 0;
    for (T value : *this)
    {
        if constexpr (std::floating_point<T>)
            sum += CalculateCheckSumOfFloat(value);
        else
            sum += std::uint32_t(value);
    }
    return sum;
}

// The header promises these instances as extern, so a further type needs a line in both places.
template struct PerNormalPlayerArray<bool>;
template struct PerNormalPlayerArray<float>;
template struct PerNormalPlayerArray<int>;

} // namespace Velk
