/*
 * Holds the tables that turn the names used in scenario files into entity definitions, and picks
 * the militia players for a game. Load fills the tables through Describe, which then checks the
 * names in them and reports the bad ones. A star or planet name is resolved in two steps: it
 * selects a design, a random draw selects one of the design's type names, and orbitBodyTypes maps
 * that to an entity. The other lookups are a single search. A failed lookup yields an empty result
 * or a reported error.
 */
#include "game/galaxy/scenarios/GalaxyScenarioDef.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/math/ShuffleCopy.h"
#include "engine/foundation/records/Fields.h"
#include "engine/services/Directories.h"
#include "game/player/appearance/PlayerPicturesDef.h"
#include "game/player/appearance/PlayerThemesDef.h"

#include <algorithm>

namespace Velk
{
namespace
{

constexpr StringView fileName = u"galaxyScenarioDef.galaxyScenarioDef";

/// The first entry whose member equals the value, or null.
template<class Info, class Member>
const Info* FindEntry(const auto& entries, Member Info::*member, const auto& value)
{
    // A linear search, so order in the definition file settles duplicates. The result points into
    // the entries and is good only while their container is neither changed nor destroyed.
    for (const Info& entry : entries)
    {
        if (entry.*member == value)
            return &entry;
    }
    return nullptr;
}

} // namespace

void GalaxyScenarioDef::OrbitBodyTypeInfo::Describe(Fields& fields)
{
    // The two names serve as keys in different searches: PickOrbitBody finds an entry by typeName,
    // GetDefaultTemplateName by entityDefName.
    fields("typeName", typeName);
    fields("entityDefName", entityDefName);
    fields("defaultTemplateName", defaultTemplateName);
}

void GalaxyScenarioDef::MultipleOrbitBodyTypeInfo::Describe(Fields& fields)
{
    fields("designName", designName);
    fields("designStringId", designStringId);
    // These are type names, not records. Each refers to an entry of the definition's own
    // orbitBodyTypes, which is stored under the same labels one level up.
    fields.List("orbitBodyTypeCount", "orbitBodyType", orbitBodyTypes);
}

void GalaxyScenarioDef::SingleEntityTypeInfo::Describe(Fields& fields)
{
    fields("designName", designName);
    fields("entityDefName", entityDefName);
}

void GalaxyScenarioDef::Describe(Fields& fields)
{
    fields.List("starTypeCount", "starType", starTypes);
    fields.List("planetTypeCount", "planetType", planetTypes);
    fields.List("orbitBodyTypeCount", "orbitBodyType", orbitBodyTypes);
    fields.List("planetItemTypeCount", "planetItemType", planetItemTypes);
    fields.List("playerTypeCount", "playerType", playerTypes);
    fields.List("planetItemsTemplateCount", "planetItemsTemplate", planetItemsTemplates);
    fields.List("validPictureGroups", "pictureGroup", validPictureGroups);
    fields.List("validThemeGroups", "themeGroup", validThemeGroups);
    fields.List("autoAddPlayers", "player", autoAddPlayers);
    fields("autoAddMiltiaPlayerCountPerGalaxy", autoAddMiltiaPlayerCountPerGalaxy);
    fields.List("autoAddMilitiaPlayers", "player", autoAddMilitiaPlayers);

    // Checked only after the last list has been read. The checks report and remove nothing, so a
    // bad entry stays in its table and can still be found by the lookups.
    if (fields.IsReading())
    {
        ValidateEntityDefNames();
        ValidateGroupNames();
    }
}

bool GalaxyScenarioDef::Load()
{
    const DynamicString path = FindDataFile(Directory::GameInfo, fileName, IfMissing::StaySilent).value_or(fileName);
    // True says that the file was opened, not that its names are valid. A missing file gives false
    // without a call to LoadRecord.
    return FileSystem::FileExists(path) && LoadRecord(path, *this).wasOpened;
}

EntityDefName GalaxyScenarioDef::ResolveOrbitBodyType(StringView typeName,
                                                      std::span<const MultipleOrbitBodyTypeInfo> designs,
                                                      RandomStream& stream) const
{
    const auto* design = FindEntry(designs, &MultipleOrbitBodyTypeInfo::designName, typeName);
    // An unknown design makes no draw from the stream. It ends in the default name, as do an empty
    // design and a type name that is not in orbitBodyTypes, and the check below treats that name
    // like any other.
    const EntityDefName name = design ? PickOrbitBody(*design, stream) : EntityDefName();
    if (name.ResolveIndex(entityDefs) == EntityDefLookup::notFound)
    {
        ReportError("GalaxyScenario type name is not valid. The EntityDefName is not available. "
                    "TypeName:'%s' -> EntityDefName:'%s'.\n",
                    typeName, name.GetName());
    }
    // Returned even after the error, so the caller has to cope with a name that has no definition
    // behind it.
    return name;
}

bool GalaxyScenarioDef::HasPlanetType(StringView designName) const
{
    return FindEntry(planetTypes, &MultipleOrbitBodyTypeInfo::designName, designName) != nullptr;
}

std::optional<StringView> GalaxyScenarioDef::GetDefaultTemplateName(const EntityDefName& orbitBody) const
{
    // Searches by entity, so when two types share one entity, the template of the earlier applies
    // to both. The view refers to text inside this definition.
    if (const auto* type = FindEntry(orbitBodyTypes, &OrbitBodyTypeInfo::entityDefName, orbitBody))
        return type->defaultTemplateName.View();
    return std::nullopt;
}

std::optional<StringView> GalaxyScenarioDef::FindPlanetItemEntityDefName(StringView designName) const
{
    if (const auto* type = FindEntry(planetItemTypes, &SingleEntityTypeInfo::designName, designName))
        return type->entityDefName.GetName();
    return std::nullopt;
}

std::optional<EntityDefName> GalaxyScenarioDef::FindPlayerType(StringView designName) const
{
    if (const auto* type = FindEntry(playerTypes, &SingleEntityTypeInfo::designName, designName))
        return type->entityDefName;
    return std::nullopt;
}

GalaxyScenarioPlayerVector GalaxyScenarioDef::PickMilitiaPlayers(RandomStream& stream) const
{
    // The whole list is shuffled before it is cut, so that entries beyond the wanted number have a
    // chance too. The stored list keeps its order.
    GalaxyScenarioPlayerVector players = ShuffleCopy(autoAddMilitiaPlayers, stream);
    // The upper bound keeps Resize from growing the list with blank players, the lower one from a
    // negative size. With five entries, a setting of 3 leaves three, 8 leaves five and -1 leaves
    // none.
    players.Resize(std::clamp(autoAddMiltiaPlayerCountPerGalaxy, 0, players.GetCount()));
    return players;
}

EntityDefName GalaxyScenarioDef::PickOrbitBody(const MultipleOrbitBodyTypeInfo& design, RandomStream& stream) const
{
    // Has to precede the draw, as an empty list has no index to pick.
    if (design.orbitBodyTypes.IsEmpty())
        return {};

    const StringView typeName = design.orbitBodyTypes[GetRandomIndex(design.orbitBodyTypes.GetCount(), stream)];
    // The drawn name may be missing from the table; the default name then carries the failure to
    // ResolveOrbitBodyType, which reports it.
    const auto* type = FindEntry(orbitBodyTypes, &OrbitBodyTypeInfo::typeName, typeName);
    return type ? type->entityDefName : EntityDefName();
}

void GalaxyScenarioDef::ValidateEntityDefNames() const
{
    // Star and planet designs hold type names rather than entity names, so they are not covered
    // here; theirs are looked up when one is drawn.
    for (const OrbitBodyTypeInfo& type : orbitBodyTypes)
        ValidateEntityDefName(type.entityDefName, type.typeName);
    for (const SingleEntityTypeInfo& type : planetItemTypes)
        ValidateEntityDefName(type.entityDefName, type.designName);
    for (const SingleEntityTypeInfo& type : playerTypes)
        ValidateEntityDefName(type.entityDefName, type.designName);
}

void GalaxyScenarioDef::ValidateEntityDefName(const EntityDefName& name, StringView typeName) const
{
    if (entityDefs.FindManifestIndex(name.GetName()) == EntityDefLookup::notFound)
        ReportError("GalaxyScenarioDef Error: Invalid EntityDefName(%s) found for '%s'.\n", name.GetName(), typeName);
}

void GalaxyScenarioDef::ValidateGroupNames() const
{
    for (StringView group : validPictureGroups)
    {
        // A negative index means that the group is unknown. The answer comes from the pictures and
        // themes definitions, so their groups have to be known when this one is read.
        if (PlayerPicturesDef::Get().FindPictureGroupIndex(group) < 0)
            ReportError("GalaxyScenarioDef Error: Invalid PictureGroupName(%s) found.\n", group);
    }
    for (StringView group : validThemeGroups)
    {
        if (PlayerThemesDef::Get().FindThemeGroupIndex(group) < 0)
            ReportError("GalaxyScenarioDef Error: Invalid ThemeGroupName(%s) found.\n", group);
    }
}

} // namespace Velk
