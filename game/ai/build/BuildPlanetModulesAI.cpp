/*
 * Decides which planet modules a computer player builds and buys them, for one build type per
 * planner. It keeps two lists of module prototypes: the priority list is rebuilt on every refresh,
 * the extra list only when a turn begins with no priorities. An update takes the entries in order,
 * finds a planet for each, pays and builds. When a planet refuses a module for a reason other than
 * resources, that planet is remembered, and the questions about the first module's missing slot
 * look at it. Choices and shuffles draw from the simulation stream, so the order of calls matters.
 */
#include "game/ai/build/BuildPlanetModulesAI.h"

#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/records/Fields.h"
#include "game/ai/PlayerAISharedDef.h"
#include "game/ai/build/BuildAI.h"
#include "game/ai/planners/ModulePlanetChoice.h"
#include "game/ai/player/AIListOperations.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/IPlanetModuleDefinition.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/planets/resources/PlanetResources.h"
#include "game/player/IPlayer.h"
#include "game/player/alliance/PlayerAlliance.h"
#include "game/player/race/IPlayerDef.h"
#include "game/player/records/AllianceType.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/player/research/IResearchSubject.h"
#include "game/player/research/PlayerResearch.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/combat/IAttacker.h"

#include <algorithm>

namespace Velk
{
namespace
{

using enum PlanetModuleRoleType;
using BuildKind = PlayerAISharedDef::BuildKind;

/// A player builds one frigate factory for each this many planets it owns, and one capital-ship factory for each
/// this many.
constexpr int planetsPerFrigateFactory = 3;
// These quotas size the extra list only; the priority list asks just for the first factory of each
// kind.
constexpr int planetsPerCapitalShipFactory = 6;

/// Labs of one field are added while they number at most this many times the labs of the other field: the higher
/// factor for the field that the style favours.
constexpr float favouredLabRatio = 2.0f;
constexpr float otherLabRatio = 1.5f;

/// The tier whose lab count is the most labs of a field that the extra list asks for.
constexpr int highestLabTier = 7;

/// The defense modules to choose among, weapon and hangar defenses three times each.
constexpr PlanetModuleRoleType defenseRoles[] = {WeaponDefense,    HangarDefense,  WeaponDefense,       HangarDefense,
                                                 WeaponDefense,    HangarDefense,  AntiMatterRecharger, JumpBlocker,
                                                 NanoWeaponJammer, RepairPlatform, ShieldGenerator};

// One stream serves all choices here. An added, dropped or reordered draw changes every later
// result taken from it.
RandomStream& Random()
{
    return RandomStreams::Get().simulation;
}

// Passes null through, for a missing prototype or an entity that is no module, so callers can hand
// in the front of an empty list.
const IPlanetModuleDefinition* DefinitionOf(Entity* prototype)
{
    const IPlanetModule* module = prototype ? prototype->GetIPlanetModule() : nullptr;
    return module ? &module->GetDefinition() : nullptr;
}

Entity* FrontOf(const EntityList& list)
{
    return list.IsEmpty() ? nullptr : list.Front();
}

} // namespace

void BuildPlanetModulesAI::Refresh()
{
    // A skipped planner stays out of the out-of-order turns while its first wish is the same. Only
    // a new front entry clears the mark, since the reason for passing may not hold for it.
    const Entity* first = FrontOf(priorityBuildList);
    RebuildList(true);
    if (FrontOf(priorityBuildList) != first)
        stateSkipped = false;
}

bool BuildPlanetModulesAI::Update()
{
    return UpdateFromBuildLists(priorityBuildList, extraBuildList,
                                [this](EntityList& list) { return TryBuildFromList(list); });
}

void BuildPlanetModulesAI::Begin()
{
    // While priorities exist the extra list keeps its earlier content, which may be out of date;
    // each entry's planet is looked up again before buying.
    if (priorityBuildList.IsEmpty())
        RebuildList(false);
}

Entity* BuildPlanetModulesAI::GetResearchNeededByFirstModule(bool isPriority) const
{
    // Null means that nothing stands in the way: the list is empty, or the first module has all
    // its prerequisites.
    const IPlanetModuleDefinition* definition = DefinitionOf(FrontOf(GetList(isPriority)));
    return definition ? GetPlayer().GetResearch().FindFirstUnmetPrerequisite(definition->prerequisites) : nullptr;
}

bool BuildPlanetModulesAI::FirstModuleLacksSlot(PlanetUpgradeSlotType slotType, bool isPriority) const
{
    Entity* module = FrontOf(GetList(isPriority));
    const IPlanetModuleDefinition* definition = DefinitionOf(module);
    if (!definition || definition->slotType != slotType)
        return false;
    // A planet that refused the module decides alone, even if another has room. Without one, a
    // single owned planet with a free slot is enough, and a player without planets counts as
    // lacking the slot.
    if (planetToUpgrade)
        return !HasFreeSlotForModule(*planetToUpgrade, *module);
    for (Entity* planet : GetPlayer().GetOwnedPlanets())
        if (HasFreeSlotForModule(*planet, *module))
            return false;
    return true;
}

// Rebuilding the lists.

void BuildPlanetModulesAI::RebuildList(bool isPriority)
{
    EntityList& target = isPriority ? priorityBuildList : extraBuildList;
    target.Clear();
    switch (buildType)
    {
    case BuildPlanetModulesType::Research:
        RebuildResearch(target, isPriority);
        break;
    case BuildPlanetModulesType::Civilian:
        RebuildCivilian(target, isPriority);
        break;
    case BuildPlanetModulesType::Defense:
        RebuildDefense(target, isPriority);
        break;
    default:
        break;
    }
    // Only the extra list is mixed as a whole. The priority list keeps the order in which it was
    // filled, for civilian modules factories, then extractors, then the rest, because the first
    // entry is bought first.
    if (!isPriority && !target.IsEmpty())
        ShuffleEntityList(Random(), target);
}

void BuildPlanetModulesAI::RebuildCivilian(EntityList& target, bool isPriority)
{
    // Factories go straight into the target, outside the count that limits trade ports,
    // refineries, culture modules and phase gates.
    for (PlanetModuleRoleType factory : {FrigateFactory, CapitalShipFactory})
        if (NeedsFactory(factory, isPriority))
            AddIfPlaceable(target, ChooseModuleOfType(factory, isPriority));
    if (isPriority)
    {
        // An extractor is worth listing only while an owned planet has an unused asteroid of its
        // resource.
        if (HasFreeResourceAsteroid(ResourceType::Metal))
            AddIfPlaceable(target, ChooseModuleOfType(MetalExtractor, isPriority));
        if (HasFreeResourceAsteroid(ResourceType::Crystal))
            AddIfPlaceable(target, ChooseModuleOfType(CrystalExtractor, isPriority));
    }

    const int count = GetStyleCount(isPriority);
    EntityList candidates;
    // Each attempt offers every kind again, so a kind may be listed more than once. A count of 2
    // can gather up to 8 candidates for the extra list, of which 2 are kept.
    for (int attempt = 0; attempt < count; ++attempt)
    {
        if (NeedsTradePort(isPriority))
            AddIfPlaceable(candidates, ChooseModuleOfType(TradePort, isPriority));
        if (NeedsRefinery(isPriority))
            AddIfPlaceable(candidates, ChooseModuleOfType(Refinery, isPriority));
        // For the extra list culture is offered without a need; for the priority list some owned
        // planet must be losing to foreign culture.
        if (!isPriority || NeedsCultureModule())
            AddIfPlaceable(candidates, ChooseModuleOfType(Culture, isPriority));
        if (!isPriority)
            AddIfPlaceable(candidates, ChooseModuleOfType(PhaseGate, isPriority));
    }
    AppendShuffled(target, candidates, count);
}

void BuildPlanetModulesAI::RebuildResearch(EntityList& target, bool isPriority)
{
    const int count = GetStyleCount(isPriority);
    EntityList candidates;
    for (int attempt = 0; attempt < count; ++attempt)
    {
        if (isPriority)
        {
            // The research planner names the field whose missing labs hold up its first priority
            // subject; any other value leaves the list empty.
            const ResearchField field = GetBuildAI().GetResearchPlanner().GetFirstSubjectFieldLackingLabs(true);
            if (field == ResearchField::Combat || field == ResearchField::NonCombat || field == ResearchField::Fleet)
                AddResearchLab(candidates, field, isPriority);
            continue;
        }

        const PlayerResearch& research = GetPlayer().GetResearch();
        const int combat = research.GetFieldInfo(ResearchField::Combat).builtModuleCount;
        const int nonCombat = research.GetFieldInfo(ResearchField::NonCombat).builtModuleCount;
        const int most = GameplayConstantsSystem::Get().researchData.tierLabCount[highestLabTier];
        const PlayerAIStyle style = GetPlayer().GetAI().GetAIStyle();
        const bool favoursNonCombat = style == PlayerAIStyle::Research || style == PlayerAIStyle::Economic;
        const bool favoursCombat = style == PlayerAIStyle::Aggressive || style == PlayerAIStyle::Defensive;
        // With 2 combat labs, a non-combat lab is offered while there are at most 3, or at most 4
        // if the style favours that field. With no labs at all both fields pass, as 0 is not above
        // 0.
        if (nonCombat < most &&
            double(nonCombat) <= double(combat) * (favoursNonCombat ? favouredLabRatio : otherLabRatio))
            AddResearchLab(candidates, ResearchField::NonCombat, isPriority);
        if (combat < most && double(combat) <= double(nonCombat) * (favoursCombat ? favouredLabRatio : otherLabRatio))
            AddResearchLab(candidates, ResearchField::Combat, isPriority);
    }
    AppendShuffled(target, candidates, count);
}

void BuildPlanetModulesAI::AddResearchLab(EntityList& candidates, ResearchField field, bool isPriority)
{
    // Drawn also when the field has a single kind of lab: peers must stay in step.
    const ResearchLabTypes types = GetLabTypesForResearchField(field);
    // Leaves before the draw, since there would be no index to draw from an empty list.
    if (types.IsEmpty())
        return;
    const PlanetModuleRoleType role = types[GetRandomIndex(types.GetCount(), Random())];
    AddIfPlaceable(candidates, ChooseModuleOfType(role, isPriority));
}

void BuildPlanetModulesAI::RebuildDefense(EntityList& target, bool isPriority)
{
    int fighters = 0;
    for (Entity* frigate : GetPlayer().GetOwnedFrigates())
        if (IsEntityCombatRelevant(*frigate))
            ++fighters;
    // The fleet limits the defenses: a style count of 4 with 2 combat-relevant frigates and 1
    // capital ship gives 3 attempts, and without any such ships there are none.
    const int count = std::min(GetStyleCount(isPriority), fighters + GetPlayer().GetOwnedCapitalShips().GetCount());

    EntityList candidates;
    // Nothing is added for the priority list, so the defense planner's priority list stays empty
    // and it works from its extra list alone.
    for (int attempt = 0; attempt < count; ++attempt)
        if (!isPriority && IsAnyOwnedPlanetThreatened())
            AddIfPlaceable(candidates, ChooseDefenseModule(isPriority));
    AppendShuffled(target, candidates, count);

    // The planet choice has no rule for cannons, so none is ever listed; the choice still draws as it looks.
    if (!isPriority)
        AddIfPlaceable(target, ChooseModuleOfType(Cannon, isPriority));
}

void BuildPlanetModulesAI::AddIfPlaceable(EntityList& list, Entity* module) const
{
    // This only shows that some planet would do now. The planet is not kept, and TryBuildFromList
    // searches again when it buys.
    if (module && FindPlanetForModule(GetPlayerEntity(), *module))
        list.PushBack(module);
}

void BuildPlanetModulesAI::AppendShuffled(EntityList& target, EntityList& candidates, int count) const
{
    // Shuffled before the cut, so that chance and not the order of the offers decides which
    // candidates are kept.
    ShuffleEntityList(Random(), candidates);
    int appended = 0;
    for (Entity* module : candidates)
    {
        // With a count of 2 the third candidate ends the loop; a count of 0 adds nothing.
        if (appended++ >= count)
            break;
        target.PushBack(module);
    }
}

int BuildPlanetModulesAI::GetStyleCount(bool isPriority) const
{
    // One entry at a time is enough for a list that is rebuilt on every refresh.
    if (isPriority)
        return 1;
    const BuildKind kind = buildType == BuildPlanetModulesType::Research   ? BuildKind::BuildModuleResearch
                           : buildType == BuildPlanetModulesType::Civilian ? BuildKind::BuildModuleCivilian
                                                                           : BuildKind::BuildModuleTactical;
    return GameplayConstantsSystem::Get().playerAISharedDef.tables[GetPlayer().GetAI().GetAIStyle()][kind];
}

// Choosing modules.

Entity* BuildPlanetModulesAI::ChooseModuleOfType(PlanetModuleRoleType role, bool isPriority) const
{
    const PlayerDefEntities::Page& names = GetPlayer().GetRace().entities.planetModuleInfo.modulesByRole[role];
    PlayerDefEntities::Page candidates;
    for (const EntityDefName& name : names)
    {
        Entity* prototype = EntitySystem::Get().ResolveDefName(name, GetPlayerIndex());
        // A priority module may be chosen before its research is done;
        // GetResearchNeededByFirstModule then reports the subject it waits for. Extra modules must
        // be within reach already.
        if (isPriority || (prototype && IsModuleWithinReach(*prototype)))
            candidates.PushBack(name);
    }
    // No draw is made when nothing qualifies, so what is within reach also affects how far the
    // random stream moves.
    if (candidates.IsEmpty())
        return nullptr;
    const EntityDefName& chosen = candidates[GetRandomIndex(candidates.GetCount(), Random())];
    // May still be null, because names for the priority list are taken without testing that they
    // resolve; callers test the result.
    return EntitySystem::Get().ResolveDefName(chosen, GetPlayerIndex());
}

/// Researched, or its first missing subject can be researched now, counting the labs under construction, or has a
/// level already.
bool BuildPlanetModulesAI::IsModuleWithinReach(Entity& prototype) const
{
    const IPlanetModuleDefinition* definition = DefinitionOf(&prototype);
    if (!definition)
        return false;
    Entity* unmet = GetPlayer().GetResearch().FindFirstUnmetPrerequisite(definition->prerequisites);
    const IResearchSubject* subject = unmet ? unmet->GetIResearchSubject() : nullptr;
    // No subject is missing, so the module can be built as far as research goes.
    if (!subject)
        return true;
    if (subject->IsTierAvailable(true))
        return true;
    return subject->IsArtifact() ? subject->GetArtifactOwnershipCount() > 0 : subject->GetCurrentLevel() > 0;
}

Entity* BuildPlanetModulesAI::ChooseDefenseModule(bool isPriority) const
{
    // Each role first draws its own module, then one more draw picks among the roles that had one.
    // With all eleven entries filled, weapon and hangar defenses have 3 chances in 11 each and the
    // others 1 in 11.
    EntityList candidates;
    for (PlanetModuleRoleType role : defenseRoles)
        if (Entity* module = ChooseModuleOfType(role, isPriority))
            candidates.PushBack(module);
    return candidates.IsEmpty() ? nullptr
                                : *candidates.GetIteratorAtIndex(GetRandomIndex(candidates.GetCount(), Random()));
}

// What the player lacks.

bool BuildPlanetModulesAI::NeedsFactory(PlanetModuleRoleType role, bool isPriority) const
{
    const int built = GetPlayer().CountPlanetModulesOfType(role, false);
    if (isPriority)
        return built == 0;
    const int perFactory = role == CapitalShipFactory ? planetsPerCapitalShipFactory : planetsPerFrigateFactory;
    // Whole-number division: 7 planets allow 2 frigate factories and 1 capital-ship factory, while
    // 2 planets allow none beyond the first that the priority list asks for.
    return built < GetPlayer().GetOwnedPlanets().GetCount() / perFactory;
}

bool BuildPlanetModulesAI::HasFreeResourceAsteroid(ResourceType resource) const
{
    for (Entity* planet : GetPlayer().GetOwnedPlanets())
        if (planet->GetIPlanet()->GetResources().CountFreeResourceAsteroids(resource) > 0)
            return true;
    return false;
}

bool BuildPlanetModulesAI::NeedsTradePort(bool isPriority) const
{
    // The choice serves only as a test that some trade port is within reach, but it draws from the
    // random stream like any other, so it cannot be moved or dropped without shifting later draws.
    if (isPriority && !ChooseModuleOfType(TradePort, false))
        return false;
    const int ports = GetPlayer().CountPlanetModulesOfType(TradePort, false);
    // A single port always asks for a second, whatever the number of planets and partners.
    if (ports == 1)
        return true;
    int partners = 0;
    const PlayerAlliance& alliance = GetPlayer().GetAlliance();
    for (int other = 0; other < normalPlayerCount; ++other)
        if (other != GetPlayerIndex() && alliance.HasMutualAlliance(other, AllianceType::Trade, false))
            ++partners;
    // With 5 planets, 5 ports and 1 trade partner the result is 1, so another port is wanted;
    // without the partner it is 0 and none is.
    return GetPlayer().GetOwnedPlanets().GetCount() - ports + partners > 0;
}

bool BuildPlanetModulesAI::NeedsRefinery(bool isPriority) const
{
    if (isPriority && !ChooseModuleOfType(Refinery, false))
        return false;
    const int refineries = GetPlayer().CountPlanetModulesOfType(Refinery, false);
    int withAsteroids = 0;
    for (Entity* planet : GetPlayer().GetOwnedPlanets())
        if (!planet->GetIPlanet()->GetResources().GetResourceAsteroids().IsEmpty())
            ++withAsteroids;
    // One refinery for every two planets with asteroids, rounded down: 5 such planets and 1
    // refinery leave 1 to build, and a single such planet asks for none.
    return withAsteroids / 2 - refineries > 0;
}

bool BuildPlanetModulesAI::NeedsCultureModule() const
{
    const PlayerRelations& relations = GetPlayerEntity().GetGalaxy()->GetPlayerSystem();
    // A planet whose culture module is still under construction is passed over, so the same need
    // does not ask for a second one on each refresh.
    for (Entity* planet : GetPlayer().GetOwnedPlanets())
        if (planet->GetIOrbitBody()->GetAverageCulturePerc(GetPlayerIndex(), relations) < 0.0f &&
            CountUnfinishedCultureModules(planet->GetIPlanet()->GetModules().GetAllModules()) == 0)
            return true;
    return false;
}

bool BuildPlanetModulesAI::IsAnyOwnedPlanetThreatened() const
{
    for (Entity* planet : GetPlayer().GetOwnedPlanets())
        if (HasThreateningNeighbour(*planet, GetPlayerIndex()))
            return true;
    return false;
}

// Buying.

bool BuildPlanetModulesAI::TryBuildFromList(EntityList& list)
{
    // The list is recognised by its address, so it must be one of the two members; a copy would be
    // taken for the extra list.
    const bool isPriority = &list == &priorityBuildList;
    // Must run before the planet is cleared below, since the slot questions depend on the planet
    // that refused the module in the last step. A missing subject or slot passes the turn on
    // without an attempt to buy.
    const bool yields = GetResearchNeededByFirstModule(isPriority) ||
                        FirstModuleLacksSlot(PlanetUpgradeSlotType::Civilian, isPriority) ||
                        FirstModuleLacksSlot(PlanetUpgradeSlotType::Tactical, isPriority);
    planetToUpgrade = nullptr;
    if (yields)
        return true;

    // Every entry that the loop gets past is erased, so the one that stops it is at the front.
    // That keeps the remembered planet matched to the first module, which the slot and research
    // questions look at.
    for (auto module = list.begin(); module != list.end();)
    {
        planetToUpgrade = nullptr;
        Entity* planet = FindPlanetForModule(GetPlayerEntity(), **module);
        if (!planet)
        {
            // No planet suits the module any longer, so the entry is dropped and does not block
            // those behind it.
            module = list.Erase(module);
            continue;
        }
        switch (TryBuildModule(*planet, **module))
        {
        // Means that the entry is done with, either built or given up by TryBuildModule, and the
        // loop goes on to the next in the same step.
        case CanBuildPlanetModuleStatus::CanBuild:
            module = list.Erase(module);
            continue;
        case CanBuildPlanetModuleStatus::NotEnoughCredits:
        case CanBuildPlanetModuleStatus::NotEnoughMetal:
        case CanBuildPlanetModuleStatus::NotEnoughCrystal:
            // Keeps both the entry and the turn, so the next update tries again once more has come
            // in.
            return false;
        default:
            // Money is not the obstacle, so waiting with the turn would not help. The planet is
            // remembered for the next check and the turn passes on.
            planetToUpgrade = planet;
            return true;
        }
    }
    return true;
}

CanBuildPlanetModuleStatus BuildPlanetModulesAI::TryBuildModule(Entity& planet, Entity& module)
{
    using enum CanBuildPlanetModuleStatus;
    PlanetModules& modules = planet.GetIPlanet()->GetModules();
    const EntityDefName& name = module.GetDefinition().GetName();
    // Resolved anew by name for the planet's owner, so the definition used here is the owner's and
    // not simply that of the listed prototype.
    const IPlanetModuleDefinition* definition =
        DefinitionOf(EntitySystem::Get().ResolveDefName(name, GetOwnerPlayerIndex(&planet)));
    // In this and the next two exits nothing is built; the result makes the caller drop the entry
    // instead of holding the turn for it.
    if (!definition)
        return CanBuild;

    // An extractor stands on its asteroid and needs no place in orbit.
    GalaxyPosition position;
    // The extraction type is tested first, so no position is searched, and the random stream is
    // not handed over, for an extractor.
    if (definition->resourceExtractionType == ResourceType::Invalid &&
        !modules.FindModulePosition(position, Random(), name))
        return CanBuild;
    if (modules.GetModuleConstructors().IsEmpty())
        return CanBuild;

    // Comes before the status check, so that metal, crystal or credits gained on the market count
    // in it.
    GetBuildAI().PayWithMarket(modules.GetModulePrice(name));
    const CanBuildPlanetModuleStatus status = modules.GetCanPlaceModuleStatus(name, position, nullptr, {});
    if (status != CanBuild)
        return status;

    const bool tactical = definition->slotType == PlanetUpgradeSlotType::Tactical;
    modules.BuildModule(position, nullptr, name, false, false);
    // Only the credits of the price enter the spending record, not its metal and crystal.
    GetBuildAI().AddSpending(tactical ? BuildSpendingKind::PlanetModuleTactical
                                      : BuildSpendingKind::PlanetModuleLogistics,
                             modules.GetModulePrice(name).credits);
    return CanBuild;
}

void BuildPlanetModulesAI::Describe(Fields& fields)
{
    fields("stateSkipped", stateSkipped);
    fields("priorityBuildList", ArchivableDummyEntityPtrList(priorityBuildList));
    fields("extraBuildList", ArchivableDummyEntityPtrList(extraBuildList));
    // Saved because the next step after a load reads it before clearing it; without it the slot
    // question would go to all owned planets.
    fields("planetToUpgrade", ArchivableEntityPtr(planetToUpgrade, EntityKinds::planet));
    fields("buildType", buildType);
    // Must be done on loading, as the buying loop uses each entry without testing it for null.
    if (fields.IsReading())
    {
        // A name that no definition has reads as an empty entry, which the planner cannot build.
        priorityBuildList.RemoveIf([](const Entity* prototype) { return !prototype; });
        extraBuildList.RemoveIf([](const Entity* prototype) { return !prototype; });
    }
}

// Covers the same state that Describe saves. The unsigned sum simply wraps round when it
// overflows, and no remembered planet counts as 0.
std::uint32_t BuildPlanetModulesAI::GetCheckSum() const
{
    return CalculateCheckSumOfEntityList(priorityBuildList) + CalculateCheckSumOfEntityList(extraBuildList) +
           std::uint32_t(stateSkipped) + std::uint32_t(planetToUpgrade ? planetToUpgrade->GetID() : 0) +
           std::uint32_t(buildType);
}

} // namespace Velk
