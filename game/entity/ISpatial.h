#pragma once

#include "game/entity/EntityInterface.h"

#include <cstdint>

namespace Velk
{

struct GalaxyBasis;

/// Where an entity is and how far it reaches. Each class answers from its own basis field.
class ISpatial
{
public:
    static constexpr EntityInterface entityInterface = EntityInterface::ISpatial;

    virtual ~ISpatial() = default;

    virtual const GalaxyBasis& GetBasis() const = 0;

    /// The radius within which the entity occupies space.
    virtual float GetRadius() const = 0;

    /// The basis and the radius, and the position and the radius once more, as the sums of peers count them.
    std::uint32_t GetSpatialCheckSum() const;
};

/// The same basis as ISpatial's, for those who move the entity.
class ISpatialModification
{
public:
    static constexpr EntityInterface entityInterface = EntityInterface::ISpatialModification;

    virtual ~ISpatialModification() = default;

    virtual GalaxyBasis& GetModifiableBasis() = 0;
};

} // namespace Velk
