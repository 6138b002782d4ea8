#include "game/rules/NameSystem.h"

#include "engine/foundation/math/RandomStream.h"
#include "engine/services/StringSystem.h"

#include <utility>

namespace Velk
{
namespace
{

constexpr EnumArray<CapitalShipNameType, StringView> poolMarkers = {{
    u"IDS_STARNAME_",
    u"IDS_PLANETNAME_",
    u"IDS_CAPITALSHIPNAME_TECH",
    u"IDS_CAPITALSHIPNAME_PSI",
    u"IDS_CAPITALSHIPNAME_PHASE",
}};

/// The first pool whose marker occurs anywhere in the identifier.
CapitalShipNameType FindPool(StringView stringId)
{
    for (CapitalShipNameType kind : EnumValues<CapitalShipNameType>())
    {
        if (stringId.find(poolMarkers[kind]) != StringView::npos)
            return kind;
    }
    return CapitalShipNameType::Invalid;
}

} // namespace

void NameSystem::Build()
{
    const StringSystem& strings = StringSystem::Get();
    builtFromLoad = strings.GetLoadCount();
    pools = {};

    const auto entries = strings.GetEntries();
    for (int position = 0; position < std::ssize(entries); ++position)
    {
        if (const CapitalShipNameType kind = FindPool(entries[position].id); IsValid(kind))
            pools[kind].PushBack(position);
    }
}

NameSystem::NameStringIndices NameSystem::GetNames(CapitalShipNameType kind)
{
    if (builtFromLoad != StringSystem::Get().GetLoadCount())
        Build();
    return IsValid(kind) ? pools[kind] : NameStringIndices();
}

NameSystem::NameStringIndices NameSystem::GetShuffledNames(CapitalShipNameType kind, RandomStream& random)
{
    // Drawing from the whole list each time is biased, but a seed must keep giving the same galaxy.
    NameStringIndices names = GetNames(kind);
    for (int& name : names)
        std::swap(name, names[GetRandomIndex(names.GetCount(), random)]);
    return names;
}

} // namespace Velk
