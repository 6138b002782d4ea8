#pragma once

#include "engine/foundation/records/Enum.h"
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
