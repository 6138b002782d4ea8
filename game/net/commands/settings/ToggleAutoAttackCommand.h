#pragma once

#include "game/net/commands/EntityIdListCommand.h"

namespace Velk
{

/// Turns the auto-attack of the sender's ships on or off: all take the opposite of the first one's switch.
class ToggleAutoAttackCommand final : public EntityIdListCommand
{
public:
    ToggleAutoAttackCommand() : EntityIdListCommand(CommandId::ToggleAutoAttack, entityCountLabel, entityItemLabel) {}

    void Execute(CommandSystem& commands) override;
    void OnSend(CommandSystem& commands) override;
    void OnExecuteBySender(CommandSystem& commands) override;
};

} // namespace Velk
