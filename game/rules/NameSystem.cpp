#include "game/rules/NameSystem.h"

#include "engine/foundation/math/RandomStream.h"
#include "engine/services/StringSystem.h"

#include <optional>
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

    const auto add = [this](StringView stringId, int position) {
        if (const CapitalShipNameType kind = FindPool(stringId); IsValid(kind))
            pools[kind].PushBack(position);
    };
    // A shuffle draws once for each name of its pool, so every peer must see pools of one size, whatever language it
    // shows: they hold the names of the default table, each at its place in the loaded one, or -1 where that lacks it.
    const std::optional<DynamicVector<StringSystem::StringInfo>> shared =
        strings.GetLanguage() == StringSystem::defaultLanguage
            ? std::nullopt
            : StringSystem::ReadTableEntries(StringSystem::defaultLanguage);
    if (shared)
    {
        for (const StringSystem::StringInfo& entry : *shared)
            add(entry.id, strings.FindStringIndex(entry.id));
        return;
    }
    const auto entries = strings.GetEntries();
    for (int position = 0; position < std::ssize(entries); ++position)
        add(entries[position].id, position);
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
