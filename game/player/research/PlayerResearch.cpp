/*
 * Runs one player's research, from creating its subject entities to summing what their levels
 * give. Labs and subject levels flow through RefreshFieldInfos and RecalculateModifiers into a
 * current and a queued modifier set, and the getters near the end answer from the current one.
 * Buying is judged by CanBeBought, while the per-field queues feed UpdateResearchProgress. The
 * subject list and the queues hold plain pointers to the same entities, so a destroyed subject has
 * to leave both. Code that changes the subject list also sets indexedSubjectCount to -1, because
 * name lookups go through an index built on demand from that list.
 */
#include "game/player/research/PlayerResearch.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/services/StringSystem.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IHUDDefinition.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entitytypes/player/ResearchSubjectDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/ShipSpawning.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/player/race/IPlayerDef.h"
#include "game/player/research/IResearchSubject.h"
#include "game/player/research/IResearchSubjectDefinition.h"
#include "game/rules/GameClock.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/rules/records/PercentModifier.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/units/ships/IExperience.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Velk
{
namespace
{

IResearchSubject& GetSubject(Entity& entity)
{
    // Dereferenced without a test, so callers must pass an entity that has the research part.
    // CreateSubjects keeps that rule by listing only entities that have one.
    return *entity.GetIResearchSubject();
}

const IResearchSubject& GetSubject(const Entity& entity)
{
    // The cast only reaches the accessor; the part is handed back as const, so a caller with a
    // const entity still cannot change it.
    return *const_cast<Entity&>(entity).GetIResearchSubject();
}

int GetTierLabCount(int tier)
{
    // No range check: the tier must be from 0 to tierCount - 1, so the -1 that stands for no tier
    // must not be passed in.
    return GameplayConstantsSystem::Get().researchData.tierLabCount[std::size_t(tier)];
}

/// The last tier whose labs the count meets; -1 for none.
int GetTierOfLabs(int labCount)
{
    int reached = -1;
    // The loop does not stop at the first tier that is not met, so the highest one met wins. If
    // the tiers needed 1, 3 and 6 labs, a count of 4 would give tier 1 and a count of 0 would give
    // -1.
    for (int tier = 0; tier < int(ResearchData::tierCount); ++tier)
        if (labCount >= GetTierLabCount(tier))
            reached = tier;
    return reached;
}

/// The tier is worked out from its count at each change of the labs, and decides which research works: one beyond
/// what its count reaches researched and built what the labs did not allow. A player whose labs never changed keeps
/// none, which data whose first tier needs no labs would reach.
bool IsTierOfItsLabs(const char* label, ResearchField field, int tier, int labCount, UIDMap::ReadPlace place)
{
    const int reached = GetTierOfLabs(labCount);
    // A range is accepted, not just the tier reached: where the labs reach tier 1, the values -1,
    // 0 and 1 pass and 2 is reported.
    if (tier >= -1 && tier <= reached)
        return true;
    const UIDMap::PlaceOfReport at(place);
    ReportError("%s of %s is %d, where its %d labs reach the tiers -1 to %d\n", label, EnumName(field), tier, labCount,
                reached);
    return false;
}

int FloorToLevel(float value)
{
    // Rounds down and not toward zero, so -0.5 becomes -1 and fails the range test in
    // ForEachFleetLevelSubject instead of passing as level 0.
    return FloorToInt(value);
}

int CountLabs(const PlayerEntities& entities, ResearchField field, bool onlyWorking)
{
    int count = 0;
    // A field may have several lab types, whose modules are added together; a field with none
    // counts 0.
    for (PlanetModuleRoleType labType : GetLabTypesForResearchField(field))
        count += entities.CountPlanetModulesOfType(labType, onlyWorking);
    return count;
}

} // namespace

PlayerResearch* GetResearchOfPlayer(Entity* player)
{
    // A null player is accepted and gives null, the same answer as for an entity without a player
    // part.
    IPlayer* part = player ? player->GetIPlayer() : nullptr;
    return part ? &part->GetResearch() : nullptr;
}

void PlayerResearch::FieldInfo::Describe(Fields& fields)
{
    fields("builtModuleCount", builtModuleCount, notNegative);
    // The place is taken straight after its own field is read and before the next one, so that a
    // later report from CountsItsLabs points at the value that is wrong.
    if (fields.IsReading())
        builtPlace = UIDMap::ReadPlace::Here();
    fields("builtAndQueuedModuleCount", builtAndQueuedModuleCount, notNegative);
    if (fields.IsReading())
        builtAndQueuedPlace = UIDMap::ReadPlace::Here();
    // Unlike the counts, the tiers carry no notNegative bound, since -1 is a valid tier here.
    fields("currentTier", currentTier);
    if (fields.IsReading())
        currentTierPlace = UIDMap::ReadPlace::Here();
    fields("futureTier", futureTier);
    if (fields.IsReading())
        futureTierPlace = UIDMap::ReadPlace::Here();
}

void PlayerResearch::FieldInfo::Refresh(const PlayerEntities& entities, ResearchField field)
{
    *this = FieldInfo();
    // The reset above also drops the places noted by a read, which no longer describe these
    // values. The counts come before the tiers, which are worked out from them.
    builtModuleCount = CountLabs(entities, field, true);
    builtAndQueuedModuleCount = CountLabs(entities, field, false);
    currentTier = GetTierOfLabs(builtModuleCount);
    futureTier = GetTierOfLabs(builtAndQueuedModuleCount);
}

void PlayerResearch::CreateSubjects()
{
    Galaxy* galaxy = owner.GetGalaxy();
    // Without a galaxy nothing is created. The list is not cleared here either, so a second call
    // without RemoveSubjects in between would add every subject again.
    if (!galaxy)
        return;
    const int ownerIndex = owner.GetIPlayer()->GetIndex();
    const EntitySystem& system = EntitySystem::Get();
    for (const EntityDefName& name : owner.GetIPlayer()->GetRace().entities.researchInfo.researchableSubjects)
    {
        const EntityDef* definition = system.ResolveDefinition(name);
        // A name that does not resolve, or resolves to another kind of entity, is skipped.
        // BuildFleetLevelBrushTable casts the definitions to ResearchSubjectDef and relies on
        // this.
        if (!definition || definition->GetEntityType() != EntityType::ResearchSubject)
            continue;
        Entity* subject = galaxy->CreateEntity(*definition);
        if (!subject || !subject->GetIResearchSubject())
            continue;
        subject->GetIPlayerOwned()->SetPlayerIndex(ownerIndex);
        researchSubjects.PushBack(subject);
        indexedSubjectCount = -1;
    }
    galaxy->FlushAddedEntities();
    // Summed only once the list is complete, since each sum runs over all the subjects and also
    // refreshes whether something can be bought.
    RecalculateModifiers(false);
    RecalculateModifiers(true);
    // The fleet tables read the values at each subject's highest level, not at its present one, so
    // they do not have to be rebuilt when levels change.
    BuildFleetLevelTables();
}

void PlayerResearch::RemoveSubjects()
{
    if (Galaxy* galaxy = owner.GetGalaxy())
    {
        for (Entity* subject : researchSubjects)
            galaxy->RemoveEntity(*subject);
        // The list and the queues are emptied before the flush, so they hold no pointer to a
        // removed subject while it runs.
        researchSubjects.Clear();
        indexedSubjectCount = -1;
        for (EntityList& queue : researchQueues)
            queue.Clear();
        galaxy->FlushRemovedEntities();
    }
}

void PlayerResearch::OnEntityDestroyed(Entity& entity)
{
    if (!MayHold(entity))
        return;
    researchSubjects.Remove(&entity);
    // The count alone would not show every change: one subject lost and another gained leaves it
    // equal, and the index would still point at the lost one.
    indexedSubjectCount = -1;
    // Every entry has to go, not just one, because a subject stands in its queue once for each
    // bought level.
    for (EntityList& queue : researchQueues)
        queue.RemoveIf([&](const Entity* queued) { return queued == &entity; });
}

bool PlayerResearch::MayHold(Entity& entity)
{
    // Tests only for the research part and not for the owner, so another player's subject passes
    // too; the removals in OnEntityDestroyed then find nothing to remove.
    return entity.GetIResearchSubject();
}

Entity* PlayerResearch::FindResearchSubject(const EntityDefName& name) const
{
    const int index = name.ResolveIndex(EntitySystem::Get());
    // A name without an index cannot be looked up in the sorted table, so the subjects are
    // compared by name, in list order.
    if (index == EntityDefLookup::notFound)
    {
        for (Entity* subject : researchSubjects)
            if (subject->GetDefinition().GetName() == name)
                return subject;
        return nullptr;
    }

    // A name of the manifest is equal to another exactly when their indexes are.
    if (indexedSubjectCount != researchSubjects.GetCount())
        IndexSubjects();
    const auto byIndex = [](const IndexedSubject& entry, int wanted) { return entry.index < wanted; };
    // The search gives the first entry that is not below the wanted index, which may be a
    // different one. With entries 3, 7 and 9, looking for 8 lands on 9, and the comparison below
    // turns that into null.
    const IndexedSubject* found = std::lower_bound(indexedSubjects.begin(), indexedSubjects.end(), index, byIndex);
    return found != indexedSubjects.end() && found->index == index ? found->subject : nullptr;
}

void PlayerResearch::IndexSubjects() const
{
    indexedSubjects.Clear();
    const EntitySystem& system = EntitySystem::Get();
    for (Entity* subject : researchSubjects)
    {
        const int index = subject->GetDefinition().GetName().ResolveIndex(system);
        // A subject whose name has no index is left out; FindResearchSubject reaches it by its
        // linear search.
        if (index != EntityDefLookup::notFound)
            indexedSubjects.PushBack({index, subject});
    }
    // Stable, so that of a repeated index the first subject of the list comes first.
    std::stable_sort(indexedSubjects.begin(), indexedSubjects.end(),
                     [](const IndexedSubject& a, const IndexedSubject& b) { return a.index < b.index; });
    // Keeps the first of each run of equal indexes, the same subject that a search in list order
    // would find. Subjects A, B and C with indexes 5, 2 and 5 sort to B, A, C, and C is dropped.
    auto last = std::unique(indexedSubjects.begin(), indexedSubjects.end(),
                            [](const IndexedSubject& a, const IndexedSubject& b) { return a.index == b.index; });
    indexedSubjects.Resize(int(last - indexedSubjects.begin()));
    // Holds the size of the list and not of the index, which can be shorter after the skips and
    // the merging. Comparing with the shorter size would rebuild the index at every lookup.
    indexedSubjectCount = researchSubjects.GetCount();
}

void PlayerResearch::RefreshFieldInfos()
{
    // All fields are counted before the sums below, which also run CanBeBought, and that reads
    // these counts.
    for (ResearchField field : EnumValues<ResearchField>())
        fieldInfos[field].Refresh(*owner.GetIPlayer(), field);
    // Labs decide the levels of the subjects that need their tier's labs, so neither set may keep the old sums.
    RecalculateModifiers(true);
    RecalculateModifiers(false);
}

bool PlayerResearch::CountsItsLabs() const
{
    // The labs that work are counted as their buffs and construction were at the last count, which a read cannot
    // know again: they are only held to those built and queued, which live or die with their counts.
    for (ResearchField field : EnumValues<ResearchField>())
    {
        const FieldInfo& info = fieldInfos[field];
        // Counts every lab, finished or not. With 3 labs owned, a saved total of 3 with 2 built
        // passes this and the next test, while 4 built would be reported.
        const int labs = CountLabs(*owner.GetIPlayer(), field, false);
        if (info.builtAndQueuedModuleCount != labs)
        {
            const UIDMap::PlaceOfReport place(info.builtAndQueuedPlace);
            ReportError("builtAndQueuedModuleCount of %s is %d, where the player owns %d live labs of the field\n",
                        EnumName(field), info.builtAndQueuedModuleCount, labs);
            return false;
        }
        if (info.builtModuleCount > labs)
        {
            const UIDMap::PlaceOfReport place(info.builtPlace);
            ReportError("builtModuleCount of %s is %d, more than the %d live labs of the field that the player owns\n",
                        EnumName(field), info.builtModuleCount, labs);
            return false;
        }
        // The tiers are tested only after both counts have passed, since each is judged by its
        // count. The first failure ends the check, so one load gives at most one report from here.
        if (!IsTierOfItsLabs("currentTier", field, info.currentTier, info.builtModuleCount, info.currentTierPlace) ||
            !IsTierOfItsLabs("futureTier", field, info.futureTier, info.builtAndQueuedModuleCount,
                             info.futureTierPlace))
            return false;
    }
    return true;
}

Entity* PlayerResearch::FindUnmetPrerequisite(const ResearchPrerequisite& prerequisite, bool includeQueued) const
{
    Entity* subject = FindResearchSubject(prerequisite.subject);
    if (!subject)
        return nullptr;
    const IResearchSubject& part = GetSubject(*subject);
    // With a prerequisite of level 3, an effective level of 1 and 2 levels queued, the
    // prerequisite is met when queued levels count (1 + 2) and unmet when they do not.
    const int level = part.GetEffectiveLevel() + (includeQueued ? part.GetQueuedLevels() : 0);
    return prerequisite.level > level ? subject : nullptr;
}

bool PlayerResearch::IsPrerequisiteMet(const ResearchPrerequisite& prerequisite, bool includeQueued,
                                       EconomyNotices* notices) const
{
    Entity* unmet = FindUnmetPrerequisite(prerequisite, includeQueued);
    if (!unmet)
        return true;
    if (notices)
    {
        StringSystem& strings = StringSystem::Get();
        // Both texts are given the same arguments in the same order, the level and then the
        // subject's name, so a changed text must keep to that order.
        const StringView format =
            strings.GetString(prerequisite.level == 1 ? u"IDS_GAMEMESSAGE_RESEARCHNEEDPREREQUISITEONEPOINT"
                                                      : u"IDS_GAMEMESSAGE_RESEARCHNEEDPREREQUISITEMANYPOINTS");
        FixedString<512> text;
        text.Format(format, prerequisite.level, strings.GetString(GetSubject(*unmet).GetDefinition().nameStringID));
        notices->RaiseGameEvent(owner.GetIPlayer()->GetIndex(), GameEventType::ResearchNeedPrerequisite, text.View());
        // The subject told about the notice is the one that is lacking, not the one that the
        // player tried to research.
        GetSubject(*unmet).NotePrerequisiteNotice();
    }
    return false;
}

bool PlayerResearch::ArePrerequisitesMet(const ResearchPrerequisites& prerequisites, bool includeQueued,
                                         EconomyNotices* notices) const
{
    for (const ResearchPrerequisite& prerequisite : prerequisites)
        if (!IsPrerequisiteMet(prerequisite, includeQueued, notices))
            return false;
    // An empty list of prerequisites is met.
    return true;
}

Entity* PlayerResearch::FindFirstUnmetPrerequisite(const ResearchPrerequisites& prerequisites) const
{
    for (const ResearchPrerequisite& prerequisite : prerequisites)
        if (Entity* unmet = FindUnmetPrerequisite(prerequisite, true))
            return unmet;
    return nullptr;
}

void PlayerResearch::AddQueuedEntry(Entity& subject)
{
    const ResearchField field = GetSubject(subject).GetDefinition().researchField;
    // Only the queue changes here: the queued modifiers and the availability flag stay as they are
    // until they are recalculated. A subject without a valid field is not queued.
    if (IsValid(field))
        researchQueues[field].PushBack(&subject);
}

void PlayerResearch::RemoveQueuedEntry(Entity& subject)
{
    const ResearchField field = GetSubject(subject).GetDefinition().researchField;
    if (IsValid(field))
    {
        EntityList& queue = researchQueues[field];
        auto last = queue.end();
        // Scans to the end to find the newest entry, so that the older ones keep their turn: from
        // A, B, A, removing A leaves A, B. The end iterator means that no entry was found.
        for (auto entry = queue.begin(); entry != queue.end(); ++entry)
            if (*entry == &subject)
                last = entry;
        if (last != queue.end())
            queue.Erase(last);
    }
    RefreshResearchAvailability();
    // The sum reads the queued levels that the subject itself reports, not this queue, so those
    // must already be lowered for the removed level to drop out.
    RecalculateModifiers(true);
}

Entity* PlayerResearch::FindFirstResearchableSubject(ResearchField field) const
{
    // An entry that may not progress now is passed over but keeps its place, so a blocked subject
    // at the front does not hold up those behind it.
    for (Entity* subject : researchQueues[field])
        if (GetSubject(*subject).CanResearch(true, false) == ResearchStatus::Allowed)
            return subject;
    return nullptr;
}

bool PlayerResearch::CanBeBought(const Entity& subject) const
{
    const IResearchSubject& part = GetSubject(subject);
    const IResearchSubjectDefinition& definition = part.GetDefinition();
    if (!IsValid(definition.researchField) || (part.IsArtifact() && part.GetArtifactOwnershipCount() <= 0))
        return false;
    // An artifact is put at its highest level, so the next test always refuses it: with a maximum
    // of 1 it compares 1 >= 1.
    const int level = part.IsArtifact() ? definition.maxNumResearchLevels : part.GetCurrentLevel();
    if (level >= definition.maxNumResearchLevels || part.IsAtMaxLevelAfter(true))
        return false;
    // Bought levels count toward prerequisites, so a chain of research can be queued ahead of its
    // completion.
    if (!ArePrerequisitesMet(definition.prerequisites, true))
        return false;
    // A field without lab types has no labs to wait for, so the tier test below is skipped.
    if (GetLabTypesForResearchField(definition.researchField).IsEmpty())
        return true;
    // Labs under construction count as well, so a level can be bought before the labs of its tier
    // are finished.
    return fieldInfos[definition.researchField].builtAndQueuedModuleCount >= GetTierLabCount(part.GetTier());
}

void PlayerResearch::RefreshResearchAvailability()
{
    // The answer is stored because finding it can mean testing every subject; HasResearchAvailable
    // only reads it. Without subjects it is false.
    hasResearchAvailable = std::any_of(researchSubjects.begin(), researchSubjects.end(),
                                       [&](const Entity* subject) { return CanBeBought(*subject); });
}

void PlayerResearch::UpdateResearchProgress(float dt)
{
    for (ResearchField field : EnumValues<ResearchField>())
    {
        Entity* subject = FindFirstResearchableSubject(field);
        // At most one subject of each field gets the time of a call, and the next entry waits for
        // a later call even when this one finishes.
        if (subject && GetSubject(*subject).AdvanceUpgradeProgress(dt))
            researchQueues[field].Remove(subject);
    }
}

void PlayerResearch::UpdateExperienceGain(float dt)
{
    const float rate = GetFloatModifier(ResearchFloatModifierType::ExperienceConstantGainRate);
    if (rate <= 0.0f)
        return;
    const int cap = int(std::floor(GetFloatModifier(ResearchFloatModifierType::ExperienceConstantGainLevelCap)));
    for (Entity* ship : owner.GetIPlayer()->GetOwnedCapitalShips())
    {
        const ICapitalShip* capitalShip = ship->GetICapitalShip();
        IExperience* experience = ship->GetIExperience();
        // The level is compared after adding one, so a cap of 4 lets levels up to 2 gain (2 + 1 <
        // 4) and stops level 3. A cap of 1 or less leaves out every ship from level 0 up.
        if (capitalShip && experience && capitalShip->GetExperienceLevel() + 1 < cap)
            experience->AddExperience(float(double(rate) * dt));
    }
}

void PlayerResearch::UpdateRebellion()
{
    // Rounded down, so a modifier of 0.9 is still level 0 and starts no rebellion. A positive
    // level is also what keeps the table index below from going under 0.
    const int level = int(std::floor(GetFloatModifier(ResearchFloatModifierType::RebellionLevel)));
    Galaxy* galaxy = owner.GetGalaxy();
    if (level <= 0 || !galaxy)
        return;
    const PlayerSystem& players = galaxy->GetPlayerSystem();
    Entity* insurgent = players.FindInsurgentPlayer();
    const auto& rebellions = GameplayConstantsSystem::Get().researchData.rebellionInfo;
    if (!insurgent || rebellions.IsEmpty())
        return;
    // A level beyond the table attacks as its last entry does.
    const ResearchData::RebellionInfo& entry = rebellions[std::min(level, rebellions.GetCount()) - 1];
    const float now = float(GameClock::Get().GetGameTime());
    // Waits while the planned time is not yet past, an equal time included. The time starts at 0,
    // so the first rebellion comes as soon as the clock is past 0, without waiting out an
    // interval.
    if (!(timeOfNextRebellion < now))
        return;

    // The interval is drawn first and then one planet for each target that qualifies. These draws
    // come from the shared simulation stream, so adding, dropping or reordering one shifts what
    // later users of the stream get.
    RandomStream& stream = RandomStreams::Get().simulation;
    const double interval = double(entry.maxTimeBetweenAttacks) - entry.minTimeBetweenAttacks;
    // With a minimum of 60 and a maximum of 100, a draw of 0.5 puts the next attack 80 after now.
    // It is set before the targets are looked at, so the interval runs even when none qualifies.
    timeOfNextRebellion = float(double(now) + entry.minTimeBetweenAttacks + interval * stream.GetFloat());

    const IPlayer& self = *owner.GetIPlayer();
    const int insurgentIndex = insurgent->GetIPlayer()->GetIndex();
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        Entity* target = players.GetNormalPlayer(index);
        if (!target || !players.IsSlotOccupied(index) || self.GetAlliance().IsAtPeaceWith(index))
            continue;
        const EntityList& planets = target->GetIPlayer()->GetOwnedPlanets();
        // Skipped before the draw, as there is no index to pick in an empty list.
        if (planets.IsEmpty())
            continue;
        auto planet = planets.begin();
        std::advance(planet, GetRandomIndex(planets.GetCount(), stream));
        const SpawnShipsWithInternalFleetPoints& group = entry.spawnShips;
        // The ships are spawned for the insurgent player, at a planet that the target owns.
        SpawnForPlayer(group, nullptr, *planet, insurgentIndex, group.minFleetPoints, group.maxFleetPoints, 1.0f,
                       entry.arrivalDelayTime, HyperspaceSpawnType::Rebellion);
    }
}

void PlayerResearch::RecalculateModifiers(bool includeQueued)
{
    ResearchModifierSet& set = includeQueued ? queuedModifiers : currentModifiers;
    // Starts from nothing instead of adjusting the old sums, so levels that a subject has lost
    // drop out without any bookkeeping.
    set.Reset();
    for (Entity* entity : researchSubjects)
    {
        const IResearchSubject& subject = GetSubject(*entity);
        const int effectiveLevel = subject.GetEffectiveLevel();
        const int level = effectiveLevel + (includeQueued ? subject.GetQueuedLevels() : 0);
        for (const ResearchFloatModifierTable& entry : subject.GetDefinition().floatModifiers)
            set.AddFloatModifier(entry, entry.GetValueAtLevel(level));
        // Bought levels never switch anything on.
        for (const ResearchBoolModifierTable& entry : subject.GetDefinition().boolModifiers)
            set.ApplyBoolModifier(entry, effectiveLevel > 0);
    }
    RefreshResearchAvailability();
}

template<typename Visit>
void PlayerResearch::ForEachFleetLevelSubject(ResearchFloatModifierType keyType, Visit visit) const
{
    for (const Entity* entity : researchSubjects)
    {
        const IResearchSubject& subject = GetSubject(*entity);
        const auto& entries = subject.GetDefinition().floatModifiers;
        if (std::none_of(entries.begin(), entries.end(),
                         [&](const auto& entry) { return entry.modifierType == keyType; }))
            continue;
        const int level = FloorToLevel(subject.GetTotalMaxLevelModifierValue(keyType));
        // The level becomes an index into tables of fleetLevelCount entries, so it is tested
        // before the cast to an unsigned type. Subjects are visited in list order, and of two at
        // the same level the later one overwrites the earlier.
        if (level >= 0 && level < fleetLevelCount)
            visit(std::size_t(level), subject, *entity);
    }
}

void PlayerResearch::BuildFleetLevelTable(FloatPerFleetSubjectLevel& table, ResearchFloatModifierType keyType,
                                          ResearchFloatModifierType valueType) const
{
    // A level that no subject covers stays 0.
    table = {};
    ForEachFleetLevelSubject(keyType, [&](std::size_t level, const IResearchSubject& subject, const Entity&) {
        table[level] = subject.GetTotalMaxLevelModifierValue(valueType);
        // The subject of level 1 also supplies level 0, the state before any fleet research,
        // through its base value. If that base were 50 and its highest value 100, the table would
        // begin 50, 100.
        if (level == 1)
            table[0] = subject.GetFloatModifierBaseValue(valueType);
    });
}

void PlayerResearch::BuildFleetLevelBrushTable(BrushRefPerFleetSubjectLevel& table,
                                               ResearchFloatModifierType keyType) const
{
    table = {};
    ForEachFleetLevelSubject(keyType, [&](std::size_t level, const IResearchSubject&, const Entity& entity) {
        // The table keeps a pointer into the definition and no copy, so it is valid only as long
        // as the definition is. Levels without a subject stay null, which readers have to expect.
        const BrushRef* icon = &static_cast<const ResearchSubjectDef&>(entity.GetDefinition()).hud.hudIcon;
        table[level] = icon;
        if (level == 1)
            table[0] = icon;
    });
}

void PlayerResearch::BuildFleetLevelTables()
{
    using enum ResearchFloatModifierType;

    BuildFleetLevelTable(capitalShipSlotsPerFleetLevel, CapitalShipMaxSlotLevel, CapitalShipMaxSlots);
    BuildFleetLevelTable(shipSlotsPerFleetLevel, ShipMaxSlotLevel, ShipMaxSlots);
    // Keyed by the ship slot level and not by one of its own, so the income lost lines up level by
    // level with the ship slots.
    BuildFleetLevelTable(incomeLostPerFleetLevel, ShipMaxSlotLevel, IncomePercLost);
    BuildFleetLevelBrushTable(capitalShipSlotBrushPerFleetLevel, CapitalShipMaxSlotLevel);
    BuildFleetLevelBrushTable(shipSlotBrushPerFleetLevel, ShipMaxSlotLevel);
}

float PlayerResearch::GetPercentModifierFactor(ResearchFloatModifierType type) const
{
    return PercentModifierFactor(GetFloatModifier(type));
}

float PlayerResearch::GetPopulationCapFactor(PlanetType planetType) const
{
    // An invalid planet type adds 0, which leaves the general adjustment alone. Both parts are
    // summed before the percentage rule is applied once: 0.10 and 0.15 give the factor of 0.25,
    // not the product of two factors.
    const float linked = IsValid(planetType) ? currentModifiers.populationCapByPlanetType[planetType] : 0.0f;
    return PercentModifierFactor(
        float(double(GetFloatModifier(ResearchFloatModifierType::PlanetPopulationCapAdjustment)) + linked));
}

float PlayerResearch::GetPlanetUpgradeBuildRateFactor(PlanetUpgradePathType path) const
{
    // Combined in the same way as the population cap, with the upgrade path in place of the planet
    // type.
    const float linked = IsValid(path) ? currentModifiers.upgradeBuildRateByPath[path] : 0.0f;
    return PercentModifierFactor(
        float(double(GetFloatModifier(ResearchFloatModifierType::PlanetUpgradeBuildRateAdjustment)) + linked));
}

bool PlayerResearch::IsPlanetTypeColonizable(PlanetType planetType) const
{
    // The validity test comes first because the type is then used as an index.
    return IsValid(planetType) && currentModifiers.colonizableByPlanetType[planetType];
}

float PlayerResearch::GetHyperspaceSpeed(bool betweenSystems, bool throughPhaseGate) const
{
    using enum ResearchFloatModifierType;

    double modifier =
        GetFloatModifier(betweenSystems ? HyperspaceBetweenSystemSpeedAdjustment : HyperspaceInSystemSpeedAdjustment);
    // The gate's bonus joins the sum before the factor is taken, so 0.50 for the route and 0.25
    // for the gate act as one modifier of 0.75 on the race's base speed.
    if (throughPhaseGate)
        modifier += GetFloatModifier(HyperspaceSpeedPhaseGateAdjustment);
    const float baseSpeed = owner.GetIPlayer()->GetRace().data.hyperspaceData.baseHyperspaceSpeed;
    return float(double(baseSpeed) * PercentModifierFactor(float(modifier)));
}

int PlayerResearch::GetCapitalShipSlotsForFleetLevel(int level) const
{
    // The range test keeps the index inside the table. A stored 12.7 gives 12 slots.
    return level >= 0 && level < fleetLevelCount ? FloorToLevel(capitalShipSlotsPerFleetLevel[std::size_t(level)]) : 0;
}

int PlayerResearch::GetShipSlotsForFleetLevel(int level) const
{
    return level >= 0 && level < fleetLevelCount ? FloorToLevel(shipSlotsPerFleetLevel[std::size_t(level)]) : 0;
}

DynamicString PlayerResearch::GetDebugText() const
{
    DynamicString text;
    for (ResearchField field : EnumValues<ResearchField>())
        text.AppendFormat("%s Labs: C:%d C+Q:%d\n", EnumName(field), fieldInfos[field].builtModuleCount,
                          fieldInfos[field].builtAndQueuedModuleCount);
    // A subject is listed once for each bought level, and the lines do not say which field's queue
    // they come from.
    for (const EntityList& queue : researchQueues)
        for (const Entity* subject : queue)
            text.AppendFormat("%s\n", subject->GetDefinition().GetName().GetName());
    return text;
}

void PlayerResearch::DescribeState(Fields& fields)
{
    for (ResearchField field : EnumValues<ResearchField>())
        fields(EnumName(field), fieldInfos[field]);
    // A read replaces the subjects instead of adding to them. The index is marked stale because
    // the loaded list may be just as long as the old one while holding other entities.
    if (fields.IsReading())
    {
        researchSubjects.Clear();
        indexedSubjectCount = -1;
    }
    fields("researchSubjectCount", ArchivableEntityPtrList(researchSubjects, EntityKinds::researchSubject));
    for (ResearchField field : EnumValues<ResearchField>())
    {
        if (fields.IsReading())
            researchQueues[field].Clear();
        fields(FormattedLabel("researchSubjectsQueuedForUpgrade:%s", EnumName(field)),
               ArchivableEntityPtrList(researchQueues[field], EntityKinds::researchSubject));
    }
    // Takes part only in the check sum, so a difference in the derived modifiers shows up there
    // although the sets are not stored.
    if (fields.IsSumming())
        fields.SumOnly(queuedModifiers.GetCheckSum(), currentModifiers.GetCheckSum());
    fields("timeOfNextRebellion", timeOfNextRebellion, GameClock::timeBounds);
}

} // namespace Velk
