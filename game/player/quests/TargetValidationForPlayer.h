#pragma once

#include "game/player/quests/IQuestDefinition.h"

namespace Velk
{

class Galaxy;

/// A player of the galaxy measured as a quest's receiver or target: the giver's happiness toward it, its incomes, its
/// working structures and frigates, and its distance from the reference player.
struct TargetValidationForPlayer final : IQuestDefinition::TargetValidation
{
    TargetValidationForPlayer(const Galaxy& galaxy, int giver, int reference, int candidate);

    /// -1 for a type of no measure, and for a candidate that the galaxy has no player for.
    float GetValue(QuestConstraintType type) const override;

private:
    const Galaxy& galaxy;
};

} // namespace Velk
