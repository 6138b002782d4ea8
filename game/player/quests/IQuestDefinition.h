#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "game/player/quests/records/QuestConstraintType.h"
#include "game/player/quests/records/QuestType.h"
#include "game/player/records/Price.h"

namespace Velk
{

/// A task that a computer player, the giver, can set another player, the receiver, often against a third, the target.
struct IQuestDefinition : Record
{
    /// Holds when the measured value lies between the bounds, which are included.
    struct MinMax : Record
    {
        void Describe(Fields& fields) override;

        QuestConstraintType type = QuestConstraintType::Invalid;
        float min = 0.0f;
        float max = maxFloat;
    };

    using Constraints = FixedVector<MinMax, 8>;

    /// A player who is considered as a quest's receiver or target, and the means to measure that player.
    struct TargetValidation
    {
        virtual ~TargetValidation() = default;

        virtual float GetValue(QuestConstraintType type) const = 0;

        int giverIndex = -1;
        int referenceIndex = -1; ///< The giver while a receiver is chosen, the receiver while a target is.
        int candidateIndex = -1;
    };

    void Describe(Fields& fields) override;

    /// Whether the candidate may be the receiver, or else the target. The giver and the reference player never may.
    bool AreConstraintsMet(const TargetValidation& validation, bool forReceiver) const;

    FixedString<256> titleStringId;
    FixedString<256> infoCardDescStringId;
    QuestType questType = QuestType::Invalid;
    float duration = 0.0f; ///< Game seconds.
    float happinessChangeForSuccess = 0.0f;
    float happinessChangeForFailure = 0.0f;
    Price reward;
    Price priceDemanded;      ///< For GiveResources.
    float valueToKill = 0.0f; ///< How many ships or structures, for the quests that ask for kills.
    Constraints receiverConstraints;
    Constraints targetConstraints;
    float weight = 0.0f; ///< With which computer players choose the quest.
};

} // namespace Velk
