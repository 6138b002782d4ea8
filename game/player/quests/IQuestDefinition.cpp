/*
 * Ties a quest definition's members to the names of its data fields, and tests whether a candidate
 * may be its receiver or target. The measuring is left to the TargetValidation passed in, so the
 * test itself needs no galaxy.
 */
#include "game/player/quests/IQuestDefinition.h"

#include "engine/foundation/records/Fields.h"

#include <algorithm>

namespace Velk
{

void IQuestDefinition::MinMax::Describe(Fields& fields)
{
    fields("type", type);
    fields("min", min);
    fields("max", max);
}

void IQuestDefinition::Describe(Fields& fields)
{
    fields("titleStringId", titleStringId);
    fields("infoCardDescStringId", infoCardDescStringId);
    fields("questType", questType);
    fields("duration", duration);
    fields("happinessChangeForSuccess", happinessChangeForSuccess);
    fields("happinessChangeForFailure", happinessChangeForFailure);
    fields("reward", reward);
    fields("priceDemanded", priceDemanded);
    fields("valueToKill", valueToKill);
    fields.List("numReceiverConstraints", "ReceiverConstraint", receiverConstraints);
    fields.List("numTargetConstraints", "TargetConstraint", targetConstraints);
    fields("weight", weight);
}

bool IQuestDefinition::AreConstraintsMet(const TargetValidation& validation, bool forReceiver) const
{
    if (validation.candidateIndex == validation.referenceIndex || validation.candidateIndex == validation.giverIndex)
        return false;

    // An empty list accepts every candidate left. A value of -1, which stands for no measure,
    // fails a constraint that keeps the default minimum of 0, but would pass one whose minimum is
    // -1 or lower.
    return std::ranges::all_of(forReceiver ? receiverConstraints : targetConstraints, [&](const MinMax& constraint) {
        const float value = validation.GetValue(constraint.type);
        return constraint.min <= value && value <= constraint.max;
    });
}

} // namespace Velk
