#pragma once

#include "game/entity/EntityDef.h"
#include "game/player/quests/IQuestDefinition.h"

namespace Velk
{

/// A kind of task that a computer player offers to another player.
struct QuestDef final : EntityDef
{
    void Describe(Fields& fields) override;

    IQuestDefinition quest;
};

} // namespace Velk
