/*
 * Adds up resource changes as magnitudes, in a cell for each resource and reason and in a gained
 * or lost total, and turns the cells into shares and text for display. Cells and totals must grow
 * together, since a share is a cell divided by its total.
 */
#include "game/player/stats/ResourceChangeTotals.h"

#include "engine/foundation/records/Fields.h"

#include <cmath>

namespace Velk
{

void ResourceChangeTotals::Describe(Fields& fields)
{
    for (ResourceType resource : EnumValues<ResourceType>())
    {
        fields.Array("resourceChangeContextCount", "context", perContext[resource], resourceAmount);
        fields("totalGained", totalGained[resource], resourceAmount);
        fields("totalLost", totalLost[resource], resourceAmount);
    }
}

void ResourceChangeTotals::AddResourceChange(ResourceType resource, ResourceChangeContext context, float amount)
{
    // A single NaN or infinity would stay in the sums for good, so such amounts are dropped.
    if (!IsValid(resource) || !IsValid(context) || !std::isfinite(amount))
        return;
    // An amount of -30 adds 30 to the cell and 30 to the lost total.
    const float magnitude = std::fabs(amount);
    perContext[resource][context] += magnitude;
    (amount > 0.0f ? totalGained : totalLost)[resource] += magnitude;
}

void ResourceChangeTotals::Add(const ResourceChangeTotals& other)
{
    for (ResourceType resource : EnumValues<ResourceType>())
    {
        for (ResourceChangeContext context : EnumValues<ResourceChangeContext>())
            perContext[resource][context] += other.perContext[resource][context];
        totalGained[resource] += other.totalGained[resource];
        totalLost[resource] += other.totalLost[resource];
    }
}

float ResourceChangeTotals::GetContextShare(ResourceType resource, ResourceChangeContext context) const
{
    if (!IsValid(resource) || !IsValid(context))
        return 0.0f;
    // The context, not a sign, picks the total here, because cells hold no sign.
    const float total = IsGainContext(context) ? totalGained[resource] : totalLost[resource];
    return total != 0.0f ? perContext[resource][context] / total : 0.0f;
}

FixedString<256> ResourceChangeTotals::FormatCell(ResourceType resource, ResourceChangeContext context) const
{
    FixedString<256> text;
    // Invalid arguments are read as an empty cell, and so show the dash.
    const float cell = IsValid(resource) && IsValid(context) ? perContext[resource][context] : 0.0f;
    if (cell == 0.0f)
    {
        text = u"-";
        return text;
    }
    FixedString<64> amount;
    FixedString<64> share;
    amount.Format("%.0f", cell);
    // A cell of 120 in a total of 300 gives 0.4, shown as 40%.
    share.Format("%.0f%%", double(GetContextShare(resource, context)) * 100.0);
    text.Format("%-10s (%s)", amount.View(), share.View());
    return text;
}

ResourceChangeTotals::Contexts ResourceChangeTotals::CollectContexts(bool gains) const
{
    Contexts contexts;
    for (ResourceChangeContext context : EnumValues<ResourceChangeContext>())
    {
        if (IsGainContext(context) != gains)
            continue;
        for (ResourceType resource : EnumValues<ResourceType>())
            if (perContext[resource][context] != 0.0f)
            {
                contexts.PushBack(context);
                // One resource is enough; going on would list the context again.
                break;
            }
    }
    return contexts;
}

} // namespace Velk
