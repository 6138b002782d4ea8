#pragma once

#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "game/entity/EntityInterface.h"

#include <cstdint>

namespace Velk
{

struct GalaxyBasis;

/// Where an entity is and how far it reaches. Each class answers from its own basis field. A copy of the position and
/// the radius is kept for readers that must not call into the entity; only a refresh and the checksum renew it.
class ISpatial
{
public:
    virtual ~ISpatial() = default;

    virtual const GalaxyBasis& GetBasis() const = 0;

    /// The radius within which the entity occupies space.
    virtual float GetRadius() const = 0;

    /// Copies the basis position and the radius into the cache.
    const GalaxyPosition& RefreshCache();

    /// The basis and the radius, then, once the cache is refreshed, the cached position and radius once more: the
    /// position and the radius count twice, as the sums of peers count them.
    std::uint32_t GetCheckSum();

    /// As of the last refresh or checksum.
    const GalaxyPosition& GetCachedPosition() const { return cachedPosition; }
    float GetCachedRadius() const { return cachedRadius; }

private:
    GalaxyPosition cachedPosition;
    float cachedRadius = 0.0f;
};

/// The same basis as ISpatial's, for those who move the entity.
class ISpatialModification
{
public:
    virtual ~ISpatialModification() = default;

    virtual GalaxyBasis& GetModifiableBasis() = 0;
};

} // namespace Velk
