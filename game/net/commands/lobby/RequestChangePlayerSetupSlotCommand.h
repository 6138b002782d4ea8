#pragma once

#include "game/net/commands/lobby/PlayerSetupSlotCommand.h"

namespace Velk
{

/// A peer's request to the host for a change of a lobby slot, which the host grants by sending the change to all.
class RequestChangePlayerSetupSlotCommand final : public PlayerSetupSlotCommand
{
public:
    RequestChangePlayerSetupSlotCommand() : PlayerSetupSlotCommand(CommandId::RequestChangePlayerSetupSlot) {}

    void Execute(CommandSystem& commands) override;

    /// The host may change any slot; another peer only its own, and never in the host's name.
    bool IsAcceptedFromSlot(int slotIndex, const CommandSession& session) const override;
};

} // namespace Velk
