#pragma once

#include "engine/foundation/records/Enum.h"
#include "engine/foundation/records/ValueBounds.h"
#include "engine/foundation/text/StringView.h"

namespace Velk
{

/// What a player earns and spends.
enum class ResourceType
{
    Invalid = -1,
    Credits,
    Metal,
    Crystal,
    Count
};

/// The most of a resource that a saved game holds in a stock, a price, a bounty or a total gained or lost: some six
/// times what the richest player of a long game of ten players gains at its rate over the longest game. A float that
/// large no longer counts a tick's income, so that an amount beyond it is no longer one that the play adds to.
inline constexpr double mostResources = 4294967296.0;
inline constexpr ValueBounds resourceAmount = NotNegativeUpTo(mostResources);

/// A player's stock, which may stand overdrawn.
inline constexpr ValueBounds resourceStock = UpToMagnitude(mostResources);

constexpr EnumNames<ResourceType> NamesOf(ResourceType)
{
    return {"Credits", "Metal", "Crystal"};
}

/// The string identifier of the resource's name; empty for Invalid.
constexpr StringView ResourceTypeToStringId(ResourceType resource)
{
    switch (resource)
    {
    case ResourceType::Credits:
        return u"IDS_RESOURCENAME_CREDITS";
    case ResourceType::Metal:
        return u"IDS_RESOURCENAME_METAL";
    case ResourceType::Crystal:
        return u"IDS_RESOURCENAME_CRYSTAL";
    default:
        return {};
    }
}

} // namespace Velk
