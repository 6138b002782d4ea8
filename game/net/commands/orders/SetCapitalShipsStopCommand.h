#pragma once

#include "game/net/commands/EntityIdListCommand.h"

namespace Velk
{

/// Stops the sender's ships: each drops its orders and leaves its formation.
class SetCapitalShipsStopCommand final : public EntityIdListCommand
{
public:
    SetCapitalShipsStopCommand() : EntityIdListCommand(CommandId::SetCapitalShipsStop, moverCountLabel, moverItemLabel)
    {}

    void Execute(CommandSystem& commands) override;
};

} // namespace Velk
