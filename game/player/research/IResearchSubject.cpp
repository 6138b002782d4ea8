/*
 * Runs one player's research of one subject: whether a level may be bought or may progress, what
 * it costs, how long it takes and what happens once it is done. A purchase goes from CanResearch
 * to QueueLevelUpgrade, then through repeated calls of AdvanceUpgradeProgress to
 * CompleteLevelUpgrade, or back out through RemoveLevelUpgrade. The methods that change state do
 * not repeat the checks of CanResearch, so callers have to make them first. Prices, times and
 * maximum tests build on the effective level, which can differ from the stored one for artifacts
 * and for subjects whose tier labs are gone.
 */
#include "game/player/research/IResearchSubject.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/time/Clock.h"
#include "engine/services/StringSystem.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/TutorialEvents.h"
#include "game/entitytypes/modules/PlanetModuleOrbitDef.h"
#include "game/entitytypes/player/ResearchSubjectDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/player/race/IPlayerDef.h"
#include "game/player/research/IResearchSubjectDefinition.h"
#include "game/player/research/PlayerResearch.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/GameClock.h"
#include "game/rules/Progress.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/rules/records/PercentModifier.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace Velk
{
namespace
{

// Game time as a float, the type in which the progress times are stored and compared.
float GetNow()
{
    return float(GameClock::Get().GetGameTime());
}

/// The name of the first module of the race's group of that lab kind; empty when the race lists none.
StringView FindLabModuleName(const IPlayerDef* race, PlanetModuleRoleType labType)
{
    if (!race)
        return {};
    const PlayerDefEntities::Page& modules = race->entities.planetModuleInfo.modulesByRole[labType];
    if (modules.IsEmpty())
        return {};
    const EntityDef* definition = EntitySystem::Get().ResolveDefinition(modules.Front());
    // The type test is what makes the cast below valid; a name that resolves to some other kind of
    // entity counts as no module.
    if (!definition || !IsPlanetModuleType(definition->GetEntityType()))
        return {};
    const auto& module = static_cast<const PlanetModuleOrbitDef&>(*definition);
    return StringSystem::Get().GetString(module.planetModule.nameStringID);
}

// Null when the name resolves to nothing or to an entity that is not a research subject. The
// result points into the definition itself, so its address can identify the subject.
const IResearchSubjectDefinition* FindSubjectDefinition(const EntityDefName& name)
{
    const EntityDef* definition = EntitySystem::Get().ResolveDefinition(name);
    if (!definition || definition->GetEntityType() != EntityType::ResearchSubject)
        return nullptr;
    return &static_cast<const ResearchSubjectDef&>(*definition).researchSubject;
}

// Compares what the entries modify, not how much: base and per-level values are left out, so
// entries of different subjects can match.
bool IsSameEntry(const ResearchFloatModifierTable& a, const ResearchFloatModifierTable& b)
{
    return a.modifierType == b.modifierType && a.linkedPlanetUpgradeType == b.linkedPlanetUpgradeType &&
           a.linkedPlanetType == b.linkedPlanetType && a.linkedWeaponClass == b.linkedWeaponClass;
}

// The value of the subject's first matching entry at its last level, or 0 without one. With 5
// levels of 0.1 each and a base of 0.05 it is 5 * 0.1 + 0.05 = 0.55.
float GetMaxLevelValue(const IResearchSubjectDefinition& subject, const ResearchFloatModifierTable& entry)
{
    for (const ResearchFloatModifierTable& own : subject.floatModifiers)
        if (IsSameEntry(own, entry))
            return float(double(subject.maxNumResearchLevels) * own.perLevelValue + own.baseValue);
    return 0.0f;
}

/// Depth first, adding in the order of the walk; every subject counts once, so a cycle ends at its first repeat.
void SumPrerequisiteChain(const IResearchSubjectDefinition& subject, const ResearchFloatModifierTable& entry,
                          std::set<const IResearchSubjectDefinition*>& visited, float& sum)
{
    for (const ResearchPrerequisite& prerequisite : subject.prerequisites)
    {
        const IResearchSubjectDefinition* required = FindSubjectDefinition(prerequisite.subject);
        // The insert both tests and marks: it fails for a subject already visited, which is then
        // neither added nor walked again. If A needs B and C, and both need D, D is added once.
        if (!required || !visited.insert(required).second)
            continue;
        sum += GetMaxLevelValue(*required, entry);
        SumPrerequisiteChain(*required, entry, visited, sum);
    }
}

} // namespace

// May be null; the callers here test for that and fall back to no modifier, no tier or no labs.
PlayerResearch* IResearchSubject::FindOwnerResearch() const
{
    return GetResearchOfPlayer(GetOwnerPlayer(&owner));
}

// 0 without an owner's research, which leaves prices unchanged.
float IResearchSubject::GetOwnerModifier(ResearchFloatModifierType type) const
{
    const PlayerResearch* research = FindOwnerResearch();
    return research ? research->GetFloatModifier(type) : 0.0f;
}

bool IResearchSubject::IsArtifact() const
{
    return definition.researchField == ResearchField::Artifact;
}

// The definition's tier has no bounds of its own and defaults to -1. The clamp keeps it from 0 to
// 7, as HasEnoughLabs uses it as an index.
int IResearchSubject::GetTier() const
{
    return std::clamp(definition.tier, 0, highestTier);
}

int IResearchSubject::GetQueuedLevelCount(bool includePending) const
{
    // The debug switch hides the predictions, so that the displays show the simulation's own
    // count.
    if (!includePending || DebugSwitches::Get().forceShowSimulationValues)
        return queuedLevels;
    // The predictions are signed: 2 queued levels with +1, +1 and -1 pending make 3.
    return std::accumulate(pendingQueuedLevels.begin(), pendingQueuedLevels.end(), queuedLevels);
}

// False without an owner's research or without a valid field, since there is no field information
// to look up then.
bool IResearchSubject::IsTierAvailable(bool includeLabsUnderConstruction) const
{
    const PlayerResearch* research = FindOwnerResearch();
    if (!research || !IsValid(definition.researchField))
        return false;
    const PlayerResearch::FieldInfo& field = research->GetFieldInfo(definition.researchField);
    return GetTier() <= (includeLabsUnderConstruction ? field.futureTier : field.currentTier);
}

// Needs a level already reached: a subject not yet researched has nothing to lose. Labs under
// construction do not count, so the effect returns only once the tier is available again.
bool IResearchSubject::IsInactiveForMissingTierLabs() const
{
    return definition.onlyWorksIfTierLabsExist && currentLevel > 0 && !IsTierAvailable(false);
}

int IResearchSubject::GetEffectiveLevel() const
{
    // An artifact is all or nothing and ignores currentLevel; a second copy adds nothing to the
    // level.
    if (IsArtifact())
        return artifactOwnershipCount > 0 ? definition.maxNumResearchLevels : 0;
    return IsInactiveForMissingTierLabs() ? 0 : currentLevel;
}

// True from the start for a subject whose maximum is 0.
bool IResearchSubject::IsAtMaxLevel() const
{
    return GetEffectiveLevel() >= definition.maxNumResearchLevels;
}

// Exact, unlike IsAtMaxLevel: a level above the maximum does not count here.
bool IResearchSubject::IsEffectiveLevelEqualToMax() const
{
    return GetEffectiveLevel() == definition.maxNumResearchLevels;
}

// With a maximum of 5, level 3 and 2 queued levels reach it, so no further level can be bought.
bool IResearchSubject::IsAtMaxLevelAfter(bool includePending) const
{
    return GetEffectiveLevel() + GetQueuedLevelCount(includePending) >= definition.maxNumResearchLevels;
}

// Goes by the highest count, which never falls, so an artifact once owned and then lost is not
// missing.
bool IResearchSubject::IsArtifactMissing() const
{
    return IsArtifact() && highestArtifactOwnershipCount <= 0;
}

Price IResearchSubject::GetPriceForLevel(int level) const
{
    // A plain multiplier that stops at 0, not the percentage rule.
    const double scale =
        std::max(0.0, 1.0 + double(GetOwnerModifier(ResearchFloatModifierType::ResearchCostAdjustment)));
    // Level 0 costs the base price. With a base of 400, 100 more per level and an adjustment of
    // -0.25, level 2 costs (400 + 200) * 0.75 = 450.
    const auto amount = [&](float base, float perLevel) {
        return float((double(base) + double(perLevel) * level) * scale);
    };
    const Price& base = definition.baseCost;
    const Price& increase = definition.perLevelCostIncrease;
    return Price(amount(base.credits, increase.credits), amount(base.metal, increase.metal),
                 amount(base.crystal, increase.crystal));
}

// Levels count from 0, so the number reached and queued is the index of the next one: with 1
// reached and 2 queued, the price is that of level 3.
Price IResearchSubject::GetNextLevelPrice(bool includePending) const
{
    return GetPriceForLevel(GetEffectiveLevel() + GetQueuedLevelCount(includePending));
}

// One below the next level: with 1 reached and 2 queued, level 2. With nothing queued, the maximum
// with 0 keeps it from falling below the effective level.
Price IResearchSubject::GetLastQueuedLevelPrice(bool includePending) const
{
    return GetPriceForLevel(GetEffectiveLevel() + std::max(GetQueuedLevelCount(includePending) - 1, 0));
}

float IResearchSubject::GetUpgradeTime(int level) const
{
    const Galaxy* galaxy = owner.GetGalaxy();
    // Without a galaxy there are no game options to read, so normal speed applies.
    const GameSpeed speed = galaxy ? galaxy->GetPlayerSystem().GetGameOptions().researchSpeed : GameSpeed::Normal;
    const float rate = GameplayConstantsSystem::Get().researchSpeedData[speed].researchRateGameSpeedScalar;
    const double time = double(definition.baseUpgradeTime) + double(definition.perLevelUpgradeTime) * level;
    // Both factors scale the rate of research, hence the division. With a base of 60 seconds and
    // 20 more per level, level 2 takes 100 seconds, or 80 at a combined factor of 1.25.
    return float(time / PercentModifierFactor(rate) /
                 PercentModifierFactor(GetOwnerModifier(ResearchFloatModifierType::ResearchBuildRateAdjustment)));
}

// The running level's index equals the number of levels reached, so the queue does not matter
// here.
float IResearchSubject::GetCurrentUpgradeTime() const
{
    return GetUpgradeTime(GetEffectiveLevel());
}

// The time of the level that would be bought next, after those queued; pending commands are not
// counted.
float IResearchSubject::GetNextUpgradeTime() const
{
    return GetUpgradeTime(GetEffectiveLevel() + queuedLevels);
}

ResearchStatus IResearchSubject::CanResearch(bool forProgress, bool includePending, EconomyNotices* notices) const
{
    // A subject of no field has no labs and no queue to be researched in.
    if (!IsValid(definition.researchField))
        return ResearchStatus::NeedMoreLabModules;
    if (IsArtifact() && artifactOwnershipCount <= 0)
        return ResearchStatus::ArtifactNotOwned;

    // A level in progress is already paid for and within the maximum, so these tests and the price
    // test at the end apply to a purchase only.
    if (!forProgress)
    {
        // An artifact that is owned stands at its maximum.
        if (IsArtifact() || currentLevel >= definition.maxNumResearchLevels)
        {
            if (notices)
                AnnounceWithName(GameEventType::ResearchAlreadyMaxLevel, u"IDS_GAMEMESSAGE_RESEARCHALREADYMAXLEVEL",
                                 *notices);
            return ResearchStatus::AlreadyMaxLevel;
        }
        // Tested after the stored level, so that a finished subject reports AlreadyMaxLevel rather
        // than MaxLevelQueued. The stored level also recognises a finished subject whose effective
        // level is 0 for want of labs.
        if (IsAtMaxLevelAfter(includePending))
        {
            if (notices)
                AnnounceWithName(GameEventType::ResearchMaxLevelQueued, u"IDS_GAMEMESSAGE_RESEARCHMAXLEVELQUEUED",
                                 *notices);
            return ResearchStatus::MaxLevelQueued;
        }
    }

    const PlayerResearch* research = FindOwnerResearch();
    if (research && !research->ArePrerequisitesMet(definition.prerequisites, !forProgress, notices))
        return ResearchStatus::PrerequisitesNotMet;
    if (!HasEnoughLabs(forProgress, notices))
        return ResearchStatus::NeedMoreLabModules;

    if (!forProgress)
    {
        const IPlayer* player = GetOwnerPlayer(&owner) ? GetOwnerPlayer(&owner)->GetIPlayer() : nullptr;
        // Comes last, so that a shortage of resources is reported only when nothing else stands in
        // the way.
        if (!player || !player->GetEconomy().CanAfford(GetNextLevelPrice(includePending), includePending, notices))
            return ResearchStatus::NotAffordable;
    }
    return ResearchStatus::Allowed;
}

void IResearchSubject::AnnounceWithName(GameEventType type, StringView textId, EconomyNotices& notices) const
{
    StringSystem& strings = StringSystem::Get();
    FixedString<512> text;
    text.GetBuffer().Format(strings.GetString(textId), strings.GetString(definition.nameStringID));
    notices.RaiseGameEvent(GetOwnerPlayerIndex(&owner), type, text.View());
}

bool IResearchSubject::HasEnoughLabs(bool forProgress, EconomyNotices* notices) const
{
    const ResearchLabTypes labTypes = GetLabTypesForResearchField(definition.researchField);
    // A field without lab types asks for no labs, whatever the tier.
    if (labTypes.IsEmpty())
        return true;

    const int required = GameplayConstantsSystem::Get().researchData.tierLabCount[std::size_t(GetTier())];
    const PlayerResearch* research = FindOwnerResearch();
    const PlayerResearch::FieldInfo* field = research ? &research->GetFieldInfo(definition.researchField) : nullptr;
    // A purchase may count on labs still queued, but progress needs them built. With 3 required, 2
    // built and 1 queued, a level can be bought but does not advance yet.
    const int have = !field ? 0 : forProgress ? field->builtModuleCount : field->builtAndQueuedModuleCount;
    if (have >= required)
        return true;
    if (notices)
        AnnounceMissingLabs(required - have, labTypes, *notices);
    return false;
}

// Expects one or two lab types, as the names and the texts have room for no more.
void IResearchSubject::AnnounceMissingLabs(int missing, const ResearchLabTypes& labTypes, EconomyNotices& notices) const
{
    Entity* player = GetOwnerPlayer(&owner);
    const IPlayerDef* race = player ? &player->GetIPlayer()->GetRace() : nullptr;
    FixedArray<StringView, 2> names = {};
    for (int k = 0; k < labTypes.GetCount(); ++k)
    {
        names[std::size_t(k)] = FindLabModuleName(race, labTypes[k]);
        // Without a player, a race or a usable module there is no name to put in the text, so the
        // event is raised with an empty one.
        if (names[std::size_t(k)].empty())
        {
            notices.RaiseGameEvent(GetOwnerPlayerIndex(&owner), GameEventType::ResearchNeedMoreLabModules, {});
            return;
        }
    }

    StringSystem& strings = StringSystem::Get();
    FixedString<512> text;
    if (labTypes.GetCount() == 1)
        text.GetBuffer().Format(strings.GetString(missing > 1 ? u"IDS_GAMEMESSAGE_RESEARCHNEEDMORELABMODULES"
                                                              : u"IDS_GAMEMESSAGE_RESEARCHNEEDONEMORELABMODULE"),
                                missing, names[0]);
    else
        text.GetBuffer().Format(strings.GetString(missing > 1
                                                      ? u"IDS_GAMEMESSAGE_RESEARCHNEEDMORELABMODULESMANYTYPES"
                                                      : u"IDS_GAMEMESSAGE_RESEARCHNEEDONEMORELABMODULEMANYTYPES"),
                                missing, names[0], names[1]);
    notices.RaiseGameEvent(GetOwnerPlayerIndex(&owner), GameEventType::ResearchNeedMoreLabModules, text.View());
}

// Sets both samples to the same time, which leaves no span to interpolate over until the next
// update.
void IResearchSubject::RestartProgress()
{
    prevUpgradePerc = 0.0f;
    nextUpgradePerc = 0.0f;
    prevUpgradePercTime = GetNow();
    nextUpgradePercTime = prevUpgradePercTime;
}

void IResearchSubject::QueueLevelUpgrade()
{
    Entity* player = GetOwnerPlayer(&owner);
    if (!player)
        return;
    // Paid before the count goes up, because the price depends on queuedLevels; the other order
    // would charge for the level after this one.
    player->GetIPlayer()->GetEconomy().Pay(GetNextLevelPrice(false),
                                           ResourceChangeContext::LostToResearchSubjectPurchase);
    // Only the first queued level starts from 0. Restarting for a later one would throw away the
    // progress of the level already running.
    if (++queuedLevels == 1)
        RestartProgress();

    PlayerResearch& research = player->GetIPlayer()->GetResearch();
    research.AddQueuedEntry(owner);
    research.RefreshResearchAvailability();
    research.RecalculateModifiers(true);

    if (Galaxy* galaxy = owner.GetGalaxy())
        galaxy->GetTutorialEvents().NotifyEvent(GalaxyTutorialEventKind::ResearchQueued,
                                                owner.GetDefinition().GetName(), player->GetIPlayer()->GetIndex());
}

void IResearchSubject::RemoveLevelUpgrade()
{
    Entity* player = GetOwnerPlayer(&owner);
    if (!player || queuedLevels <= 0)
        return;
    // Read before the count goes down; afterwards it would be the price of an earlier level.
    const Price price = GetLastQueuedLevelPrice(false);
    // The last level bought is the running one only when it is the sole one queued. With 2 queued
    // it has not begun, so its progress is 0.
    const float progress = queuedLevels == 1 ? GetUpgradeProgress() : 0.0f;
    player->GetIPlayer()->GetEconomy().Refund(price, progress, nullptr);

    --queuedLevels;
    player->GetIPlayer()->GetResearch().RemoveQueuedEntry(owner);
}

bool IResearchSubject::AdvanceUpgradeProgress(float dt)
{
    // The share of the level done in this update: 0.5 seconds of a 20-second level add 0.025. With
    // instant build times, one update adds the whole level.
    const float increment = DebugSwitches::Get().instantBuildTimes ? 1.0f : dt / GetCurrentUpgradeTime();
    // The last sample becomes the previous one before it is overwritten; GetUpgradeProgress moves
    // between the two.
    prevUpgradePerc = nextUpgradePerc;
    prevUpgradePercTime = nextUpgradePercTime;
    nextUpgradePerc = float(double(nextUpgradePerc) + increment);
    nextUpgradePercTime = GetNow();
    if (!HasProgressReachedEnd(nextUpgradePerc, increment))
        return false;
    CompleteLevelUpgrade();
    return true;
}

// Any progress beyond the end is dropped, not carried over to the next level. Unlike
// RemoveLevelUpgrade, this makes no call to RemoveQueuedEntry.
void IResearchSubject::CompleteLevelUpgrade()
{
    ++currentLevel;
    --queuedLevels;
    RestartProgress();

    Entity* player = GetOwnerPlayer(&owner);
    if (!player)
        return;
    IPlayer& playerPart = *player->GetIPlayer();
    // Follows the change of level, so that the effective level is already the new one. Both
    // variants are recalculated, whereas queueing asks only for the first.
    playerPart.GetResearch().RecalculateModifiers(true);
    playerPart.GetResearch().RecalculateModifiers(false);

    // Indexed by the research field, so the entries have to keep that enum's order.
    static constexpr EnumArray<ResearchField, PlayerMiscStat> upgradesDone = {
        {PlayerMiscStat::CombatResearchUpgradesDone, PlayerMiscStat::NonCombatResearchUpgradesDone,
         PlayerMiscStat::Invalid, PlayerMiscStat::FleetResearchUpgradesDone}};
    if (IsValid(definition.researchField))
        PlayerStats::AddMiscStat(&owner, upgradesDone[definition.researchField], 1.0f);

    Galaxy* galaxy = owner.GetGalaxy();
    // The level and the statistics are settled by now; only the message depends on who is
    // watching.
    if (!galaxy || !galaxy->GetViewer().HearsEventsOf(playerPart.GetIndex()))
        return;
    StringSystem& strings = StringSystem::Get();
    const StringView name = strings.GetString(definition.nameStringID);
    FixedString<512> text;
    text.GetBuffer().Format(strings.GetString(u"IDS_GAMEMESSAGE_RESEARCHCOMPLETE"), name, name);
    galaxy->GetPlayerSystem().GetNotices().RaiseResearchGameEvent(
        playerPart.GetIndex(), GameEventType::ResearchComplete, text.View(), definition.researchField);
}

float IResearchSubject::GetUpgradeProgress() const
{
    const float span = float(double(nextUpgradePercTime) - prevUpgradePercTime);
    // Covers an empty queue and a level just started, where both samples have the same time and
    // the division would be by 0.
    if (queuedLevels <= 0 || span <= 0.0f)
        return prevUpgradePerc;
    // Display lags one update behind: with samples of 0.2 at second 10 and 0.3 at second 11,
    // second 11.5 shows 0.25. The cap holds the value at the last sample when the next update is
    // late.
    const double t = std::min(1.0, (double(GetNow()) - nextUpgradePercTime) / span);
    return float(prevUpgradePerc + (double(nextUpgradePerc) - prevUpgradePerc) * t);
}

// Changes the stored level only; queue, progress, modifiers and statistics stay as they are.
void IResearchSubject::CompleteAllLevels()
{
    currentLevel = definition.maxNumResearchLevels;
}

void IResearchSubject::ChangeArtifactOwnership(bool gained)
{
    // Not held at 0, so each loss has to answer an earlier gain. Two gains and a loss leave a
    // count of 1 and a highest count of 2.
    artifactOwnershipCount += gained ? 1 : -1;
    highestArtifactOwnershipCount = std::max(highestArtifactOwnershipCount, artifactOwnershipCount);
}

float IResearchSubject::GetSecondsSincePrerequisiteNotice() const
{
    // Uses program time, not game time. Before the first notice the stored time is -1 and the
    // result means nothing, so ask HasPrerequisiteNotice first.
    return float(double(Clock::Get().GetProgramTime()) - lastPrerequisiteNoticeTime);
}

void IResearchSubject::NotePrerequisiteNotice()
{
    lastPrerequisiteNoticeTime = Clock::Get().GetProgramTime();
}

// With several entries of the type, the last one's value is returned; with none, 0.
float IResearchSubject::GetFloatModifierBaseValue(ResearchFloatModifierType type) const
{
    float value = 0.0f;
    for (const ResearchFloatModifierTable& entry : definition.floatModifiers)
        if (entry.modifierType == type)
            value = entry.baseValue;
    return value;
}

float IResearchSubject::GetMaxLevelModifierValue(const ResearchFloatModifierTable& entry) const
{
    return GetMaxLevelValue(definition, entry);
}

float IResearchSubject::GetPrerequisiteChainModifierValue(const ResearchFloatModifierTable& entry) const
{
    std::set<const IResearchSubjectDefinition*> visited;
    float sum = 0.0f;
    SumPrerequisiteChain(definition, entry, visited, sum);
    return sum;
}

// Takes the first entry of the type and adds what the chain of prerequisites gives to the same
// target; further entries of that type are not added.
float IResearchSubject::GetTotalMaxLevelModifierValue(ResearchFloatModifierType type) const
{
    for (const ResearchFloatModifierTable& entry : definition.floatModifiers)
        if (entry.modifierType == type)
            return GetMaxLevelModifierValue(entry) + GetPrerequisiteChainModifierValue(entry);
    return 0.0f;
}

// The pending levels and the time of the last notice are not described here, as they serve only
// the local display and its messages.
void IResearchSubject::DescribeState(Fields& fields)
{
    fields("CurrentLevel", currentLevel, NotNegativeUpTo(definition.maxNumResearchLevels));
    fields("QueuedLevels", queuedLevels, NotNegativeUpTo(definition.maxNumResearchLevels));
    fields("prevUpgradePerc", prevUpgradePerc, proportion);
    fields("nextUpgradePerc", nextUpgradePerc, proportion);
    fields("prevUpgradePercTime", prevUpgradePercTime, GameClock::timeBounds);
    fields("nextUpgradePercTime", nextUpgradePercTime, GameClock::timeBounds);
    fields("artifactOwnershipCount", artifactOwnershipCount, notNegative);
    fields("highestArtifactOwnershipCount", highestArtifactOwnershipCount, notNegative);
}

} // namespace Velk
