#pragma once

#include "game/net/commands/settings/EntityListCommand.h"

namespace Velk
{

/// Turns the auto-attack of the sender's ships on or off: all take the opposite of the first one's switch.
class ToggleAutoAttackCommand final : public EntityListCommand
{
public:
    ToggleAutoAttackCommand() : EntityListCommand(CommandId::ToggleAutoAttack) {}

    void Execute(CommandSystem& commands) override;
};

} // namespace Velk
