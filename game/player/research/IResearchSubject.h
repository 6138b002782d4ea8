#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/text/StringView.h"
#include "game/entity/EntityInterface.h"
#include "game/player/records/Price.h"
#include "game/player/research/records/ResearchField.h"
#include "game/player/research/records/ResearchFloatModifierType.h"
#include "game/rules/records/GameEventType.h"

#include <cstdint>

namespace Velk
{

class EconomyNotices;
class Entity;
class Fields;
class PlayerResearch;
struct IResearchSubjectDefinition;
struct ResearchFloatModifierTable;

/// Why a research level may not be bought or may not progress; Allowed when it may.
enum class ResearchStatus
{
    Allowed,
    AlreadyMaxLevel,
    MaxLevelQueued,
    NeedMoreLabModules,
    PrerequisitesNotMet,
    NotAffordable,
    ArtifactNotOwned
};

/// One research subject of one player: the levels reached and paid for, the progress of the level being researched
/// and the player's artifacts of the subject. Its owner is the player whose research holds it.
class IResearchSubject
{
public:
    /// The last tier whose labs a subject can ask for.
    static constexpr int highestTier = 7;

    IResearchSubject(Entity& owner, const IResearchSubjectDefinition& definition) : owner(owner), definition(definition)
    {}
    virtual ~IResearchSubject() = default;

    Entity& GetEntity() const { return owner; }
    const IResearchSubjectDefinition& GetDefinition() const { return definition; }

    // Levels. `includePending` adds the levels that the local player's commands have asked for and not yet carried
    // out; the simulation's own checks leave it off.

    int GetCurrentLevel() const { return currentLevel; }
    int GetQueuedLevels() const { return queuedLevels; }
    int GetQueuedLevelCount(bool includePending) const;

    /// What counts: an artifact is at its maximum while the player owns one, and a subject that needs its tier's labs
    /// counts for nothing once they are gone.
    int GetEffectiveLevel() const;
    bool IsTierAvailable(bool includeLabsUnderConstruction) const;
    bool IsInactiveForMissingTierLabs() const;
    bool IsAtMaxLevel() const;
    bool IsEffectiveLevelEqualToMax() const;
    bool IsAtMaxLevelAfter(bool includePending) const;
    bool IsArtifactMissing() const;
    bool IsArtifact() const;

    /// The subject's tier, held to the tiers that labs are counted for.
    int GetTier() const;

    // Prices and times, under the owner's research.

    Price GetPriceForLevel(int level) const;
    Price GetNextLevelPrice(bool includePending) const;
    Price GetLastQueuedLevelPrice(bool includePending) const;
    float GetUpgradeTime(int level) const; ///< Game seconds.
    float GetCurrentUpgradeTime() const;
    float GetNextUpgradeTime() const;

    /// Whether one more level may be bought (`forProgress` false) or the first bought level may progress now. With
    /// notices, the reason of a refusal is announced.
    ResearchStatus CanResearch(bool forProgress, bool includePending, EconomyNotices* notices = nullptr) const;

    // What the commands, the computer players and the player's research do once they have checked.

    /// Pays for the next level and puts it at the end of its field's queue.
    void QueueLevelUpgrade();

    /// Refunds the last level bought: what is not yet researched in full, the rest as salvage.
    void RemoveLevelUpgrade();

    /// Advances the running level by `dt` game seconds; true when that completed it.
    bool AdvanceUpgradeProgress(float dt);
    void CompleteLevelUpgrade();

    /// The progress of the running level for display, 0 to 1: it follows the simulated one by one update.
    float GetUpgradeProgress() const;

    /// The subject stands at its definition's last level.
    void CompleteAllLevels();

    /// The planet artifacts of the subject that the owner gains and loses.
    void ChangeArtifactOwnership(bool gained);
    int GetArtifactOwnershipCount() const { return artifactOwnershipCount; }
    int GetHighestArtifactOwnershipCount() const { return highestArtifactOwnershipCount; }

    /// The local player's commands predict +1 for each level they add and -1 for each they remove.
    DynamicVector<int>& GetPendingQueuedLevels() { return pendingQueuedLevels; }

    /// Real seconds since a missing-prerequisite message last named the subject; only once one has.
    bool HasPrerequisiteNotice() const { return lastPrerequisiteNoticeTime >= 0.0f; }
    float GetSecondsSincePrerequisiteNotice() const;
    void NotePrerequisiteNotice();

    // What the research screen and the info cards show.

    float GetFloatModifierBaseValue(ResearchFloatModifierType type) const;
    float GetMaxLevelModifierValue(const ResearchFloatModifierTable& entry) const;
    float GetPrerequisiteChainModifierValue(const ResearchFloatModifierTable& entry) const;
    float GetTotalMaxLevelModifierValue(ResearchFloatModifierType type) const;

    /// The saved levels, progress and artifact counts, all summed.
    void DescribeState(Fields& fields);

private:
    PlayerResearch* FindOwnerResearch() const;
    float GetOwnerModifier(ResearchFloatModifierType type) const;
    bool HasEnoughLabs(bool forProgress, EconomyNotices* notices) const;
    void AnnounceWithName(GameEventType type, StringView textId, EconomyNotices& notices) const;
    void AnnounceMissingLabs(int missing, const ResearchLabTypes& labTypes, EconomyNotices& notices) const;
    void RestartProgress();

    Entity& owner;
    const IResearchSubjectDefinition& definition;
    int currentLevel = 0;
    int queuedLevels = 0; ///< Paid for and not yet completed; the field's queue holds the subject once for each.
    DynamicVector<int> pendingQueuedLevels;
    float prevUpgradePerc = 0.0f;     ///< The running level's progress at the update before the last, 0 to 1.
    float nextUpgradePerc = 0.0f;     ///< At the last update.
    float prevUpgradePercTime = 0.0f; ///< Game seconds.
    float nextUpgradePercTime = 0.0f;
    int artifactOwnershipCount = 0;
    int highestArtifactOwnershipCount = 0;
    float lastPrerequisiteNoticeTime = -1.0f; ///< Real seconds since the program started; below 0 for never.
};

} // namespace Velk
