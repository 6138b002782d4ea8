#pragma once

#include "engine/foundation/records/Record.h"
#include "game/player/records/ResourceType.h"

#include <cstdint>

namespace Velk
{

class Entity;

/// What a player offers at the market of its own stock, for each of metal and crystal, and at what asking price.
/// Units on offer leave the owner's stock until they are sold or taken back.
class PlayerMarketBucket : public Record
{
public:
    struct ResourceBucket : Record
    {
        void Describe(Fields& fields) override;

        float pricePerc = 0.5f; ///< From the market's sell price (0) to its buy price without modifier (1).
        float amount = 0.0f;    ///< Units on offer.
    };

    /// `owner` is the player entity, whose economy holds the bucket.
    explicit PlayerMarketBucket(Entity& owner) : owner(owner) {}

    /// Moves units from the stock into the offer (`delta` above 0), or out of it, back to the stock when
    /// `returnToOwner` is set; never more than the stock or the offer holds.
    void ChangeAmount(ResourceType resource, float delta, bool returnToOwner);

    /// The asking price moves, held to 0..1.
    void ChangePricePerc(ResourceType resource, float delta);

    /// Null for a resource that the market does not trade.
    ResourceBucket* FindBucket(ResourceType resource);
    const ResourceBucket* FindBucket(ResourceType resource) const;

    /// "metalResourceBucket", "crystalResourceBucket", all summed.
    void Describe(Fields& fields) override;
    std::uint32_t GetCheckSum();

private:
    Entity& owner;
    ResourceBucket metal;
    ResourceBucket crystal;
};

} // namespace Velk
