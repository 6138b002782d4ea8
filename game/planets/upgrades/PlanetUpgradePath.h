#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/FixedArray.h"
#include "game/planets/records/PlanetUpgradePathType.h"
#include "game/planets/upgrades/CanQueueNextStageStatus.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/player/records/Price.h"

namespace Velk
{

class Entity;
class Fields;
class IPlayer;
class PlanetNotices;
struct PlanetUpgradePathDef;
struct PlanetUpgradePathStageDef;

/// One upgrade path of a planet at run time: the stage it has reached, the stages its owner has bought and not yet
/// received, and the progress of the one under construction. Stages from `currentStage` + 1 to `currentStage` +
/// `queuedStageCount` are queued; the first of them is built while the planet schedules this path.
class PlanetUpgradePath
{
public:
    static constexpr int maxQueuedTimes = 10;

    /// Before any other use: the planet, and the stages of the path of that type.
    void Bind(Entity& planet, const PlanetUpgradePathDef& definition);

    PlanetUpgradePathType GetPathType() const;
    int GetStageCount() const;
    int GetLastStage() const { return GetStageCount() - 1; }
    int GetCurrentStage() const { return currentStage; }

    /// The values of a stage; a stage out of range, or a path without stages, gives a stage of defaults.
    const PlanetUpgradePathStageDef& GetStageDef(int stage) const;
    const PlanetUpgradePathStageDef& GetCurrentStageDef() const { return GetStageDef(currentStage); }

    /// With the local player's unsent changes when `includePending` holds, unless the developer shows the simulation's
    /// values.
    int GetQueuedStageCount(bool includePending) const;

    /// The level as a fraction of the last stage, for display: the owner's with its queued stages, another normal
    /// player's highest, 0 for anyone else.
    float GetLevelPercForPlayer(int playerIndex) const;
    float GetNextLevelPercForPlayer(int playerIndex) const;

    /// 0 to 1: moves smoothly between the planet's updates, one update behind the simulation.
    float GetQueuedProgress(bool includePending) const;

    /// With notices, the refusal is told: the planet's own, and the economy's shortage through the player system.
    CanQueueNextStageStatus GetCanQueueNextStageStatus(bool includePending, PlanetNotices* notices) const;

    /// The owner buys the next stage; the caller has tested the status.
    void QueueNextStage();

    /// The last queued stage is cancelled and refunded to that player: whole when it is waiting, in part by its
    /// progress when it is under construction.
    void UnqueueLastStage(int playerIndex);

    /// Up by as many stages as there are, at most `count`.
    void AdvanceStages(int count);

    /// For the current owner: the stage's price, cut by research and bonuses and raised by buffs, never below 0.
    Price GetStagePrice(int stage) const;
    Price GetNextStagePrice(bool includePending) const;
    Price GetLastQueuedStagePrice(bool includePending) const;

    /// Seconds, shortened by the owner's research and the planet's bonuses.
    float GetStageUpgradeTime(int stage) const;

    /// Builds the stage under construction for `elapsed` seconds; the update that reaches full progress completes it.
    void Update(float elapsed, PlanetNotices& notices);

    /// After the planet's owner changed: the old owner's queue is refunded and every path starts over at stage 0,
    /// but the exploration path resumes at the new owner's highest stage.
    void OnOwnerChanged(int oldOwner);

    /// The game time at which the stage under construction was queued; 0 when nothing is queued.
    float GetTimeQueuedOfStageUnderConstruction() const;

    /// +1 or -1 for each command of the local player that has not run yet; the command layer keeps it.
    DynamicVector<int>& GetPendingQueuedChanges() { return pendingQueuedChanges; }

    /// The highest stage that a normal player reached while owning the planet; -1 for none.
    int GetHighestLevelReached(int playerIndex) const;

    /// "currentStage", "queuedStageCount", the progress record, the queue times and "highestLevelReachedPerPlayer",
    /// all summed. A read keeps the stage and the queue within the path's stages.
    void Describe(Fields& fields);

private:
    int GetOwnerIndex() const;
    IPlayer* GetOwnerPlayer() const;
    IPlayer* FindPlayer(int playerIndex) const;
    float GetResearchModifier(const IPlayer& player, bool cost) const;
    int GetDisplayedLevel(int playerIndex, int ownerExtra) const;
    float GetLevelPerc(int level) const;
    void RestartProgress();
    void CompleteStage(PlanetNotices& notices);
    void UpdateHomePlanet(int playerIndex);

    Entity* planet = nullptr;
    const PlanetUpgradePathDef* definition = nullptr;
    int currentStage = 0;
    int queuedStageCount = 0;
    DynamicVector<int> pendingQueuedChanges;
    float prevQueuedPerc = 0.0f; ///< At the update before the last.
    float nextQueuedPerc = 0.0f; ///< At the last update.
    float prevQueuedTime = 0.0f; ///< Game seconds.
    float nextQueuedTime = 0.0f;
    FixedArray<float, maxQueuedTimes> queuedTimes = {}; ///< Element i: when stage i + 1 was queued.
    IntPerNormalPlayerArray highestLevelReachedPerPlayer;
};

} // namespace Velk
