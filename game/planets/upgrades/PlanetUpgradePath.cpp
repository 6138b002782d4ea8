/*
 * Runs one upgrade path of a planet: it queues stages for a price, builds the first of them and
 * records the highest stage each normal player has reached. Bind has to come first, as the planet
 * and the definition are then used without a null check. QueueNextStage pays and stamps the time,
 * Update adds progress, and CompleteStage moves a stage from the queue to currentStage. Queued
 * stages lie directly above currentStage, so currentStage + queuedStageCount is the last one
 * queued. RestartProgress runs whenever another stage comes to the front of the queue or the queue
 * empties.
 */
#include "game/planets/upgrades/PlanetUpgradePath.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/services/StringSystem.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/entity/Entity.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IPlanet.h"
#include "game/planets/PlanetNotices.h"
#include "game/planets/upgrades/PlanetUpgradeDef.h"
#include "game/player/IPlayer.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/GalaxyViewer.h"
#include "game/rules/GameClock.h"
#include "game/rules/Progress.h"
#include "game/rules/records/PercentModifier.h"

#include <algorithm>

namespace Velk
{
namespace
{

float Now()
{
    return float(GameClock::Get().GetGameTime());
}

// The debug switch overrules the caller: while it is on, pending changes are left out even where
// they were asked for.
bool ShowsPending(bool includePending)
{
    return includePending && !DebugSwitches::Get().forceShowSimulationValues;
}

// Guards the index into highestLevelReachedPerPlayer, so -1 and numbers from normalPlayerCount
// upwards fail.
bool IsNormalPlayer(int playerIndex)
{
    return playerIndex >= 0 && playerIndex < normalPlayerCount;
}

} // namespace

void PlanetUpgradePath::Bind(Entity& newPlanet, const PlanetUpgradePathDef& newDefinition)
{
    planet = &newPlanet;
    definition = &newDefinition;
    // -1 marks a player who has reached nothing here, because 0 is a real stage.
    highestLevelReachedPerPlayer.fill(-1);
    prevQueuedTime = Now();
    nextQueuedTime = prevQueuedTime;
}

PlanetUpgradePathType PlanetUpgradePath::GetPathType() const
{
    return definition->pathType;
}

int PlanetUpgradePath::GetStageCount() const
{
    return definition->stages.GetCount();
}

const PlanetUpgradePathStageDef& PlanetUpgradePath::GetStageDef(int stage) const
{
    static const PlanetUpgradePathStageDef defaults;
    return definition->stages.IsValidIndex(stage) ? definition->stages[stage] : defaults;
}

int PlanetUpgradePath::GetOwnerIndex() const
{
    const IPlayerOwned* owned = planet->GetIPlayerOwned();
    return owned ? owned->GetPlayerIndex() : -1;
}

// Null for index -1, for a planet outside a galaxy and for an index that has no player, so callers
// test the result.
IPlayer* PlanetUpgradePath::FindPlayer(int playerIndex) const
{
    const Galaxy* galaxy = planet->GetGalaxy();
    Entity* player = galaxy && playerIndex != -1 ? galaxy->GetPlayerSystem().FindPlayer(playerIndex) : nullptr;
    return player ? player->GetIPlayer() : nullptr;
}

IPlayer* PlanetUpgradePath::GetOwnerPlayer() const
{
    return FindPlayer(GetOwnerIndex());
}

int PlanetUpgradePath::GetQueuedStageCount(bool includePending) const
{
    int count = queuedStageCount;
    // With 2 stages queued and two pending changes of 1 each, the count is 4 when pending changes
    // show and 2 otherwise.
    if (ShowsPending(includePending))
        for (int change : pendingQueuedChanges)
            count += change;
    return count;
}

int PlanetUpgradePath::GetHighestLevelReached(int playerIndex) const
{
    return IsNormalPlayer(playerIndex) ? highestLevelReachedPerPlayer[std::size_t(playerIndex)] : -1;
}

// The owner sees the stages paid for as well, while another player sees only the highest level
// they once reached themselves, and ownerExtra doesn't count for them. For the owner, stage 2 with
// 1 queued and an extra of 1 on a path that ends at stage 3 gives min(4, 3) = 3.
int PlanetUpgradePath::GetDisplayedLevel(int playerIndex, int ownerExtra) const
{
    if (playerIndex != -1 && playerIndex == GetOwnerIndex())
        return std::min(currentStage + queuedStageCount + ownerExtra, std::max(0, GetLastStage()));
    return GetHighestLevelReached(playerIndex);
}

float PlanetUpgradePath::GetLevelPerc(int level) const
{
    if (level < 0)
        return 0.0f;
    // A path whose last stage is 0 counts as full, which also avoids dividing by zero. Otherwise
    // level 2 of 4 gives 0.5, and a level of -1 has already given 0.
    if (GetLastStage() <= 0)
        return 1.0f;
    return float(double(level) / GetLastStage());
}

float PlanetUpgradePath::GetLevelPercForPlayer(int playerIndex) const
{
    return GetLevelPerc(GetDisplayedLevel(playerIndex, 0));
}

float PlanetUpgradePath::GetNextLevelPercForPlayer(int playerIndex) const
{
    return GetLevelPerc(GetDisplayedLevel(playerIndex, 1));
}

float PlanetUpgradePath::GetQueuedProgress(bool includePending) const
{
    const double span = double(nextQueuedTime) - prevQueuedTime;
    // The two times are equal after RestartProgress, so the span is 0 and must not reach the
    // division below.
    if (GetQueuedStageCount(includePending) <= 0 || !(span > 0.0))
        return 0.0f;
    // Progress moves in a straight line between the two latest samples and then holds. With 0.2 at
    // time 10 and 0.3 at time 12, a clock at 11 gives 0.25 and one at 15 gives 0.3.
    const double t = std::min(1.0, (GameClock::Get().GetGameTime() - prevQueuedTime) / span);
    return float(prevQueuedPerc + t * (double(nextQueuedPerc) - prevQueuedPerc));
}

// The first check that fails decides the status: owner, last stage reached, last stage queued,
// then price. Passing null for notices asks the same question without telling the player anything.
CanQueueNextStageStatus PlanetUpgradePath::GetCanQueueNextStageStatus(bool includePending, PlanetNotices* notices) const
{
    using enum CanQueueNextStageStatus;
    const IPlayer* owner = GetOwnerPlayer();
    if (!owner)
        return NotOwnedByPlayer;

    // Raises the notice, if one is wanted, and passes the status through, so that each refusal is
    // a single return.
    const auto refuse = [&](CanQueueNextStageStatus status, GameEventType event, StringView textId) {
        if (notices)
        {
            FixedString<512> text;
            text.GetBuffer().Format(StringSystem::Get().GetString(textId), GetEntityName(*planet));
            notices->RaiseGameEvent(GetOwnerIndex(), event, text.View(), planet);
        }
        return status;
    };
    // A path without stages has nothing to queue either.
    if (currentStage >= GetLastStage())
        return refuse(LastStageUpgraded, GameEventType::PlanetUpgradeAlreadyMaxLevel,
                      u"IDS_GAMEMESSAGE_PLANETUPGRADEALREADYMAXLEVEL");
    // Stage 3 with 2 queued on a path ending at stage 5 stops here, since 3 + 2 already reaches
    // the end.
    if (currentStage + GetQueuedStageCount(includePending) >= GetLastStage())
        return refuse(LastStageQueued, GameEventType::PlanetUpgradeMaxLevelQueued,
                      u"IDS_GAMEMESSAGE_PLANETUPGRADEMAXLEVELQUEUED");

    const Price price = GetNextStagePrice(includePending);
    const PlayerEconomy& economy = owner->GetEconomy();
    // The galaxy needs no null check: FindPlayer yields an owner only through a galaxy, and a
    // missing owner has returned above.
    EconomyNotices* shortage = notices ? &planet->GetGalaxy()->GetPlayerSystem().GetNotices() : nullptr;
    const bool pending = ShowsPending(includePending);
    if (economy.CanAfford(price, pending, shortage))
        return CanQueue;
    switch (economy.FindShortfall(price, pending))
    {
    case ResourceType::Credits:
        return NotEnoughCredits;
    case ResourceType::Metal:
        return NotEnoughMetal;
    case ResourceType::Crystal:
        return NotEnoughCrystal;
    default:
        return CanQueue;
    }
}

// Adds the modifier for all paths to the one for this path, taking the cost pair or the build rate
// pair. An invalid path type adds 0 and is never used as an index.
float PlanetUpgradePath::GetResearchModifier(const IPlayer& player, bool cost) const
{
    const ResearchModifierSet& modifiers = player.GetResearch().GetModifiers();
    const PlanetUpgradePathType type = GetPathType();
    if (cost)
        return float(double(modifiers.GetFloat(ResearchFloatModifierType::PlanetUpgradeCostAdjustment)) +
                     (IsValid(type) ? modifiers.upgradeCostByPath[type] : 0.0f));
    return float(double(modifiers.GetFloat(ResearchFloatModifierType::PlanetUpgradeBuildRateAdjustment)) +
                 (IsValid(type) ? modifiers.upgradeBuildRateByPath[type] : 0.0f));
}

Price PlanetUpgradePath::GetStagePrice(int stage) const
{
    const Price& base = GetStageDef(stage).price;
    double research = 0.0;
    double bonus = 0.0;
    // Research and the planet's bonus need an owner, whereas the buffs below change the price of
    // an unowned planet too.
    if (const IPlayer* owner = GetOwnerPlayer())
    {
        research = GetResearchModifier(*owner, true);
        bonus = planet->GetIPlanet()->GetBonuses().GetBonusValue(PlanetBonusType::PlanetUpgradeBuildCostPerc,
                                                                 planet->GetIPlanet()->GetArtifactLevelStage());
    }
    double buffs = 0.0;
    if (const IBuffContainer* container = planet->GetIBuffContainer())
    {
        const auto& sums = container->GetFloatModifier(BuffEntityModifierType::PlanetUpgradeCost);
        buffs = double(sums[0]) + sums[1];
    }
    // Research lowers the price, while positive bonuses and buffs raise it. Research of 0.2, a
    // bonus of -0.1 and buffs of 0.05 give 0.75, so 100 credits become 75. The floor of 0 keeps
    // large reductions from producing a negative price.
    const double factor = std::max(0.0, 1.0 - research + bonus + buffs);
    return Price(float(base.credits * factor), float(base.metal * factor), float(base.crystal * factor));
}

Price PlanetUpgradePath::GetNextStagePrice(bool includePending) const
{
    // Stage 1 with 2 queued asks for stage 4. Once the queue is full, the cap repeats the price of
    // the last stage instead of reading past the end.
    return GetStagePrice(std::min(currentStage + GetQueuedStageCount(includePending) + 1, GetLastStage()));
}

Price PlanetUpgradePath::GetLastQueuedStagePrice(bool includePending) const
{
    // With an empty queue this is the price of the current stage.
    return GetStagePrice(currentStage + GetQueuedStageCount(includePending));
}

float PlanetUpgradePath::GetStageUpgradeTime(int stage) const
{
    const float base = GetStageDef(stage).upgradeTime;
    const IPlayer* owner = GetOwnerPlayer();
    if (!owner)
        return base;
    const IPlanet& part = *planet->GetIPlanet();
    const double research = PercentModifierFactor(GetResearchModifier(*owner, false));
    const double bonus =
        part.GetBonuses().GetBonusFactor(PlanetBonusType::PlanetUpgradeBuildRatePerc, part.GetArtifactLevelStage());
    // Both factors are build rates, so they divide: a time of 60 with factors 1.5 and 1.25 becomes
    // 32.
    return float(base / research / bonus);
}

// Equal times make GetQueuedProgress return 0 until the next Update. The queue stamps are wiped as
// well, so a caller that stamps a stage has to do it afterwards.
void PlanetUpgradePath::RestartProgress()
{
    prevQueuedPerc = 0.0f;
    nextQueuedPerc = 0.0f;
    prevQueuedTime = Now();
    nextQueuedTime = prevQueuedTime;
    queuedTimes.fill(0.0f);
}

// Pays and queues without consulting GetCanQueueNextStageStatus, so the caller must have settled
// that question first.
void PlanetUpgradePath::QueueNextStage()
{
    const Price price = GetStagePrice(std::min(currentStage + queuedStageCount + 1, GetLastStage()));
    if (IPlayer* owner = GetOwnerPlayer())
        owner->GetEconomy().Pay(price, ResourceChangeContext::LostToPlanetUpgradePurchase);
    ++queuedStageCount;
    // Only the first queued stage starts from zero; a later one must not disturb the progress of
    // the stage being built. The restart comes before the stamp below, which it would otherwise
    // erase.
    if (queuedStageCount == 1)
        RestartProgress();
    // A stage is stamped under the index of the stage before it. At stage 2 the first one queued
    // gets slot 2 + 1 - 1 = 2, which is where GetTimeQueuedOfStageUnderConstruction looks while
    // currentStage is 2.
    const int slot = currentStage + queuedStageCount - 1;
    if (slot >= 0 && slot < maxQueuedTimes)
        queuedTimes[std::size_t(slot)] = Now();
}

void PlanetUpgradePath::UnqueueLastStage(int playerIndex)
{
    if (queuedStageCount <= 0)
        return;
    // Taken before the count drops, while the sum still points at the last queued stage.
    const Price price = GetStagePrice(currentStage + queuedStageCount);
    float progress = 0.0f;
    // Only a sole queued stage is also the one being built. With more in the queue, the last has
    // not been started and its progress stays 0.
    if (queuedStageCount == 1)
    {
        // Has to be read before RestartProgress clears it.
        progress = GetQueuedProgress(false);
        RestartProgress();
    }
    // The refund goes to the player passed in rather than to the current owner, because
    // OnOwnerChanged calls this once the planet already has its new owner.
    if (IPlayer* player = FindPlayer(playerIndex))
        player->GetEconomy().Refund(price, progress, nullptr);
    --queuedStageCount;
}

// Leaves the queue alone, so CompleteStage lowers queuedStageCount itself. At the last stage a
// further step no longer raises currentStage.
void PlanetUpgradePath::AdvanceStages(int count)
{
    const int ownerIndex = GetOwnerIndex();
    for (int step = 0; step < count; ++step)
    {
        if (currentStage < GetLastStage())
            ++currentStage;
        // A planet without a normal player still advances, but has no record to raise and no home
        // to set.
        if (!IsNormalPlayer(ownerIndex))
            continue;
        int& highest = highestLevelReachedPerPlayer[std::size_t(ownerIndex)];
        highest = std::max(highest, currentStage);
        UpdateHomePlanet(ownerIndex);
    }
}

// On the Home path a stage above 0 makes this planet the player's home, and stage 0 takes that
// away. Other path types return at once.
void PlanetUpgradePath::UpdateHomePlanet(int playerIndex)
{
    if (GetPathType() != PlanetUpgradePathType::Home || playerIndex == -1)
        return;
    IPlayer* player = FindPlayer(playerIndex);
    if (!player)
        return;
    const bool isHome = player->GetHomePlanet() == planet;
    if (currentStage == 0)
    {
        if (isHome)
            player->SetHomePlanet(nullptr);
        return;
    }
    if (isHome)
        return;
    player->SetHomePlanet(planet);
    // A player keeps one home, so the Home path of the other owned planets falls back to stage 0.
    // The field is written directly, which avoids running this method again for each of them.
    for (Entity* other : player->GetOwnedPlanets())
        if (IPlanet* part = other != planet ? other->GetIPlanet() : nullptr)
            part->GetUpgrade().GetPath(PlanetUpgradePathType::Home).currentStage = 0;
}

void PlanetUpgradePath::Update(float elapsed, PlanetNotices& notices)
{
    if (queuedStageCount <= 0)
        return;
    // The share of the stage built in this step: 0.5 elapsed of a time of 20 adds 0.025. The debug
    // switch adds a whole stage at once.
    const float increment =
        DebugSwitches::Get().instantBuildTimes ? 1.0f : float(elapsed / GetStageUpgradeTime(currentStage + 1));
    // The old end point becomes the new start, so these two copies must come before the next
    // values are overwritten.
    prevQueuedPerc = nextQueuedPerc;
    prevQueuedTime = nextQueuedTime;
    nextQueuedPerc = float(double(nextQueuedPerc) + increment);
    nextQueuedTime = Now();
    if (HasProgressReachedEnd(nextQueuedPerc, increment))
        CompleteStage(notices);
}

void PlanetUpgradePath::CompleteStage(PlanetNotices& notices)
{
    // Goes first because the code below reads the new currentStage and the highest level raised
    // along with it.
    AdvanceStages(1);
    --queuedStageCount;
    RestartProgress();
    const int ownerIndex = GetOwnerIndex();
    // The statistic is found by offset, so the PlayerMiscStat entries from
    // PopulationPlanetUpgradesDone onwards must follow the order of PlanetUpgradePathType.
    PlayerStats::AddMiscStat(
        planet, PlayerMiscStat(int(PlayerMiscStat::PopulationPlanetUpgradesDone) + int(GetPathType())), 1.0f);

    // Decides only whether this method's own messages are raised; exploring and discovering below
    // happen regardless.
    const bool isHeard = GetViewerOf(*planet).HearsEventsOf(ownerIndex);
    const auto announce = [&](GameEventType event, StringView textId, Entity* focus) {
        FixedString<512> text;
        text.GetBuffer().Format(StringSystem::Get().GetString(textId), GetEntityName(*planet));
        notices.RaiseGameEvent(ownerIndex, event, text.View(), focus);
    };

    if (GetPathType() != PlanetUpgradePathType::ArtifactLevel)
    {
        if (isHeard)
            announce(GameEventType::PlanetUpgradeComplete, u"IDS_GAMEMESSAGE_PLANETUPGRADECOMPLETE", planet);
        return;
    }
    IPlanet& part = *planet->GetIPlanet();
    bool found = false;
    if (ownerIndex != -1)
        found = part.GetArtifacts().OnExplored(ownerIndex, GetHighestLevelReached(ownerIndex), false, notices);
    // The call stands left of the || on purpose of evaluation: with the operands swapped, an
    // artifact found above would skip the discovery of bonuses.
    found = part.GetBonuses().DiscoverBonuses(currentStage, notices) || found;
    if (!found && isHeard)
        announce(GameEventType::NothingDiscovered, u"IDS_GAMEMESSAGE_NOTHINGDISCOVERED", nullptr);
}

// Expects the planet to report its new owner already, since only the old one is passed in.
void PlanetUpgradePath::OnOwnerChanged(int oldOwner)
{
    if (oldOwner != -1)
        while (queuedStageCount > 0)
            UnqueueLastStage(oldOwner);
    currentStage = 0;
    const int newOwner = GetOwnerIndex();
    if (IsNormalPlayer(newOwner))
    {
        int& highest = highestLevelReachedPerPlayer[std::size_t(newOwner)];
        highest = std::max(highest, 0);
        // Artifact exploration is remembered for each player: one who had reached level 3 before
        // losing the planet resumes at 3, while the other paths start again from 0.
        if (GetPathType() == PlanetUpgradePathType::ArtifactLevel)
            currentStage = highest;
    }
    // Matters when there was no old owner: the loop above was skipped, so the queue is dropped
    // without a refund.
    queuedStageCount = 0;
    RestartProgress();
    if (IPlayer* previous = FindPlayer(oldOwner); previous && previous->GetHomePlanet() == planet)
        previous->SetHomePlanet(nullptr);
}

float PlanetUpgradePath::GetTimeQueuedOfStageUnderConstruction() const
{
    return currentStage >= 0 && currentStage < maxQueuedTimes ? queuedTimes[std::size_t(currentStage)] : 0.0f;
}

void PlanetUpgradePath::Describe(Fields& fields)
{
    // The stages of the path are the data's, so a saved game holds its stage and queue within them; any other read,
    // of a path whose data have changed, keeps them there.
    const int last = std::max(0, GetLastStage());
    fields.BoundedInState("currentStage", currentStage, NotNegativeUpTo(last));
    fields("queuedStageCount", queuedStageCount, notNegative);
    // Reports a queue longer than the stages left: with a last stage of 5, stage 4 and 2 queued, 2
    // exceeds 1. A currentStage outside the path is left out, as the difference would then mean
    // nothing.
    if (fields.IsReading() && fields.GetArchive().AreFiniteNumbersRequired() && currentStage >= 0 &&
        currentStage <= last && queuedStageCount > last - currentStage)
        ReportError("queuedStageCount is %d, which queues past the last stage of the path, %d, from stage %d\n",
                    queuedStageCount, last, currentStage);
    fields("prevQueuedPerc", prevQueuedPerc, proportion);
    fields("prevQueuedTime", prevQueuedTime, GameClock::timeBounds);
    fields("nextQueuedPerc", nextQueuedPerc, proportion);
    fields("nextQueuedTime", nextQueuedTime, GameClock::timeBounds);
    fields.Array("queuedTimesCount", "queuedTime", queuedTimes, GameClock::timeBounds);
    fields("highestLevelReachedPerPlayer", highestLevelReachedPerPlayer);
    // Writing ends here, so that saving never alters the path.
    if (!fields.IsReading())
        return;
    // The stage is clamped first because the room for the queue depends on it. With a last stage
    // of 3, a stored stage 5 with 2 queued becomes stage 3 with none.
    currentStage = std::clamp(currentStage, 0, last);
    queuedStageCount = std::clamp(queuedStageCount, 0, last - currentStage);
}

} // namespace Velk
