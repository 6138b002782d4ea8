#pragma once

#include "game/net/commands/lobby/PlayerSetupSlotCommand.h"

namespace Velk
{

/// The host's change of one lobby slot, which every peer applies by the lobby's rules.
class ChangePlayerSetupSlotCommand final : public PlayerSetupSlotCommand
{
public:
    ChangePlayerSetupSlotCommand() : PlayerSetupSlotCommand(CommandId::ChangePlayerSetupSlot) {}

    void Execute(CommandSystem& commands) override;
};

} // namespace Velk
