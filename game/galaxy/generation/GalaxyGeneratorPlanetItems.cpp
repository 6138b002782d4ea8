/*
 * Gives planets their modules, ships, bonuses and artifacts, first as the scenario asks and then
 * at random. Templates expand into groups, and each item of a group goes through
 * AddScenarioPlanetItem, which finds its definition and picks the way to add it by type. Groups
 * affect each other through the planet: one may change its owner or leave ships there, and later
 * conditions, owner texts and module builds read that. The random pass works on generatedPlanets
 * instead and leaves homes out. Both share the simulation stream, so the order of draws must stay
 * as it is.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/text/Utf.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IChild.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/entitytypes/player/ResearchSubjectDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/generation/GalaxyGenerator.h"
#include "game/galaxy/scenarios/GalaxyScenarioDef.h"
#include "game/planets/IPlanet.h"
#include "game/planets/IPlanetDefinition.h"
#include "game/planets/bonuses/IPlanetBonus.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/IPlanetModuleDefinition.h"
#include "game/player/IPlayer.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/units/ships/IFrigate.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace Velk
{
namespace
{

/// Draws below this give a planet two random bonuses rather than one.
constexpr float twoBonusesChance = 0.25f;

/// A chance of a condition, as a decimal number; a text that is none reads as 0.
float ReadChance(StringView text)
{
    const std::string utf8 = ToUtf8(text);
    float value = 0.0f;
    // Reads the number at the start of the text, whatever the locale: "0.25" and "0.25x" both give
    // 0.25. Leading blanks or a plus sign are not skipped, so " 0.25" gives 0.
    const auto [end, error] = std::from_chars(utf8.data(), utf8.data() + utf8.size(), value);
    return error == std::errc() ? value : 0.0f;
}

/// The stages of the planet's artifact path: an artifact hides at one of them.
int GetArtifactStageCount(Entity& planet)
{
    const IPlanet& planetPart = *planet.GetIPlanet();
    return planetPart.GetDefinition().planetUpgradeDef.paths[PlanetUpgradePathType::ArtifactLevel].stages.GetCount();
}

// Gives -1 for a name that has no research subject definition; real stages count from 0.
int GetMinimumArtifactLevel(const EntityDefName& artifact)
{
    const EntityDef* definition = EntitySystem::Get().FindDefinition(artifact);
    if (!definition || definition->GetEntityType() != EntityType::ResearchSubject)
        return -1;
    return static_cast<const ResearchSubjectDef&>(*definition).researchSubject.minimumArtifactLevel;
}

/// One index pick; the entry leaves the list.
Entity* TakeRandomEntry(DynamicVector<Entity*>& list, RandomStream& stream)
{
    // The list must not be empty. The callers ensure it by holding their number of picks to the
    // number of entries.
    const int index = GetRandomIndex(list.GetCount(), stream);
    Entity* entry = list[index];
    list.RemoveAt(index);
    return entry;
}

/// A home stands above the first stage of its home path.
bool IsHomePlanet(Entity& planet)
{
    return planet.GetIPlanet()->GetUpgrade().GetPath(PlanetUpgradePathType::Home).GetCurrentStage() > 0;
}

/// The star that the planet circles, if it has a place.
Entity* FindStarOf(Entity& planet)
{
    const IChild* child = planet.GetIChild();
    Entity* parent = child ? child->GetParent() : nullptr;
    // Null as well for a parent of another type or a star without a position;
    // FindStartingModulePosition then uses the plain search.
    return parent && parent->GetEntityType() == EntityType::Star && parent->GetISpatial() ? parent : nullptr;
}

/// The module kind as the planet's owner would build it.
const IPlanetModule* FindModulePrototype(const EntityDefName& name, Entity& planet)
{
    Entity* prototype = EntitySystem::Get().ResolveDefName(name, GetOwnerPlayerIndex(&planet));
    return prototype ? prototype->GetIPlanetModule() : nullptr;
}

} // namespace

// For each planet the default template comes first, then the listed templates, then the planet's
// own groups. The order matters, since a later group sees the owner and the ships that earlier
// ones left.
void GalaxyGenerator::ApplyPlanetItemTemplatesOfStar(const GalaxyScenarioStar& scenarioStar)
{
    for (const GalaxyScenarioPlanet& scenarioPlanet : scenarioStar.planets)
    {
        // Planets are found by design name, so a scenario planet that was never made is passed
        // over.
        Entity* planet = FindPlanetOfDesign(scenarioPlanet.nameInfo.designName);
        if (!planet)
            continue;

        if (scenarioPlanet.useDefaultTemplate)
        {
            const std::optional<StringView> defaultTemplate =
                GalaxyScenarioDef::Get().GetDefaultTemplateName(planet->GetDefinition().GetName());
            // A planet type without a default template is no error; AddTemplate would report the
            // empty name.
            if (defaultTemplate && !defaultTemplate->empty())
                AddTemplate(*defaultTemplate, *planet);
        }
        for (StringView subTemplate : scenarioPlanet.planetItems.subTemplates)
            AddTemplate(subTemplate, *planet);
        for (const GalaxyScenarioPlanetItemsGroup& group : scenarioPlanet.planetItems.groups)
            ApplyItemsGroup(*planet, group);
    }
}

Entity* GalaxyGenerator::FindPlanetOfDesign(StringView designName) const
{
    for (const GeneratedPlanet& generated : generatedPlanets)
    {
        if (generated.designName == designName)
            return generated.planet;
    }
    return nullptr;
}

// Works depth first: all that the sub-templates hold is applied before the template's own groups.
// The list expandingTemplates holds the path from the outermost template down to this one.
void GalaxyGenerator::AddTemplate(StringView templateName, Entity& planet)
{
    const GalaxyScenarioPlanetItemsTemplate* itemsTemplate = FindTemplate(templateName);
    if (templateName.empty() || !itemsTemplate)
    {
        ReportError("GalaxyGenerator AddTemplate Error: No Template '%s'found.\n", templateName);
        return;
    }
    const auto isExpanding = [&](const FixedString<256>& name) { return name == templateName; };
    // If A lists B and B lists A, the second A is reported and skipped, then B's groups are
    // applied, then A's. Only the current path is searched, so a template listed twice side by
    // side is applied twice.
    if (std::ranges::any_of(expandingTemplates, isExpanding))
    {
        ReportError("GalaxyGenerator AddTemplate Error: Template '%s' reaches itself and is not expanded again.\n",
                    templateName);
        return;
    }

    expandingTemplates.PushBack(templateName);
    for (StringView subTemplate : itemsTemplate->subTemplates)
        AddTemplate(subTemplate, planet);
    for (const GalaxyScenarioPlanetItemsGroup& group : itemsTemplate->groups)
        ApplyItemsGroup(planet, group);
    // Takes off the entry pushed above: the nested calls have removed their own, so it is the last
    // again.
    expandingTemplates.RemoveAt(expandingTemplates.GetCount() - 1);
}

const GalaxyScenarioPlanetItemsTemplate* GalaxyGenerator::FindTemplate(StringView templateName) const
{
    for (const GalaxyScenarioPlanetItemsTemplate& itemsTemplate : scenario.templates)
    {
        if (itemsTemplate.templateName == templateName)
            return &itemsTemplate;
    }
    // Searched second, so a template of the scenario hides a shared one of the same name.
    for (const GalaxyScenarioPlanetItemsTemplate& itemsTemplate : GalaxyScenarioDef::Get().planetItemsTemplates)
    {
        if (itemsTemplate.templateName == templateName)
            return &itemsTemplate;
    }
    return nullptr;
}

void GalaxyGenerator::ApplyItemsGroup(Entity& planet, const GalaxyScenarioPlanetItemsGroup& group)
{
    // Tested before the owner is resolved, so a chance in the condition is drawn even if the owner
    // text then names nobody.
    if (!EvaluateSpawnCondition(group.condition, planet))
        return;
    if (group.owner == GalaxyScenarioPlanetItemsGroup::noOwner)
    {
        // With owner -1 only bonuses and artifacts can be added; a module or ship in such a group
        // is reported as unsupported.
        for (StringView item : group.items)
            AddScenarioPlanetItem(item, planet, -1);
        return;
    }

    const int ownerIndex = ResolveOwnerIndex(&planet, group.owner);
    // An owner text that names nobody drops the whole group, bonuses and artifacts included.
    if (ownerIndex == -1)
        return;
    const IPlanet* planetPart = planet.GetIPlanet();
    // The roll stands last, so nothing is drawn for a planet that cannot be colonized or already
    // belongs to this owner. The colonizing has to come before the items, because modules are
    // built for whoever owns the planet.
    if (planetPart && planetPart->GetDefinition().isColonizable && planetPart->GetOwnerIndex() != ownerIndex &&
        RollChance(stream, group.colonizeChance))
        ColonizeForGeneration(planet, ownerIndex);
    for (StringView item : group.items)
        AddScenarioPlanetItem(item, planet, ownerIndex);
}

bool GalaxyGenerator::EvaluateSpawnCondition(const GalaxyScenarioItemSpawnCondition& condition, Entity& planet)
{
    // An owner without a scenario entry is neither of a race nor militia here, yet the planet
    // still counts as owned.
    Entity* owner = GetOwnerPlayer(&planet);
    const GalaxyScenarioPlayer* ownerScenarioPlayer =
        owner ? FindScenarioPlayer(owner->GetIPlayer()->GetScenarioName()) : nullptr;
    const bool isOwnerMilitia = ownerScenarioPlayer && ownerScenarioPlayer->HasNoKind();

    switch (condition.type)
    {
    case GalaxyScenarioItemSpawnConditionType::PlanetOwnerIsRace:
    {
        // A militia has a player definition too, but never counts as a race.
        if (!ownerScenarioPlayer || isOwnerMilitia)
            return false;
        const std::optional<EntityDefName> race = GalaxyScenarioDef::Get().FindPlayerType(condition.param);
        const EntityDefName& ownerRace = owner->GetDefinition().GetName();
        // Both names must be set, or two unset ones would pass as equal.
        return race && race->IsSet() && ownerRace.IsSet() && *race == ownerRace;
    }
    case GalaxyScenarioItemSpawnConditionType::PlanetOwnerIsMilitia:
        return isOwnerMilitia;
    case GalaxyScenarioItemSpawnConditionType::PlanetOwnerIsMilitiaWithChance:
        // The owner is tested first, so a planet of anyone else spends no draw; the case with no
        // owner below works the same way.
        return isOwnerMilitia && RollChance(stream, ReadChance(condition.param));
    case GalaxyScenarioItemSpawnConditionType::NoPlanetOwner:
        return !owner;
    case GalaxyScenarioItemSpawnConditionType::NoPlanetOwnerWithChance:
        return !owner && RollChance(stream, ReadChance(condition.param));
    case GalaxyScenarioItemSpawnConditionType::Always:
        return true;
    default:
        return false;
    }
}

// Goes through two tables: the item's design name gives the name of a definition, and that gives
// the definition. A miss in either is reported and skips this item alone, so the rest of the group
// still goes in.
void GalaxyGenerator::AddScenarioPlanetItem(StringView itemDesignName, Entity& planet, int ownerIndex)
{
    const std::optional<StringView> definitionName =
        GalaxyScenarioDef::Get().FindPlanetItemEntityDefName(itemDesignName);
    if (!definitionName)
    {
        ReportError("GalaxyGenerator-AddScenarioPlanetItem Error - Undefined entity type: %s\n", itemDesignName);
        return;
    }
    const EntityDef* definition = EntitySystem::Get().FindDefinition(EntityDefName(*definitionName));
    if (!definition)
    {
        ReportError("GalaxyGenerator-AddScenarioPlanetItem Error: No EntityRef found for '%s'.\n", *definitionName);
        return;
    }

    // Modules and ships need an owner; without one they count as unsupported.
    const EntityType type = definition->GetEntityType();
    if (ownerIndex != -1)
    {
        if (IsPlanetModuleType(type))
        {
            // No owner is passed on: the module goes by the planet's owner, who need not be
            // ownerIndex when the group's colonize roll has failed.
            AddPlanetModule(*definition, planet);
            return;
        }
        if (type == EntityType::Frigate)
        {
            AddFrigate(planet, *definition, ownerIndex);
            return;
        }
        if (type == EntityType::CapitalShip)
        {
            AddCapitalShip(planet, *definition, ownerIndex);
            return;
        }
    }
    // These two belong to the planet itself, so ownerIndex plays no part.
    if (type == EntityType::PlanetBonus)
        AddPlanetBonus(planet, definition->GetName());
    else if (type == EntityType::ResearchSubject)
        SetPlanetArtifact(planet, definition->GetName());
    else
        ReportError("GalaxyGenerator-AddScenarioPlanetItem Error: Unsupported EntityRef found for '%s'.\n",
                    *definitionName);
}

Entity* GalaxyGenerator::AddPlanetModule(const EntityDef& module, Entity& planet)
{
    if (!planet.GetIPlanet())
    {
        ReportError("AddPlanetModule Failed - PlanetID does not exist: %d\n", planet.GetID());
        galaxy.FlushAddedEntities();
        return nullptr;
    }
    // A forced build: only an unowned planet, no room or no free asteroid stop it.
    PlanetModules& modules = planet.GetIPlanet()->GetModules();
    const EntityDefName& name = module.GetName();
    Entity* entity = nullptr;
    // A kind of module either stands at a free position or is tied to an asteroid. The first needs
    // a position found here; the second is built with a default position and the asteroid of the
    // resource it extracts.
    if (modules.NeedsPlacementPosition(name))
    {
        GalaxyPosition position;
        // With no position found, nothing is built, and null is returned without a report.
        if (FindStartingModulePosition(planet, name, position))
            entity = modules.BuildModule(position, nullptr, name, true, false);
    }
    else if (const IPlanetModule* prototype = FindModulePrototype(name, planet))
    {
        const ResourceType resource = prototype->GetDefinition().resourceExtractionType;
        Entity* asteroid = planet.GetIPlanet()->GetResources().FindFreeResourceAsteroid(resource);
        entity = modules.BuildModule(GalaxyPosition(), asteroid, name, true, false);
    }
    // Flushed after each item, failed ones too, rather than once at the end, so that the next item
    // meets a galaxy that already holds this one.
    galaxy.FlushAddedEntities();
    return entity;
}

bool GalaxyGenerator::FindStartingModulePosition(Entity& planet, const EntityDefName& name, GalaxyPosition& out)
{
    // The camera starts on a home's first module and looks along its star's forward axis: from the star's side of
    // the planet, close in, it sees the planet's lit face wherever the star stands.
    const PlanetModules& modules = planet.GetIPlanet()->GetModules();
    Entity* star = FindStarOf(planet);
    // Only the first module of a home is placed toward the star. A later module, a planet that is
    // no home or one without a star takes the ordinary search.
    if (!star || !modules.GetAllModules().IsEmpty() || !IsHomePlanet(planet))
        return modules.FindModulePosition(out, stream, name);
    // The anchor is only where the search begins; the position found may lie elsewhere.
    const GalaxyPosition anchor = modules.GetInnerRingPointToward(star->GetISpatial()->GetBasis().position);
    return modules.FindModulePositionFrom(anchor, out, stream, name);
}

Entity* GalaxyGenerator::AddCapitalShip(Entity& planet, const EntityDef& ship, int ownerIndex)
{
    return AddShip(planet, ship, ownerIndex, "AddCapitalShip Failed - PlanetID does not exist: %d\n");
}

Entity* GalaxyGenerator::AddFrigate(Entity& planet, const EntityDef& ship, int ownerIndex)
{
    return AddShip(planet, ship, ownerIndex, "AddFrigate Failed - PlanetID does not exist: %d\n");
}

// An ownerIndex of -1 gives null without a report. The text in `failure` is a format with one %d,
// filled with the planet's identifier.
Entity* GalaxyGenerator::AddShip(Entity& planet, const EntityDef& ship, int ownerIndex, const char* failure)
{
    Entity* entity = nullptr;
    if (ownerIndex != -1 && !planet.GetIPlanet())
        ReportError(failure, planet.GetID());
    else if (ownerIndex != -1)
    {
        // A finished ship of the owner, launched at one of the planet's factories of its kind; none while its kind
        // has no class.
        const bool isCapitalShip = ship.GetEntityType() == EntityType::CapitalShip;
        entity = PlanetCapitalShipManagement::SpawnShip(
            ship.GetName(), ownerIndex, planet,
            isCapitalShip ? PlanetModuleRoleType::CapitalShipFactory : PlanetModuleRoleType::FrigateFactory, nullptr);
    }
    galaxy.FlushAddedEntities();
    return entity;
}

// The owner and the position are set before the entity becomes a child of the planet, so it is
// complete when the planet takes it in. A part that either entity lacks just skips its step.
void GalaxyGenerator::PlaceAtPlanet(Entity& entity, Entity& planet, int ownerIndex)
{
    if (IPlayerOwned* owned = entity.GetIPlayerOwned())
        owned->SetPlayerIndex(ownerIndex);
    if (planet.GetISpatial())
        MoveEntityTree(entity, planet.GetISpatial()->GetBasis().position);
    if (IParent* parent = planet.GetIParent())
        parent->AddChild(entity);
}

Entity* GalaxyGenerator::AddPlanetBonus(Entity& planet, const EntityDefName& bonusDefinitionName)
{
    IPlanet* planetPart = planet.GetIPlanet();
    Entity* bonus = nullptr;
    if (!planetPart)
        ReportError("AddPlanetBonus Failed - PlanetID does not exist: %d\n", planet.GetID());
    else
    {
        EntityDefName name = bonusDefinitionName;
        // Rolled for each bonus, those the scenario or the planet's definition requires included,
        // so about one in 250 is replaced. The draw is spent before the definition is looked up,
        // hence also for a name that yields no bonus.
        if (RollChance(stream, spacePonyChance))
            name = EntitySystem::Get().GetConstDefNames().Get(ConstDefName::PlanetBonusSpacePony);
        bonus = CreateBonus(name);
        if (bonus)
        {
            // The level is picked before the planet receives the bonus, so it never holds one
            // without a level.
            bonus->GetIPlanetBonus()->PickUpgradeLevelNeeded(stream);
            planetPart->GetBonuses().AddBonus(*bonus);
        }
    }
    galaxy.FlushAddedEntities();
    return bonus;
}

Entity* GalaxyGenerator::CreateBonus(const EntityDefName& name)
{
    const EntityDef* definition = EntitySystem::Get().FindDefinition(name);
    // An unknown name gives null silently, while a definition of the wrong type is reported below.
    if (!definition)
        return nullptr;
    if (definition->GetEntityType() != EntityType::PlanetBonus)
    {
        ReportError("GalaxyGenerator: '%s' is no planet bonus, and no planet gets it.\n", name.GetName());
        return nullptr;
    }
    Entity* bonus = galaxy.CreateEntity(*definition);
    return bonus && bonus->GetIPlanetBonus() ? bonus : nullptr;
}

void GalaxyGenerator::SetPlanetArtifact(Entity& planet, const EntityDefName& artifactDefinitionName)
{
    if (!artifactDefinitionName.IsSet() || !planet.GetIPlanet())
        return;
    const int minLevel = GetMinimumArtifactLevel(artifactDefinitionName);
    const int maxLevel = GetArtifactStageCount(planet) - 1;
    // The planet's path is too short for this artifact: nothing is set, and nothing is drawn.
    if (minLevel > maxLevel)
        return;
    // Each level from the lowest to the highest gets an equal share. With a minimum of 2 and six
    // stages the highest is 5 and the span 4: a draw of 0.6 gives 2.4, cut to 2, hence level 4. A
    // draw of 1.0 would give 6, which Min holds to 5.
    const double span = double(maxLevel) - minLevel + 1.0;
    const int level = Min(minLevel + ToInt(std::trunc(double(stream.GetFloat()) * span)), maxLevel);
    planet.GetIPlanet()->GetArtifacts().SetArtifact(artifactDefinitionName, level);
}

void GalaxyGenerator::AddRandomPlanetItems(float artifactDensity, float bonusDensity)
{
    // Home planets stand above the first stage of their home path, and get nothing more.
    DynamicVector<Entity*> candidates;
    // Walks the planets in the order they were made, so that the random picks below mean the same
    // planet on every peer.
    for (const GeneratedPlanet& generated : generatedPlanets)
    {
        if (generated.planet->GetIPlanet()->GetDefinition().isColonizable && !IsHomePlanet(*generated.planet))
            candidates.PushBack(generated.planet);
    }

    // Required bonuses go to every candidate, whatever the density, and before the random ones.
    for (Entity* planet : candidates)
    {
        for (const EntityDefName& bonus : planet->GetIPlanet()->GetDefinition().requiredPlanetBonuses)
            AddPlanetBonus(*planet, bonus);
    }
    // Each call picks from its own copy of the candidates, so a planet may get both random bonuses
    // and an artifact.
    AddRandomBonuses(candidates, bonusDensity);
    AddRandomArtifacts(candidates, artifactDensity);
}

void GalaxyGenerator::AddRandomBonuses(const DynamicVector<Entity*>& candidates, float density)
{
    // A copy to take entries from: a planet is picked at most once.
    DynamicVector<Entity*> planets = candidates;
    const int count = GetDensityCount(candidates.GetCount(), density);
    for (int pick = 0; pick < count; ++pick)
    {
        Entity* planet = TakeRandomEntry(planets, stream);
        const auto& possible = planet->GetIPlanet()->GetDefinition().possibleRandomPlanetBonuses;
        const int kinds = possible.GetCount();
        // The pick is used up all the same, so fewer planets than `count` may gain a bonus.
        if (kinds == 0)
            continue;
        // A draw of 0.1 gives two bonuses and 0.25 gives one; a planet with a single possible kind
        // gets one in either case.
        const int bonusCount = Min(stream.GetFloat() < twoBonusesChance ? 2 : 1, kinds);
        int previous = -1;
        for (int bonus = 0; bonus < bonusCount; ++bonus)
        {
            int index = GetRandomIndex(kinds, stream);
            // Keeps the two picks apart without another draw. With three kinds, picking 2 twice
            // turns the second into (2 + 1) % 3 = 0. A second pass needs at least two kinds, so
            // the step always reaches another index.
            if (index == previous)
                index = (index + 1) % kinds;
            previous = index;
            AddPlanetBonus(*planet, possible[index]);
        }
    }
}

void GalaxyGenerator::AddRandomArtifacts(const DynamicVector<Entity*>& candidates, float density)
{
    const auto& artifacts = EntitySystem::Get().GetAllDefNames().artifactResearchSubjects;
    // The artifacts not yet handed out in this round. Taking from it spreads them evenly, where
    // picks from the full list could repeat one early.
    DynamicVector<EntityDefName> pool = artifacts;
    DynamicVector<Entity*> planets = candidates;
    const int count = GetDensityCount(candidates.GetCount(), density);
    for (int pick = 0; pick < count; ++pick)
    {
        Entity* planet = TakeRandomEntry(planets, stream);
        const int highestLevel = GetArtifactStageCount(*planet) - 1;
        DynamicVector<EntityDefName> allowed;
        for (const EntityDefName& artifact : pool)
        {
            // Leaves out artifacts that need a deeper stage than the planet has, which
            // SetPlanetArtifact would refuse.
            if (GetMinimumArtifactLevel(artifact) <= highestLevel)
                allowed.PushBack(artifact);
        }
        // The pool is not refilled early for such a planet: it goes without, and its pick is
        // spent.
        if (allowed.IsEmpty())
            continue;

        const EntityDefName chosen = allowed[GetRandomIndex(allowed.GetCount(), stream)];
        SetPlanetArtifact(*planet, chosen);
        pool.Remove(chosen);
        // A new round starts once each artifact has been given. With three artifacts and five
        // picks that all succeed, the first three differ, and the last two come from a full pool
        // again.
        if (pool.IsEmpty())
            pool = artifacts;
    }
}

} // namespace Velk
