#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace Velk
{

/// The distances along a ray at which it hit something, in the order found and in lengths of the ray's direction.
/// A ray test adds to the list and answers `HasHits`, so the hits of earlier tests count too.
class HitList
{
public:
    static constexpr int capacity = 16;

    /// A full list ignores the hit.
    void Add(float distance)
    {
        if (count < capacity)
            distances[count++] = distance;
    }

    bool HasHits() const { return count > 0; }
    std::span<const float> GetDistances() const { return {distances.data(), std::size_t(count)}; }

private:
    int count = 0;
    std::array<float, capacity> distances{};
};

} // namespace Velk
