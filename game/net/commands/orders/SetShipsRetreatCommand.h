#pragma once

#include "game/net/commands/orders/MoverListCommand.h"

namespace Velk
{

/// Sends the sender's ships away from the fight: squads dock with their carrier, ships with a drive jump to the
/// nearest friendly planet.
class SetShipsRetreatCommand final : public MoverListCommand
{
public:
    SetShipsRetreatCommand() : MoverListCommand(CommandId::SetShipsRetreat) {}

    void Execute(CommandSystem& commands) override;
};

} // namespace Velk
