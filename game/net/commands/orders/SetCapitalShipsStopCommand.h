#pragma once

#include "game/net/commands/orders/MoverListCommand.h"

namespace Velk
{

/// Stops the sender's ships: each drops its orders and leaves its formation.
class SetCapitalShipsStopCommand final : public MoverListCommand
{
public:
    SetCapitalShipsStopCommand() : MoverListCommand(CommandId::SetCapitalShipsStop) {}

    void Execute(CommandSystem& commands) override;
};

} // namespace Velk
