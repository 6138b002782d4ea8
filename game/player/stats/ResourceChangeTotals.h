#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "game/player/records/ResourceChangeContext.h"
#include "game/player/records/ResourceType.h"

namespace Velk
{

/// How much of each resource a player gained and lost, by reason. Every cell holds a magnitude.
struct ResourceChangeTotals : Record
{
    using FloatPerResourceChangeContext = EnumArray<ResourceChangeContext, float>;
    using Contexts = FixedVector<ResourceChangeContext, enumCount<ResourceChangeContext>>;

    void Describe(Fields& fields) override;

    /// A gain counts to the gained total, anything else to the lost one. Invalid contexts and resources record
    /// nothing.
    void AddResourceChange(ResourceType resource, ResourceChangeContext context, float amount);

    /// Every cell and total of the other.
    void Add(const ResourceChangeTotals& other);

    /// The cell as a share of the resource's gained total for a gain context, of its lost total otherwise; 0 when
    /// that total is 0.
    float GetContextShare(ResourceType resource, ResourceChangeContext context) const;

    /// "-" for an empty cell, else the amount and its share: "120        (40%)".
    FixedString<256> FormatCell(ResourceType resource, ResourceChangeContext context) const;

    /// The contexts of the gains or the losses with a cell that is not 0 for some resource, in their order.
    Contexts CollectContexts(bool gains) const;

    float GetCell(ResourceType resource, ResourceChangeContext context) const { return perContext[resource][context]; }
    float GetTotalGained(ResourceType resource) const { return totalGained[resource]; }
    float GetTotalLost(ResourceType resource) const { return totalLost[resource]; }

    EnumArray<ResourceType, FloatPerResourceChangeContext> perContext = {};
    EnumArray<ResourceType, float> totalGained = {};
    EnumArray<ResourceType, float> totalLost = {};
};

} // namespace Velk
