/*
 * Turns the loaded manifest into the lists and links that the rest of the game looks things up in.
 * Builders walk the manifest's entries, ask each prototype which features it answers, and file its
 * definition's name or write into a definition. The free functions at the top do the downcasts
 * from a general definition to its concrete class, and the builders go through them to read fields
 * of one kind. Order matters: the race pages are built from the list of players that the lists by
 * kind gather first. Several builders append to what they hold, so a second build needs a clear
 * before it.
 */
#include "game/entity/EntitySystemHelpers.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/text/StringUtilities.h"
#include "game/abilities/IAbilityContainerDefinition.h"
#include "game/abilities/IAbilityDefinition.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IEmpireWindowNode.h"
#include "game/entitytypes/abilities/AbilityDef.h"
#include "game/entitytypes/bodies/PlanetDef.h"
#include "game/entitytypes/bodies/StarDef.h"
#include "game/entitytypes/interface/PipCloudDef.h"
#include "game/entitytypes/modules/PlanetModuleOrbitDef.h"
#include "game/entitytypes/player/PlayerDef.h"
#include "game/entitytypes/player/ResearchSubjectDef.h"
#include "game/entitytypes/ships/CapitalShipDef.h"
#include "game/entitytypes/ships/FrigateDef.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Velk
{
namespace
{

// Indexed by the enumerator's value, so the texts must stand in the order of ConstDefName: slot
// 10, TechOrbitalMetalExtractor, gives PLANETMODULE_TECHORBITALMETALEXTRACTOR. The text is the
// name looked up in the data and can differ from the enumerator's, so neither can be derived from
// the other.
constexpr EnumArray<ConstDefName, std::u16string_view> constDefNameTexts = {{
    u"Weapon",
    u"Debris",
    u"MissionAttackPlanet",
    u"MissionColonize",
    u"MissionExplore",
    u"MissionRaid",
    u"EmpireWindowNode",
    u"",
    u"ResourceAsteroidMetal",
    u"ResourceAsteroidCrystal",
    u"PLANETMODULE_TECHORBITALMETALEXTRACTOR",
    u"PLANETMODULE_TECHORBITALCRYSTALEXTRACTOR",
    u"BuffNeutralCapturableEntity",
    u"Fleet",
    u"Formation",
    u"PlanetBonusSpacePony",
}};

// The order is a priority: FindColonizeAbilityName tries these from first to last and returns the
// first match.
constexpr std::array<std::u16string_view, 6> colonizeAbilityNames = {
    u"AbilityTechCapitalShipColonize", u"AbilityTechFrigateColonize",      u"AbilityPsiCapitalShipColonize",
    u"AbilityPsiFrigateColonize",      u"AbilityPhaseCapitalShipColonize", u"AbilityPhaseFrigateColonize",
};

/// The definition of the prototype when it has the feature and its type the definition class; null otherwise.
template<class Definition>
const Definition* FindDefinitionOf(Entity* prototype, EntityInterface feature, EntityType type)
{
    // The feature alone does not prove the class of the definition, since the static cast below is
    // unchecked. The entity type is what ties the definition to its class, so a caller must pass
    // the type that belongs to the template argument.
    if (!prototype || !prototype->Answers(feature) || prototype->GetEntityType() != type)
        return nullptr;
    return &static_cast<const Definition&>(prototype->GetDefinition());
}

const PlanetModuleOrbitDef* FindPlanetModuleDefinition(Entity& prototype)
{
    // Planet modules span several entity types that share one definition class, hence a test for
    // the group of types where FindDefinitionOf compares with a single one.
    if (!prototype.Answers(EntityInterface::IPlanetModule) || !IsPlanetModuleType(prototype.GetEntityType()))
        return nullptr;
    return &static_cast<const PlanetModuleOrbitDef&>(prototype.GetDefinition());
}

/// The name with its place in the manifest, for the lists by kind.
EntityDefName MakeListedName(const EntitySystem& system, const EntityDef& definition)
{
    // A copy, so resolving it below leaves the definition's own name as it was. Build resolves
    // that one separately for players and planets.
    EntityDefName name = definition.GetName();
    name.ResolveIndex(system);
    return name;
}

} // namespace

const IAbilityContainerDefinition* FindAbilityContainerDefinition(const EntityDef& definition)
{
    const EntityType type = definition.GetEntityType();
    // Both ship types are read through their common base ShipEntityDef, which holds the container.
    if (type == EntityType::CapitalShip || type == EntityType::Frigate)
        return &static_cast<const ShipEntityDef&>(definition).abilityContainer;
    if (type == EntityType::Planet)
        return &static_cast<const PlanetDef&>(definition).abilityContainer;
    if (type == EntityType::Star)
        return &static_cast<const StarDef&>(definition).abilityContainer;
    if (IsPlanetModuleType(type))
        return &static_cast<const PlanetModuleOrbitDef&>(definition).abilityContainer;
    return nullptr;
}

const IAbilityDefinition* FindAbilityDefinition(Entity* prototype)
{
    const auto* definition = FindDefinitionOf<AbilityDef>(prototype, EntityInterface::IAbility, EntityType::Ability);
    return definition ? &definition->ability : nullptr;
}

const ResearchPrerequisites* FindResearchPrerequisites(Entity& prototype)
{
    // The first feature answered decides, and the later ones are not tried. A prototype that
    // answers IFrigate but has another entity type gives null here, even if it also answers
    // IAbility.
    if (prototype.Answers(EntityInterface::IResearchSubject))
    {
        const auto* definition = FindDefinitionOf<ResearchSubjectDef>(&prototype, EntityInterface::IResearchSubject,
                                                                      EntityType::ResearchSubject);
        return definition ? &definition->researchSubject.prerequisites : nullptr;
    }
    if (prototype.Answers(EntityInterface::IFrigate))
    {
        const auto* definition =
            FindDefinitionOf<FrigateDef>(&prototype, EntityInterface::IFrigate, EntityType::Frigate);
        return definition ? &definition->frigate.prerequisites : nullptr;
    }
    if (prototype.Answers(EntityInterface::ICapitalShip))
    {
        const auto* definition =
            FindDefinitionOf<CapitalShipDef>(&prototype, EntityInterface::ICapitalShip, EntityType::CapitalShip);
        return definition ? &definition->capitalShip.prerequisites : nullptr;
    }
    if (prototype.Answers(EntityInterface::IPlanetModule))
    {
        const PlanetModuleOrbitDef* definition = FindPlanetModuleDefinition(prototype);
        return definition ? &definition->planetModule.prerequisites : nullptr;
    }
    // The last resort covers abilities; for anything else FindAbilityDefinition gives null, and so
    // does this.
    const IAbilityDefinition* ability = FindAbilityDefinition(&prototype);
    return ability ? &ability->researchPrerequisites : nullptr;
}

ConstDefNameEntitySystemHelper::ConstDefNameEntitySystemHelper()
{
    for (ConstDefName slot : EnumValues<ConstDefName>())
        names[slot] = EntityDefName(constDefNameTexts[slot]);
}

bool ConstDefNameEntitySystemHelper::IsResolvedAtLoad(ConstDefName slot)
{
    // The two names left out besides None are skipped by ReportMissing as well, so data without
    // them loads with no report from here.
    return slot != ConstDefName::None && slot != ConstDefName::TechOrbitalMetalExtractor &&
           slot != ConstDefName::PlanetBonusSpacePony;
}

void ConstDefNameEntitySystemHelper::ResolveNames(const EntitySystem& system) const
{
    for (ConstDefName slot : EnumValues<ConstDefName>())
        if (IsResolvedAtLoad(slot))
            names[slot].ResolveIndex(system);
}

void ConstDefNameEntitySystemHelper::ReportMissing(const EntitySystem& system) const
{
    for (ConstDefName slot : EnumValues<ConstDefName>())
    {
        // Resolving again is harmless after ResolveNames and makes this check independent of
        // whether that ran.
        if (IsResolvedAtLoad(slot) && names[slot].ResolveIndex(system) == EntityDefLookup::notFound)
            ReportError("The data hold no %s.entity, a definition that the game makes entities of itself.\n",
                        names[slot].GetName());
    }
}

void ConstDefNameEntitySystemHelper::Clear()
{
    // Assigning fresh names from the texts drops the resolved indices, which point into the old
    // manifest. The names themselves stay available for the next load.
    for (ConstDefName slot : EnumValues<ConstDefName>())
        names[slot] = EntityDefName(constDefNameTexts[slot]);
}

void AllDefNameEntitySystemHelper::Build(const EntitySystem& system)
{
    // Appends to the lists, so they must be empty beforehand or each name would be listed twice.
    for (const EntityManifest& entry : system.GetManifest())
    {
        Entity* prototype = entry.prototype.get();
        if (!prototype)
            continue;

        const EntityDefName name = MakeListedName(system, *entry.definition);
        // An entity is filed under the first feature in this chain that it answers, so the order
        // of the tests decides for one that answers several. Artifact subjects are the exception:
        // they stand in both research lists.
        if (prototype->Answers(EntityInterface::ICapitalShip))
            capitalShips.PushBack(name);
        else if (prototype->Answers(EntityInterface::IFrigate))
            frigates.PushBack(name);
        else if (prototype->Answers(EntityInterface::IBuff))
            buffs.PushBack(name);
        else if (prototype->Answers(EntityInterface::IStar))
            stars.PushBack(name);
        else if (prototype->Answers(EntityInterface::IResearchSubject))
        {
            researchSubjects.PushBack(name);
            const auto* subject = FindDefinitionOf<ResearchSubjectDef>(prototype, EntityInterface::IResearchSubject,
                                                                       EntityType::ResearchSubject);
            if (subject && subject->researchSubject.researchField == ResearchField::Artifact)
                artifactResearchSubjects.PushBack(name);
        }
        else if (prototype->Answers(EntityInterface::IPlanetBonus))
            planetBonuses.PushBack(name);
        else if (prototype->Answers(EntityInterface::IPlayer))
        {
            players.PushBack(name);
            // The listed name is a copy, so the definition's own name is resolved here too, as for
            // planets below.
            entry.definition->GetName().ResolveIndex(system);
        }
        else if (prototype->Answers(EntityInterface::IPlanet))
        {
            planets.PushBack(name);
            entry.definition->GetName().ResolveIndex(system);
        }
        else if (prototype->Answers(EntityInterface::IQuest))
            quests.PushBack(name);
    }

    auto findRace = [&](const EntityDefName& name) {
        return FindDefinitionOf<PlayerDef>(system.ResolveDefName(name), EntityInterface::IPlayer, EntityType::Player);
    };
    // Names whose lookup gives no PlayerDef are dropped here, which the sort relies on: its
    // projection dereferences the result of findRace without a test.
    for (const EntityDefName& name : players)
        if (const PlayerDef* race = findRace(name); race && race->race.isSelectable)
            selectableRaces.PushBack(name);
    // Stable, so races of equal priority keep the manifest's order: priorities 1, 3, 3 come out as
    // the second race, the third, then the first.
    std::ranges::stable_sort(selectableRaces, std::ranges::greater(),
                             [&](const EntityDefName& name) { return findRace(name)->race.selectablePriorty; });
}

void AllDefNameEntitySystemHelper::Clear()
{
    for (DynamicVector<EntityDefName>* list :
         {&stars, &planets, &capitalShips, &frigates, &buffs, &researchSubjects, &artifactResearchSubjects,
          &planetBonuses, &players, &selectableRaces, &quests})
        list->Clear();
}

void AllDefNameEntitySystemHelper::StepSelectableRace(bool& isWrapped, EntityDefName& race, bool isForward) const
{
    if (selectableRaces.IsEmpty())
        return;

    // Leaving the wrapped state ignores the race passed in and starts from an end of the list.
    if (isWrapped)
    {
        isWrapped = false;
        race = isForward ? selectableRaces.Front() : selectableRaces.Back();
        return;
    }

    // With three races, a forward step from index 2 gives position 3, which is invalid: the race
    // stays and isWrapped is set. The next forward step then gives index 0, while a backward one
    // returns to index 2.
    const int position = selectableRaces.IndexOf(race) + (isForward ? 1 : -1);
    if (selectableRaces.IsValidIndex(position))
        race = selectableRaces[position];
    else
        isWrapped = true;
}

void EmpireWindowNodeEntitySystemHelper::Build(EntitySystem& owner)
{
    // Kept so that AcquireNode can make more nodes once the spare ones run out.
    system = &owner;
    for (int count = 0; count < initialNodeCount; ++count)
        if (std::unique_ptr<Entity> node = MakeNode())
            freeNodes.push_back(std::move(node));
}

std::unique_ptr<Entity> EmpireWindowNodeEntitySystemHelper::MakeNode() const
{
    // Before Build there is no system to ask for the definition, so no node can be made.
    if (!system)
        return nullptr;
    return EntitySystem::CreatePrototypeEntity(
        system->FindDefinition(system->GetConstDefNames().Get(ConstDefName::EmpireWindowNode)));
}

Entity* EmpireWindowNodeEntitySystemHelper::AcquireNode(Galaxy* galaxy)
{
    // A new node passes through the spare queue, so that fresh and reused ones are handed out by
    // the same steps below.
    if (freeNodes.empty())
    {
        std::unique_ptr<Entity> node = MakeNode();
        if (!node)
            return nullptr;
        freeNodes.push_back(std::move(node));
    }

    // The raw pointer is taken before the move. Moving the unique_ptr changes the owner but not
    // the node's address, so the pointer stays valid for the caller while nodesInUse owns the
    // node.
    Entity* node = freeNodes.front().get();
    nodesInUse.PushBack(std::move(freeNodes.front()));
    freeNodes.pop_front();
    node->SetGalaxyAndID(galaxy, -1);
    // A reused node may still hold the entities grouped under its last row.
    if (IEmpireWindowNode* part = node->GetIEmpireWindowNode())
        part->GetGroupedEntities().Clear();
    return node;
}

void EmpireWindowNodeEntitySystemHelper::ReleaseNode(Entity& node)
{
    const auto found = std::ranges::find_if(nodesInUse, [&](const auto& inUse) { return inUse.get() == &node; });
    if (found == nodesInUse.end())
        return;
    // The node is moved out before its slot is removed; the other way round, removing the slot
    // would delete it.
    freeNodes.push_back(std::move(*found));
    nodesInUse.RemoveAt(int(found - nodesInUse.begin()));
}

void EmpireWindowNodeEntitySystemHelper::Clear()
{
    // Nodes in use remain owned by nodesInUse and join the spare ones when released. The system
    // pointer stays set, so AcquireNode can still make nodes afterwards.
    freeNodes.clear();
}

void ColonizeEntitySystemHelper::Build()
{
    for (std::u16string_view name : colonizeAbilityNames)
        names.PushBack(EntityDefName(name));
}

EntityDefName ColonizeEntitySystemHelper::FindColonizeAbilityName(Entity& entity) const
{
    const IAbilityContainerDefinition* abilities = FindAbilityContainerDefinition(entity.GetDefinition());
    if (!abilities || !entity.Answers(EntityInterface::IAbilityContainer))
        return {};

    // The outer loop runs over the fixed names, so their order wins over the order in the
    // definition. An entity listing AbilityPsiFrigateColonize before AbilityTechFrigateColonize
    // gets the Tech one. The result carries the fixed spelling, even where the data differ in
    // case.
    for (const EntityDefName& name : names)
        for (const EntityDefName& ability : abilities->abilities)
            if (ability.IsSet() && StringEqualsNoCase(ability.GetName(), name.GetName()))
                return name;
    return {};
}

void PipCloudEntitySystemHelper::Build(const EntitySystem& system)
{
    for (const EntityManifest& entry : system.GetManifest())
    {
        const auto* definition =
            FindDefinitionOf<PipCloudDef>(entry.prototype.get(), EntityInterface::IPipCloud, EntityType::PipCloud);
        // A cloud of no kind is skipped.
        if (definition && IsValid(definition->pipCloud.pipCloudType))
            names[definition->pipCloud.pipCloudType] = MakeListedName(system, *definition);
    }
}

void PipCloudEntitySystemHelper::Clear()
{
    // Build overwrites just the kinds it finds, so without this a kind missing from the new data
    // would keep its old name.
    names = {};
}

void PlayerEntitySystemHelper::Build(EntitySystem& system)
{
    for (const EntityDefName& name : system.allDefNames.players)
    {
        const int index = name.ResolveIndex(system);
        // Goes to the manifest directly, as friend, because the lists are written into the
        // definition and the public lookups return it const.
        EntityDef* definition = system.manifest.IsValidIndex(index) ? system.manifest[index].definition.get() : nullptr;
        if (!definition || definition->GetEntityType() != EntityType::Player)
            continue;

        PlayerDefEntities& entities = static_cast<PlayerDef&>(*definition).race.entities;
        // The derived lists live in the definition itself, so they are emptied before the steps
        // below fill them again.
        entities.ClearDerivedLists();
        entities.BuildCapitalShipRoleGroup(system);
        entities.BuildFrigateLists(system);
        entities.BuildPlanetModuleLists(system);
        entities.CollectFighterTypes(system);
        entities.BuildResearchLists(system);
    }
}

void ResearchEntitySystemHelper::Build(EntitySystem& system)
{
    for (const EntityManifest& entry : system.manifest)
    {
        Entity* prototype = entry.prototype.get();
        if (!prototype)
            continue;

        const EntityDefName* subject = nullptr;
        if (prototype->Answers(EntityInterface::IFrigate) || prototype->Answers(EntityInterface::IPlanetModule))
        {
            const ResearchPrerequisites* prerequisites = FindResearchPrerequisites(*prototype);
            // Only the first prerequisite makes a link: a frigate that needs subjects A and B is
            // recorded at A alone.
            if (prerequisites && !prerequisites->IsEmpty())
                subject = &prerequisites->Front().subject;
        }
        else if (const IAbilityDefinition* ability = FindAbilityDefinition(prototype))
        {
            // An ability is linked to the subject that its level comes from, not to its
            // prerequisites. With any other level source it gets no link.
            if (ability->levelSourceType == LevelSourceType::ResearchWithBase)
                subject = &ability->baseSourceResearchSubject;
            else if (ability->levelSourceType == LevelSourceType::ResearchWithoutBase)
                subject = &ability->improveSourceResearchSubject;
        }
        if (!subject || !subject->IsSet())
            continue;

        const int index = subject->ResolveIndex(system);
        // GetPrototype gives null for an index that is not resolved, so past the tests below the
        // index is valid for the manifest access too.
        Entity* research = system.GetPrototype(index);
        if (!research || !research->Answers(EntityInterface::IResearchSubject) ||
            research->GetEntityType() != EntityType::ResearchSubject)
            continue;

        Entity*& unlocked =
            static_cast<ResearchSubjectDef&>(*system.manifest[index].definition).researchSubject.unlockedEntity;
        // Anything but an ability takes precedence and, once set, is kept; an ability is replaced
        // by whatever comes later. For one subject, abilities A and B, then a frigate, then a
        // module leave A, B, the frigate, and still the frigate. The pointer does not own the
        // prototype, which belongs to its manifest entry.
        if (!unlocked || unlocked->Answers(EntityInterface::IAbility))
            unlocked = prototype;
    }
}

} // namespace Velk
