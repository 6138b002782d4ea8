/*
 * Keeps two lists of research subjects for a computer player and buys levels from their fronts.
 * Refresh rebuilds the priority list from what the player lacks, and Begin fills the extra list
 * only while the priority list is empty. Both go through RebuildList, which reads the current
 * lists of the ship and module planners, so research follows what stands first there.
 * ClassifyResearchSubjects has to run beforehand, because the slot, travel and population-cap
 * steps work from the lists it files. Update passes both lists to the shared updater with
 * TryBuildFromList, which ends in TryBuySubject, where a level is queued and its cost recorded.
 */
#include "game/ai/build/BuildResearchAI.h"

#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"
#include "game/ai/build/BuildAI.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystemHelpers.h"
#include "game/entity/IChild.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/OrbitSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IOrbitBodyDefinition.h"
#include "game/planets/IPlanet.h"
#include "game/planets/IPlanetDefinition.h"
#include "game/planets/PlanetFilters.h"
#include "game/player/IPlayer.h"
#include "game/player/research/IResearchSubject.h"
#include "game/player/research/IResearchSubjectDefinition.h"
#include "game/rules/GameClock.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/combat/CombatPlayers.h"

namespace Velk
{
namespace
{

/// A subject that changes the population cap of a planet type that the player owns weighs at least this much.
constexpr float ownedPlanetTypeWeight = 5.0f;

// GetSubjectWeight compares the values 0 to 5 with a modifier's linked planet type and with a
// planet's research type. A planet type with a value of 6 or more never raises a weight.
constexpr int planetTypesForPopulationCap = 6;

// The entity must have a research part, since nothing is tested here. RestoreAfterLoad removes
// loaded entries without one, and IsResearchable refuses them before they enter a list.
const IResearchSubjectDefinition& DefinitionOf(Entity& subject)
{
    return subject.GetIResearchSubject()->GetDefinition();
}

bool HasFloatModifier(const IResearchSubjectDefinition& definition, ResearchFloatModifierType type)
{
    for (const ResearchFloatModifierTable& entry : definition.floatModifiers)
        if (entry.modifierType == type)
            return true;
    return false;
}

bool HasBoolModifier(const IResearchSubjectDefinition& definition, ResearchBoolModifierType type)
{
    for (const ResearchBoolModifierTable& entry : definition.boolModifiers)
        if (entry.modifierType == type)
            return true;
    return false;
}

/// The labs that the subject's tier asks for; its tier is held to the tiers that the constants list.
int GetTierLabCount(const IResearchSubject& subject)
{
    return GameplayConstantsSystem::Get().researchData.tierLabCount[subject.GetTier()];
}

const EntityList& GetSubjectsOf(const IPlayer& player)
{
    return player.GetResearch().GetSubjects();
}

} // namespace

// One subject can land in several lists, because each test stands alone. PushBackUnique makes a
// repeated call harmless, which RestoreAfterLoad relies on when it files everything again.
void BuildResearchAI::ClassifyResearchSubjects()
{
    using enum ResearchFloatModifierType;
    for (Entity* subject : GetSubjectsOf(GetPlayer()))
    {
        const IResearchSubjectDefinition& definition = DefinitionOf(*subject);
        // Artifacts are left out here, so the slot and travel steps never propose one and no
        // artifact gets the population-cap weight.
        if (definition.researchField == ResearchField::Artifact)
            continue;
        if (HasFloatModifier(definition, ShipMaxSlots))
            shipSlotSubjects.PushBackUnique(subject);
        if (HasFloatModifier(definition, CapitalShipMaxSlots))
            capitalShipSlotSubjects.PushBackUnique(subject);
        if (HasBoolModifier(definition, ResearchBoolModifierType::AllowGalaxyTravel))
            galaxyTravelSubjects.PushBackUnique(subject);
        if (HasFloatModifier(definition, PlanetPopulationCapAdjustment))
            populationCapSubjects.PushBackUnique(subject);
        if (HasBoolModifier(definition, ResearchBoolModifierType::AllowWormHoleTravel))
            wormholeTravelSubjects.PushBackUnique(subject);
    }
}

void BuildResearchAI::Refresh()
{
    // The front is noted before the rebuild, since RebuildList clears the list. A list that
    // becomes empty also counts as a change, because null then differs from the old front.
    Entity* const firstBefore = priorityBuildList.IsEmpty() ? nullptr : priorityBuildList.Front();
    RebuildList(priorityBuildList, true);
    Entity* const firstNow = priorityBuildList.IsEmpty() ? nullptr : priorityBuildList.Front();
    if (firstNow != firstBefore)
        stateSkipped = false;
}

void BuildResearchAI::RestoreAfterLoad()
{
    // An identifier that named no research subject of this player reads as nothing, or as someone else's entity.
    Entity& owner = GetPlayerEntity();
    // The order of the tests matters: null has to be ruled out before the research part is asked
    // for. Later steps dereference the entries and their research parts without testing them.
    auto isUnknown = [&owner](Entity* entry) {
        return !entry || !entry->GetIResearchSubject() || GetOwnerPlayer(entry) != &owner;
    };
    priorityBuildList.RemoveIf(isUnknown);
    extraBuildList.RemoveIf(isUnknown);
    ClassifyResearchSubjects();
}

void BuildResearchAI::Begin()
{
    if (priorityBuildList.IsEmpty())
        RebuildList(extraBuildList, false);
}

bool BuildResearchAI::Update()
{
    return UpdateFromBuildLists(priorityBuildList, extraBuildList,
                                [this](EntityList& list) { return TryBuildFromList(list); });
}

// The order of the steps is the order of buying, because TryBuildFromList starts at the front and
// stops at the first refusal. Only missing prerequisites are put in front of what is already
// there.
void BuildResearchAI::RebuildList(EntityList& list, bool isPriority)
{
    list.Clear();
    if (isPriority)
        AddColonizeResearch(list);

    const BuildShipsAI& ships = GetBuildAI().GetShipsPlanner();
    const BuildShipsAI::BuildList shipList =
        isPriority ? BuildShipsAI::BuildList::Priority : BuildShipsAI::BuildList::Extra;
    // The ship planner names the research that the first ship of the matching list waits for. A
    // null answer is fine, as AddIfResearchable ignores it.
    AddIfResearchable(list, ships.FindMissingResearch(shipList));
    if (ships.IsShortOfSupply(shipList))
        AddLowestTierSubject(shipSlotSubjects, list);

    if (isPriority)
    {
        // BuildShipsAI::ShouldBuildCapitalShip refuses a further ship when no slot is free, so
        // more slots are researched in just that case, and only once frigates weigh enough in the
        // supply.
        const PlayerEconomyShipSlots& slots = GetPlayer().GetEconomy().GetShipSlots();
        if (slots.maxCapitalShipSlots - slots.GetUsedCapitalShipSlots(false) <= 0 &&
            GetBuildAI().IsFrigateSupplyHeavy())
            AddLowestTierSubject(capitalShipSlotSubjects, list);
    }
    AddModuleResearch(list, isPriority);
    // This has to follow the steps above, since it looks for prerequisites of what they added. The
    // travel subjects join afterwards and are not part of the walk.
    AddMissingPrerequisites(list);
    if (isPriority)
        AddGalaxyTravel(list);
    AddWormholeTravel(list, isPriority);

    if (!isPriority)
    {
        const PlayerAISharedDef::StyleTable& style =
            GameplayConstantsSystem::Get().playerAISharedDef.tables[GetPlayer().GetAI().GetAIStyle()];
        // Each pass adds at most one subject. A pass can also add none, so the style's number is
        // an upper limit.
        for (int pick = 0; pick < style[PlayerAISharedDef::BuildKind::UpgradeResearch]; ++pick)
            AddWeightedRandomSubject();
    }
}

void BuildResearchAI::AddColonizeResearch(EntityList& list)
{
    const IPlayer& player = GetPlayer();
    const PlayerAI& ai = player.GetAI();
    const int index = player.GetIndex();
    const PlayerRelations& relations = GetPlayerEntity().GetGalaxy()->GetCombatPlayers();

    // Planets still to explore or colonise next door come first: research waits for them.
    EntityList planets;
    // Each early return leaves the list without colonising research. Only when there is nothing
    // near to explore and nothing to colonise are planets held back by their type looked at.
    ai.CollectNearestPlanets(planets, IsPlanetUnexplored(index, relations), false);
    if (!planets.IsEmpty())
        return;
    ai.CollectNearestPlanets(planets, IsPlanetColonizeable(index, relations), false);
    if (!planets.IsEmpty())
        return;
    ai.CollectNearestPlanets(planets, IsPlanetAttackableOrNeutral(index, relations), true);
    for (Entity* planet : planets)
    {
        const IPlanet& part = *planet->GetIPlanet();
        // Planets of a type that can already be colonised need no research. Several planets may
        // ask for the same subject, which still enters the list once.
        if (!player.GetResearch().IsPlanetTypeColonizable(part.GetDefinition().planetTypeForResearch))
            AddIfResearchable(list, part.FindColonizeResearch(&GetPlayerEntity()));
    }
}

void BuildResearchAI::AddModuleResearch(EntityList& list, bool isPriority)
{
    const BuildAI& build = GetBuildAI();
    for (BuildPlanetModulesType type : EnumValues<BuildPlanetModulesType>())
    {
        const BuildPlanetModulesAI& planner = build.GetModulePlanner(type);
        const EntityList& modules = isPriority ? planner.GetPriorityBuildList() : planner.GetExtraBuildList();
        // Only the first module of each planner counts, as with ships. An empty list or a module
        // without prerequisites adds nothing.
        const ResearchPrerequisites* prerequisites =
            modules.IsEmpty() ? nullptr : FindResearchPrerequisites(*modules.Front());
        if (prerequisites)
            AddIfResearchable(list, GetPlayer().GetResearch().FindFirstUnmetPrerequisite(*prerequisites));
    }
}

void BuildResearchAI::AddMissingPrerequisites(EntityList& list)
{
    // The walk takes in what it adds, so that a chain of prerequisites ends with its root at the front.
    EntityList walked = list;
    const PlayerResearch& research = GetPlayer().GetResearch();
    for (Entity* subject : walked)
    {
        // Each subject yields one unmet prerequisite per rebuild, the first that is found. Any
        // others come up in later rebuilds, once that one is met.
        Entity* missing = research.FindFirstUnmetPrerequisite(DefinitionOf(*subject).prerequisites);
        if (!IsResearchable(missing))
            continue;
        // With C in the list, C needing B and B needing A, the walk visits C, B and A, and the
        // list grows from C to B, C and then to A, B, C. A is therefore bought first.
        walked.PushBackUnique(missing);
        list.PushFrontUnique(missing);
    }
}

void BuildResearchAI::AddGalaxyTravel(EntityList& list)
{
    const Galaxy& galaxy = *GetPlayerEntity().GetGalaxy();
    // Travel between stars is pointless in a galaxy with one star, and the subjects are of no use
    // once the ability is there.
    if (GetPlayer().GetResearch().GetBoolModifier(ResearchBoolModifierType::AllowGalaxyTravel) ||
        !HasResearchable(galaxyTravelSubjects) || galaxy.GetEntities(EntityType::Star).GetCount() <= 1)
        return;
    // Either condition is enough. At 1800 seconds with a share of 0.5 the method stops here; at
    // 2701 seconds it goes on whatever the share, which is then not even computed.
    if (!(GameClock::Get().GetGameTime() > travelResearchTime) && !(GetHomeStarPeaceShare() >= travelPeaceShare))
        return;
    for (Entity* subject : galaxyTravelSubjects)
        AddIfResearchable(list, subject);
}

void BuildResearchAI::AddWormholeTravel(EntityList& list, bool isPriority)
{
    // The time and peace conditions hold back the priority list only. For the extra list, a
    // detected wormhole and an open subject are enough.
    if (isPriority && !(GameClock::Get().GetGameTime() > travelResearchTime) &&
        !(GetHomeStarPeaceShare() >= travelPeaceShare))
        return;
    if (GetPlayer().GetResearch().GetBoolModifier(ResearchBoolModifierType::AllowWormHoleTravel) ||
        !HasResearchable(wormholeTravelSubjects))
        return;
    // Once set, the flag stays set, so the orbit bodies are searched only until the first wormhole
    // is detected, and losing sight of it later changes nothing.
    if (!wormholeSeen)
        wormholeSeen = IsWormholeDetected();
    if (!wormholeSeen)
        return;
    for (Entity* subject : wormholeTravelSubjects)
        AddIfResearchable(list, subject);
}

bool BuildResearchAI::IsWormholeDetected() const
{
    for (Entity* body : GetPlayerEntity().GetGalaxy()->GetOrbitSystem().GetOrbitBodies())
        if (body->GetIOrbitBody()->GetDefinition().isWormhole && GetPlayer().IsEntityDetected(*body))
            return true;
    return false;
}

double BuildResearchAI::GetHomeStarPeaceShare() const
{
    const IPlayer& player = GetPlayer();
    Entity* home = player.GetHomePlanet();
    // Each link from the home planet to its star may be missing. A break anywhere gives a share of
    // 0, which never reaches travelPeaceShare, so only the game time can then start travel
    // research.
    const IChild* child = home ? home->GetIChild() : nullptr;
    Entity* star = child ? child->GetStar() : nullptr;
    const IParent* parent = star ? star->GetIParent() : nullptr;
    if (!parent)
        return 0.0;
    int colonizable = 0;
    int atPeace = 0;
    for (Entity* planet : parent->GetPlanets())
    {
        if (planet->GetIPlanet()->GetDefinition().isColonizable)
            ++colonizable;
        if (GetOwnerPlayerIndex(planet) != IPlayer::noIndex && player.GetAlliance().IsAtPeaceWithEntity(planet))
            ++atPeace;
    }
    // With 8 colonisable planets and 6 held in peace the share is 0.75, which just reaches
    // travelPeaceShare. The test for zero avoids the division and counts such a star as fully at
    // peace.
    return colonizable == 0 ? 1.0 : double(atPeace) / colonizable;
}

void BuildResearchAI::AddWeightedRandomSubject()
{
    const IPlayer& player = GetPlayer();
    // Both passes below use this same test and must agree on it, otherwise the running sum would
    // not match the total. Subjects already in the extra list are left out, so repeated picks give
    // different subjects.
    auto isCandidate = [&](Entity* subject) {
        const IResearchSubject& part = *subject->GetIResearchSubject();
        const int fieldTier = player.GetResearch().GetFieldInfo(part.GetDefinition().researchField).currentTier;
        return !part.IsEffectiveLevelEqualToMax() && part.GetQueuedLevels() <= 0 &&
               part.GetDefinition().tier <= fieldTier && !extraBuildList.Contains(subject) &&
               GetSubjectWeight(*subject) > 0.0f;
    };
    double total = 0.0;
    for (Entity* subject : GetSubjectsOf(player))
        if (isCandidate(subject))
            total += GetSubjectWeight(*subject);
    // Drawn even without candidates: peers must stay in step.
    const double target = double(RandomStreams::Get().simulation.GetFloat()) * total;
    double sum = 0.0;
    for (Entity* subject : GetSubjectsOf(player))
    {
        if (!isCandidate(subject))
            continue;
        // With weights 2, 3 and 5 the total is 10. A draw of 0.4 gives a target of 4; the sums run
        // 2, then 5, so the second subject is taken. A larger weight covers a wider part of the
        // range.
        sum += GetSubjectWeight(*subject);
        if (target < sum)
        {
            // The pick is spent even if the subject is refused here; no other one is drawn in its
            // place.
            if (IsResearchable(subject))
                extraBuildList.PushBackUnique(subject);
            return;
        }
    }
}

float BuildResearchAI::GetSubjectWeight(Entity& subject) const
{
    const IResearchSubject& part = *subject.GetIResearchSubject();
    const IResearchSubjectDefinition& definition = part.GetDefinition();
    float weight = definition.priority;
    const int level = part.GetEffectiveLevel();
    // Further levels of a subject weigh more than its first. With a priority of 1.5, level 0 gives
    // 3 and level 2 gives 6. At the last level the plain priority remains.
    if (level < definition.maxNumResearchLevels)
        weight = float(double(level + 2) * weight);
    if (!populationCapSubjects.Contains(&subject))
        return weight;

    for (int type = 0; type < planetTypesForPopulationCap; ++type)
    {
        const ResearchFloatModifierTable* modifier = nullptr;
        for (const ResearchFloatModifierTable& entry : definition.floatModifiers)
            if (entry.modifierType == ResearchFloatModifierType::PlanetPopulationCapAdjustment &&
                int(entry.linkedPlanetType) == type)
            {
                modifier = &entry;
                break;
            }
        if (!modifier)
            continue;
        for (Entity* planet : GetPlayer().GetOwnedPlanets())
            if (int(planet->GetIPlanet()->GetDefinition().planetTypeForResearch) == type)
            {
                // This is a floor, not a bonus: a weight of 3 becomes 5, while a weight of 8 stays
                // 8. Owning several planets of the type, or several types, adds nothing more.
                weight = Max(weight, ownedPlanetTypeWeight);
                break;
            }
    }
    return weight;
}

void BuildResearchAI::AddLowestTierSubject(const EntityList& source, EntityList& list)
{
    Entity* lowest = nullptr;
    for (Entity* subject : source)
    {
        const IResearchSubject& part = *subject->GetIResearchSubject();
        if (part.IsEffectiveLevelEqualToMax())
            continue;
        // The strict comparison keeps the earlier subject on a tie. With tiers 3, 1 and 1 the
        // second one is chosen.
        if (!lowest || part.GetDefinition().tier < DefinitionOf(*lowest).tier)
            lowest = subject;
    }
    // If the chosen subject already has a level queued, nothing is added; the next higher tier is
    // not tried instead.
    AddIfResearchable(list, lowest);
}

void BuildResearchAI::AddIfResearchable(EntityList& list, Entity* subject)
{
    if (IsResearchable(subject))
        list.PushBackUnique(subject);
}

bool BuildResearchAI::HasResearchable(const EntityList& subjects) const
{
    for (Entity* subject : subjects)
        if (IsResearchable(subject))
            return true;
    return false;
}

bool BuildResearchAI::IsResearchable(Entity* subject) const
{
    // Null is an ordinary input, because callers pass on the results of their searches for missing
    // research untested.
    const IResearchSubject* part = subject ? subject->GetIResearchSubject() : nullptr;
    if (!part || !GetOwnerPlayer(subject))
        return false;
    // A subject with a level in the queue is refused, so it can enter a list again only when that
    // queue is empty.
    return !part->IsEffectiveLevelEqualToMax() && part->GetQueuedLevels() <= 0;
}

ResearchField BuildResearchAI::GetFieldLackingLabs(Entity& subject, Entity& player)
{
    const IResearchSubject* part = subject.GetIResearchSubject();
    const IPlayer* owner = player.GetIPlayer();
    if (!part || !owner)
        return ResearchField::Invalid;
    const IResearchSubjectDefinition& definition = part->GetDefinition();
    const ResearchField field = definition.researchField;
    if (!IsValid(field))
        return ResearchField::Invalid;
    // A subject at its last level normally needs no labs any more. The exception is one that works
    // only while the labs of its tier exist.
    const bool countsOnLabs =
        part->GetEffectiveLevel() < definition.maxNumResearchLevels || definition.onlyWorksIfTierLabsExist;
    const bool lacksLabs = owner->GetResearch().GetFieldInfo(field).builtModuleCount < GetTierLabCount(*part);
    return countsOnLabs && lacksLabs ? field : ResearchField::Invalid;
}

ResearchField BuildResearchAI::GetFirstSubjectFieldLackingLabs(bool isPriority) const
{
    const EntityList& list = isPriority ? priorityBuildList : extraBuildList;
    return list.IsEmpty() ? ResearchField::Invalid : GetFieldLackingLabs(*list.Front(), GetPlayerEntity());
}

bool BuildResearchAI::TryBuildFromList(EntityList& list)
{
    // While the front subject lacks labs, the turn passes on with the list untouched, so nothing
    // behind it is bought either. GetFirstSubjectFieldLackingLabs reports the same field to
    // callers.
    if (!list.IsEmpty() && IsValid(GetFieldLackingLabs(*list.Front(), GetPlayerEntity())))
        return true;
    bool finished = true;
    // Subjects are bought from the front until one is refused. The refused one keeps its place,
    // and those behind it are not tried, which preserves the order of prerequisites.
    for (auto entry = list.begin(); entry != list.end();)
    {
        const PurchaseStatus status = TryBuySubject(**entry);
        if (status == PurchaseStatus::Bought)
        {
            entry = list.Erase(entry);
            continue;
        }
        // Only a lack of money reports the turn as unfinished. For any other reason, such as unmet
        // prerequisites, waiting for income would not help.
        finished = status != PurchaseStatus::CannotAfford;
        break;
    }
    return list.IsEmpty() || finished;
}

BuildResearchAI::PurchaseStatus BuildResearchAI::TryBuySubject(Entity& subject)
{
    IResearchSubject& part = *subject.GetIResearchSubject();
    const IResearchSubjectDefinition& definition = part.GetDefinition();
    const Price price = part.GetNextLevelPrice(false);
    // The market step has to come before CanAfford, so that what it brings in counts there.
    GetBuildAI().PayWithMarket(price);

    const IPlayer& player = GetPlayer();
    const bool isArtifact = definition.researchField == ResearchField::Artifact;
    const int maxLevel = definition.maxNumResearchLevels;
    if (isArtifact && part.GetArtifactOwnershipCount() <= 0)
        return PurchaseStatus::ArtifactMissing;
    // An artifact is treated as being at its last level, so it never passes this test: it ends as
    // ArtifactMissing or AtMaxLevel and no level is queued.
    if ((isArtifact ? maxLevel : part.GetCurrentLevel()) >= maxLevel)
        return PurchaseStatus::AtMaxLevel;
    // Queued levels count as if they were done. With a maximum of 3, an effective level of 2 and
    // one level queued, 3 is reached and nothing more is bought.
    if (part.GetEffectiveLevel() + part.GetQueuedLevels() >= maxLevel)
        return PurchaseStatus::MaxLevelQueued;
    if (!player.GetResearch().ArePrerequisitesMet(definition.prerequisites, true))
        return PurchaseStatus::PrerequisitesNotMet;
    // Labs are asked for only in fields that have lab types at all.
    if (!GetLabTypesForResearchField(definition.researchField).IsEmpty() &&
        player.GetResearch().GetFieldInfo(definition.researchField).builtModuleCount < GetTierLabCount(part))
        return PurchaseStatus::NeedMoreLabs;
    if (!player.GetEconomy().CanAfford(price, false))
        return PurchaseStatus::CannotAfford;
    GetBuildAI().AddSpending(BuildSpendingKind::Research, price.credits);
    part.QueueLevelUpgrade();
    return PurchaseStatus::Bought;
}

void BuildResearchAI::Describe(Fields& fields)
{
    fields("stateSkipped", stateSkipped);
    fields("priorityBuildList", ArchivableEntityPtrList(priorityBuildList, EntityKinds::any));
    fields("extraBuildList", ArchivableEntityPtrList(extraBuildList, EntityKinds::any));
}

std::uint32_t BuildResearchAI::GetCheckSum() const
{
    // The flag adds 0 or 1 to the sum. The filed lists and wormholeSeen are left out, as they are
    // in Describe.
    return CalculateCheckSumOfEntityList(priorityBuildList) + CalculateCheckSumOfEntityList(extraBuildList) +
           std::uint32_t(stateSkipped);
}

} // namespace Velk
