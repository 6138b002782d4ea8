#pragma once

#include "game/entity/EntityInterface.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace Velk
{

/// Where each interface part of one class of entity lies: its distance in bytes from the class's `Entity` base, or none
/// for a feature that the class lacks. A query is then one indexed load and an add, whatever the number of features.
class EntityPartOffsets
{
public:
    EntityPartOffsets() { offsets.fill(none); }

    /// The part of the feature lies at `part` in the entity whose base is at `entity`. Bases are never virtual, so it
    /// lies at the same distance in every entity of the class.
    void Place(EntityInterface feature, const void* entity, const void* part)
    {
        const std::ptrdiff_t offset = static_cast<const std::byte*>(part) - static_cast<const std::byte*>(entity);
        assert(offset >= 0 && offset <= std::numeric_limits<std::int32_t>::max());
        offsets[std::size_t(feature)] = std::int32_t(offset);
    }

    /// The entity's part of the feature, or null; Invalid and any number that is no feature have none.
    void* Find(void* entity, EntityInterface feature) const
    {
        const std::size_t index = std::size_t(feature);
        if (index >= offsets.size() || offsets[index] == none)
            return nullptr;
        return static_cast<std::byte*>(entity) + offsets[index];
    }

private:
    static constexpr std::int32_t none = -1;

    std::array<std::int32_t, enumCount<EntityInterface>> offsets;
};

} // namespace Velk
