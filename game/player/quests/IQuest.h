#pragma once

#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"
#include "game/entity/EntityInterface.h"
#include "game/player/race/records/HUDBrushId.h"
#include "game/player/records/Price.h"

namespace Velk
{

class Brush;
class Entity;
class Fields;
struct IQuestDefinition;

/// One offer of a quest by a computer player, its giver, to a receiver, sometimes about a target player: what the
/// receiver still has to give or destroy, and whether it has ended.
class IQuest
{
public:
    IQuest(Entity& owner, const IQuestDefinition& definition) : owner(owner), definition(definition) {}
    virtual ~IQuest() = default;

    Entity& GetEntity() const { return owner; }
    const IQuestDefinition& GetDefinition() const { return definition; }

    /// What the giver sets when it offers the quest, now: the target (the giver itself for a gift), and the demand of
    /// a gift or the kills that its type asks for.
    void Offer(int sender, int receiver, int target);

    bool IsDone() const { return isDone; }
    int GetSenderPlayerIndex() const { return senderPlayerIndex; }
    int GetReceiverPlayerIndex() const { return receiverPlayerIndex; }
    int GetTargetPlayerIndex() const { return targetPlayerIndex; }
    float GetStartTime() const { return startTime; }
    const Price& GetPriceRemaining() const { return priceRemaining; }
    float GetValueToKillRemaining() const { return valueToKillRemaining; }

    /// Game seconds; below 0 once the time is up.
    float GetTimeRemaining() const;

    /// The giver's change of happiness toward the receiver, under the receiver's research.
    float GetRewardHappiness() const;
    float GetFailureHappiness() const;

    /// Once: on success the receiver gets the reward, and either way it hears of it and its statistics count it.
    /// Nothing is given once the giver has lost.
    void End(bool success);

    /// A gift of the receiver to the giver counts toward what a gift quest demands.
    void OnResourcesGiven(const Price& price, int giverPlayerIndex);

    /// A kill of the receiver's of a unit of the target counts toward a kill quest of its kind.
    void OnEntityDestroyed(Entity& entity, int killerPlayerIndex);

    /// What is left to give of the first resource demanded, or to destroy; empty for a quest that counts neither.
    FixedString<32> GetProgressText() const;

    /// The interface's icon of the quest's type, or of the last resource that a gift quest demands; Invalid for none.
    HUDBrushId GetStatusIconId() const;

    /// That icon in the local player's interface skin; null for none.
    const Brush* GetStatusIcon() const;

    /// The text of the definition's description.
    StringView GetDescription() const;

    /// "isDone" to "valueToKillRemaining", all summed.
    void DescribeState(Fields& fields);

private:
    Entity& owner;
    const IQuestDefinition& definition;
    bool isDone = false;
    int senderPlayerIndex = -1;
    int receiverPlayerIndex = -1;
    float startTime = 0.0f; ///< Game seconds.
    int targetPlayerIndex = -1;
    Price priceRemaining;              ///< For a gift.
    float valueToKillRemaining = 0.0f; ///< For kills.
};

} // namespace Velk
