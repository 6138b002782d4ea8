#pragma once

#include "engine/foundation/text/StringView.h"
#include "engine/foundation/time/ArchivableTimer.h"
#include "game/entity/EntityInterface.h"
#include "game/entity/UIDMap.h"
#include "game/player/economy/UISimulationValue.h"
#include "game/rules/records/GameEventType.h"

#include <cstdint>
#include <span>

namespace Velk
{

class Entity;
class Fields;
class File;
class PlayerRelations;
struct ICapitalShipDefinition;

/// Why an ability of a capital ship may not rise a level, or Allowed.
enum class AbilityUpgradeStatus
{
    Allowed = 0,
    NoUnspentPoints = 1,
    LevelTooLow = 2, ///< The ship's experience level is below what the next ability level requires.
    AtMaxLevel = 3,
    NoAbility = 4, ///< The slot is no slot of the ship, or empty.
};

/// A capital ship's experience and levels, its ability points, the levels its player has bought for it and its
/// marks: the player's first ship, and an illusion that a jump ends.
class ICapitalShip
{
public:
    static constexpr int maxExperienceLevel = 9;

    /// The purchase timer starts at the current game time.
    ICapitalShip(Entity& owner, const ICapitalShipDefinition& definition);
    virtual ~ICapitalShip() = default;

    Entity& GetEntity() const { return owner; }
    const ICapitalShipDefinition& GetCapitalShipDefinition() const { return definition; }

    /// 0 to 9.
    int GetExperienceLevel() const { return experienceLevel; }
    float GetExperiencePoints() const { return experiencePoints; }
    void SetExperiencePoints(float points) { experiencePoints = points; }

    /// Set-up of a ship just made for its player: owner, full hull, shields and antimatter, level 0 when unset, one
    /// ability point and the abilities of its definition.
    void OnBuilt(int ownerPlayerIndex);

    /// Nothing at the highest level; otherwise every threshold crossed raises the level, so one gain may give several.
    void AddExperience(float amount);

    /// Gains or loses levels and as many ability points, consumes queued bought levels for levels gained, and keeps
    /// hull, shields and antimatter at the same share of their new maxima.
    void SetExperienceLevel(int newLevel, bool isPurchased);

    /// At the level, with the experience at which the level begins; no statistics record it.
    void RaiseToLevel(int level);

    /// With `includePending`, the changes that the local player has asked for and the simulation not yet made count.
    int GetUnspentAbilityPoints(bool includePending) const;
    void AddPendingAbilityPointChange(int change) { unspentAbilityPoints.pending.PushBack(change); }
    void RemoveOldestPendingAbilityPointChange() { RemoveOldestChange(unspentAbilityPoints.pending); }

    /// With `notify`, a refusal is told to the local player.
    AbilityUpgradeStatus CanUpgradeAbility(int abilityIndex, bool notify, bool includePending) const;

    /// Raises the ability of the slot a level for one point. Refuses, changing nothing, a number that is no slot, an
    /// empty slot and an ability at its last level.
    AbilityUpgradeStatus SpendAbilityPoint(int abilityIndex);

    int GetQueuedPurchasedLevels(bool includePending) const;
    void AddPendingQueuedLevelChange(int change) { queuedPurchasedLevels.pending.PushBack(change); }
    void RemoveOldestPendingQueuedLevelChange() { RemoveOldestChange(queuedPurchasedLevels.pending); }

    /// Whether another level may be bought: below the level that the owner's research allows, and affordable.
    bool CanQueuePurchasedLevel(bool notify, bool includePending, const PlayerRelations& players) const;

    /// Buys one more level, paid at once; or cancels the last queued one and refunds it.
    void ChangeQueuedPurchasedLevel(bool increase);

    /// Credits. The current level's price falls with the experience already gained toward the next.
    float GetLevelPurchasePrice(int level) const;
    float GetLastQueuedLevelPrice(bool includePending) const;

    /// 0 with nothing queued; otherwise the share of the purchase time gone, not capped at 1.
    float GetPurchaseLevelProgress() const;

    /// The capital-ship pass: a bought level whose time has run out is granted, at the start of its experience.
    void CompletePurchasedLevel();

    /// No other ship of the list has this ship's level or a higher one; the ship itself is skipped.
    bool IsHighestLevelInList(std::span<Entity* const> ships) const;

    /// A ship that a jump ends, made to deceive.
    bool IsHyperspaceIllusion() const { return isHyperspaceIllusion; }
    void SetHyperspaceIllusion(bool illusion) { isHyperspaceIllusion = illusion; }

    /// How fast the ship pushes back culture at its orbit body: its level's rate, scaled by the owner's research, and
    /// by the body's kind of owner. 0 without an owner.
    float GetCultureProtectRate(const PlayerRelations& players) const;

    /// 0 against a player at peace with the ship's owner.
    float GetCultureProtectRateAgainst(int playerIndex, const PlayerRelations& players) const;

    /// The owner's switch that lets the ship spend its ability points by itself.
    bool IsAutoSpendAbilityPointsEnabled() const { return isAutoSpendAbilityPointsEnabled; }
    void SetAutoSpendAbilityPointsEnabled(bool enabled) { isAutoSpendAbilityPointsEnabled = enabled; }

    bool IsKing() const { return isKing; }
    void SetKing(bool king) { isKing = king; }

    /// "ExperiencePoints" to "m_IsAutoSpendAbilityPointsEnabled"; the purchase timer is summed as the time since it
    /// started.
    void DescribeState(Fields& fields);
    std::uint32_t GetCheckSum();

    /// "ExP:%d ExL:%d UAP:%d QPL:%d PNLT:%d IHI:%d IK:%d IASAP:%d".
    void WriteSyncText(File& file);

private:
    static void RemoveOldestChange(DynamicVector<int>& pending)
    {
        if (!pending.IsEmpty())
            pending.RemoveAt(0);
    }

    /// Where level L begins: 0 for level 0, else the experience needed to leave level L - 1.
    static float GetLevelStartExperience(int level);
    /// Below the highest level, gains raise the ship as soon as it has what its level needs, and a raise sets the
    /// experience to where the level begins: a read that holds more, and neither, is reported at its place.
    void CheckExperienceOfLevel(const UIDMap::ReadPlace& experiencePlace) const;
    void ConsumeQueuedLevel(bool refund);
    void RaiseGameEvent(GameEventType type, StringView text) const;

    Entity& owner;
    const ICapitalShipDefinition& definition;
    float experiencePoints = 0.0f;
    int experienceLevel = 0;
    UISimulationValue<int> unspentAbilityPoints;  ///< Its pending changes are neither saved nor summed.
    UISimulationValue<int> queuedPurchasedLevels; ///< Its pending changes are neither saved nor summed.
    ArchivableTimer purchaseTimer;
    bool isAutoSpendAbilityPointsEnabled = false;
    bool isHyperspaceIllusion = false;
    bool isKing = false;
};

} // namespace Velk
