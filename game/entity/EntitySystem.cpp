/*
 * Loads a folder of definition files into a manifest, makes a prototype for each definition whose
 * type has a class, and answers lookups by name or index. A load runs in stages that build on one
 * another: read the files, sort an index of their names, make the prototypes, collect lists of
 * names, then check the references between definitions. Lookups turn a name into a manifest index
 * and that into a definition or prototype. The manifest owns both, so pointers handed out end with
 * Clear or the next full load.
 */
#include "game/entity/EntitySystem.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/errors/HeldReports.h"
#include "engine/foundation/files/FileSystem.h"
#include "engine/foundation/records/KnownNames.h"
#include "engine/foundation/text/StringUtilities.h"
#include "engine/services/Directories.h"
#include "game/abilities/IAbilityContainerDefinition.h"
#include "game/entity/EntityPool.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entitytypes/EntityDefFile.h"
#include "game/entitytypes/abilities/AbilityDef.h"
#include "game/entitytypes/bodies/PlanetBonusDef.h"
#include "game/entitytypes/bodies/PlanetDef.h"
#include "game/entitytypes/player/ResearchSubjectDef.h"
#include "game/units/weapons/IWeaponOwner.h"

#include <algorithm>
#include <utility>

namespace Velk
{
namespace
{

/// The order of names in which letters compare without their case, as the manifest is searched.
bool PrecedesNoCase(StringView a, StringView b)
{
    // A name that begins another comes before it, and of two names that differ only in case
    // neither precedes the other. For "Frig" and "FRIGATE" the first four letters tie, so the
    // shorter one comes first.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char16_t x, char16_t y) { return ToUpper(x) < ToUpper(y); });
}

/// The names of the definitions that a folder's files give, known before any of them is read, as the manifest finds
/// them: in any letter case.
class DefinitionFileNames final : public KnownNames
{
public:
    explicit DefinitionFileNames(const DynamicVector<FileSystem::FileInfo>& files)
    {
        names.Reserve(files.GetCount());
        for (const FileSystem::FileInfo& file : files)
            names.PushBack(DynamicString(file.GetNameWithoutExtension()));
        std::stable_sort(names.begin(), names.end(), PrecedesNoCase);
    }

    bool Contains(StringView name) const override
    {
        // The binary search works only in the order that the constructor sorted by. It stops at
        // the first name that does not precede the sought one, which may be another name, so the
        // comparison below decides.
        const DynamicString* found = std::lower_bound(names.begin(), names.end(), name, PrecedesNoCase);
        return found != names.end() && StringEqualsNoCase(*found, name);
    }

private:
    DynamicVector<DynamicString> names;
};

/// A file that does not read whole is told of in one line, rather than in the cascade of what each read after the
/// fault met; one that reads whole is read again, for each of its reports to be made where it stands in the file.
LoadedDefinition LoadDefinitionOrSayWhy(const FilePath& path, const KnownNames& names)
{
    // Declared outside the inner scope because the reports are held only until that scope ends;
    // the errors made further down are no longer held by it.
    int reportCount = 0;
    LoadedDefinition loaded;
    {
        const HeldReports reports;
        loaded = LoadDefinition(path, &names);
        reportCount = reports.GetCount();
    }
    // The failed result is returned as it is, so the caller still adds its check sum and a
    // manifest entry for the file.
    if (!loaded.result)
    {
        ReportError("%s does not read whole, as %s.\n", path.GetDisplayName(), loaded.result.failure);
        return loaded;
    }
    if (!loaded.result.earlyEnd.IsEmpty())
    {
        ReportError("%s does not read whole, as it ends early, at %s.\n", path.GetDisplayName(),
                    loaded.result.earlyEnd);
        return loaded;
    }
    return reportCount == 0 ? std::move(loaded) : LoadDefinition(path, &names);
}

/// The definition, when it is of the type; null otherwise.
template<class Definition>
const Definition* FindDefinitionOfType(const EntityDef* definition, EntityType type)
{
    // The cast is not checked, so the caller has to pass the type whose definitions are of class
    // Definition. A null definition gives null, which lets a failed lookup be passed straight in.
    return definition && definition->GetEntityType() == type ? &static_cast<const Definition&>(*definition) : nullptr;
}

} // namespace

EntitySystem::~EntitySystem() = default;

void EntitySystem::LoadAllDefinitions()
{
    // This also marks the manifest as not indexed, so lookups made while the files are read walk
    // the entries loaded so far.
    Clear();

    const DynamicString folder = FileSystem::Get().GetDataPath(Directories::Get().GetDirectory(Directory::GameInfo));
    const auto files = FileSystem::FindFiles(folder, u".entity");
    manifest.Reserve(files.GetCount());
    // Gathered from all files before the first is read, so that a file can refer to a definition
    // whose own file comes later.
    const DefinitionFileNames names(files);
    for (const FileSystem::FileInfo& file : files)
    {
        LoadedDefinition loaded = LoadDefinitionOrSayWhy(file.path, names);
        // A sum, so the order in which the files are found makes no difference.
        checkSum += loaded.result.checkSum;
        // The entry is added even when the file gave no definition, so walks of the manifest have
        // to test for null. The prototype stays null until the loop below.
        manifest.PushBack({std::move(loaded.definition), nullptr, file.path});
    }

    // Making the prototypes already looks names up.
    IndexManifestByName();
    for (EntityManifest& entry : manifest)
        entry.prototype = CreatePrototypeEntity(entry.definition.get());

    // The name lists have to be built before ValidateReferences, which walks allDefNames to find
    // the ships, stars and planets to check.
    constDefNames.ResolveNames(*this);
    allDefNames.Build(*this);
    colonizeAbilities.Build();
    pipCloudNames.Build(*this);
    empireWindowNodes.Build(*this);
    PlayerEntitySystemHelper::Build(*this);
    ResearchEntitySystemHelper::Build(*this);
    ValidateReferences();
}

void EntitySystem::ReloadDefinition(int index)
{
    // The definition is read into the object that already exists, so pointers to it stay valid.
    // The prototype, the name index and the check sum stay those of the last full load.
    if (manifest.IsValidIndex(index) && manifest[index].definition)
        LoadDefinitionInPlace(*manifest[index].definition, manifest[index].path);
}

void EntitySystem::Clear()
{
    constDefNames.Clear();
    allDefNames.Clear();
    colonizeAbilities.Clear();
    pipCloudNames.Clear();
    empireWindowNodes.Clear();

    // Each prototype goes before the definition that it was made from.
    for (EntityManifest& entry : manifest)
    {
        entry.prototype.reset();
        entry.definition.reset();
    }
    manifest.Clear();
    // These are indexes into the manifest, so they mean nothing once it is empty.
    manifestByName.Clear();
    isManifestIndexed = false;
    checkSum = 0;
}

StringView EntitySystem::GetManifestName(int index) const
{
    // The entry must have a definition. Callers test for one first or take the index from
    // manifestByName, which holds only entries that have one.
    return manifest[index].definition->GetName().GetName();
}

void EntitySystem::IndexManifestByName()
{
    manifestByName.Clear();
    // Entries without a definition or with an empty name are left out, so they can be reached by
    // index but not by name.
    for (int index = 0; index < manifest.GetCount(); ++index)
        if (manifest[index].definition && !GetManifestName(index).empty())
            manifestByName.PushBack(index);
    // Stable, so that of names that differ only in case the first in the manifest comes first, as a walk of the
    // manifest would find it.
    std::stable_sort(manifestByName.begin(), manifestByName.end(),
                     [&](int a, int b) { return PrecedesNoCase(GetManifestName(a), GetManifestName(b)); });
    isManifestIndexed = true;
}

int EntitySystem::FindManifestIndex(StringView name) const
{
    // The empty name stands for no definition, even when a file is called ".entity".
    if (name.empty())
        return notFound;

    // While the manifest is being filled, its files are looked for one by one.
    if (!isManifestIndexed)
    {
        for (int index = 0; index < manifest.GetCount(); ++index)
            if (manifest[index].definition && StringEqualsNoCase(GetManifestName(index), name))
                return index;
        return notFound;
    }
    // With the sorted names Alpha, beta and Gamma, a search for BETA stops at beta and the
    // comparison accepts it; a search for Delta stops at Gamma, which differs, and gives notFound.
    const int* found =
        std::lower_bound(manifestByName.begin(), manifestByName.end(), name,
                         [&](int index, StringView sought) { return PrecedesNoCase(GetManifestName(index), sought); });
    return found != manifestByName.end() && StringEqualsNoCase(GetManifestName(*found), name) ? *found : notFound;
}

// The silent lookup: a name that is not found gives null, where ResolveDefinition also reports an
// error.
const EntityDef* EntitySystem::FindDefinition(const EntityDefName& name) const
{
    const int index = name.ResolveIndex(*this);
    return manifest.IsValidIndex(index) ? manifest[index].definition.get() : nullptr;
}

const EntityDef* EntitySystem::ResolveDefinition(const EntityDefName& name) const
{
    const int index = name.ResolveIndex(*this);
    if (index == notFound)
    {
        // An empty name is a reference left unset, so it gives null without an error.
        if (name.IsSet())
            ReportError("Entity Ref not found: %s\n", name.GetName());
        return nullptr;
    }
    return manifest[index].definition.get();
}

Entity* EntitySystem::ResolveDefName(const EntityDefName& name, int playerIndex) const
{
    // ResolveDefinition goes first so that a missing name is reported; GetPrototype alone would
    // just give null.
    Entity* prototype = ResolveDefinition(name) ? GetPrototype(name.ResolveIndex(*this)) : nullptr;
    // The manifest holds one prototype for each definition, shared by all callers. The player set
    // here stays until a later call sets another, so a caller has to finish with the prototype
    // before the same name is resolved for a different player.
    if (prototype)
        if (IPlayerOwned* owned = prototype->GetIPlayerOwned())
            owned->SetPlayerIndex(playerIndex);
    return prototype;
}

Entity* EntitySystem::ResolveDefName(ConstDefName slot, int playerIndex) const
{
    return ResolveDefName(constDefNames.Get(slot), playerIndex);
}

std::unique_ptr<Entity> EntitySystem::CreatePrototypeEntity(const EntityDef* definition)
{
    // Null for an entry without a definition and for a type that has no registered class, so the
    // classes have to be registered with EntityPool before a load.
    std::unique_ptr<Entity> prototype = definition ? EntityPool::Get().CreatePrototype(*definition) : nullptr;
    // What a prototype tells of its weapons (ranges, damage) it tells from weapon prototypes of its own.
    if (IWeaponOwner* weapons = prototype ? prototype->GetIWeaponOwner() : nullptr)
        weapons->SetupWeapons(false);
    return prototype;
}

Entity* EntitySystem::GetPrototype(int index) const
{
    return manifest.IsValidIndex(index) ? manifest[index].prototype.get() : nullptr;
}

void EntitySystem::ResetEntityCreateCounts()
{
    for (const EntityManifest& entry : manifest)
        if (entry.definition)
            entry.definition->ResetCreateCount();
}

void EntitySystem::ValidateReferences() const
{
    // Ships may have abilities of any cost type; stars and planets, checked below with true, only
    // passive ones.
    for (const DynamicVector<EntityDefName>* ships : {&allDefNames.capitalShips, &allDefNames.frigates})
        for (const EntityDefName& ship : *ships)
            ValidateAbilityReferences(ship, false);

    for (const EntityDefName& star : allDefNames.stars)
        ValidateAbilityReferences(star, true);

    for (const EntityDefName& name : allDefNames.planets)
    {
        // A name in this list whose definition is not of type Planet skips the bonus checks but
        // still has its abilities checked.
        if (const auto* planet = FindDefinitionOfType<PlanetDef>(FindDefinition(name), EntityType::Planet))
        {
            const IPlanetDefinition& definition = planet->planet;
            // Levels count from 0, so 5 stages give a highest level of 4: a bonus that needs level
            // 4 passes and one that needs 5 is warned of. With no stages the result is -1, and
            // even a bonus that needs level 0 is warned of.
            const int maxArtifactLevel =
                definition.planetUpgradeDef.paths[PlanetUpgradePathType::ArtifactLevel].stages.GetCount() - 1;
            ValidateBonusReferences(name, maxArtifactLevel, definition.requiredPlanetBonuses);
            ValidateBonusReferences(name, maxArtifactLevel, definition.possibleRandomPlanetBonuses);
        }
        ValidateAbilityReferences(name, true);
    }

    // Prerequisites are looked up through the prototype, so entries without one are passed over.
    for (const EntityManifest& entry : manifest)
        if (entry.prototype)
            ValidatePrerequisiteReferences(*entry.prototype);
}

void EntitySystem::ValidateAbilityReferences(const EntityDefName& name, bool isPassiveRequired) const
{
    const EntityDef* owner = FindDefinition(name);
    // A missing definition and one without an ability container both end the check without a
    // report.
    const IAbilityContainerDefinition* container = owner ? FindAbilityContainerDefinition(*owner) : nullptr;
    if (!container)
        return;

    for (int slot = 0; slot < IAbilityContainerDefinition::slotCount; ++slot)
    {
        const EntityDefName& abilityName = container->abilities[slot];
        // Null both for a name that is not found and for a definition of another type. In the
        // first case ResolveDefinition has already reported an error, and the warning below adds
        // which entity refers to it; in the second the warning is the only report.
        const auto* ability = FindDefinitionOfType<AbilityDef>(ResolveDefinition(abilityName), EntityType::Ability);
        if (!ability)
        {
            // An empty slot is allowed and passes without a warning.
            if (abilityName.IsSet())
                ReportWarning("Entity '%s' references a non-existant ability: %s\n", name.GetName(),
                              abilityName.GetName());
        }
        else if (isPassiveRequired && ability->ability.useCostType != UseCostType::Passive)
            ReportWarning("Entity '%s' can only support passive abilities and ability:%d '%s' is not passive\n",
                          name.GetName(), slot, abilityName.GetName());
    }
}

void EntitySystem::ValidateBonusReferences(const EntityDefName& planet, int maxLevel,
                                           std::span<const EntityDefName> bonuses) const
{
    for (const EntityDefName& name : bonuses)
    {
        // An unset name is not excused here as it is for ability slots: each entry in the list has
        // to resolve to a planet bonus.
        const auto* bonus = FindDefinitionOfType<PlanetBonusDef>(ResolveDefinition(name), EntityType::PlanetBonus);
        if (!bonus)
            ReportWarning("Planet '%s' references a non-existant bonus: %s\n", planet.GetName(), name.GetName());
        else if (bonus->planetBonus.maxUpgradeLevelNeeded > maxLevel)
            ReportWarning("Planet '%s' has a bonus that exceeds the maximum artifact upgrade level: %s\n",
                          planet.GetName(), name.GetName());
    }
}

void EntitySystem::ValidatePrerequisiteReferences(Entity& prototype) const
{
    const ResearchPrerequisites* prerequisites = FindResearchPrerequisites(prototype);
    if (!prerequisites)
        return;

    const StringView name = prototype.GetDefinition().GetName().GetName();
    for (const ResearchPrerequisite& prerequisite : *prerequisites)
    {
        // The subject has to exist and also offer enough levels: a prerequisite of level 3 on a
        // subject with at most 2 levels could never be met, so it is warned of, while level 2
        // passes.
        const auto* subject = FindDefinitionOfType<ResearchSubjectDef>(ResolveDefinition(prerequisite.subject),
                                                                       EntityType::ResearchSubject);
        if (!subject)
            ReportWarning("Entity '%s' references a non-existant prerequisite research subject: %s\n", name,
                          prerequisite.subject.GetName());
        else if (subject->researchSubject.maxNumResearchLevels < prerequisite.level)
            ReportWarning("Entity '%s' has a prereq that needs %d levels of research subject '%s' which has a max "
                          "level of %d\n",
                          name, prerequisite.level, prerequisite.subject.GetName(),
                          subject->researchSubject.maxNumResearchLevels);
    }
}

void ResetEntityCreateCountsDebugMenuItem::Activate(bool /*isForward*/)
{
    EntitySystem::Get().ResetEntityCreateCounts();
}

} // namespace Velk
