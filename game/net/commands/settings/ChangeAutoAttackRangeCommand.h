#pragma once

#include "game/net/commands/EntityIdListCommand.h"

namespace Velk
{

/// Steps the auto-attack range of the sender's ships on, from None to LocalArea to GravityWell and round: all take the
/// step of the first of them.
class ChangeAutoAttackRangeCommand final : public EntityIdListCommand
{
public:
    ChangeAutoAttackRangeCommand()
        : EntityIdListCommand(CommandId::ChangeAutoAttackRange, entityCountLabel, entityItemLabel)
    {}

    void Execute(CommandSystem& commands) override;
    void OnSend(CommandSystem& commands) override;
    void OnExecuteBySender(CommandSystem& commands) override;
};

} // namespace Velk
