#pragma once

#include <array>
#include <cstddef>

namespace Velk
{

/// Exactly Size elements, in place.
template<class T, std::size_t Size>
using FixedArray = std::array<T, Size>;

} // namespace Velk
