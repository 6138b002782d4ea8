#pragma once

#include "engine/foundation/records/Record.h"
#include "game/player/records/ResourceType.h"

#include <cstdint>

namespace Velk
{

/// An amount of each resource: a cost, a refund or a reward.
struct Price : Record
{
    Price() = default;
    Price(float credits, float metal, float crystal) : credits(credits), metal(metal), crystal(crystal) {}

    void Describe(Fields& fields) override;

    /// 0 for Invalid.
    float GetAmount(ResourceType resource) const;

    /// Raises each amount to that of the other price, where that is larger.
    void SetToMax(const Price& other);

    std::uint32_t GetCheckSum() const;

    bool operator==(const Price&) const = default;

    float credits = 0.0f;
    float metal = 0.0f;
    float crystal = 0.0f;
};

} // namespace Velk
